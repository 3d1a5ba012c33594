#pragma once
// Classifies five cards (jokers allowed, never CardBack) into a pay-table row, 0..9.

#include "card.h"

#include <array>
#include <cstdint>

using Hand = std::array<CardCode, 5>;

// Missing ranks inside the run of ranks present; gap k is at index k (1..5).
struct RankGaps {
    std::uint8_t FirstRank = 0;
    std::uint8_t TopSpace = 0;
    std::uint8_t GapCount = 0;
    std::uint8_t GapTotal = 0;
    std::array<std::uint8_t, 6> GapStart{};
    std::array<std::uint8_t, 6> GapLength{};
};

// rankCounts[0..12] hold only 0 and 1 when this runs.
RankGaps ScanRankGaps(const std::array<std::uint8_t, 14>& rankCounts);

std::int16_t EvaluateHand(const Hand& cards);
