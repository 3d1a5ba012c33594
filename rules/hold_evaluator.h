#pragma once
// The exact worth of each of the 32 ways to hold five cards before the last deal of a hand:
// over every draw from the cards still in the deck, how many end in each class, and the
// expected payout in multiples of the stake for a pay table of ten multipliers.
//
// Which hold is best: the higher expected payout; between equal payouts the one whose final
// classes are likelier from the royal flush downwards (compared class by class, the highest
// first); between holds alike in both, the lower hold mask. The first two rules do not depend
// on the suits' names, so holds that differ only by a change of suits rank alike.

#include "rules/deck.h"
#include "rules/draw_counts.h"
#include "rules/evaluator.h"

#include <array>
#include <cstdint>

using Multipliers = std::array<std::int16_t, ComboCount>;

Multipliers MultipliersOf(const ComboTable& table);

struct HoldOutcome {
    std::uint8_t HoldMask = 0;  // bit i set: the card in slot i is held
    std::int64_t DrawCount = 0; // equally likely draws for the discarded slots
    ClassCounts FinalCounts{};  // of those draws, how many end in each class
    std::int64_t PaySum = 0;    // sum over the draws of the multiplier won

    double ExpectedPayout() const { return static_cast<double>(PaySum) / DrawCount; }
};

using HoldOutcomes = std::array<HoldOutcome, 32>; // indexed by HoldMask

// cards: the five on the table, all in counts' deck and distinct. usedCards: every code
// already dealt in this hand (the five on the table among them); those in the deck but not on
// the table are out of the draw.
HoldOutcomes EvaluateHolds(const DrawCounts& counts, const Hand& cards,
                           const UsedCardFlags& usedCards, const Multipliers& multipliers);

// Strict order: a is a better hold than b.
bool BetterHold(const HoldOutcome& a, const HoldOutcome& b);

const HoldOutcome& BestHold(const HoldOutcomes& outcomes);

// All 32, best first.
HoldOutcomes RankedHolds(const HoldOutcomes& outcomes);
