#include "rules/pay_table.h"
#include "rules/shipped_charts.h"
#include "rules/strategy_search.h"

#include <gtest/gtest.h>

TEST(ShippedCharts, AreWhatTheGeneratorMakesForTheGamesOwnPayTable) {
    for (const bool joker : {false, true}) {
        SCOPED_TRACE(joker ? "53 cards" : "52 cards");
        const StrategyChart made = MakeStrategyChart(
            CountStrategyDeals(GameDrawCounts(joker ? 53 : 52), MultipliersOf(BuiltInPayTable())));
        const StrategyChart& shipped = ShippedChart(joker);
        EXPECT_EQ(shipped.Deals, made.Deals);
        EXPECT_EQ(shipped.Units, made.Units);
        EXPECT_EQ(shipped.ChartPaid, made.ChartPaid);
        EXPECT_EQ(shipped.PerfectPaid, made.PerfectPaid);
        ASSERT_EQ(shipped.Lines.size(), made.Lines.size());
        for (std::size_t i = 0; i < made.Lines.size(); ++i) {
            const auto& a = shipped.Lines[i];
            const auto& b = made.Lines[i];
            EXPECT_EQ(a.Patterns, b.Patterns) << i;
            EXPECT_EQ(a.Example, b.Example) << i;
            EXPECT_EQ(a.ExampleHold, b.ExampleHold) << i;
            EXPECT_EQ(a.Decides, b.Decides) << i;
            EXPECT_EQ(a.Cost, b.Cost) << i;
        }
    }
    // The 52-card chart: within 0.01 % of perfect play in at most 45 lines.
    const StrategyChart& plain = ShippedChart(false);
    EXPECT_LE(plain.Lines.size(), 45u);
    EXPECT_LE(plain.PerfectReturn() - plain.Return(), 0.0001);
    // With the joker the single high cards, whose best hold turns on the cards thrown away, cost
    // more than that; the limit of lines costs next to nothing.
    const StrategyChart& withJoker = ShippedChart(true);
    EXPECT_LE(withJoker.Lines.size(), 45u);
    EXPECT_LE(withJoker.PerfectReturn() - withJoker.Return(), 0.00026);
}
