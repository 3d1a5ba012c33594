#pragma once
// The three-deal game's return under perfect play with the built-in pay table, shipped because
// working it out takes hours of a machine's cores. Each deck's figures are the "Sums:" line of
//     lvodds --three-deals [--joker] --checkpoint FILE
// copied into three_deal_returns.cpp, beside the sums of one part of the game,
//     lvodds --three-deals [--joker] --parts 1287-1287
// that the tests count again, so that a change of the method that moves the figures shows.

#include "rules/three_deal_game.h"

#include <optional>

struct KnownThreeDealSums {
    std::optional<ThreeDealSums> Whole; // none while the deck's run has not been made
    int CheckPart;
    ThreeDealSums Check; // of that part alone
};

const KnownThreeDealSums& KnownThreeDealFigures(bool joker);

// The figures for the game's deck, or nothing when they are not known.
std::optional<ThreeDealReturn> KnownThreeDealReturn(bool joker);
