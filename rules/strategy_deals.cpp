/*
 * Builds the table of first deals, where each deal owns one unbroken run of holds with at most one
 * per pattern. CountStrategyDeals brings the pay sums of a deal's 32 holds to one unit and weights
 * them; AddStrategyDeal then appends the deal and numbers patterns in the order they first appear.
 */
#include "rules/strategy_deals.h"

#include "rules/binomial.h"
#include "rules/deal_classes.h"
#include "rules/draw_pays.h"
#include "rules/first_deal_holds.h"
#include "rules/strategy_chart.h"

#include <algorithm>
#include <bit>

void AddStrategyDeal(StrategyDeals& table, const Hand& deal, int weight,
                     const std::array<std::int64_t, 32>& paid,
                     const std::array<std::int64_t, 32>& twoDealPaySums) {
    StrategyDeal d;
    d.Cards = deal;
    d.Weight = weight;
    d.First = static_cast<std::int32_t>(table.Holds.size());
    table.DealCount += weight;
    for (unsigned hold = 0; hold < 32; ++hold) {
        d.BestPaid = std::max(d.BestPaid, paid[hold]);
        const std::uint32_t code = PatternOfHold(deal, hold).Code();
        const auto [at, added] =
            table.PatternIndex.try_emplace(code, static_cast<std::uint16_t>(table.Patterns.size()));
        if (added)
            table.Patterns.push_back(HoldPattern::FromCode(code));
        // This deal's holds are the tail of Holds, so the search stays within them. The iterator
        // is taken anew for each hold because push_back may move the storage.
        const auto begin = table.Holds.begin() + d.First;
        const auto same = std::find_if(begin, table.Holds.end(),
                                       [&](const DealHold& h) { return h.Pattern == at->second; });
        const DealHold mine{at->second, static_cast<std::uint8_t>(hold), paid[hold]};
        // Ties are settled on twoDealPaySums, not on paid, so that the hold kept is the one
        // ChartHold takes from the same sums.
        if (same == table.Holds.end())
            table.Holds.push_back(mine);
        else if (ChartPrefers(deal, same->HoldMask, twoDealPaySums[same->HoldMask], hold,
                              twoDealPaySums[hold]))
            *same = mine;
    }
    d.Count = static_cast<std::int32_t>(table.Holds.size()) - d.First;
    table.Deals.push_back(d);
}

StrategyDeals CountStrategyDeals(const DrawCounts& counts, const Multipliers& multipliers) {
    StrategyDeals table;
    const int left = counts.DeckCount() - 5;
    table.Units = CommonDrawCount(left);
    const DrawPays pays(counts, multipliers);
    const FirstDealHolds holds(counts, pays, multipliers);
    std::array<std::int64_t, 6> scale{};
    // Holds of different sizes leave different numbers of draws, so their sums can't be compared
    // until scaled. With 47 cards left, four held leave 47 draws and three held 1081, so the sum
    // for four is scaled 23 times as much.
    for (int held = 0; held <= 5; ++held)
        scale[held] = table.Units / holds.DrawCount(held);

    ForEachDealClass(counts.Deck(), [&](const Hand& deal, int weight) {
        const auto paySums = holds.PaySums(deal);
        std::array<std::int64_t, 32> paid{};
        for (unsigned hold = 0; hold < 32; ++hold)
            paid[hold] =
                paySums[hold] * scale[static_cast<std::size_t>(std::popcount(hold))] * weight;
        AddStrategyDeal(table, deal, weight, paid, paySums);
    });
    return table;
}
