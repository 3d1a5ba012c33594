// The hold evaluator on one hand, and the exact analysis of the whole game from scratch.

#include "rules/card_text.h"
#include "rules/perfect_play.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Times three depths of work: EvaluateHolds on one position, the building of DrawCounts alone, and
// that building followed by AnalyseGame. Positions are written as card text, which MakePosition
// turns into a hand and its used flags. Whatever stands before a timing loop is left out of the
// figures.
struct Position {
    Hand Table{};
    UsedCardFlags Used{};
};

// Both texts are read as one run of words: the first five fill Table, and every word, the table's
// own cards included, is marked in Used. Each word has to be valid card text, and table has to
// name five cards for the split to fall right.
Position MakePosition(const std::string& table, const std::string& out) {
    Position p;
    std::istringstream in(table + " " + out);
    std::string word;
    for (int i = 0; in >> word; ++i) {
        const CardCode c = *ParseCardText(word);
        if (i < 5)
            p.Table[i] = c;
        p.Used[c] = true;
    }
    return p;
}

void HoldsOfOneHand(benchmark::State& state, std::int16_t deckSize, const std::string& table,
                    const std::string& out) {
    const DrawCounts& counts = GameDrawCounts(deckSize);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const Position p = MakePosition(table, out);
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateHolds(counts, p.Table, p.Used, pays));
}
BENCHMARK_CAPTURE(HoldsOfOneHand, second_deal_52, 52, "KS 9D JS AS QS", "")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoldsOfOneHand, second_deal_53, 53, "AS KD 10H 3C JOKER", "")
    ->Unit(benchmark::kMicrosecond);
// The five cards out join the five on the table, so 42 of the 52 remain to draw from, against 47
// in the cases without cards out.
BENCHMARK_CAPTURE(HoldsOfOneHand, third_deal_52, 52, "JH JD 4C 5S 8H", "2C 7D 9D QH KH")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoldsOfOneHand, third_deal_53, 53, "JOKER 4S 4D 9C QC", "AS AH 2D 3D 6S")
    ->Unit(benchmark::kMicrosecond);

// Everything from nothing: the counting tables of the deck, then every class of first deal.
void WholeAnalysis(benchmark::State& state, std::int16_t deckSize) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    for (auto _ : state) {
        const DrawCounts counts(GameDeck(deckSize));
        benchmark::DoNotOptimize(AnalyseGame(counts, pays));
    }
}
BENCHMARK_CAPTURE(WholeAnalysis, deck_52, 52)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeAnalysis, deck_53, 53)->Unit(benchmark::kMillisecond);

// The part of WholeAnalysis that goes into the tables; taking this figure from that one leaves
// roughly the cost of AnalyseGame.
void CountingTables(benchmark::State& state, std::int16_t deckSize) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCounts(GameDeck(deckSize)));
}
BENCHMARK_CAPTURE(CountingTables, deck_52, 52)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountingTables, deck_53, 53)->Unit(benchmark::kMillisecond);

} // namespace
