#pragma once
// The exact worth of one first hold of a game of three deals, from the tables its hand's first
// holds share: every second deal counts its win, and the ones where a third deal beats keeping
// it add what that gains.

#include "rules/three_deal_holds.h"
#include "rules/three_deal_tables.h"

#include <stop_token>

// secondDeal: the hold's outcome in a game of two deals, whose pay sum is the wins of every
// second deal; used as for ThreeDealTables::Fill.
ThreeDealHold ValueOfFirstHold(const ThreeDealTables& tables, unsigned hold,
                               const HoldOutcome& secondDeal, const UsedCardFlags& used,
                               const std::stop_token& stop);
