#pragma once
// The strategy of the game's own pay table for a hand of three deals, 52 cards and 53 with the
// joker, with its figures: kept in the source, made by make_chart_source --three-deals (see
// there), which plays the whole game of three deals twice for each deck. Beside each, the sums
// of one part of the game following it, which the tests count again.

#include "rules/three_deal_chart.h"

struct ShippedThreeDealStrategy {
    ThreeDealChart Chart;
    int CheckPart = 0;
    ThreeDealSums CheckChartFirst; // of that part alone
    ThreeDealSums CheckByChart;
};

const ShippedThreeDealStrategy& ShippedThreeDealChart(bool joker);
