/*
 * Counts out how perfectly played hands of three deals end, split by final hand and by whether one
 * stake or two were paid. For each deal class the best first hold is found, every second deal it
 * can lead to is laid out, and the third-deal decision sends its weight to one of the two arrays.
 * Ends of single holds are then scaled to the denominator of the whole game and summed by part.
 */
#include "rules/three_deal_ends.h"

#include "rules/binomial.h"
#include "rules/colex_sets.h"
#include "rules/third_deal_decision.h"
#include "rules/three_deal_holds.h"

#include <bit>
#include <vector>

FirstHoldEnds EndsOfFirstHold(const DrawCounts& counts, const Hand& cards,
                              const UsedCardFlags& used, unsigned hold, const Multipliers& pays) {
    std::vector<CardCode> left;
    for (const CardCode c : counts.Deck().Cards)
        if (!used[c])
            left.push_back(c);
    // The places of the cards not held: hold 0b00101 gives slots 1, 3 and 4, and drawn 3.
    std::array<int, 5> slots{};
    int drawn = 0;
    for (int i = 0; i < 5; ++i)
        if (!(hold & (1u << i)))
            slots[drawn++] = i;
    const int thirdLeft = static_cast<int>(left.size()) - drawn;
    const std::int64_t common = CommonDrawCount(thirdLeft);
    FirstHoldEnds ends;
    ends.Denominator = Choose(static_cast<int>(left.size()), drawn) * common;
    ForEachSet(static_cast<int>(left.size()), drawn, [&](const int* p, std::int64_t) {
        Hand second = cards;
        UsedCardFlags secondUsed = used;
        for (int i = 0; i < drawn; ++i) {
            second[slots[i]] = left[p[i]];
            // The first deal's discards stay marked too, so the third deal cannot bring them back.
            secondUsed[left[p[i]]] = true;
        }
        const auto kept = EvaluateHand(second);
        const ThirdDealChoice choice =
            DecideThirdDeal(EvaluateHolds(counts, second, secondUsed, pays), pays[kept]);
        if (!choice.TakeThirdDeal()) {
            // Every second deal weighs `common`, and when the win is kept all of that weight falls
            // on one final hand.
            ends.OneStake[kept] += common;
            return;
        }
        // Brings counts over this hold's own draws to counts over `common`: with 44 cards left, a
        // hold drawing one card has 44 draws, so its counts are multiplied by common / 44.
        const std::int64_t scale = common / choice.BestHold.DrawCount;
        for (int c = 0; c < ComboCount; ++c)
            ends.TwoStakes[c] += choice.BestHold.FinalCounts[c] * scale;
    });
    return ends;
}

ThreeDealEndSums& ThreeDealEndSums::operator+=(const ThreeDealEndSums& more) {
    DealClasses += more.DealClasses;
    Deals += more.Deals;
    for (int c = 0; c < ComboCount; ++c) {
        OneStake[c] += more.OneStake[c];
        TwoStakes[c] += more.TwoStakes[c];
    }
    return *this;
}

ThreeDealEndSums AnalyseThreeDealEndsPart(const DrawCounts& counts, const Multipliers& pays,
                                          int part, std::stop_token stop) {
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    ThreeDealEndSums sums;
    ForEachBestFirstHoldOfPart(
        counts, pays, part, stop,
        [&](const Hand& deal, int weight, const UsedCardFlags& used, const ThreeDealHold& best) {
            const FirstHoldEnds ends = EndsOfFirstHold(counts, deal, used, best.HoldMask, pays);
            // Divides evenly, since Value is a common multiple over all numbers of cards drawn,
            // from none to five.
            const __int128 scale = static_cast<__int128>(weight) * (d.Value / ends.Denominator);
            for (int c = 0; c < ComboCount; ++c) {
                sums.OneStake[c] += ends.OneStake[c] * scale;
                sums.TwoStakes[c] += ends.TwoStakes[c] * scale;
            }
            ++sums.DealClasses;
            sums.Deals += weight;
        });
    return sums;
}

HandEnds HandEndsOf(const DrawCounts& counts, const ThreeDealEndSums& sums) {
    HandEnds ends;
    // With no deals summed, the denominator stays above zero and all the ends are zero.
    ends.Denominator =
        ThreeDealDenominatorsOf(counts).Value * std::max<std::int64_t>(sums.Deals, 1);
    ends.OneStake = sums.OneStake;
    ends.TwoStakes = sums.TwoStakes;
    return ends;
}
