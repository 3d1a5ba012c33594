// Classifies every hand of the 52-card deck and every hand of the joker with four cards.

#include "rules/evaluator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<Hand> AllHands() {
    std::vector<Hand> hands;
    hands.reserve(2'869'685);
    for (CardCode a = 0; a < 52; ++a)
        for (CardCode b = a + 1; b < 52; ++b)
            for (CardCode c = b + 1; c < 52; ++c)
                for (CardCode d = c + 1; d < 52; ++d) {
                    hands.push_back({JokerCode, a, b, c, d});
                    for (CardCode e = d + 1; e < 52; ++e)
                        hands.push_back({a, b, c, d, e});
                }
    return hands;
}

void BM_EvaluateEveryHand(benchmark::State& state) {
    const auto hands = AllHands();
    for (auto _ : state) {
        long sum = 0;
        for (const Hand& h : hands)
            sum += EvaluateHand(h);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(hands.size()));
}
BENCHMARK(BM_EvaluateEveryHand)->Unit(benchmark::kMillisecond);

} // namespace
