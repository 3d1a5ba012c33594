#pragma once
// Every distinct first deal of a deck (one per change of suits, with its weight), and for each
// hold pattern it shows, the hold a chart line of that pattern takes in it and its payout:
// what the chart search and the chart's figures are counted from.

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"
#include "rules/hold_pattern.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct DealHold {
    std::uint16_t Pattern = 0; // index into StrategyDeals::Patterns
    std::uint8_t HoldMask = 0;
    std::int64_t Paid = 0; // payout times the deal's weight, in Units
};

struct StrategyDeal {
    Hand Cards{};
    std::int32_t Weight = 0;
    std::int64_t BestPaid = 0; // perfect play's payout times the weight, in Units
    std::int32_t First = 0;    // its holds: Holds[First .. First + Count)
    std::int32_t Count = 0;
};

struct StrategyDeals {
    std::vector<HoldPattern> Patterns;
    std::unordered_map<std::uint32_t, std::uint16_t> PatternIndex; // by code
    std::vector<StrategyDeal> Deals;
    std::vector<DealHold> Holds;
    std::int64_t DealCount = 0; // all first deals: the weights' sum
    std::int64_t Units = 0;     // a common multiple of the draw counts
};

StrategyDeals CountStrategyDeals(const DrawCounts& counts, const Multipliers& multipliers);

// Adds a deal with each hold's payout in Units, times the deal's weight: one hold per pattern,
// the higher cards, and between holds alike in ranks the one that pays less in a game of two
// deals (twoDealPaySums, as FirstDealHolds::PaySums gives them), as ChartHold takes it.
void AddStrategyDeal(StrategyDeals& table, const Hand& deal, int weight,
                     const std::array<std::int64_t, 32>& paid,
                     const std::array<std::int64_t, 32>& twoDealPaySums);
