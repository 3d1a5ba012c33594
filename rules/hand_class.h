#pragma once
// The classes of a five-card hand, lowest first: a class is also its row of the pay table.

#include <cstdint>

enum HandClass : std::int16_t {
    Nothing,
    JacksOrBetter,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

inline constexpr int ComboCount = RoyalFlush + 1;
