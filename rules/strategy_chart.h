#pragma once
// A strategy chart: hold patterns in order, where a player holds the cards of the first
// pattern the dealt hand shows (a line of several takes them in the order it names them;
// between two holds of one pattern, the higher cards), with the exact figures of following it
// over every first deal of a deck for one pay table.

#include "rules/evaluator.h"
#include "rules/hold_pattern.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct ChartLine {
    std::vector<HoldPattern> Patterns; // of one kind, the first that fits first
    Hand Example{};                    // a first deal this line decides
    std::uint8_t ExampleHold = 0;      // the cards the line holds in it (bit i: Example[i])
    std::int64_t Decides = 0;          // first deals whose hold this line decides
    std::int64_t Cost = 0;             // over them, perfect play's payout less the line's, in Units
};

struct StrategyChart {
    std::vector<ChartLine> Lines;
    std::int64_t Deals = 0;       // first deals of the deck
    std::int64_t Units = 0;       // payouts are counted in 1 / Units of a stake per deal
    std::int64_t ChartPaid = 0;   // over every first deal, the payouts following the chart
    std::int64_t PerfectPaid = 0; // and those of perfect play

    double Return() const { return static_cast<double>(ChartPaid) / Share(); }
    double PerfectReturn() const { return static_cast<double>(PerfectPaid) / Share(); }
    // Shares of the return per stake: how much each deal of the deck weighs.
    double Share() const { return static_cast<double>(Deals) * static_cast<double>(Units); }
};

struct ChartChoice {
    int Line = -1;             // the index of the deciding line; -1 when no line fits
    std::uint8_t HoldMask = 0; // bit i: hand[i] held
};

// The hold a chart gives: the first pattern in the chart among its 32 holds, between holds of
// that pattern the one whose held ranks are higher (CompareHeldRanks). Holds alike in ranks differ
// only by their suits; where their payouts differ, paySums (as FirstDealHolds::PaySums gives them)
// decide for the lower one, as the chart's figures count it, else the lower hold mask.
// Whether, of two holds of one pattern in a hand, the first (paying firstPaid) should give way
// to b: b's ranks higher, or alike and b pays less.
bool ChartPrefers(const Hand& hand, unsigned first, std::int64_t firstPaid, unsigned b,
                  std::int64_t bPaid);

// Where a pattern stands in lines of patterns (anything with Patterns), each line's in the
// order it names them: its line, lines.size() where none names it, and its place counted over
// the patterns of every line.
template <typename Line>
std::pair<int, int> PlaceInLines(const std::vector<Line>& lines, const HoldPattern& pattern) {
    int place = 0;
    int line = 0;
    for (; line < static_cast<int>(lines.size()); ++line) {
        const auto& patterns = lines[static_cast<std::size_t>(line)].Patterns;
        const auto at = std::find(patterns.begin(), patterns.end(), pattern);
        if (at != patterns.end())
            return {line, place + static_cast<int>(at - patterns.begin())};
        place += static_cast<int>(patterns.size());
    }
    return {line, place};
}

ChartChoice ChartHold(const std::vector<ChartLine>& lines, const Hand& hand,
                      const std::array<std::int64_t, 32>* paySums = nullptr);
