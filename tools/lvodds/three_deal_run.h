#pragma once
// A run of the three-deal game over a range of its parts, shared among threads that take the
// parts one by one; with a checkpoint file, the parts done are saved as they end and a run
// stopped earlier takes up where it was.

#include "rules/three_deal_game.h"

#include <functional>
#include <string>

struct ThreeDealRun {
    int FirstPart = 0;
    int LastPart = ThreeDealParts - 1;
    // Of the range, only the parts whose place in it leaves Share over by Shares: for one of
    // several processes.
    int Share = 0;
    int Shares = 1;
    int Jobs = 1;
    std::string Checkpoint; // none: nothing is saved
    bool Joker = false;
};

// progress, when given, is called now and then on the calling thread with the deal classes
// done and those of the run. Throws what LoadCheckpoint and SaveCheckpoint throw.
ThreeDealSums
RunThreeDeals(const DrawCounts& counts, const Multipliers& pays, const ThreeDealRun& run,
              const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});
