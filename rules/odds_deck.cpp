/*
 * Builds a deck as a list of card codes together with the reverse table from code to position,
 * which has to be filled once the list is complete.
 */
#include "rules/odds_deck.h"

#include <bit>
#include <stdexcept>

OddsDeck MakeOddsDeck(std::uint16_t rankMask, bool joker) {
    // Bits above the king are dropped first, or they would count as ranks in the size test without
    // adding a card.
    rankMask &= AllRanks;
    if (4 * std::popcount(rankMask) + (joker ? 1 : 0) < 5)
        throw std::invalid_argument("A deck needs at least five cards");
    OddsDeck deck;
    deck.RankMask = rankMask;
    deck.Joker = joker;
    deck.Position.fill(-1);
    for (CardCode c = 0; c < 52; ++c)
        if (rankMask & (1u << (c % 13)))
            deck.Cards.push_back(c);
    if (joker)
        deck.Cards.push_back(JokerCode);
    for (std::size_t i = 0; i < deck.Cards.size(); ++i)
        deck.Position[deck.Cards[i]] = static_cast<std::int8_t>(i);
    return deck;
}

OddsDeck GameDeck(std::int16_t deckSize) {
    return MakeOddsDeck(AllRanks, deckSize > 52);
}
