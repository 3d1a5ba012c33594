#pragma once
// How a hand played perfectly ends, and how far its result swings: for each final class, how
// often the hand ends in it on the stake alone and after a third deal's second stake, as exact
// numerators over one denominator; from them the mean, variance and standard deviation of the
// hand's net result in first stakes (what it pays less every stake it cost), and how often
// each net result occurs.

#include "rules/hold_evaluator.h"
#include "rules/perfect_play.h"

#include <array>
#include <vector>

struct HandEnds {
    __int128 Denominator = 1;
    std::array<__int128, ComboCount> OneStake{};  // ended by the second deal
    std::array<__int128, ComboCount> TwoStakes{}; // ended by a third deal
};

// The ends of the two-deal game.
HandEnds HandEndsOf(const GameAnalysis& analysis);

struct HandSpread {
    double Mean = 0; // of the net result: the return per first stake less 1
    double Variance = 0;
    double Deviation = 0;
};
HandSpread SpreadOf(const HandEnds& ends, const Multipliers& pays);

// The share of hands that end in class c, whatever their stakes.
double ClassShare(const HandEnds& ends, int c);

struct NetResult {
    int Net = 0; // in first stakes
    double Chance = 0;
};
// Every net result that can occur, highest first.
std::vector<NetResult> NetResults(const HandEnds& ends, const Multipliers& pays);
