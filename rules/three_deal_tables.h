#pragma once
// What every first hold of one hand of three deals shares: W(G ∪ S), the multipliers summed
// over the five-card hands that hold the set and avoid the first hold's discards, for every set
// a second hand can hold (G some of the held cards, S some cards left), and beside each run of
// those sets that differ only in their lowest card, which of them pay more than the hold has
// draws. A thread keeps one and fills it anew for each hand, so that its memory is taken once.

#include "rules/draw_counts.h"
#include "rules/draw_pays.h"
#include "rules/hold_evaluator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

class ThreeDealTables {
  public:
    // cards: the five on the table; used: every code already dealt in this hand, the five among
    // them. Once stop is requested it ends soon, with tables that mean nothing.
    void Fill(const DrawCounts& counts, const Hand& cards, const UsedCardFlags& used,
              const Multipliers& multipliers, std::stop_token stop);

    const DrawCounts& Counts() const { return *Deck; }
    const Multipliers& Pays() const { return PayMultipliers; }
    const Hand& Table() const { return Cards; }
    // In ascending deck positions; a set S of them is numbered by colex index of its places.
    const std::vector<CardCode>& Left() const { return LeftCards; }
    int LeftCount() const { return static_cast<int>(LeftCards.size()); }
    bool Bounded() const { return NoneBelowZero; } // no multiplier below 0

    // W(G ∪ S) for the first hold `hold`, G the slots g of its held cards and S the set of
    // `size` cards left, by the colex index of S.
    const std::int64_t* Sets(unsigned hold, unsigned g, int size) const {
        return Arena.data() + Offset[hold][g][size];
    }
    // For size 1 and more, by the colex index of S less its lowest card, two masks: bit y set
    // where S with the lowest card y pays more than once, and where it pays more than
    // LeastWin() + 1 times, what the hold has draws. With no multiplier below 0 only such sets
    // can make a third deal worth its stake when the second hand pays nothing, or pays.
    const std::uint64_t* Promising(unsigned hold, unsigned g, int size) const {
        return Runs.data() + RunOffset[hold][g][size];
    }
    std::int64_t LeastWin() const { return LeastPositive; } // the least multiplier above 0

  private:
    void LayOut();
    void FillSize(int size, const std::stop_token& stop);
    void FillFours(const std::stop_token& stop);

    const DrawCounts* Deck = nullptr;
    Multipliers PayMultipliers{};
    bool NoneBelowZero = true;
    std::int64_t LeastPositive = 1;
    std::shared_ptr<const DrawPays> Sums;
    Hand Cards{};
    std::vector<CardCode> Out;       // the table's five, then the other cards dealt in the hand
    std::vector<CardCode> LeftCards; // in ascending deck positions
    std::vector<std::int64_t> Arena;
    std::vector<std::uint64_t> Runs;
    using Offsets = std::array<std::array<std::array<std::int64_t, 5>, 32>, 32>; // [hold][G][size]
    Offsets Offset{};
    Offsets RunOffset{};
};
