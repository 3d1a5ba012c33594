/*
 * Sets the count of each final class against its exact share and a central band of the binomial
 * distribution. FairPlayRows adds up the counts, and LikelyCounts takes that total as the number
 * of hands for each class.
 */
#include "rules/fair_play.h"

#include <cmath>
#include <numeric>

CountBand LikelyCounts(std::int64_t n, double p) {
    if (n <= 0 || p <= 0)
        return {0, 0};
    if (p >= 1)
        return {n, n};
    // The chances summed from 0 up, each in logarithms: over many hands the first underflow.
    const double logN = std::lgamma(static_cast<double>(n) + 1);
    const double logP = std::log(p), logQ = std::log1p(-p);
    CountBand band{-1, n};
    double below = 0;
    for (std::int64_t k = 0; k <= n; ++k) {
        const auto kd = static_cast<double>(k);
        below += std::exp(logN - std::lgamma(kd + 1) - std::lgamma(static_cast<double>(n - k) + 1) +
                          kd * logP + static_cast<double>(n - k) * logQ);
        // Each bound is the first k whose running sum reaches its mark: n = 2, p = 0.5 sums to
        // 0.25, 0.75, 1, so the band is 0 to 2.
        if (band.Low < 0 && below >= 0.025)
            band.Low = k;
        if (below >= 0.975) {
            band.High = k;
            break;
        }
    }
    // Low is still -1 only if the sum never reached 0.025; High is then n.
    if (band.Low < 0)
        band.Low = band.High;
    return band;
}

std::vector<FairPlayRow> FairPlayRows(const std::array<std::int64_t, ComboCount>& counts,
                                      const std::array<double, ComboCount>& shares) {
    const std::int64_t hands = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    std::vector<FairPlayRow> rows;
    for (int c = RoyalFlush; c >= Nothing; --c)
        rows.push_back(
            {static_cast<HandClass>(c), counts[c], shares[c], LikelyCounts(hands, shares[c])});
    return rows;
}
