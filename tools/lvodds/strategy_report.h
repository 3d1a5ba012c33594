#pragma once
// lvodds --strategy: the chart of a deck and a pay table with its figures, the line that
// decides one hand, or every distinct first deal with the chart's hold.

#include "rules/hold_evaluator.h"
#include "rules/strategy_chart.h"
#include "rules/three_deal_chart.h"

#include <cstdint>
#include <functional>

#include <ostream>
#include <vector>

void PrintStrategyChart(std::ostream& out, const StrategyChart& chart, const Multipliers& pays,
                        bool joker);

void PrintChartHold(std::ostream& out, const StrategyChart& chart, const Hand& cards,
                    const std::array<std::int64_t, 32>& paySums);

void PrintThreeDealChart(std::ostream& out, const ThreeDealChart& chart, const DrawCounts& counts,
                         const Multipliers& pays, bool joker);

// Runs lvodds --strategy [--list] [CARDS]; the exit status.
int RunStrategy(std::ostream& out, bool joker, const Multipliers& pays, bool list,
                const std::vector<CardCode>& cards);

// Runs lvodds --strategy --three-deals [--list] [CARDS]: the shipped chart for the game's own
// pay table, else one made on jobs threads, reporting progress as RunThreeDealChart does and
// calling made once the chart is there.
int RunThreeDealStrategy(std::ostream& out, bool joker, const Multipliers& pays, int jobs,
                         bool list, const std::vector<CardCode>& cards,
                         const std::function<void(std::int64_t, std::int64_t)>& progress,
                         const std::function<void()>& made);
