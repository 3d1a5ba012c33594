#include "tools/lvodds/three_deal_run.h"
#include "tools/lvodds/three_deal_strategy_run.h"

#include "rules/draw_pays.h"
#include "rules/pay_table.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t TenToAce = 1u << 0 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;

// The whole run on a deck of twenty cards: each of its figures counted again another way.
TEST(ThreeDealStrategyRun, EveryFigureOfASmallDeckAddsUp) {
    const Multipliers builtIn = MultipliersOf(BuiltInPayTable());
    const DrawCounts counts(MakeOddsDeck(TenToAce, false));
    std::int64_t lastDone = -1, total = 0;
    const ThreeDealChart chart =
        RunThreeDealChart(counts, builtIn, 3, [&](std::int64_t done, std::int64_t all) {
            EXPECT_GE(done, lastDone);
            lastDone = done;
            total = all;
        });
    EXPECT_EQ(lastDone, total);

    // Perfect play as the three-deal run counts it.
    ThreeDealRun whole;
    whole.Jobs = 2;
    EXPECT_EQ(chart.Perfect, RunThreeDeals(counts, builtIn, whole));

    // The chart's first holds, by the analysis of each deal class.
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    const DrawPays drawPays(counts, builtIn);
    const FirstDealHolds twoDeals(counts, drawPays, builtIn);
    ThreeDealSums chartFirst;
    for (int part = 0; part < ThreeDealParts; ++part)
        ForEachDealClassOfPart(counts.Deck(), part, [&](std::int64_t, const Hand& deal, int w) {
            const auto paySums = twoDeals.PaySums(deal);
            AddFirstHold(chartFirst, d, WorthsOfFirstHolds(counts, builtIn, deal, w),
                         ChartHold(chart.FirstHold.Lines, deal, &paySums).HoldMask);
        });
    EXPECT_EQ(chart.ChartFirst, chartFirst);
    EXPECT_LE(chart.ByChart.Value, chart.ChartFirst.Value);
    EXPECT_LE(chart.ChartFirst.Value, chart.Perfect.Value);

    // The table's lines share out every hand, and their costs are what the table gives up.
    double share = 0, cost = 0;
    for (const HoldAgainRow& row : chart.HoldAgain.Rows) {
        for (const HoldAgainLine& line : row.Take) {
            share += line.Figures.Share;
            cost += line.Figures.Cost;
        }
        share += row.Collect.Share;
        cost += row.Collect.Cost;
    }
    EXPECT_NEAR(share, 1, 1e-12);
    EXPECT_NEAR(cost,
                ThreeDealReturnOf(counts, chart.ChartFirst).Value -
                    ThreeDealReturnOf(counts, chart.ByChart).Value,
                1e-12);
}

} // namespace
