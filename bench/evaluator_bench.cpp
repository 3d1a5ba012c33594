// Classifies every hand of the 52-card deck and every hand of the joker with four cards: both
// together, and each deck's own hands alone.

#include "rules/evaluator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds the chosen hands in memory once, then times one pass of EvaluateHand over the whole list
// per benchmark iteration. The enum decides which of the two pushes in AllHands run, and the three
// registrations at the end differ in that choice.
enum class Hands { Both, WithoutJoker, WithJoker };

std::vector<Hand> AllHands(Hands which) {
    std::vector<Hand> hands;
    // C(52,5) + C(52,4) = 2,598,960 + 270,725 = 2,869,685, the size of Both; the narrower choices
    // fill less than is reserved.
    hands.reserve(2'869'685);
    // Strictly rising codes give each set of cards once, in one order.
    for (CardCode a = 0; a < 52; ++a)
        for (CardCode b = a + 1; b < 52; ++b)
            for (CardCode c = b + 1; c < 52; ++c)
                for (CardCode d = c + 1; d < 52; ++d) {
                    if (which != Hands::WithoutJoker)
                        hands.push_back({JokerCode, a, b, c, d});
                    if (which != Hands::WithJoker)
                        for (CardCode e = d + 1; e < 52; ++e)
                            hands.push_back({a, b, c, d, e});
                }
    return hands;
}

void EvaluateEvery(benchmark::State& state, Hands which) {
    const auto hands = AllHands(which);
    for (auto _ : state) {
        long sum = 0;
        for (const Hand& h : hands)
            sum += EvaluateHand(h);
        // Keeps the sum in use, so that the compiler cannot drop the calls that feed it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(hands.size()));
}

void BM_EvaluateEveryHand(benchmark::State& state) {
    EvaluateEvery(state, Hands::Both);
}
BENCHMARK(BM_EvaluateEveryHand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateEvery, deck_52, Hands::WithoutJoker)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateEvery, joker_hands, Hands::WithJoker)->Unit(benchmark::kMillisecond);

} // namespace
