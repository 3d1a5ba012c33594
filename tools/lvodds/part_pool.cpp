#include "tools/lvodds/part_pool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void RunPool(const PoolTasks& tasks) {
    std::mutex lock;
    std::condition_variable changed;
    std::size_t next = 0; // each of these three only under the lock
    int working = 0;      // threads started and not yet ended
    std::exception_ptr failure;
    std::stop_source stop;
    const auto fail = [&](std::exception_ptr error) {
        if (!failure)
            failure = error;
        stop.request_stop();
    };
    const auto work = [&] {
        std::unique_lock guard(lock);
        while (!stop.stop_requested() && next < tasks.Count) {
            const std::size_t task = next++;
            guard.unlock();
            std::exception_ptr error;
            try {
                tasks.Do(task, stop.get_token());
            } catch (...) {
                error = std::current_exception();
            }
            guard.lock();
            if (error)
                fail(error);
            else if (!stop.stop_requested() && tasks.Done)
                try {
                    tasks.Done(task);
                } catch (...) {
                    fail(std::current_exception());
                }
            changed.notify_all();
        }
        --working;
        changed.notify_all();
    };
    const auto watch = [&] {
        if (tasks.Watch)
            tasks.Watch();
    };
    const auto jobs = static_cast<std::size_t>(std::max(tasks.Jobs, 1));
    std::vector<std::jthread> threads;
    threads.reserve(std::min(jobs, tasks.Count));
    {
        // A thread started waits for the lock before it takes a task, so the count of those
        // working is whole before the first of them can end.
        std::unique_lock guard(lock);
        try {
            while (threads.size() < std::min(jobs, tasks.Count)) {
                threads.emplace_back(work);
                ++working;
            }
        } catch (...) {
            fail(std::current_exception());
        }
        watch();
        while (working > 0) {
            changed.wait_for(guard, std::chrono::seconds(1));
            watch();
        }
    }
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);
}
