#include "tools/lvodds/three_deal_ends_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

ThreeDealEndSums RunThreeDealEnds(const DrawCounts& counts, const Multipliers& pays, int firstPart,
                                  int lastPart, int jobs,
                                  const std::function<void(std::int64_t, std::int64_t)>& progress) {
    const std::vector<std::int64_t> sizes = ThreeDealPartSizes(counts.Deck());
    std::vector<int> todo;
    std::int64_t total = 0;
    for (int part = firstPart; part <= lastPart; ++part) {
        todo.push_back(part);
        total += sizes[static_cast<std::size_t>(part)];
    }
    std::stable_sort(todo.begin(), todo.end(), [&](int a, int b) {
        return sizes[static_cast<std::size_t>(a)] > sizes[static_cast<std::size_t>(b)];
    });
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<std::size_t> next{0};
    int working = std::max(1, jobs);
    std::int64_t finished = 0;
    ThreeDealEndSums sums;
    const auto work = [&] {
        for (std::size_t at = next++; at < todo.size(); at = next++) {
            const ThreeDealEndSums part = AnalyseThreeDealEndsPart(counts, pays, todo[at]);
            const std::lock_guard guard(lock);
            sums += part;
            finished += sizes[static_cast<std::size_t>(todo[at])];
            changed.notify_all();
        }
        const std::lock_guard guard(lock);
        --working;
        changed.notify_all();
    };
    std::vector<std::jthread> threads;
    for (int job = 0, n = working; job < n; ++job)
        threads.emplace_back(work);
    std::unique_lock guard(lock);
    while (working > 0) {
        if (progress)
            progress(finished, total);
        changed.wait_for(guard, std::chrono::seconds(1));
    }
    if (progress)
        progress(finished, total);
    return sums;
}
