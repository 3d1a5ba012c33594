/*
 * Analyses one share of a range of parts, taking parts already in the checkpoint from there and
 * sending the rest to the pool. Both sources end up in the same sums, and newly finished parts are
 * saved as they come.
 */
#include "tools/lvodds/three_deal_run.h"

#include "tools/lvodds/checkpoint_file.h"
#include "tools/lvodds/part_pool.h"

#include <optional>
#include <vector>

ThreeDealSums RunThreeDeals(const DrawCounts& counts, const Multipliers& pays,
                            const ThreeDealRun& run,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
    std::optional<CheckpointFile> checkpoint;
    DoneParts done;
    if (!run.Checkpoint.empty()) {
        checkpoint.emplace(run.Checkpoint, counts, pays);
        done = checkpoint->Parts();
    }
    const std::vector<ThreeDealPartSize> sizes = ThreeDealPartSizes(counts.Deck());
    const auto classesOf = [&](int part) {
        return sizes[static_cast<std::size_t>(part)].DealClasses;
    };
    std::vector<int> todo;
    std::int64_t total = 0;
    std::int64_t finished = 0;
    ThreeDealSums sums;
    // Parts are dealt out in turn: for parts 0 to 9 with Shares 3, Share 1 takes 1, 4 and 7.
    // Shares must not be 0, and Share must lie below it.
    for (int part = run.FirstPart; part <= run.LastPart; ++part)
        if ((part - run.FirstPart) % run.Shares == run.Share) {
            total += classesOf(part);
            if (const auto found = done.find(part); found != done.end()) {
                // Counted as finished from the start, so progress resumes where the checkpoint
                // stands.
                finished += classesOf(part);
                sums += found->second;
            } else {
                todo.push_back(part);
            }
        }

    std::vector<ThreeDealSums> results(todo.size());
    RunPool({todo.size(), run.Jobs,
             [&](std::size_t task, std::stop_token stop) {
                 results[task] = AnalyseThreeDealPart(counts, pays, todo[task], stop);
             },
             [&](std::size_t task) {
                 sums += results[task];
                 finished += classesOf(todo[task]);
                 if (checkpoint)
                     checkpoint->Save(todo[task], results[task]);
             },
             [&] {
                 if (progress)
                     progress(finished, total);
             }});
    return sums;
}
