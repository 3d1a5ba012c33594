// Writes rules/shipped_charts.cpp: the strategy charts of the game's own pay table for two
// deals, 52 and 53 cards, as the generator makes them. Run from the source tree's root:
//     build/tools/lvodds/make_chart_source > rules/shipped_charts.cpp
//     clang-format -i rules/shipped_charts.cpp

#include "rules/hold_pattern_names.h"
#include "rules/pay_table.h"
#include "rules/strategy_search.h"

#include <iostream>

namespace {

void PrintChart(const char* name, bool joker) {
    const StrategyChart chart = MakeStrategyChart(
        CountStrategyDeals(GameDrawCounts(joker ? 53 : 52), MultipliersOf(BuiltInPayTable())));
    std::cout << "StrategyChart " << name
              << "() {\n    StrategyChart c;\n    c.Deals = " << chart.Deals
              << ";\n    c.Units = " << chart.Units << ";\n    c.ChartPaid = " << chart.ChartPaid
              << ";\n    c.PerfectPaid = " << chart.PerfectPaid << ";\n    c.Lines = {\n";
    for (const auto& line : chart.Lines) {
        std::cout << "        // " << RowName(line.Patterns) << "\n        {{";
        for (std::size_t i = 0; i < line.Patterns.size(); ++i)
            std::cout << (i ? ", " : "") << "P(" << line.Patterns[i].Code() << "u)";
        std::cout << "}, {";
        for (int i = 0; i < 5; ++i)
            std::cout << (i ? ", " : "") << line.Example[i];
        std::cout << "}, " << int{line.ExampleHold} << ", " << line.Decides << ", " << line.Cost
                  << "},\n";
    }
    std::cout << "    };\n    return c;\n}\n\n";
}

} // namespace

int main() {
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
