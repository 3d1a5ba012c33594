/*
 * Finds the hold a chart gives a dealt hand by trying all 32 masks and keeping the one whose
 * pattern stands earliest, with ties within a pattern settled by the held ranks, then by the lower
 * payout.
 */
#include "rules/strategy_chart.h"

#include <algorithm>

bool ChartPrefers(const Hand& hand, unsigned first, std::int64_t firstPaid, unsigned b,
                  std::int64_t bPaid) {
    const int order = CompareHeldRanks(hand, b, first);
    return order > 0 || (order == 0 && bPaid < firstPaid);
}

ChartChoice ChartHold(const std::vector<ChartLine>& lines, const Hand& hand,
                      const std::array<std::int64_t, 32>* paySums) {
    ChartChoice choice;
    int chosenPlace = 0;
    const auto paid = [&](unsigned hold) { return paySums ? (*paySums)[hold] : 0; };
    for (unsigned hold = 0; hold < 32; ++hold) {
        const auto [line, place] = PlaceInLines(lines, PatternOfHold(hand, hold));
        // chosenPlace starts at 0, itself a valid place, so choice.Line tells whether any hold is
        // chosen yet.
        if (line == static_cast<int>(lines.size()) || (choice.Line >= 0 && place > chosenPlace))
            continue;
        if (choice.Line >= 0 && place == chosenPlace &&
            !ChartPrefers(hand, choice.HoldMask, paid(choice.HoldMask), hold, paid(hold)))
            continue;
        choice = {line, static_cast<std::uint8_t>(hold)};
        chosenPlace = place;
    }
    return choice;
}
