#pragma once
// The pay table: ten rows indexed by the class EvaluateHand returns.

#include <array>
#include <cstdint>
#include <string>

struct ComboEntry {
    std::uint8_t Index;
    std::string Name; // at most 15 characters
    std::int16_t Multiplier;
    std::int16_t HitCount;
};

using ComboTable = std::array<ComboEntry, 10>;

inline constexpr int ComboCount = 10;

// "Jacks or better" with all hit counts 0.
const ComboTable& BuiltInPayTable();
