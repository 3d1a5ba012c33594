#pragma once
// For every set of up to four cards of a deck, how many five-card hands of each class contain
// it. Built once per deck (the game's decks take milliseconds); every draw count of the hold
// evaluator and of the whole-game analysis is a signed sum of these, so no draw is ever dealt
// out one by one. Sets of one kind (see kind_rows.h) share one row: a set of up to three cards
// keeps the number of its row, and a set of four finds its row by its kind, so the tables stay
// small enough for the cache. Sets of positions are numbered as colex_sets.h says.

#include "rules/hand_key.h"
#include "rules/kind_rows.h"
#include "rules/odds_deck.h"
#include "rules/pay_table.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

using ClassCounts = std::array<std::int32_t, ComboCount>;

// A row of counts padded to whole vector registers; the classes past ComboCount stay 0.
inline constexpr int RowWidth = 16;
using RowCounts = std::array<std::int32_t, RowWidth>;

class DrawCounts {
  public:
    explicit DrawCounts(OddsDeck deck);

    const OddsDeck& Deck() const { return CountedDeck; }
    int DeckCount() const { return static_cast<int>(CountedDeck.Cards.size()); }

    // Adds the hands of each class that contain the set of `size` positions (0 to 3) with
    // this colex index.
    void AddHandsContaining(int size, std::int64_t colexIndex, RowCounts& into) const {
        const std::size_t row = RowOf[size][static_cast<std::size_t>(colexIndex)];
        AddRow(&Smaller[size][row * RowWidth], into);
    }

    // Adds the hands of each class that contain the four cards of key, all in the deck.
    void AddHandsContainingFour(const HandKey& key, RowCounts& into) const {
        AddRow(&Four[std::size_t{FourKinds.Find(KindRows::KindOf(key, 4))} * RowWidth], into);
    }

  private:
    template <typename T> static void AddRow(const T* row, RowCounts& into) {
        // A copy first: stores into the counts could alias bytes of the row, which would keep
        // the compiler from adding a whole row per instruction.
        std::array<T, RowWidth> copy;
        std::memcpy(copy.data(), row, sizeof copy);
        for (int c = 0; c < RowWidth; ++c)
            into[c] += copy[c];
    }

    OddsDeck CountedDeck;
    std::array<std::vector<std::uint16_t>, 4> RowOf;  // [size 0 to 3][colex index]: its row
    KindRows FourKinds;                               // the row of each kind of four cards
    std::vector<std::uint8_t> Four;                   // [row of four cards][class]
    std::array<std::vector<std::int32_t>, 4> Smaller; // [size 0 to 3][row][class]
};

// The shared counts of the game's deck of 52 or 53 cards, built on first use (thread-safe).
const DrawCounts& GameDrawCounts(std::int16_t deckSize);
