#pragma once
// Card codes: 0..51 a playing card (rank = code mod 13 with 0 the ace, suit = code div 13),
// 52 the joker (53 also reads as a joker but is never dealt), 100 a card shown face down.

#include <cstdint>

using CardCode = std::int16_t;

inline constexpr CardCode JokerCode = 52;
inline constexpr CardCode CardBack = 100;

struct SplitResult {
    std::int16_t SuitIndex; // 0..3, 4 for a joker
    std::int16_t RankIndex; // 0 ace .. 12 king
};

constexpr SplitResult SplitCard(CardCode code) {
    return {static_cast<std::int16_t>(code / 13), static_cast<std::int16_t>(code % 13)};
}

// Value in the doubling game: two 1 .. king 12, ace and joker 13.
int DoubleValue(CardCode code);
