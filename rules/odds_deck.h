#pragma once
// The deck the odds are worked out for: the cards of chosen ranks in all four suits, and the
// joker or not. The game's two decks hold every rank; smaller ones can be analysed completely
// by brute force and so check the counting.

#include "rules/card.h"

#include <array>
#include <cstdint>
#include <vector>

struct OddsDeck {
    std::uint16_t RankMask = 0; // bit r set: rank index r (0 ace .. 12 king) is in the deck
    bool Joker = false;
    std::vector<CardCode> Cards;            // ascending codes; a card's place here is its position
    std::array<std::int8_t, 57> Position{}; // position of a code in Cards, -1 when not in the deck
};

inline constexpr std::uint16_t AllRanks = 0x1FFF;

// At least five cards: two ranks, or one rank and the joker.
OddsDeck MakeOddsDeck(std::uint16_t rankMask, bool joker);

// The deck of the game with DeckSize 52 or 53.
OddsDeck GameDeck(std::int16_t deckSize);
