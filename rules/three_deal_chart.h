#pragma once
// The strategy of a hand of three deals: a chart for the first hold, made from the exact
// three-deal worth of every first hold of every distinct deal, and a table for HOLD AGAIN?,
// with the exact figures of following them over the whole game. The chart takes between holds
// of one pattern alike in ranks the one that pays less in a game of two deals, so that the
// game and lvodds find its hold without the three-deal analysis.

#include "rules/first_deal_holds.h"
#include "rules/hold_again_table.h"
#include "rules/strategy_chart.h"
#include "rules/strategy_deals.h"
#include "rules/three_deal_game.h"

#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

struct ThreeDealChart {
    // Its Units are 2^32 to a first stake: its paid sums and its lines' costs are the exact
    // worths rounded so, as the search weighed them; its lines' Decides count first deals.
    StrategyChart FirstHold;
    HoldAgainTable HoldAgain;
    ThreeDealSums Perfect;    // the best first hold and the best choice at HOLD AGAIN?
    ThreeDealSums ChartFirst; // the chart's first hold, then the best choice
    ThreeDealSums ByChart;    // the chart's first hold and the table's choice
};

inline constexpr std::int64_t ThreeDealChartUnits = std::int64_t{1} << 32;

// The three-deal worth of every first hold of one deal class.
struct FirstHoldWorths {
    Hand Deal{};
    std::int32_t Weight = 0;
    std::array<std::int64_t, 32> Numerator{};  // by hold mask, over Denominator[cards held]
    std::array<std::int64_t, 32> ThirdDeals{}; // over SecondDeals[cards held]
    std::array<std::int64_t, 6> Denominator{};
    std::array<std::int64_t, 6> SecondDeals{};
    std::uint8_t Best = 0; // as BestThreeDealHold ranks them
};

// Adds one hold of a deal class, with the class's weight, to sums.
void AddFirstHold(ThreeDealSums& sums, const ThreeDealDenominators& d,
                  const FirstHoldWorths& worths, unsigned hold);

FirstHoldWorths WorthsOfFirstHolds(const DrawCounts& counts, const Multipliers& pays,
                                   const Hand& deal, int weight, std::stop_token stop = {});

// What the chart search weighs: every deal class with the worth of each pattern's hold.
StrategyDeals ThreeDealStrategyDeals(const DrawCounts& counts, const Multipliers& pays,
                                     const std::vector<FirstHoldWorths>& classes);

// The sums of following a first-hold chart and a HOLD AGAIN? table over some deal classes.
struct ChartPlaySums {
    ThreeDealSums ChartFirst;
    ThreeDealSums ByChart;
    // By line of the table (HoldAgainLineCount's order): the hands it decides, over
    // ThreeDealDenominators::ThirdDeals per deal, and what it gives up against the best
    // choice, over ThreeDealDenominators::Value per deal.
    std::vector<__int128> Decides;
    std::vector<__int128> Cost;

    ChartPlaySums& operator+=(const ChartPlaySums& more);
};

// twoDeals: of counts and pays, for the chart's choice between holds alike in ranks.
ChartPlaySums PlayChartOnPart(const DrawCounts& counts, const Multipliers& pays,
                              const FirstDealHolds& twoDeals,
                              const std::vector<ChartLine>& firstHold, const HoldAgainTable& table,
                              int part, std::stop_token stop = {});

// The table's line figures from the sums of the whole game.
void SetHoldAgainFigures(HoldAgainTable& table, const DrawCounts& counts,
                         const ChartPlaySums& whole);
