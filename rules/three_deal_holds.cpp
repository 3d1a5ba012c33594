#include "rules/three_deal_holds.h"

#include "rules/binomial.h"
#include "rules/third_deal_decision.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace {

// A common multiple of the draw counts of every third-deal hold from n cards.
std::int64_t ThirdDealDenominator(int n) {
    std::int64_t common = 1;
    for (int k = 0; k <= 5; ++k)
        common = std::lcm(common, Choose(n, k));
    return common;
}

} // namespace

ThreeDealHolds EvaluateThreeDealHolds(const DrawCounts& counts, const Hand& cards,
                                      const UsedCardFlags& used, const Multipliers& multipliers,
                                      std::stop_token stop) {
    std::vector<CardCode> left;
    for (const CardCode c : counts.Deck().Cards)
        if (!used[c])
            left.push_back(c);
    const int n = static_cast<int>(left.size());

    ThreeDealHolds holds{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        ThreeDealHold& hold = holds[mask];
        hold.HoldMask = static_cast<std::uint8_t>(mask);
        std::array<int, 5> slots{};
        int drawn = 0;
        for (int i = 0; i < 5; ++i)
            if (!(mask & (1u << i)))
                slots[drawn++] = i;
        const std::int64_t common = ThirdDealDenominator(n - drawn);
        hold.SecondDeals = Choose(n, drawn);
        hold.Denominator = hold.SecondDeals * common;

        std::array<int, 5> pick{};
        const auto deal = [&](auto& self, int k, int from) -> void {
            if (stop.stop_requested())
                return;
            if (k == drawn) {
                Hand second = cards;
                UsedCardFlags usedNow = used;
                for (int j = 0; j < drawn; ++j) {
                    second[slots[j]] = left[pick[j]];
                    usedNow[left[pick[j]]] = true;
                }
                const ThirdDealChoice choice =
                    DecideThirdDeal(EvaluateHolds(counts, second, usedNow, multipliers),
                                    multipliers[EvaluateHand(second)]);
                const std::int64_t scale = common / choice.Denominator;
                if (choice.TakeThirdDeal()) {
                    hold.Numerator += choice.DrawNumerator * scale;
                    ++hold.ThirdDeals;
                } else {
                    hold.Numerator += choice.DeclineNumerator * scale;
                }
                return;
            }
            for (int i = from; i < n; ++i) {
                pick[k] = i;
                self(self, k + 1, i + 1);
            }
        };
        deal(deal, 0, 0);
    }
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
