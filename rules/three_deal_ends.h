#pragma once
// How a hand of three deals played perfectly ends: its best first hold (as BestThreeDealHold
// chooses it), then at every second deal the choice DecideThirdDeal makes (the win kept on a
// tie, the third deal's hold as BestHold ranks them), each third deal's draws counted out. The
// player is taken to be able to pay for every third deal, as the game's return takes it.

#include "rules/hand_ends.h"
#include "rules/three_deal_game.h"

#include <stop_token>

// The ends of the first hold `hold` of cards (used: every code dealt so far, the five among
// them), numerators over SecondDeals times a common multiple of the third deal's draw counts,
// which is the Denominator of the hold's ThreeDealHold.
struct FirstHoldEnds {
    std::int64_t Denominator = 1;
    std::array<std::int64_t, ComboCount> OneStake{};
    std::array<std::int64_t, ComboCount> TwoStakes{};
};
FirstHoldEnds EndsOfFirstHold(const DrawCounts& counts, const Hand& cards,
                              const UsedCardFlags& used, unsigned hold, const Multipliers& pays);

// Sums over some deal classes of the game, each deal's ends over ThreeDealDenominatorsOf's
// Value: they make the same return as ThreeDealSums of the same classes.
struct ThreeDealEndSums {
    std::int64_t DealClasses = 0;
    std::int64_t Deals = 0;
    std::array<__int128, ComboCount> OneStake{};
    std::array<__int128, ComboCount> TwoStakes{};

    ThreeDealEndSums& operator+=(const ThreeDealEndSums& more);
    bool operator==(const ThreeDealEndSums&) const = default;
};

// One part of the game, as AnalyseThreeDealPart cuts it. Once stop is requested it ends soon,
// with sums that mean nothing.
ThreeDealEndSums AnalyseThreeDealEndsPart(const DrawCounts& counts, const Multipliers& pays,
                                          int part, std::stop_token stop = {});

HandEnds HandEndsOf(const DrawCounts& counts, const ThreeDealEndSums& sums);
