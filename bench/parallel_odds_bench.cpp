// The exact analysis of the whole game from scratch, its deals shared among threads.

#include "rules/perfect_play.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// Times the building of DrawCounts and AnalyseGame together at a growing number of jobs, which
// Jobs registers as the benchmark's argument.
void WholeAnalysisOnJobs(benchmark::State& state, std::int16_t deckSize) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const DrawCounts counts(GameDeck(deckSize));
        benchmark::DoNotOptimize(AnalyseGame(counts, pays, {}, {}, jobs));
    }
}

void Jobs(benchmark::internal::Benchmark* b) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    // The processor count is added after the loop, so that it runs exactly once: 12 processors
    // give 1, 2, 4, 8 and 12, and 8 give 1, 2, 4 and 8.
    for (int jobs = 1; jobs < processors; jobs *= 2)
        b->Arg(jobs);
    b->Arg(processors);
    // Wall time, since the calling thread's processor time would leave out the work of other
    // threads.
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(WholeAnalysisOnJobs, deck_52, 52)->Apply(Jobs);
BENCHMARK_CAPTURE(WholeAnalysisOnJobs, deck_53, 53)->Apply(Jobs);

} // namespace
