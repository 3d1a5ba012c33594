/*
 * Builds strategy charts and prints them for games of two and three deals. RunStrategy and
 * RunThreeDealStrategy each obtain a chart first, then take one of three paths: list the first
 * deals with their holds, print the whole chart, or name the line that decides one hand. Both
 * kinds of chart share PrintChartLines for the first hold, and the three-deal chart adds a table
 * for the choice after the second deal. Holds are five-bit masks throughout, bit i standing for
 * the card at index i.
 */
#include "tools/lvodds/strategy_report.h"

#include "rules/card_text.h"
#include "rules/deal_classes.h"
#include "rules/draw_pays.h"
#include "rules/first_deal_holds.h"
#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/shipped_three_deal_charts.h"
#include "rules/strategy_search.h"
#include "tools/lvodds/three_deal_strategy_run.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

// A share as a percentage; one too small to show at that many places as "< 0.00001 %".
std::string Percent(double share, int decimals) {
    // Formats first and then reads the text back, so the test sees what rounding left. With 5
    // decimals a share of 0.00000001 is 0.000001 %, which prints as 0.00000 and so becomes "<
    // 0.00001 %", while a share of exactly 0 stays "0.00000 %". decimals must be at least 1, since
    // one place is taken by the final 1.
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << share * 100;
    if (share > 0 && std::stod(s.str()) == 0)
        return "< 0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1 %";
    return s.str() + " %";
}

// The held cards, then the discards in brackets: "AS KS QS (4D 2C)".
std::string ExampleText(const Hand& cards, std::uint8_t hold) {
    // A mask of 7 holds the first three cards and brackets the last two. A mask of 31 leaves no
    // brackets, and a mask of 0 puts all five cards inside them.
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

// Puts a space before each held card, so the result can follow a number or a label directly. With
// a mask of 0 it is empty, which PrintChartHold replaces by a word and the lists leave blank.
std::string Held(const Hand& cards, std::uint8_t hold) {
    std::string s;
    for (int i = 0; i < 5; ++i)
        if (hold & (1u << i)) {
            s += ' ';
            s += CardText(cards[i]);
        }
    return s;
}

// The chart's lines: pattern, example, how often each decides the first hold, its cost.
void PrintChartLines(std::ostream& out, const StrategyChart& chart) {
    out << "Line" << std::setw(11) << "Decides" << std::setw(13) << "Cost"
        << "  " << std::left << std::setw(24) << "Example"
        << "Hold\n"
        << std::right;
    // The printed numbers start at 1, matching those PrintChartHold gives. Decides is divided by
    // the number of deals but Cost by chart.Share(), so the two columns have different bases. A
    // cost of exactly 0 leaves its column blank.
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        const auto& line = chart.Lines[i];
        out << std::setw(4) << i + 1 << std::setw(11)
            << Percent(static_cast<double>(line.Decides) / static_cast<double>(chart.Deals), 4)
            << std::setw(13)
            << (line.Cost == 0 ? "" : Percent(static_cast<double>(line.Cost) / chart.Share(), 5))
            << "  " << std::left << std::setw(24) << ExampleText(line.Example, line.ExampleHold)
            << RowName(line.Patterns) << '\n'
            << std::right;
    }
}

void PrintPays(std::ostream& out, const Multipliers& pays) {
    out << "Pay table:";
    for (const auto m : pays)
        out << ' ' << m;
    out << '\n';
}

const char* const ChartRule =
    "Hold the cards of the first line the hand shows; a line of several takes them in the "
    "order it\nnames them, and where one shows twice, hold the higher cards.\n";

// The table at HOLD AGAIN?: each kind of hand with the holds that take the third deal, then
// collect, each with the hands it decides and its cost.
void PrintHoldAgainTable(std::ostream& out, const HoldAgainTable& table) {
    // Prints one choice under a kind of hand. Percent returns a string, so the width covers the
    // number and its sign together, and a blank cost still fills its column. The alignment goes
    // back to right because it would otherwise carry over to later output.
    const auto line = [&](const LineFigures& f, const std::string& example,
                          const std::string& choice) {
        out << std::right << std::setw(10) << Percent(f.Share, 4) << std::setw(13)
            << (f.Cost > 0 ? Percent(f.Cost, 5) : "") << "  " << std::left << std::setw(24)
            << example << choice << '\n'
            << std::right;
    };
    out << std::setw(10) << "Hands" << std::setw(13) << "Cost"
        << "  " << std::left << std::setw(24) << "Example"
        << "Choice\n"
        << std::right;
    for (const HoldAgainRow& row : table.Rows) {
        out << HoldAgainKindName(row) << '\n';
        for (const HoldAgainLine& l : row.Take)
            line(l.Figures, ExampleText(l.Example, l.ExampleHold),
                 "Third deal: " + RowName(l.Patterns));
        // A kind that always shows a line worth a third deal never collects.
        if (row.Take.empty() || row.Collect.Share > 0)
            line(row.Collect, "", row.Take.empty() ? "Collect" : "Otherwise collect");
    }
}

} // namespace

void PrintStrategyChart(std::ostream& out, const StrategyChart& chart, const Multipliers& pays,
                        bool joker) {
    out << "Strategy chart for a hand of two deals, "
        << (joker ? "53 cards with the joker" : "52 cards") << '\n';
    PrintPays(out, pays);
    out << '\n'
        << ChartRule
        << "Decides: of all first deals, how many that line decides. Cost: what it gives "
           "up\nagainst perfect play on them, in the return per stake.\n\n";
    PrintChartLines(out, chart);
    // The cost is the difference between what perfect play and the chart pay, over chart.Share(),
    // not a difference of the two rounded returns printed before it.
    out << "\nFollowing the chart returns " << Percent(chart.Return(), 5)
        << " per stake; perfect play returns " << Percent(chart.PerfectReturn(), 5)
        << ".\nThe chart costs "
        << Percent(static_cast<double>(chart.PerfectPaid - chart.ChartPaid) / chart.Share(), 5)
        << " of the stake.\n";
}

