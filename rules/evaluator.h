#pragma once
// Classifies five cards (jokers allowed, never CardBack): EvaluateHand gives their HandClass as
// the pay table's row index.

#include "rules/card.h"
#include "rules/hand_class.h"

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

// Bit r of presentRanks is set when rank r (0 ace .. 12 king) is held, each at most once.
RankGaps ScanRankGaps(unsigned presentRanks);

std::int16_t EvaluateHand(const Hand& cards);
