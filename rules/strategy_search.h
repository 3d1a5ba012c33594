#pragma once
// The chart of a deck and a pay table: the order of hold patterns whose play returns the most
// over every first deal, found by moving one pattern at a time to the place where the return
// gains most, then by swapping pairs, until no move and no swap gains; lines that decide no
// deal are left out, and neighbours of one kind share a line where that costs nothing.

#include "rules/strategy_chart.h"
#include "rules/strategy_deals.h"

#include <functional>

StrategyChart MakeStrategyChart(const StrategyDeals& deals);

// The figures of following these lines in this order (patterns the deals never show are kept,
// deciding nothing).
StrategyChart CountStrategyChart(const StrategyDeals& deals,
                                 const std::vector<std::vector<HoldPattern>>& rows);

// Each distinct first deal with its weight and the hold the chart's lines give it.
void ForEachChartHold(const StrategyDeals& deals, const std::vector<ChartLine>& lines,
                      const std::function<void(const StrategyDeal&, std::uint8_t holdMask)>& visit);
