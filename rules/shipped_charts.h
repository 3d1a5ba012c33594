#pragma once
// The strategy charts of the game's own pay table for a hand of two deals, 52 cards and 53
// with the joker, with their figures: kept in the source, made by make_chart_source.

#include "rules/strategy_chart.h"

const StrategyChart& ShippedChart(bool joker);
