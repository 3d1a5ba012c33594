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
    const auto paid = [&](unsigned hold) { return paySums ? (*paySums)[hold] : 0; };
    for (unsigned hold = 0; hold < 32; ++hold) {
        const HoldPattern pattern = PatternOfHold(hand, hold);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const ChartLine& l) {
            return std::find(l.Patterns.begin(), l.Patterns.end(), pattern) != l.Patterns.end();
        });
        const int at = static_cast<int>(line - lines.begin());
        if (line == lines.end() || (choice.Line >= 0 && at > choice.Line))
            continue;
        if (at == choice.Line &&
            !ChartPrefers(hand, choice.HoldMask, paid(choice.HoldMask), hold, paid(hold)))
            continue;
        choice = {at, static_cast<std::uint8_t>(hold)};
    }
    return choice;
}
