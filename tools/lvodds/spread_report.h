#pragma once
// The text lvodds prints of how far a hand's result swings: its variance and standard
// deviation, how often each net result occurs, and for three deals the exact sums to ship.

#include "rules/hand_ends.h"
#include "rules/three_deal_ends.h"

#include <ostream>

void PrintSpread(std::ostream& out, const HandEnds& ends, const Multipliers& pays, bool threeDeals);

// The three-deal game's ends over parts first .. last (all of them: the whole game).
void PrintThreeDealEnds(std::ostream& out, const DrawCounts& counts, const ThreeDealEndSums& sums,
                        const Multipliers& pays, int firstPart, int lastPart);
