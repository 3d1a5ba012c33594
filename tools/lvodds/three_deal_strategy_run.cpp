/*
 * Works out a three-deal chart in two passes over the deal classes, each shared by part among the
 * threads of RunPool. The first pass stores the worths of the first holds for every class, and
 * from them come the sums of perfect play and the first-hold chart. The second pass plays that
 * chart together with the hold-again table, so both must be finished before it starts. Its sums
 * then fill in the chart's remaining figures.
 */
#include "tools/lvodds/three_deal_strategy_run.h"

#include "rules/draw_pays.h"
#include "rules/strategy_search.h"
#include "tools/lvodds/part_pool.h"

ThreeDealChart RunThreeDealChart(const DrawCounts& counts, const Multipliers& pays, int jobs,
                                 const std::function<void(std::int64_t, std::int64_t)>& progress) {
    const std::vector<ThreeDealPartSize> sizes = ThreeDealPartSizes(counts.Deck());
    std::int64_t classCount = 0;
    for (const ThreeDealPartSize& s : sizes)
        classCount += s.DealClasses;
    // Counts on through both passes, which is why the total reported is twice classCount.
    std::int64_t done = 0;
    const auto watch = [&] {
        if (progress)
            progress(done, 2 * classCount);
    };
    const auto classesOf = [&](std::size_t part) { return sizes[part].DealClasses; };

    ThreeDealChart chart;
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    std::vector<FirstHoldWorths> classes(static_cast<std::size_t>(classCount));
    RunPool({ThreeDealParts, jobs,
             [&](std::size_t part, std::stop_token stop) {
                 // The class number n indexes the whole run's vector, so each class has its own
                 // slot and the threads need no lock. After a stop request the remaining classes
                 // are still walked, but nothing is worked out for them.
                 ForEachDealClassOfPart(counts.Deck(), static_cast<int>(part),
                                        [&](std::int64_t n, const Hand& deal, int weight) {
                                            if (!stop.stop_requested())
                                                classes[static_cast<std::size_t>(n)] =
                                                    WorthsOfFirstHolds(counts, pays, deal, weight,
                                                                       stop);
                                        });
             },
             [&](std::size_t part) { done += classesOf(part); }, watch});
    for (const FirstHoldWorths& c : classes)
        AddFirstHold(chart.Perfect, d, c, c.Best);
    chart.FirstHold = MakeStrategyChart(ThreeDealStrategyDeals(counts, pays, classes));
    classes = {};

    chart.HoldAgain = MakeHoldAgainTable(counts, pays);
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds twoDeals(counts, drawPays, pays);
    ChartPlaySums whole;
    // One slot for each part keeps the workers apart; a part's sums join the whole only once it
    // has ended.
    std::vector<ChartPlaySums> results(ThreeDealParts);
    RunPool({ThreeDealParts, jobs,
             [&](std::size_t part, std::stop_token stop) {
                 results[part] = PlayChartOnPart(counts, pays, twoDeals, chart.FirstHold.Lines,
                                                 chart.HoldAgain, static_cast<int>(part), stop);
             },
             [&](std::size_t part) {
                 whole += results[part];
                 done += classesOf(part);
             },
             watch});
    chart.ChartFirst = whole.ChartFirst;
    chart.ByChart = whole.ByChart;
    SetHoldAgainFigures(chart.HoldAgain, counts, whole);
    return chart;
}
