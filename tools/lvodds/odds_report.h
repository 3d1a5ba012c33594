#pragma once
// The text lvodds prints: the whole-game analysis and the ranked holds of one hand.

#include "rules/hold_evaluator.h"
#include "rules/perfect_play.h"
#include "rules/three_deal_game.h"
#include "rules/three_deal_holds.h"

#include <ostream>

void PrintGameAnalysis(std::ostream& out, const GameAnalysis& analysis, const Multipliers& pays,
                       bool joker);

void PrintRankedHolds(std::ostream& out, const Hand& cards, const HoldOutcomes& ranked);

// The three-deal game over parts first .. last (all of them: the whole game).
void PrintThreeDealGame(std::ostream& out, const DrawCounts& counts, const ThreeDealSums& sums,
                        const Multipliers& pays, int firstPart, int lastPart);

void PrintRankedThreeDealHolds(std::ostream& out, const Hand& cards, const ThreeDealHolds& ranked);
