/*
 * Finds the three-deal worth of every first hold, turns the worths into deals for the chart
 * search, and plays a chart with a HOLD AGAIN? table to sum what following them pays. Worths are
 * kept per deal class as exact fractions and are rounded when they enter StrategyDeals. Playing
 * goes one part at a time, and the parts are added with += before the table gets its line figures.
 * The play sums stay whole numbers over the denominators of ThreeDealDenominatorsOf until that
 * last step.
 */
#include "rules/three_deal_chart.h"

#include "rules/draw_pays.h"
#include "rules/three_deal_table_play.h"
#include "rules/three_deal_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace {

UsedCardFlags UsedBy(const Hand& deal) {
    UsedCardFlags used{};
    for (const CardCode c : deal)
        used[static_cast<std::size_t>(c)] = true;
    return used;
}

} // namespace

// Rebuilds the hold from the two kinds of array: numerators lie by hold mask, denominators by
// number of cards held. Mask 0b10110, for example, takes its numerator from place 22 and its
// denominator from place 3.
void AddFirstHold(ThreeDealSums& sums, const ThreeDealDenominators& d,
                  const FirstHoldWorths& worths, unsigned hold) {
    const auto held = static_cast<std::size_t>(std::popcount(hold));
    ThreeDealHold h;
    h.Numerator = worths.Numerator[hold];
    h.Denominator = worths.Denominator[held];
    h.ThirdDeals = worths.ThirdDeals[hold];
    h.SecondDeals = worths.SecondDeals[held];
    AddThreeDealHold(sums, d, h, worths.Weight);
}

FirstHoldWorths WorthsOfFirstHolds(const DrawCounts& counts, const Multipliers& pays,
                                   const Hand& deal, int weight, std::stop_token stop) {
    const ThreeDealHolds holds = EvaluateThreeDealHolds(counts, deal, UsedBy(deal), pays, stop);
    FirstHoldWorths w;
    w.Deal = deal;
    w.Weight = weight;
    w.Best = BestThreeDealHold(holds).HoldMask;
    for (unsigned hold = 0; hold < 32; ++hold) {
        const ThreeDealHold& h = holds[hold];
        const auto held = static_cast<std::size_t>(std::popcount(hold));
        w.Numerator[hold] = h.Numerator;
        w.ThirdDeals[hold] = h.ThirdDeals;
        // Holds that keep equally many cards share their denominators, so later masks write the
        // same values here again.
        w.Denominator[held] = h.Denominator;
        w.SecondDeals[held] = h.SecondDeals;
    }
    return w;
}

StrategyDeals ThreeDealStrategyDeals(const DrawCounts& counts, const Multipliers& pays,
                                     const std::vector<FirstHoldWorths>& classes) {
    StrategyDeals table;
    table.Units = ThreeDealChartUnits;
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds twoDeals(counts, drawPays, pays);
    for (const FirstHoldWorths& c : classes) {
        std::array<std::int64_t, 32> paid{};
        for (unsigned hold = 0; hold < 32; ++hold) {
            const long double worth =
                static_cast<long double>(c.Numerator[hold]) /
                static_cast<long double>(
                    c.Denominator[static_cast<std::size_t>(std::popcount(hold))]);
            // The worth of one deal is rounded first and then multiplied by the weight, so the
            // error is at most half a unit for each deal of the class. A worth of 1.5 is
            // 6442450944 units, and a class of weight 12 enters as 77309411328.
            paid[hold] =
                std::llround(worth * static_cast<long double>(ThreeDealChartUnits)) * c.Weight;
        }
        AddStrategyDeal(table, c.Deal, c.Weight, paid, twoDeals.PaySums(c.Deal));
    }
    return table;
}

ChartPlaySums& ChartPlaySums::operator+=(const ChartPlaySums& more) {
    ChartFirst += more.ChartFirst;
    ByChart += more.ByChart;
    // Sums that are still empty have no lines, so both vectors grow, filled with zeros, to the
    // longer of the two before adding.
    Decides.resize(std::max(Decides.size(), more.Decides.size()));
    Cost.resize(Decides.size());
    for (std::size_t l = 0; l < more.Decides.size(); ++l) {
        Decides[l] += more.Decides[l];
        Cost[l] += more.Cost[l];
    }
    return *this;
}

ChartPlaySums PlayChartOnPart(const DrawCounts& counts, const Multipliers& pays,
                              const FirstDealHolds& twoDeals,
                              const std::vector<ChartLine>& firstHold, const HoldAgainTable& table,
                              int part, std::stop_token stop) {
    // Kept from part to part, as the analysis keeps its own.
    thread_local std::unique_ptr<ThreeDealTables> kept;
    // Each thread allocates its tables once and refills them for every deal class it plays.
    if (!kept)
        kept = std::make_unique<ThreeDealTables>();
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    ChartPlaySums sums;
    sums.Decides.assign(static_cast<std::size_t>(HoldAgainLineCount(table)), 0);
    sums.Cost.assign(sums.Decides.size(), 0);
    ForEachDealClassOfPart(counts.Deck(), part, [&](std::int64_t, const Hand& deal, int weight) {
        // This leaves the current class alone; the walk goes on and skips the rest in the same
        // way, so after a stop the sums cover just some of the part.
        if (stop.stop_requested())
            return;
        const auto paySums = twoDeals.PaySums(deal);
        const unsigned hold = ChartHold(firstHold, deal, &paySums).HoldMask;
        const UsedCardFlags used = UsedBy(deal);
        // The tables depend on the deal, so they must be filled before PlayByTable reads them.
        kept->Fill(counts, deal, used, pays, stop);
        const TablePlay play = PlayByTable(*kept, hold, used, table, stop);
        AddThreeDealHold(sums.ChartFirst, d, play.Perfect, weight);
        AddThreeDealHold(sums.ByChart, d, play.ByTable, weight);
        for (std::size_t l = 0; l < sums.Decides.size(); ++l) {
            // Holds that draw different numbers of cards count over different denominators, so
            // each count is scaled to the common one before adding. The division leaves no
            // remainder because the common value is a multiple of each hold's own, and the cast
            // comes first so that the products are formed in 128 bits.
            sums.Decides[l] += static_cast<__int128>(play.Decides[l]) * weight *
                               (d.ThirdDeals / play.ByTable.SecondDeals);
            sums.Cost[l] +=
                static_cast<__int128>(play.Cost[l]) * weight * (d.Value / play.ByTable.Denominator);
        }
    });
    return sums;
}

void SetHoldAgainFigures(HoldAgainTable& table, const DrawCounts& counts,
                         const ChartPlaySums& whole) {
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    const auto deals = static_cast<long double>(whole.ByChart.Deals);
    const auto figures = [&](std::size_t l) {
        return LineFigures{static_cast<double>(static_cast<long double>(whole.Decides[l]) /
                                               (static_cast<long double>(d.ThirdDeals) * deals)),
                           static_cast<double>(static_cast<long double>(whole.Cost[l]) /
                                               (static_cast<long double>(d.Value) * deals))};
    };
    // One running index matches figures to lines: the Take lines of a row in order, then its
    // Collect, then the next row. The sums must have been counted in this same order.
    std::size_t l = 0;
    for (HoldAgainRow& row : table.Rows) {
        for (HoldAgainLine& line : row.Take)
            line.Figures = figures(l++);
        row.Collect = figures(l++);
    }
}
