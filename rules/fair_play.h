#pragma once
// Whether a player's hands came up as often as chance allows: each final class's count beside
// its exact share under perfect play, and the counts that chance gives 95 % of such runs.

#include "rules/hand_class.h"

#include <array>
#include <cstdint>
#include <vector>

struct CountBand {
    std::int64_t Low = 0;  // P(count < Low) < 2.5 %
    std::int64_t High = 0; // P(count > High) <= 2.5 %
    bool operator==(const CountBand&) const = default;
};

// The 2.5 % and 97.5 % quantiles of the count of a class of chance p over n hands.
CountBand LikelyCounts(std::int64_t n, double p);

struct FairPlayRow {
    HandClass Class = Nothing;
    std::int64_t Count = 0;
    double Share = 0; // exact, under perfect play
    CountBand Band;
    bool Outside() const { return Count < Band.Low || Count > Band.High; }
};

// One row per class, the best first.
std::vector<FairPlayRow> FairPlayRows(const std::array<std::int64_t, ComboCount>& counts,
                                      const std::array<double, ComboCount>& shares);
