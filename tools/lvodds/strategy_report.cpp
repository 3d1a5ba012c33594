#include "tools/lvodds/strategy_report.h"

#include "rules/card_text.h"
#include "rules/draw_pays.h"
#include "rules/first_deal_holds.h"
#include "rules/hold_pattern_names.h"
#include "rules/strategy_search.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

// A share as a percentage; one too small to show at that many places as "< 0.00001 %".
std::string Percent(double share, int decimals) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << share * 100;
    if (share > 0 && std::stod(s.str()) == 0)
        return "< 0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1 %";
    return s.str() + " %";
}

// The held cards, then the discards in brackets: "AS KS QS (4D 2C)".
std::string ExampleText(const Hand& cards, std::uint8_t hold) {
    std::string held;
    std::string thrown;
    for (int i = 0; i < 5; ++i) {
        std::string& into = hold & (1u << i) ? held : thrown;
        if (!into.empty())
            into += ' ';
        into += CardText(cards[i]);
    }
    if (thrown.empty())
        return held;
    return held.empty() ? "(" + thrown + ")" : held + " (" + thrown + ")";
}

std::string Held(const Hand& cards, std::uint8_t hold) {
    std::string s;
    for (int i = 0; i < 5; ++i)
        if (hold & (1u << i)) {
            s += ' ';
            s += CardText(cards[i]);
        }
    return s;
}

} // namespace

void PrintStrategyChart(std::ostream& out, const StrategyChart& chart, const Multipliers& pays,
                        bool joker) {
    out << "Strategy chart for a hand of two deals, "
        << (joker ? "53 cards with the joker" : "52 cards") << "\nPay table:";
    for (const auto m : pays)
        out << ' ' << m;
    out << "\n\nHold the cards of the first line the hand shows; a line of several takes them in "
           "the "
           "order it\nnames them, and where one shows twice, hold the higher cards.\nDecides: of "
           "all first deals, how many that line decides. Cost: what it gives up\nagainst perfect "
           "play on them, in the return per stake.\n\n";
    std::size_t width = 4;
    for (const auto& line : chart.Lines)
        width = std::max(width, RowName(line.Patterns).size() + 2);
    out << "Line  " << std::left << std::setw(static_cast<int>(width)) << "Hold" << std::setw(30)
        << "Example" << std::right << std::setw(10) << "Decides" << std::setw(13) << "Cost" << '\n';
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        const auto& line = chart.Lines[i];
        out << std::setw(4) << i + 1 << "  " << std::left << std::setw(static_cast<int>(width))
            << RowName(line.Patterns) << std::setw(30)
            << ExampleText(line.Example, line.ExampleHold) << std::right << std::setw(10)
            << Percent(static_cast<double>(line.Decides) / static_cast<double>(chart.Deals), 4)
            << std::setw(13)
            << (line.Cost == 0 ? "" : Percent(static_cast<double>(line.Cost) / chart.Share(), 5))
            << '\n';
    }
    out << "\nFollowing the chart returns " << Percent(chart.Return(), 5)
        << " per stake; perfect play returns " << Percent(chart.PerfectReturn(), 5)
        << ".\nThe chart costs "
        << Percent(static_cast<double>(chart.PerfectPaid - chart.ChartPaid) / chart.Share(), 5)
        << " of the stake.\n";
}

void PrintChartHold(std::ostream& out, const StrategyChart& chart, const Hand& cards,
                    const std::array<std::int64_t, 32>& paySums) {
    const ChartChoice choice = ChartHold(chart.Lines, cards, &paySums);
    out << "Line " << choice.Line + 1 << ": "
        << RowName(chart.Lines[static_cast<std::size_t>(choice.Line)].Patterns) << '\n'
        << "Hold:" << (choice.HoldMask == 0 ? " nothing" : Held(cards, choice.HoldMask)) << '\n';
}

int RunStrategy(std::ostream& out, bool joker, const Multipliers& pays, bool list,
                const std::vector<CardCode>& cards) {
    const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
    const StrategyDeals deals = CountStrategyDeals(counts, pays);
    const StrategyChart chart = MakeStrategyChart(deals);
    if (list) {
        ForEachChartHold(deals, chart.Lines, [&](const StrategyDeal& deal, std::uint8_t hold) {
            for (const CardCode c : deal.Cards)
                out << CardText(c) << ' ';
            out << deal.Weight << Held(deal.Cards, hold) << '\n';
        });
        return 0;
    }
    if (cards.empty()) {
        PrintStrategyChart(out, chart, pays, joker);
        return 0;
    }
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds holds(counts, drawPays, pays);
    PrintChartHold(out, chart, hand, holds.PaySums(hand));
    return 0;
}
