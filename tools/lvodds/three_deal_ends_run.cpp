/*
 * Spreads a range of parts over the pool and adds up their ends, counting progress in deal classes
 * rather than in parts.
 */
#include "tools/lvodds/three_deal_ends_run.h"

#include "tools/lvodds/part_pool.h"

#include <vector>

ThreeDealEndSums RunThreeDealEnds(const DrawCounts& counts, const Multipliers& pays, int firstPart,
                                  int lastPart, int jobs,
                                  const std::function<void(std::int64_t, std::int64_t)>& progress) {
    const std::vector<ThreeDealPartSize> sizes = ThreeDealPartSizes(counts.Deck());
    // Both ends are included: parts 10 to 12 make 3 tasks, and task 2 is part 12. firstPart must
    // not exceed lastPart.
    const auto count = static_cast<std::size_t>(lastPart - firstPart + 1);
    std::int64_t total = 0;
    for (int part = firstPart; part <= lastPart; ++part)
        total += sizes[static_cast<std::size_t>(part)].DealClasses;
    // One slot per task lets threads write without a lock; adding to sums happens in Done, under
    // the pool's lock.
    std::vector<ThreeDealEndSums> results(count);
    std::int64_t finished = 0;
    ThreeDealEndSums sums;
    RunPool({count, jobs,
             [&](std::size_t task, std::stop_token stop) {
                 results[task] = AnalyseThreeDealEndsPart(counts, pays,
                                                          firstPart + static_cast<int>(task), stop);
             },
             [&](std::size_t task) {
                 sums += results[task];
                 finished += results[task].DealClasses;
             },
             [&] {
                 if (progress)
                     progress(finished, total);
             }});
    return sums;
}
