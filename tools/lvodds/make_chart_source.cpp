// Writes the game's strategy charts as the generator makes them. Run from the source tree's
// root:
//     build/tools/lvodds/make_chart_source > rules/shipped_charts.cpp
//     build/tools/lvodds/make_chart_source --three-deals [--jobs N] >
//         rules/shipped_three_deal_charts.cpp
//     clang-format -i rules/shipped_charts.cpp rules/shipped_three_deal_charts.cpp
// The first takes seconds: two deals, 52 and 53 cards. The second plays the whole game of
// three deals twice for each deck: about a quarter of an hour on 15 cores.

#include "rules/draw_pays.h"
#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/strategy_search.h"
#include "tools/lvodds/three_deal_strategy_run.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The part whose sums are shipped beside the figures of the whole game, for the tests.
constexpr int CheckPart = 1287;

template <typename Line> void PrintPatterns(const Line& line) {
    std::cout << "{";
    for (std::size_t i = 0; i < line.Patterns.size(); ++i)
        std::cout << (i ? ", " : "") << "P(" << line.Patterns[i].Code() << "u)";
    std::cout << "}, {";
    for (int i = 0; i < 5; ++i)
        std::cout << (i ? ", " : "") << line.Example[i];
    std::cout << "}, " << int{line.ExampleHold};
}

void PrintChartBody(const StrategyChart& chart) {
    std::cout << "    c.Deals = " << chart.Deals << ";\n    c.Units = " << chart.Units
              << ";\n    c.ChartPaid = " << chart.ChartPaid
              << ";\n    c.PerfectPaid = " << chart.PerfectPaid << ";\n    c.Lines = {\n";
    for (const auto& line : chart.Lines) {
        std::cout << "        // " << RowName(line.Patterns) << "\n        {";
        PrintPatterns(line);
        std::cout << ", " << line.Decides << ", " << line.Cost << "},\n";
    }
    std::cout << "    };\n";
}

void PrintChart(const char* name, bool joker) {
    const StrategyChart chart = MakeStrategyChart(
        CountStrategyDeals(GameDrawCounts(joker ? 53 : 52), MultipliersOf(BuiltInPayTable())));
    std::cout << "StrategyChart " << name << "() {\n    StrategyChart c;\n";
    PrintChartBody(chart);
    std::cout << "    return c;\n}\n\n";
}

std::string SumsText(const ThreeDealSums& s) {
    return "ThreeDealSums{DecimalNumber(\"" + WholeNumberText(s.Value) + "\"), " +
           std::to_string(s.ThirdDeals) + ", " + std::to_string(s.DealClasses) + ", " +
           std::to_string(s.Deals) + "}";
}

std::string FiguresText(const LineFigures& f) {
    std::ostringstream s;
    s << std::setprecision(17) << "{" << f.Share << ", " << f.Cost << "}";
    return s.str();
}

void PrintThreeDealChart(const char* name, bool joker, int jobs) {
    const DrawCounts& counts = GameDrawCounts(joker ? 53 : 52);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const ThreeDealChart chart = RunThreeDealChart(counts, pays, jobs);
    const DrawPays drawPays(counts, pays);
    const FirstDealHolds twoDeals(counts, drawPays, pays);
    const ChartPlaySums check =
        PlayChartOnPart(counts, pays, twoDeals, chart.FirstHold.Lines, chart.HoldAgain, CheckPart);
    std::cout << "ShippedThreeDealStrategy " << name
              << "() {\n    ShippedThreeDealStrategy s;\n    StrategyChart& c = "
                 "s.Chart.FirstHold;\n";
    PrintChartBody(chart.FirstHold);
    std::cout << "    s.Chart.HoldAgain.Rows = {\n";
    for (const HoldAgainRow& row : chart.HoldAgain.Rows) {
        std::cout << "        // " << HoldAgainKindName(row) << "\n        {" << row.Class << ", "
                  << (row.Joker ? "true" : "false") << ", {";
        for (const HoldAgainLine& line : row.Take) {
            std::cout << "\n            // " << RowName(line.Patterns) << "\n            {";
            PrintPatterns(line);
            std::cout << ", " << FiguresText(line.Figures) << "},";
        }
        std::cout << "}, " << int{row.HeldSizes} << ", " << FiguresText(row.Collect) << "},\n";
    }
    std::cout << "    };\n    s.Chart.Perfect = " << SumsText(chart.Perfect)
              << ";\n    s.Chart.ChartFirst = " << SumsText(chart.ChartFirst)
              << ";\n    s.Chart.ByChart = " << SumsText(chart.ByChart)
              << ";\n    s.CheckPart = " << CheckPart
              << ";\n    s.CheckChartFirst = " << SumsText(check.ChartFirst)
              << ";\n    s.CheckByChart = " << SumsText(check.ByChart) << ";\n    return s;\n}\n\n";
}

void PrintTwoDealSource() {
    std::cout
        << "// The game's strategy charts: made by make_chart_source (see there); do not edit.\n"
           "// shipped_charts_test checks that the generator still makes them.\n\n"
           "#include \"rules/shipped_charts.h\"\n\nnamespace {\n\n"
           "HoldPattern P(std::uint32_t code) {\n    return HoldPattern::FromCode(code);\n}\n\n";
    PrintChart("Chart52", false);
    PrintChart("Chart53", true);
    std::cout << "} // namespace\n\nconst StrategyChart& ShippedChart(bool joker) {\n"
                 "    static const StrategyChart plain = Chart52();\n"
                 "    static const StrategyChart withJoker = Chart53();\n"
                 "    return joker ? withJoker : plain;\n}\n";
}

void PrintThreeDealSource(int jobs) {
    std::cout << "// The game's strategy for three deals: made by make_chart_source --three-deals "
                 "(see\n// there); do not edit. shipped_three_deal_charts_test counts one part "
                 "of it again.\n\n"
                 "#include \"rules/shipped_three_deal_charts.h\"\n\n"
                 "#include \"rules/decimal_number.h\"\n\nnamespace {\n\n"
                 "HoldPattern P(std::uint32_t code) {\n    return HoldPattern::FromCode(code);\n}"
                 "\n\n";
    PrintThreeDealChart("Strategy52", false, jobs);
    PrintThreeDealChart("Strategy53", true, jobs);
    std::cout << "} // namespace\n\nconst ShippedThreeDealStrategy& ShippedThreeDealChart(bool "
                 "joker) {\n"
                 "    static const ShippedThreeDealStrategy plain = Strategy52();\n"
                 "    static const ShippedThreeDealStrategy withJoker = Strategy53();\n"
                 "    return joker ? withJoker : plain;\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintTwoDealSource();
        return 0;
    }
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (args[0] != "--three-deals" || (args.size() != 1 && args.size() != 3) ||
        (args.size() == 3 && (args[1] != "--jobs" || (jobs = std::atoi(args[2].c_str())) < 1))) {
        std::cerr << "Usage: make_chart_source [--three-deals [--jobs N]]\n";
        return 2;
    }
    PrintThreeDealSource(jobs);
    return 0;
}
