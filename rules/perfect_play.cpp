#include "rules/perfect_play.h"

#include "rules/binomial.h"
#include "rules/deal_classes.h"
#include "rules/first_deal_holds.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Each job tells the others how far it got after this many classes.
constexpr std::int64_t Block = 1024;
// The calling thread reports progress after each of this many classes of its own.
constexpr std::int64_t ReportEvery = 4096;

struct Share {
    std::array<std::int64_t, ComboCount> Numerators{};
    std::int64_t Classes = 0;
};

} // namespace

GameAnalysis AnalyseGame(const DrawCounts& counts, const Multipliers& multipliers,
                         const std::function<void(double)>& progress, std::stop_token stop,
                         int jobs) {
    const int left = counts.DeckCount() - 5;
    // One denominator for every number of cards drawn, so the sums stay exact integers.
    const std::int64_t common = CommonDrawCount(left);

    GameAnalysis result;
    result.Deals = Choose(counts.DeckCount(), 5);
    result.Denominator = result.Deals * common;
    std::int64_t classes = 0;
    if (progress)
        ForEachDealClass(counts.Deck(), [&](const Hand&, int) { ++classes; });

    const DrawPays pays(counts, multipliers);
    const FirstDealHolds holds(counts, pays, multipliers);
    jobs = std::max(jobs, 1);
    std::vector<Share> shares(static_cast<std::size_t>(jobs));
    std::atomic<std::int64_t> done{0};
    const auto work = [&](int job) {
        // Kept on the thread's own stack until the end, away from the other threads' lines.
        Share share;
        ForEachDealClass(
            counts.Deck(),
            [&](const Hand& deal, int weight) {
                if (stop.stop_requested())
                    return;
                const HoldOutcome best = holds.Best(deal);
                const std::int64_t scale = weight * (common / best.DrawCount);
                for (int c = 0; c < ComboCount; ++c)
                    share.Numerators[c] += best.FinalCounts[c] * scale;
                if (++share.Classes % Block == 0)
                    done += Block;
                if (job == 0 && progress && share.Classes % ReportEvery == 0)
                    progress(static_cast<double>(std::min(done.load(), classes)) / classes);
            },
            job, jobs);
        shares[static_cast<std::size_t>(job)] = share;
    };
    std::vector<std::thread> threads;
    for (int job = 1; job < jobs; ++job)
        threads.emplace_back(work, job);
    work(0);
    for (auto& t : threads)
        t.join();

    for (const Share& share : shares) {
        result.DealClasses += share.Classes;
        for (int c = 0; c < ComboCount; ++c)
            result.FinalNumerators[c] += share.Numerators[c];
    }
    long double paid = 0;
    for (int c = 0; c < ComboCount; ++c) {
        result.FinalChance[c] = static_cast<double>(
            static_cast<long double>(result.FinalNumerators[c]) / result.Denominator);
        paid += static_cast<long double>(result.FinalNumerators[c]) * multipliers[c];
    }
    result.Return = static_cast<double>(paid / result.Denominator);
    if (progress)
        progress(1.0);
    return result;
}
