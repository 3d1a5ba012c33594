#pragma once
// The exact worth of each of the 32 first holds of a game of three deals: over every second
// deal, the better of declining the third deal (the second deal's win) and taking it (the best
// third-deal hold's expected payout less the second stake), with every card dealt earlier in
// the hand out of the deck. The player is taken to be able to pay for the third deal.
//
// Which first hold is best: the higher value, then the lower hold mask.

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"

#include <array>
#include <cstdint>
#include <stop_token>

struct ThreeDealHold {
    std::uint8_t HoldMask = 0; // bit i set: the card in slot i is held
    // The value in first stakes is Numerator / Denominator, where Denominator is SecondDeals
    // times a common multiple of the third deal's draw counts. Both fit 64 bits: a numerator
    // is at most Denominator times the largest multiplier, under 2^60.
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;
    std::int64_t SecondDeals = 0; // equally likely second deals
    std::int64_t ThirdDeals = 0;  // of them, how many the best play goes on to a third deal

    double Value() const { return static_cast<double>(Numerator) / Denominator; }
    double ThirdDealShare() const { return static_cast<double>(ThirdDeals) / SecondDeals; }
};

using ThreeDealHolds = std::array<ThreeDealHold, 32>; // indexed by HoldMask

// cards: the five on the table, all in counts' deck and distinct; used: every code already
// dealt in this hand, the five among them. Once stop is requested the analysis ends soon, with
// a result that means nothing.
ThreeDealHolds EvaluateThreeDealHolds(const DrawCounts& counts, const Hand& cards,
                                      const UsedCardFlags& used, const Multipliers& multipliers,
                                      std::stop_token stop = {});

// Strict order: a is a better first hold than b.
bool BetterThreeDealHold(const ThreeDealHold& a, const ThreeDealHold& b);

const ThreeDealHold& BestThreeDealHold(const ThreeDealHolds& holds);

// All 32, best first.
ThreeDealHolds RankedThreeDealHolds(const ThreeDealHolds& holds);
