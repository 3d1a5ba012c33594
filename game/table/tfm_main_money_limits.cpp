/*
 * Tells whether a bet, a doubled win or a new game would keep the 32-bit money counters in range,
 * taking the pay table's highest multiplier as a bet's worst case.
 */
#include "game/table/tfm_main.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Amounts are compared in 64 bits so that the test itself cannot overflow.

namespace {

constexpr std::int64_t MoneyLimit = std::numeric_limits<std::int32_t>::max();

} // namespace

bool TFM_Main::BetFits(std::int32_t amount) const {
    std::int64_t highest = 0;
    for (const ComboEntry& entry : ComboTable)
        highest = std::max<std::int64_t>(highest, entry.Multiplier);
    const std::int64_t stake = std::int64_t{Stake} + amount;
    // With 100 credits, no stake, amount 5 and highest 800 this is 95 + 4000 = 4095.
    return std::int64_t{Credits} - amount + stake * highest <= MoneyLimit;
}

bool TFM_Main::CanDoubleWin() const {
    return std::int64_t{Credits} + 2 * std::int64_t{Win} <= MoneyLimit;
}

bool TFM_Main::CanStartGame() const {
    return std::int64_t{CreditsSpent} + 10 <= MoneyLimit;
}
