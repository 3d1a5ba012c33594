#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/strategy_report.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(StrategyOptions, BadCombinationsAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--list"}, "--list goes with --strategy and no cards."},
        {{"--strategy", "--list", "AS KS QS 4D 2C"}, "--list goes with --strategy and no cards."},
        {{"--strategy", "--three-deals"},
         "--strategy is for the game of two deals: the chart of three deals is not made yet."},
        {{"--strategy", "--out", "2D", "AS KS QS 4D 2C"},
         "--strategy is for the first deal: it takes no --out."},
        {{"--strategy", "AS", "KS"}, "Give five cards, not 2."},
        {{"--strategy", "--pays", "1", "2"},
         "--pays needs ten multipliers, from Nothing up to Royal flush: 2 given, those from Two "
         "pair up are missing."},
    };
    for (const auto& c : cases) {
        try {
            ParseOddsOptions(c.Args);
            ADD_FAILURE() << "accepted: " << c.Args.front();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    const OddsOptions ok = ParseOddsOptions({"--strategy", "--joker", "--list"});
    EXPECT_TRUE(ok.Strategy && ok.List && ok.Joker);
}

TEST(StrategyReport, FiveCardsGetTheirLineAndItsHoldAndTheListEveryDeal) {
    const Multipliers nineSix{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
    std::ostringstream one;
    EXPECT_EQ(RunStrategy(one, false, nineSix, false, {13, 25, 24, 29, 40}), 0); // AS KS QS 4D 2C
    EXPECT_EQ(one.str().substr(one.str().find(':')), ": Three to a royal flush\nHold: AS KS QS\n")
        << one.str();
    std::ostringstream list;
    EXPECT_EQ(RunStrategy(list, false, nineSix, true, {}), 0);
    std::istringstream lines(list.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "AH 2H 3H 4H 5H 4 AH 2H 3H 4H 5H");
    long count = 1;
    while (std::getline(lines, line))
        ++count;
    EXPECT_EQ(count, 134459);
}
