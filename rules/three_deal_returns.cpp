#include "rules/three_deal_returns.h"

#include "rules/decimal_number.h"

namespace {

// 110.650 % per credit staked, a third deal in 18.109 % of hands.
const KnownThreeDealSums Plain{
    ThreeDealSums{DecimalNumber("190895603078947891800"), 3609784912620, 134459, 2598960},
    1287,
    {DecimalNumber("43364351829576960"), 898930824, 33, 580},
};

// 158.382 % per credit staked, a third deal in 50.659 % of hands.
const KnownThreeDealSums Joker{
    ThreeDealSums{DecimalNumber("44451789311910812052"), 12446448901548, 150891, 2869685},
    1287,
    {DecimalNumber("9631469635527012"), 2842139076, 37, 640},
};

} // namespace

const KnownThreeDealSums& KnownThreeDealFigures(bool joker) {
    return joker ? Joker : Plain;
}

std::optional<ThreeDealReturn> KnownThreeDealReturn(bool joker) {
    const auto& whole = KnownThreeDealFigures(joker).Whole;
    if (!whole)
        return std::nullopt;
    return ThreeDealReturnOf(GameDrawCounts(joker ? 53 : 52), *whole);
}
