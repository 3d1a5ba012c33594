#include "rules/three_deal_holds.h"

#include "rules/three_deal_hold_value.h"
#include "rules/three_deal_tables.h"

#include <algorithm>
#include <memory>

ThreeDealHolds EvaluateThreeDealHolds(const DrawCounts& counts, const Hand& cards,
                                      const UsedCardFlags& used, const Multipliers& multipliers,
                                      std::stop_token stop) {
    // Kept from hand to hand, so that threads analysing hands side by side neither map fresh
    // memory for each nor wait on each other's; made on a thread's first hand, so that other
    // threads carry only a pointer.
    thread_local std::unique_ptr<ThreeDealTables> kept;
    if (!kept)
        kept = std::make_unique<ThreeDealTables>();
    ThreeDealTables& tables = *kept;
    tables.Fill(counts, cards, used, multipliers, stop);
    const HoldOutcomes secondDeals = EvaluateHolds(counts, cards, used, multipliers);
    ThreeDealHolds holds{};
    for (unsigned hold = 0; hold < 32 && !stop.stop_requested(); ++hold)
        holds[hold] = ValueOfFirstHold(tables, hold, secondDeals[hold], used, stop);
    return holds;
}

bool BetterThreeDealHold(const ThreeDealHold& a, const ThreeDealHold& b) {
    const auto va = static_cast<__int128>(a.Numerator) * b.Denominator;
    const auto vb = static_cast<__int128>(b.Numerator) * a.Denominator;
    if (va != vb)
        return va > vb;
    return a.HoldMask < b.HoldMask;
}

const ThreeDealHold& BestThreeDealHold(const ThreeDealHolds& holds) {
    return *std::min_element(holds.begin(), holds.end(), BetterThreeDealHold);
}

ThreeDealHolds RankedThreeDealHolds(const ThreeDealHolds& holds) {
    ThreeDealHolds ranked = holds;
    std::sort(ranked.begin(), ranked.end(), BetterThreeDealHold);
    return ranked;
}
