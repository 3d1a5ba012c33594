/*
 * Settles a hand's money, its doubling comparison and the table's next state, working from the
 * arguments alone.
 */
#include "rules/hand_money.h"

std::int32_t CollectAmount(std::int32_t win, bool partialDoubling) {
    // A win of 5 gives 5 % 2 + 5 / 2 = 1 + 2 = 3; win + 1 is never formed, so the largest win
    // cannot overflow.
    return partialDoubling ? win % 2 + win / 2 : win;
}

bool ThirdDealFollows(std::uint8_t numDeals, std::int32_t credits, std::int32_t stake) {
    return numDeals == 3 && credits >= stake;
}

PickResult ComparePick(CardCode computer, CardCode picked) {
    const int house = DoubleValue(computer);
    const int player = DoubleValue(picked);
    if (player < house)
        return PickResult::Lower;
    return player > house ? PickResult::Higher : PickResult::Equal;
}

TableState StateForCredits(std::int32_t credits) {
    return credits != 0 ? tsBetting : tsGameOver;
}
