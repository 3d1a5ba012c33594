#pragma once
// lvodds --strategy: the chart of a deck and a pay table with its figures, the line that
// decides one hand, or every distinct first deal with the chart's hold.

#include "rules/hold_evaluator.h"
#include "rules/strategy_chart.h"

#include <ostream>
#include <vector>

void PrintStrategyChart(std::ostream& out, const StrategyChart& chart, const Multipliers& pays,
                        bool joker);

void PrintChartHold(std::ostream& out, const StrategyChart& chart, const Hand& cards,
                    const std::array<std::int64_t, 32>& paySums);

// Runs lvodds --strategy [--list] [CARDS]; the exit status.
int RunStrategy(std::ostream& out, bool joker, const Multipliers& pays, bool list,
                const std::vector<CardCode>& cards);
