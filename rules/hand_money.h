#pragma once
// What the money and the counts of a hand become: the share of the win a Collect cashes, the
// doubling game's comparison, and the state and counts at the hand's end.

#include "rules/card.h"
#include "rules/table_state.h"

#include <concepts>
#include <cstdint>
#include <limits>

// The whole win, or with partial doubling half of it rounded up.
std::int32_t CollectAmount(std::int32_t win, bool partialDoubling);

// After the second deal of a hand, whether a third follows: when three deals are played and
// the credits cover the stake once more.
bool ThirdDealFollows(std::uint8_t numDeals, std::int32_t credits, std::int32_t stake);

// The picked card against the computer's, by DoubleValue: suits do not count.
enum class PickResult { Lower, Equal, Higher };
PickResult ComparePick(CardCode computer, CardCode picked);

// A table with credits takes bets; without them the game is over.
TableState StateForCredits(std::int32_t credits);

// A count one higher; a stored count can bring any value, so it stops at its top rather
// than turn negative.
template <std::integral Count> constexpr Count CountOne(Count count) {
    return count < std::numeric_limits<Count>::max() ? static_cast<Count>(count + 1) : count;
}
