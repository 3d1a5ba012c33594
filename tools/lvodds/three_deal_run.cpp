/*
 * Spreads the chosen parts of the three-deal game over threads and adds up their sums. Parts found
 * in the checkpoint are skipped; the rest go into a list from which each worker takes the next
 * index until none is left. One mutex guards the done parts, the progress count, the number of
 * workers and the failure, while the calling thread waits and reports progress. The total is built
 * only after the workers are joined.
 */
#include "tools/lvodds/three_deal_run.h"

#include "tools/lvodds/checkpoint_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

ThreeDealSums RunThreeDeals(const DrawCounts& counts, const Multipliers& pays,
                            const ThreeDealRun& run,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
    DoneParts done;
    if (!run.Checkpoint.empty())
        done = LoadCheckpoint(run.Checkpoint, run.Joker, pays);
    std::vector<int> todo;
    const std::vector<std::int64_t> sizes = ThreeDealPartSizes(counts.Deck());
    std::int64_t total = 0;
    std::int64_t finished = 0;
    // With FirstPart 10, Shares 3 and Share 1 this picks parts 11, 14, 17 and so on. Runs that
    // differ only in Share thus never overlap and together cover the range.
    for (int part = run.FirstPart; part <= run.LastPart; ++part)
        if ((part - run.FirstPart) % run.Shares == run.Share) {
            total += sizes[static_cast<std::size_t>(part)];
            if (done.contains(part))
                finished += sizes[static_cast<std::size_t>(part)];
            else
                todo.push_back(part);
        }
    // The largest parts first, so that no thread is left with a large one at the end.
    std::stable_sort(todo.begin(), todo.end(), [&](int a, int b) {
        return sizes[static_cast<std::size_t>(a)] > sizes[static_cast<std::size_t>(b)];
    });

    std::mutex lock;
    std::condition_variable changed;
    std::atomic<std::size_t> next{0};
    int working = std::max(1, run.Jobs);
    std::exception_ptr failure;
    std::stop_source stop;
    const auto work = [&] {
        while (!stop.stop_requested()) {
            const std::size_t at = next++;
            if (at >= todo.size())
                break;
            const ThreeDealSums sums =
                AnalyseThreeDealPart(counts, pays, todo[at], stop.get_token());
            // A stop may have cut the analysis short, so these sums are dropped and not saved as a
            // finished part.
            if (stop.stop_requested())
                break;
            // Held through the save as well, so that one thread at a time writes the file and done
            // does not change meanwhile.
            const std::lock_guard guard(lock);
            done[todo[at]] = sums;
            finished += sizes[static_cast<std::size_t>(todo[at])];
            try {
                if (!run.Checkpoint.empty())
                    SaveCheckpoint(run.Checkpoint, run.Joker, pays, done);
            } catch (...) {
                // An exception leaving a thread would end the program; it is kept for the calling
                // thread, and the stop makes the other workers quit.
                failure = std::current_exception();
                stop.request_stop();
            }
            changed.notify_all();
        }
        const std::lock_guard guard(lock);
        --working;
        changed.notify_all();
    };
    std::vector<std::jthread> threads;
    for (int job = 0; job < working; ++job)
        threads.emplace_back(work);
    {
        // progress runs with the lock held, so a slow one delays workers that have a part to
        // record. The wait ends at a change or after a second.
        std::unique_lock guard(lock);
        while (working > 0) {
            if (progress)
                progress(finished, total);
            changed.wait_for(guard, std::chrono::seconds(1));
        }
        if (progress)
            progress(finished, total);
    }
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);

    ThreeDealSums sums;
    // A checkpoint may hold parts outside this range or share, so the test used to pick the parts
    // is repeated here.
    for (const auto& [part, partSums] : done)
        if (part >= run.FirstPart && part <= run.LastPart &&
            (part - run.FirstPart) % run.Shares == run.Share)
            sums += partSums;
    return sums;
}
