#pragma once
// For every set of up to four cards of a deck, how many five-card hands of each class contain
// it. Built once per deck (the game's decks take a fraction of a second); every draw count of
// the hold evaluator and of the whole-game analysis is a signed sum of these, so no draw is
// ever dealt out one by one.

#include "rules/odds_deck.h"
#include "rules/pay_table.h"

#include <array>
#include <cstdint>
#include <vector>

using ClassCounts = std::array<std::int32_t, ComboCount>;

class DrawCounts {
  public:
    explicit DrawCounts(OddsDeck deck);

    const OddsDeck& Deck() const { return CountedDeck; }
    int DeckCount() const { return static_cast<int>(CountedDeck.Cards.size()); }

    // Adds sign times the hands of each class that contain the given cards: deck positions
    // in ascending order, at most five of them.
    void AddHandsContaining(const int* positions, int count, int sign, ClassCounts& into) const;

  private:
    OddsDeck CountedDeck;
    std::vector<std::uint8_t> Four;  // [colex index of four positions][class]
    std::vector<std::int32_t> Three; // [colex index of three][class], likewise below
    std::vector<std::int32_t> Two;
    std::vector<std::int32_t> One;
    ClassCounts None{};
};

// The shared counts of the game's deck of 52 or 53 cards, built on first use (thread-safe).
const DrawCounts& GameDrawCounts(std::int16_t deckSize);
