/*
 * Turns exact counts of how hands end into shares, mean and spread of the net result. HandEndsOf
 * supplies the counts, and ForEachEnd pairs each one with its net for SpreadOf and NetResults.
 * Counts stay whole numbers until they are divided by Denominator.
 */
#include "rules/hand_ends.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Each end with its net result: the payout less one stake, or two after a third deal.
template <typename Visit>
void ForEachEnd(const HandEnds& ends, const Multipliers& pays, Visit&& visit) {
    for (int c = 0; c < ComboCount; ++c) {
        // With a multiplier of 3, an end on one stake nets 2 and the same class after a third deal
        // nets 1.
        visit(pays[c] - 1, ends.OneStake[c]);
        visit(pays[c] - 2, ends.TwoStakes[c]);
    }
}

} // namespace

HandEnds HandEndsOf(const GameAnalysis& analysis) {
    HandEnds ends;
    // TwoStakes keeps its zeros, since no hand of the two-deal game pays a second stake.
    ends.Denominator = analysis.Denominator;
    for (int c = 0; c < ComboCount; ++c)
        ends.OneStake[c] = analysis.FinalNumerators[c];
    return ends;
}

HandSpread SpreadOf(const HandEnds& ends, const Multipliers& pays) {
    // Whole-number sums first: the mean of the squares holds no rounding but the last.
    __int128 sum = 0, squares = 0;
    ForEachEnd(ends, pays, [&](int net, __int128 n) {
        // The products are taken in 128 bits because n is the left operand.
        sum += n * net;
        squares += n * net * net;
    });
    const auto den = static_cast<long double>(ends.Denominator);
    const long double mean = static_cast<long double>(sum) / den;
    // One hand at +1 and one at -1 give den 2, sum 0 and squares 2, so variance 1.
    const long double variance = static_cast<long double>(squares) / den - mean * mean;
    return {static_cast<double>(mean), static_cast<double>(variance),
            static_cast<double>(std::sqrt(variance))};
}

double ClassShare(const HandEnds& ends, int c) {
    return static_cast<double>(static_cast<long double>(ends.OneStake[c] + ends.TwoStakes[c]) /
                               static_cast<long double>(ends.Denominator));
}

std::vector<NetResult> NetResults(const HandEnds& ends, const Multipliers& pays) {
    std::map<int, __int128> byNet;
    ForEachEnd(ends, pays, [&](int net, __int128 n) {
        // Different classes can share a net, which the map merges: multiplier 1 on one stake and 2
        // on two both net 0. Skipping zero counts keeps out results that cannot occur.
        if (n != 0)
            byNet[net] += n;
    });
    std::vector<NetResult> results;
    for (auto it = byNet.rbegin(); it != byNet.rend(); ++it)
        results.push_back(
            {it->first, static_cast<double>(static_cast<long double>(it->second) /
                                            static_cast<long double>(ends.Denominator))});
    return results;
}
