#pragma once
// The exact return of a two-deal hand played perfectly: for every first deal the best hold
// (as BestHold ranks them), and over all deals how often each class ends the hand.

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>

struct GameAnalysis {
    std::int64_t Deals = 0;       // first deals of the deck
    std::int64_t DealClasses = 0; // of them different up to a change of suits
    // Exact chances: class c ends the hand with chance FinalNumerators[c] / Denominator.
    std::int64_t Denominator = 0;
    std::array<std::int64_t, ComboCount> FinalNumerators{};
    double Return = 0; // expected payout per stake
    std::array<double, ComboCount> FinalChance{};
};

// progress, when given, is called now and then on the calling thread with the share done, 0
// to 1. Once stop is requested the analysis ends soon, with a result that means nothing.
// jobs: how many threads share the deals, the calling one among them; the figures are the same
// whatever their number.
GameAnalysis AnalyseGame(const DrawCounts& counts, const Multipliers& multipliers,
                         const std::function<void(double)>& progress = {},
                         std::stop_token stop = {}, int jobs = 1);
