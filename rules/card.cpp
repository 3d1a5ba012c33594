#include "card.h"

SplitResult SplitCard(CardCode code) {
    return {static_cast<std::int16_t>(code / 13), static_cast<std::int16_t>(code % 13)};
}

int DoubleValue(CardCode code) {
    const auto [suit, rank] = SplitCard(code);
    if (suit > 3 || rank == 0)
        return 13;
    return rank;
}
