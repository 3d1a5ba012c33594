#pragma once
// The deck is a size and a set of used-card flags, not a shuffled list: a deal draws
// random codes below DeckSize until it finds one not dealt since the last reset.

#include "rules/card.h"

#include <array>

using UsedCardFlags = std::array<bool, 57>;

void ResetDeck(UsedCardFlags& usedCards);

// Deals one code in 0 .. deckSize-1 not yet dealt and marks it dealt.
CardCode DealRandomCard(UsedCardFlags& usedCards, std::int16_t deckSize);
