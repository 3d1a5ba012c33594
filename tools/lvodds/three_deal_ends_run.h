#pragma once
// A run of the three-deal game's ends over a range of its parts, shared among threads that take
// the parts one by one. It keeps no checkpoint: a run stopped starts again.

#include "rules/three_deal_ends.h"

#include <functional>

ThreeDealEndSums
RunThreeDealEnds(const DrawCounts& counts, const Multipliers& pays, int firstPart, int lastPart,
                 int jobs,
                 const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});
