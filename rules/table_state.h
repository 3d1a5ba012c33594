#pragma once
// State of the hand on the table; codes 2 and 3 are not used.

#include <cstdint>

enum TableState : std::uint8_t {
    tsGameOver = 0,
    tsBetting = 1,
    tsHolding = 4,
    tsHoldAgain = 5,
    tsDoubleOffer = 6,
    tsPickCard = 7,
};
