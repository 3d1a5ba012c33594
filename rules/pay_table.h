#pragma once
// The pay table: ten rows indexed by the HandClass that EvaluateHand returns.

#include "rules/hand_class.h"

#include <array>
#include <cstdint>
#include <string>

struct ComboEntry {
    std::uint8_t Index;
    std::string Name; // at most 15 characters
    std::int16_t Multiplier;
    std::int16_t HitCount;
};

using ComboTable = std::array<ComboEntry, ComboCount>;

// "Jacks or better" with all hit counts 0.
const ComboTable& BuiltInPayTable();
