/*
 * Tests the strategy side of the command line: the parser's refusals, then what the two report
 * functions print. Both functions write to a stream that is passed in, so each test reads back a
 * string and expects a return of 0. The two-deal test pins literal text, while the three-deal test
 * builds its expected answer from the shipped chart and compares that with the printed one.
 */
#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/strategy_report.h"

#include "rules/card_text.h"
#include "rules/draw_pays.h"
#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/shipped_three_deal_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

// Messages are compared whole, so any change of wording in the parser has to be made here too.
TEST(StrategyOptions, BadCombinationsAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--list"}, "--list goes with --strategy and no cards."},
        {{"--strategy", "--list", "AS KS QS 4D 2C"}, "--list goes with --strategy and no cards."},
        {{"--strategy", "--jobs", "4"}, "--jobs goes with --strategy only for --three-deals."},
        {{"--strategy", "--three-deals", "--checkpoint", "run.txt"},
         "--checkpoint and --parts go with --three-deals and no cards."},
        {{"--strategy", "--three-deals", "--out", "2D", "AS KS QS 4D 2C"},
         "--out does not go with --three-deals: the first hold comes before any card is "
         "thrown away."},
        {{"--strategy", "--out", "2D", "AS KS QS 4D 2C"},
         "--strategy is for the first deal: it takes no --out."},
        {{"--strategy", "AS", "KS"}, "Give five cards, not 2."},
        {{"--strategy", "--pays", "1", "2"},
         "--pays needs ten multipliers, from Nothing up to Royal flush: 2 given, those from Two "
         "pair up are missing."},
    };
    // A case passes only by throwing std::invalid_argument. ADD_FAILURE marks an accepted case
    // without stopping the ones after it.
    for (const auto& c : cases) {
        try {
            ParseOddsOptions(c.Args);
            ADD_FAILURE() << "accepted: " << c.Args.front();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // The nearest valid neighbours of the refused cases: --list without cards, and --jobs once
    // --three-deals is there.
    const OddsOptions ok = ParseOddsOptions({"--strategy", "--joker", "--list"});
    EXPECT_TRUE(ok.Strategy && ok.List && ok.Joker);
    const OddsOptions three =
        ParseOddsOptions({"--strategy", "--three-deals", "--jobs", "3", "AS KS QS 4D 2C"});
    EXPECT_TRUE(three.Strategy && three.ThreeDeals && three.Jobs == 3);
}

TEST(StrategyReport, FiveCardsGetTheirLineAndItsHoldAndTheListEveryDeal) {
    const Multipliers nineSix{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
    std::ostringstream one;
    // Card codes run ace to king through hearts, spades, diamonds and clubs, 13 to a suit: AS is
    // 13, KS 13 + 12 = 25, 4D 26 + 3 = 29, 2C 39 + 1 = 40.
    EXPECT_EQ(RunStrategy(one, false, nineSix, false, {13, 25, 24, 29, 40}), 0); // AS KS QS 4D 2C
    // Compared from the first colon on, so the line's number in the chart may change without
    // failing the test.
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
    // The five-card hands of 52 cards, counting as one those that differ only by a swap of suits.
    // The count began at 1 because the first line was already read.
    EXPECT_EQ(count, 134459);
}

TEST(StrategyReport, TheThreeDealStrategyOfTheGamesPaysIsTheShippedOne) {
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    // Runs the report on one thread, fails unless the callback was called, and returns all that
    // was printed.
    const auto run = [&](bool joker, bool list, const std::vector<CardCode>& cards) {
        std::ostringstream out;
        bool made = false;
        EXPECT_EQ(
            RunThreeDealStrategy(out, joker, builtIn, 1, list, cards, {}, [&] { made = true; }), 0);
        EXPECT_TRUE(made);
        return out.str();
    };
    for (const bool joker : {false, true}) {
        const ThreeDealChart& chart = ShippedThreeDealChart(joker).Chart;
        const std::string text = run(joker, false, {});
        EXPECT_NE(
            text.find(joker ? "three deals, 53 cards with the joker" : "three deals, 52 cards"),
            std::string::npos);
        // Only the presence of each name is tested, not its order or line number.
        for (const ChartLine& line : chart.FirstHold.Lines)
            EXPECT_NE(text.find(RowName(line.Patterns)), std::string::npos);
        for (const HoldAgainRow& row : chart.HoldAgain.Rows)
            EXPECT_NE(text.find(HoldAgainKindName(row)), std::string::npos) << text;
    }
    const Hand hand{13, 25, 24, 29, 40}; // AS KS QS 4D 2C
    const DrawPays drawPays(GameDrawCounts(52), builtIn);
    const auto paySums = FirstDealHolds(GameDrawCounts(52), drawPays, builtIn).PaySums(hand);
    const ChartChoice choice =
        ChartHold(ShippedThreeDealChart(false).Chart.FirstHold.Lines, hand, &paySums);
    std::string held;
    // Bit i of the mask stands for card i in the order given, so a mask of 7 would give " AS KS
    // QS" here.
    for (int i = 0; i < 5; ++i)
        if (choice.HoldMask & (1u << i)) {
            held += ' ';
            held += CardText(hand[static_cast<std::size_t>(i)]);
        }
    // Lines count from 0 in the chart and from 1 in print, and an empty mask prints as "nothing".
    EXPECT_EQ(run(false, false, {13, 25, 24, 29, 40}),
              "Line " + std::to_string(choice.Line + 1) + ": " +
                  RowName(ShippedThreeDealChart(false)
                              .Chart.FirstHold.Lines[static_cast<std::size_t>(choice.Line)]
                              .Patterns) +
                  "\nHold:" + (held.empty() ? " nothing" : held) + "\n");
    const std::string list = run(false, true, {});
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 134459);
}
