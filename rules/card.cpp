/*
 * Maps a card code to its doubling value; the suit test catches code 53, whose rank alone would
 * read as 1.
 */
#include "rules/card.h"

int DoubleValue(CardCode code) {
    const auto [suit, rank] = SplitCard(code);
    if (suit > 3 || rank == 0)
        return 13;
    return rank;
}
