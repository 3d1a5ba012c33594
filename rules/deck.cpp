/*
 * Deals by redrawing until an unused code comes up, so at least one code below deckSize must be
 * unused.
 */
#include "rules/deck.h"

#include "rules/random.h"

void ResetDeck(UsedCardFlags& usedCards) {
    usedCards.fill(false);
}

CardCode DealRandomCard(UsedCardFlags& usedCards, std::int16_t deckSize) {
    CardCode c;
    do {
        c = static_cast<CardCode>(RandomBelow(static_cast<std::uint16_t>(deckSize)));
    } while (usedCards[c]);
    usedCards[c] = true;
    return c;
}