void PrintThreeDealChart(std::ostream& out, const ThreeDealChart& chart, const DrawCounts& counts,
                         const Multipliers& pays, bool joker) {
    out << "Strategy for a hand of three deals, "
        << (joker ? "53 cards with the joker" : "52 cards") << '\n';
    PrintPays(out, pays);
    out << "\nThe first hold\n\n"
        << ChartRule
        << "Decides: of all first deals, how many that line decides. Cost: what it gives "
           "up\nagainst perfect play on them, in first stakes per hand, with the best choice "
           "at HOLD AGAIN?.\n\n";
    PrintChartLines(out, chart.FirstHold);
    out << "\nAt HOLD AGAIN?\n\nFind the row of the hand the second deal made: take the third "
           "deal holding the\ncards of the first line of that row the hand shows, or collect "
           "where it shows none.\nHands: of all hands, how many that line decides. Cost: what it "
           "gives up "
           "against\nthe best choice there, in first stakes per hand.\n\n";
    PrintHoldAgainTable(out, chart.HoldAgain);
    // The three figures replace perfect choices by the chart's in steps: none, then the first
    // hold, then the table as well. The differences below thus split the loss. With values of
    // 1.02, 1.015 and 1.012 the chart costs 0.50000 % and the table 0.30000 % more.
    const ThreeDealReturn perfect = ThreeDealReturnOf(counts, chart.Perfect);
    const ThreeDealReturn first = ThreeDealReturnOf(counts, chart.ChartFirst);
    const ThreeDealReturn both = ThreeDealReturnOf(counts, chart.ByChart);
    // The width of 48 leaves room for the longest label passed below, which has 46 characters.
    const auto line = [&](const char* who, const ThreeDealReturn& r) {
        out << std::left << std::setw(48) << who << std::right << std::setw(12)
            << Percent(r.PerCreditStaked(), 5) << std::setw(12) << Percent(r.Value, 5)
            << std::setw(12) << Percent(r.ThirdDealShare, 3) << '\n';
    };
    out << "\n"
        << std::left << std::setw(48) << "Returns" << std::right << std::setw(12) << "per credit"
        << std::setw(12) << "per first" << std::setw(12) << "third" << '\n'
        << std::left << std::setw(48) << "" << std::right << std::setw(12) << "staked"
        << std::setw(12) << "stake" << std::setw(12) << "deals" << '\n';
    line("Perfect play", perfect);
    line("The chart, then the best choice at HOLD AGAIN?", first);
    line("The chart and the table", both);
    out << "\nPer first stake the chart costs " << Percent(perfect.Value - first.Value, 5)
        << " and the table " << Percent(first.Value - both.Value, 5)
        << " more.\nPerfect play is what pays most per first stake; per credit staked, "
           "fewer third deals\nmay return more.\n";
}

void PrintChartHold(std::ostream& out, const StrategyChart& chart, const Hand& cards,
                    const std::array<std::int64_t, 32>& paySums) {
    // choice.Line counts from 0, so it indexes chart.Lines as it is and gains 1 for printing.
    // paySums must belong to these same cards, as ChartHold is given both.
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
    // Listing comes before the look at cards, so any cards given are ignored with list set. Each
    // line has the five cards, the weight and then the cards held.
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
    // cards must hold no more than five here, the size of a Hand, because the copy checks no
    // bounds.
    std::copy(cards.begin(), cards.end(), hand.begin());
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds holds(counts, drawPays, pays);
    PrintChartHold(out, chart, hand, holds.PaySums(hand));
    return 0;
}

int RunThreeDealStrategy(std::ostream& out, bool joker, const Multipliers& pays, int jobs,
                         bool list, const std::vector<CardCode>& cards,
                         const std::function<void(std::int64_t, std::int64_t)>& progress,
                         const std::function<void()>& made) {
    const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
    // Multipliers equal to the built-in table select the shipped chart, and then jobs and progress
    // go unused. A difference in any multiplier means the chart is worked out here.
    const ThreeDealChart chart = pays == MultipliersOf(BuiltInPayTable())
                                     ? ShippedThreeDealChart(joker).Chart
                                     : RunThreeDealChart(counts, pays, jobs, progress);
    // Called on both paths, before anything is written to out. It must hold a function, since
    // calling an empty std::function throws.
    made();
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds holds(counts, drawPays, pays);
    if (list) {
        // Unlike the list in RunStrategy, the hold is worked out here for each class: its pay sums
        // are computed and handed to ChartHold with the first-hold lines.
        ForEachDealClass(counts.Deck(), [&](const Hand& deal, int weight) {
            const auto paySums = holds.PaySums(deal);
            for (const CardCode c : deal)
                out << CardText(c) << ' ';
            out << weight << Held(deal, ChartHold(chart.FirstHold.Lines, deal, &paySums).HoldMask)
                << '\n';
        });
        return 0;
    }
    if (cards.empty()) {
        PrintThreeDealChart(out, chart, counts, pays, joker);
        return 0;
    }
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    // Answers for the first hold alone; the choice at HOLD AGAIN? depends on cards not yet dealt.
    PrintChartHold(out, chart.FirstHold, hand, holds.PaySums(hand));
    return 0;
}
