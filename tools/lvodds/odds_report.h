#pragma once
// The text lvodds prints: the whole-game analysis and the ranked holds of one hand.

#include "rules/hold_evaluator.h"
#include "rules/perfect_play.h"

#include <ostream>

void PrintGameAnalysis(std::ostream& out, const GameAnalysis& analysis, const Multipliers& pays,
                       bool joker);

void PrintRankedHolds(std::ostream& out, const Hand& cards, const HoldOutcomes& ranked);
