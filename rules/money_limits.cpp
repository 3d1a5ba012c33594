/*
 * Each test works out the total its largest outcome would lead to and compares it with the largest
 * signed 32-bit value, which may itself still be reached.
 */
#include "rules/money_limits.h"

#include <algorithm>
#include <limits>

// Amounts are compared in 64 bits so that the test itself cannot overflow.

namespace {

constexpr std::int64_t MoneyLimit = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t TopMultiplier(const ComboTable& table) {
    std::int32_t highest = 0;
    for (const ComboEntry& entry : table)
        highest = std::max<std::int32_t>(highest, entry.Multiplier);
    return highest;
}

bool BetFits(std::int32_t credits, std::int32_t stake, std::int32_t amount,
             std::int32_t topMultiplier) {
    const std::int64_t newStake = std::int64_t{stake} + amount;
    // The amount leaves the credits as it joins the stake: 100 credits, stake 10, amount 5 and
    // multiplier 50 give 95 + 15 * 50 = 845.
    return std::int64_t{credits} - amount + newStake * topMultiplier <= MoneyLimit;
}

bool CanDoubleWin(std::int32_t credits, std::int32_t win) {
    return std::int64_t{credits} + 2 * std::int64_t{win} <= MoneyLimit;
}

bool CanStartGame(std::int32_t creditsSpent) {
    return std::int64_t{creditsSpent} + 10 <= MoneyLimit;
}
