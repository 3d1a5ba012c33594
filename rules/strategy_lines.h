#pragma once
// From an order of hold patterns to a chart's lines, and the figures of following them:
// neighbours of one kind share a line, which takes them in their order, and a chart longer
// than a player can learn gives up its cheapest lines.

#include "rules/strategy_chart.h"
#include "rules/strategy_deals.h"

#include <functional>

// The most lines a chart keeps.
inline constexpr std::size_t MaxChartLines = 45;

// Whether two patterns, neighbours in a chart, share its line.
bool ShareALine(const HoldPattern& a, const HoldPattern& b);

// The lines of patterns taken in this order, every pattern deciding some deal.
StrategyChart ChartOfOrder(const StrategyDeals& deals, std::vector<HoldPattern> order,
                           std::size_t maxLines = MaxChartLines);

// The figures of following these lines in this order (patterns the deals never show are kept,
// deciding nothing).
StrategyChart CountStrategyChart(const StrategyDeals& deals,
                                 const std::vector<std::vector<HoldPattern>>& rows);

// Each distinct first deal with its weight and the hold the chart's lines give it.
void ForEachChartHold(const StrategyDeals& deals, const std::vector<ChartLine>& lines,
                      const std::function<void(const StrategyDeal&, std::uint8_t holdMask)>& visit);
