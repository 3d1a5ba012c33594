/*
 * Checks the spread of results that lvodds reports: the printed variance and net results of a
 * single-deal game, the three-deal sums added up by threads against the same parts taken one by
 * one, and the options that may go with --spread. Printed text is searched for known pieces, so
 * the rest of the layout can change without failing these tests.
 */
#include "rules/odds_deck.h"
#include "rules/pay_table.h"
#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/spread_report.h"
#include "tools/lvodds/three_deal_ends_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The pays rise by hand class, from nothing for the first to 800 for the last.
constexpr Multipliers NineSixJacks{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

TEST(SpreadReport, PrintsTheVarianceAndEveryNetResultOfNineSixJacks) {
    std::ostringstream out;
    PrintSpread(out, HandEndsOf(AnalyseGame(GameDrawCounts(52), NineSixJacks)), NineSixJacks,
                false);
    const std::string text = out.str();
    // Net results have the stake of 1 taken off: the top pay of 800 shows as +799, and a hand that
    // pays nothing as -1.
    for (const char* line :
         {"Variance:               19.5146764271", "Standard deviation:      4.4175418987",
          "      +799    0.0000247583", "        -1    0.5454346692"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST(SpreadReport, ThreadsAddUpTheSameEndsAsThePartsOneByOne) {
    // The jacks to aces of four suits, whose parts are a deal class or none each: a second's
    // work where a part of the game's deck takes minutes under the sanitizers.
    const DrawCounts counts(MakeOddsDeck(1u << 0 | 1u << 10 | 1u << 11 | 1u << 12, false));
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    ThreeDealEndSums byPart;
    for (int part = 0; part <= 4; ++part)
        byPart += AnalyseThreeDealEndsPart(counts, pays, part);
    // Makes sure the range holds real work, since two empty sums would also compare equal below.
    EXPECT_EQ(byPart.DealClasses, 5);
    // The range includes both ends, so five parts are shared among three threads, and the sums
    // must not depend on which thread took which part.
    EXPECT_EQ(RunThreeDealEnds(counts, pays, 0, 4, 3), byPart);
    std::ostringstream out;
    PrintThreeDealEnds(out, counts, byPart, pays, 0, 4);
    EXPECT_NE(out.str().find("Parts 0-4 of 4096: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("in first stakes"), std::string::npos) << out.str();
}

TEST(SpreadReport, TheSpreadOfThreeDealsIsAWholeRunWithoutACheckpoint) {
    // A range of parts is allowed with --spread, unlike the cases below: one lacks --three-deals,
    // one adds a checkpoint and one names a hand. All three must give the same message.
    EXPECT_TRUE(ParseOddsOptions({"--three-deals", "--spread", "--parts", "0-9"}).Spread);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--spread"},
                                               {"--three-deals", "--spread", "--checkpoint", "f"},
                                               {"--three-deals", "--spread", "AS KD 10H 3C 4C"}}) {
        try {
            ParseOddsOptions(args);
            ADD_FAILURE() << args.back();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--spread goes with --three-deals"),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
