#pragma once
// What the "Strategy" window lists, in the interface's language: the lines of a chart, or for a
// hand of three deals the first hold's chart and the HOLD AGAIN? table under headings; and the
// names "Your play" gives the same lines.

#include "game/advice/chart_list.h"
#include "rules/hold_again_table.h"
#include "rules/strategy_chart.h"
#include "rules/three_deal_chart.h"

#include <QString>

#include <vector>

// A chart line's name in the interface's language, which the translation names.
QString ChartLineName(const std::vector<HoldPattern>& patterns);
// The kind of second hand a row of the HOLD AGAIN? table is for, so named.
QString HoldAgainKindText(const HoldAgainRow& row);

// A share as a percentage in the interface's figures; one too small to show at that many places
// as "< 0.0001 %".
QString ShareText(double share, int decimals);

std::vector<ChartRow> ChartRows(const StrategyChart& chart);

struct ThreeDealRows {
    std::vector<ChartRow> Rows;
    int FirstHoldLine = 0;        // the row of the chart's first line
    std::vector<int> KindLine;    // by row of the table: the row that names its kind
    std::vector<int> TakeLine;    // its first take line
    std::vector<int> CollectLine; // and its collect line, -1 where it never collects

    // -1 for none.
    int RowOf(const HoldAgainChoice& choice) const;
};

ThreeDealRows StrategyRows(const ThreeDealChart& chart);
