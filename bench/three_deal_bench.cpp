// The three-deal analysis: the first holds of one hand over many random deals of each deck
// (the median and the slowest as counters); every 256th class of first deals of the whole game
// shared among threads, so that the whole game takes 256 times as long; and the choice at HOLD
// AGAIN? beside the hold evaluator it is built on.

#include "rules/card_text.h"
#include "rules/deal_classes.h"
#include "rules/deck.h"
#include "rules/pay_table.h"
#include "rules/random.h"
#include "rules/third_deal_decision.h"
#include "rules/three_deal_holds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Times EvaluateThreeDealHolds over random deals and over a thinned list of deal classes, and the
// smaller EvaluateHolds with and without DecideThirdDeal. Each benchmark works on Positions, a
// hand with the flags of the cards out of the deck, prepared before its timing loop. The two
// three-deal benchmarks also make one untimed call first, so that work shared by later calls is
// already done when the clock starts.
struct Position {
    Hand Table{};
    UsedCardFlags Used{};
};

// Seeding from the deck's size makes every run deal the same hands, so that figures can be
// compared between runs, and starts the two decks from different seeds. The flags begin clear for
// each Position and serve its five draws, so no deal depends on the cards of another.
std::vector<Position> RandomDeals(std::int16_t deckSize, int count) {
    RandSeed = 20261225u + static_cast<std::uint32_t>(deckSize);
    std::vector<Position> deals(static_cast<std::size_t>(count));
    for (Position& p : deals)
        for (CardCode& c : p.Table)
            c = DealRandomCard(p.Used, deckSize);
    return deals;
}

void FirstHoldsOfRandomDeals(benchmark::State& state, std::int16_t deckSize) {
    const DrawCounts& counts = GameDrawCounts(deckSize);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const auto deals = RandomDeals(deckSize, static_cast<int>(state.range(0)));
    // Once first, so that the shared pay sums are counted outside the figures.
    benchmark::DoNotOptimize(EvaluateThreeDealHolds(counts, deals[0].Table, deals[0].Used, pays));
    std::vector<double> seconds;
    for (auto _ : state) {
        // Starts over in each iteration, so the counters describe the last one; with Iterations(1)
        // that is the whole run.
        seconds.clear();
        for (const Position& p : deals) {
            // The clock is read around a single call, which shows a slow deal that the total would
            // hide.
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(EvaluateThreeDealHolds(counts, p.Table, p.Used, pays));
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(seconds.begin(), seconds.end());
    // For an even count this is the upper of the two middle values: 1000 deals give index 500, the
    // 501st fastest. The list must not be empty, here or for back().
    state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["worst_ms"] = 1000 * seconds.back();
    state.SetItemsProcessed(state.iterations() * static_cast<long>(deals.size()));
}
// One iteration is a pass over 1000 deals, so its time in seconds also reads as the mean time of a
// deal in milliseconds.
BENCHMARK_CAPTURE(FirstHoldsOfRandomDeals, deck_52, 52)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstHoldsOfRandomDeals, deck_53, 53)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Collects the sample first, then lets a given number of threads share it out in each iteration.
// The result of every deal is thrown away; the time of the whole pass is what counts.
void GameSampleOnJobs(benchmark::State& state, std::int16_t deckSize) {
    const DrawCounts& counts = GameDrawCounts(deckSize);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    std::vector<Position> sample;
    int classes = 0;
    ForEachDealClass(counts.Deck(), [&](const Hand& deal, int) {
        // The counter rises for skipped classes too, so those numbered 0, 256, 512 and so on are
        // kept: 1000 classes would leave 4.
        if (classes++ % 256 != 0)
            return;
        Position p;
        p.Table = deal;
        // A first deal comes from the full deck, so its own five cards are the ones out.
        for (const CardCode c : deal)
            p.Used[c] = true;
        sample.push_back(p);
    });
    benchmark::DoNotOptimize(EvaluateThreeDealHolds(counts, sample[0].Table, sample[0].Used, pays));
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Each thread takes its next index by an atomic increment, so every deal is worked out
        // once and a thread with quick deals takes more of them. An index past the end ends the
        // thread that drew it.
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t at = next++; at < sample.size(); at = next++)
                benchmark::DoNotOptimize(BestThreeDealHold(
                    EvaluateThreeDealHolds(counts, sample[at].Table, sample[at].Used, pays)));
        };
        // Declared after next and work, so that it is destroyed before them: the jthreads join
        // there, while what they refer to still exists, and the iteration lasts until the slowest
        // one is done.
        std::vector<std::jthread> threads;
        // The calling thread is one of the jobs, so one fewer is started: none for 1 job, three
        // for 4.
        for (int job = 1; job < jobs; ++job)
            threads.emplace_back(work);
        work();
    }
    state.counters["deal_classes"] = static_cast<double>(sample.size());
}

void Jobs(benchmark::internal::Benchmark* b) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    // Real time, because processor time of the calling thread alone would hide what the others do.
    b->Arg(1)->Arg(2)->Arg(processors)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}
BENCHMARK_CAPTURE(GameSampleOnJobs, deck_52, 52)->Apply(Jobs);
BENCHMARK_CAPTURE(GameSampleOnJobs, deck_53, 53)->Apply(Jobs);

// The hand's own five words are flagged as used along with those of out, so that no hold can draw
// them again.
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

// The yardstick, the hold evaluator alone, and the choice made from it.
void HoldAgain(benchmark::State& state, bool decide, std::int16_t deckSize, const char* table,
               const char* out) {
    const DrawCounts& counts = GameDrawCounts(deckSize);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const Position p = MakePosition(table, out);
    // What the hand pays as it stands, for DecideThirdDeal. Worked out before the loop for both
    // variants, so their timed parts differ by the decision alone.
    const std::int16_t win = pays[EvaluateHand(p.Table)];
    for (auto _ : state) {
        const HoldOutcomes outcomes = EvaluateHolds(counts, p.Table, p.Used, pays);
        // For the same cards, the decision figure less the holds figure is about what
        // DecideThirdDeal costs.
        if (decide)
            benchmark::DoNotOptimize(DecideThirdDeal(outcomes, win));
        else
            benchmark::DoNotOptimize(outcomes);
    }
}
BENCHMARK_CAPTURE(HoldAgain, holds_52, false, 52, "JH JD 4C 5S 8H", "2C 7D 9D QH KH")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoldAgain, decision_52, true, 52, "JH JD 4C 5S 8H", "2C 7D 9D QH KH")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoldAgain, holds_53, false, 53, "JOKER 4S 4D 9C QC", "AS AH 2D 3D 6S")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoldAgain, decision_53, true, 53, "JOKER 4S 4D 9C QC", "AS AH 2D 3D 6S")
    ->Unit(benchmark::kMicrosecond);

} // namespace
