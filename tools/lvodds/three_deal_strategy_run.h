#pragma once
// lvodds --strategy --three-deals: the whole three-deal game once for the worth of every first
// hold, the chart searched from those, the HOLD AGAIN? table from the dealt hands, then the
// game again following both, each pass shared among threads by parts.

#include "rules/three_deal_chart.h"

#include <cstdint>
#include <functional>

// progress, when given, is called now and then on the calling thread with the deal classes
// done and those of the run (both passes count).
ThreeDealChart
RunThreeDealChart(const DrawCounts& counts, const Multipliers& pays, int jobs,
                  const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});
