#pragma once
// The chart of a deck and a pay table: the order of hold patterns whose play returns the most
// over every first deal, found by moving one pattern at a time to the place where the return
// gains most, then by swapping pairs, until no move and no swap gains; lines that decide no
// deal are left out, and neighbours of one kind share a line where that costs nothing.

#include "rules/strategy_chart.h"
#include "rules/strategy_deals.h"
#include "rules/strategy_lines.h"

// A chart of at most maxLines lines.
StrategyChart MakeStrategyChart(const StrategyDeals& deals,
                                std::size_t maxLines = MaxChartLines);
