#pragma once
// The best hold of a first deal, with no card out of the deck yet, as BestHold ranks the 32:
// found by their pay sums alone, and the classes counted only for the best and for holds that
// tie with it on payout. The whole-game analysis asks this once per class of deals.

#include "rules/draw_pays.h"
#include "rules/hold_evaluator.h"

#include <array>
#include <cstdint>

class FirstDealHolds {
  public:
    FirstDealHolds(const DrawCounts& counts, const DrawPays& pays, const Multipliers& multipliers);

    // deal: five different cards of the counts' deck.
    HoldOutcome Best(const Hand& deal) const;

    // Every hold's sum of multipliers over its draws, indexed by hold mask (bit i: deal[i]);
    // hold h has DrawCount(popcount h) draws.
    std::array<std::int64_t, 32> PaySums(const Hand& deal) const;
    std::int64_t DrawCount(int held) const { return Draws[static_cast<std::size_t>(held)]; }

  private:
    const DrawCounts& Counts;
    const DrawPays& Pays;
    Multipliers Pay;
    std::array<std::int64_t, 6> Draws{}; // by the number of cards held
};
