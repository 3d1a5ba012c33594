#pragma once
// Limits that keep every amount of money within 32 bits: a bet only while its largest win
// could still be credited, doubling only while the doubled win could, and a new game only
// while the credits taken on can still be counted.

#include "rules/pay_table.h"

#include <cstdint>

// The pay table's largest multiplier: what the largest win of a stake is.
std::int32_t TopMultiplier(const ComboTable& table);

// Whether amount more on the stake could still be credited at its largest win.
bool BetFits(std::int32_t credits, std::int32_t stake, std::int32_t amount,
             std::int32_t topMultiplier);
bool CanDoubleWin(std::int32_t credits, std::int32_t win);
bool CanStartGame(std::int32_t creditsSpent);
