#pragma once
// The choice at HOLD AGAIN? in a game of three deals: a third deal is worth the best hold's
// expected payout less the second stake it costs; declining keeps the second deal's win. Both
// are in stakes, as exact fractions over the best hold's number of draws, so a tie is a tie.

#include "rules/hold_evaluator.h"

#include <cstdint>

struct ThirdDealChoice {
    HoldOutcome BestHold;              // the best hold for the third deal, as BestHold ranks them
    std::int64_t Denominator = 1;      // BestHold.DrawCount
    std::int64_t DrawNumerator = 0;    // PaySum - DrawCount: the third deal, net of its stake
    std::int64_t DeclineNumerator = 0; // the second deal's multiplier times DrawCount

    // Strictly better only: on a tie the player keeps the win and stakes nothing more.
    bool TakeThirdDeal() const { return DrawNumerator > DeclineNumerator; }
    // What the worse choice gives away, in stakes, never negative.
    std::int64_t MarginNumerator() const {
        return DrawNumerator > DeclineNumerator ? DrawNumerator - DeclineNumerator
                                                : DeclineNumerator - DrawNumerator;
    }
    double DrawValue() const { return static_cast<double>(DrawNumerator) / Denominator; }
    double DeclineValue() const { return static_cast<double>(DeclineNumerator) / Denominator; }
    double Margin() const { return static_cast<double>(MarginNumerator()) / Denominator; }
};

// outcomes: EvaluateHolds of the five cards at HOLD AGAIN?, with every card dealt in the hand
// out of the deck. secondWinMultiplier: the multiplier the second deal's hand pays.
ThirdDealChoice DecideThirdDeal(const HoldOutcomes& outcomes, std::int16_t secondWinMultiplier);
