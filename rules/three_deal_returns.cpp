#include "rules/three_deal_returns.h"

namespace {

const KnownThreeDealSums Plain{
    std::nullopt,
    1287,
    {36420074758267200, 822452400, 13, 156},
};

const KnownThreeDealSums Joker{
    std::nullopt,
    1287,
    {6194741249576880, 898959600, 13, 156},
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
