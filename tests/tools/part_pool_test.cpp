/*
 * Runs RunPool with counting callbacks to check that each task is done exactly once whatever the
 * ratio of tasks to jobs, and that a failure stops the rest and comes out of the call. Both tests
 * repeat their runs through ExpectEveryRunEnds, so that a rare hang or race has many chances to
 * show.
 */
#include "tools/lvodds/part_pool.h"

#include "tests/tools/every_run_ends.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(PartPool, EveryTaskIsDoneOnceAndTheRunEndsHoweverFewTheTasks) {
    struct Case {
        std::size_t Tasks;
        int Jobs;
    };
    // No task, one, more threads than tasks, as many, fewer.
    for (const Case c : {Case{0, 15}, {1, 1}, {1, 15}, {3, 256}, {8, 8}, {40, 3}}) {
        SCOPED_TRACE(testing::Message() << c.Tasks << " tasks, " << c.Jobs << " jobs");
        ExpectEveryRunEnds(200, [&] {
            std::vector<std::atomic<int>> doneTimes(c.Tasks);
            // Unlike the task counters these are plain, which holds only as long as RunPool never
            // runs the done and watch callbacks at the same time as each other.
            std::size_t done = 0, watched = 0;
            RunPool({c.Tasks, c.Jobs, [&](std::size_t task, std::stop_token) { ++doneTimes[task]; },
                     [&](std::size_t) { ++done; }, [&] { watched = done; }});
            EXPECT_EQ(done, c.Tasks);
            EXPECT_EQ(watched, c.Tasks); // the last watch comes after the last task
            for (const auto& times : doneTimes)
                ASSERT_EQ(times.load(), 1);
        });
    }
}

TEST(PartPool, AFailureStopsTheOthersAndIsThrownOnceAllHaveEnded) {
    for (const bool inDone : {false, true}) {
        SCOPED_TRACE(inDone ? "in Done" : "in a task");
        ExpectEveryRunEnds(100, [&] {
            std::atomic<int> started{0}, running{0};
            const auto fail = [] { throw std::runtime_error("disk full"); };
            try {
                RunPool({1000,
                         6,
                         [&](std::size_t task, std::stop_token stop) {
                             ++started;
                             ++running;
                             if (task == 2 && !inDone)
                                 fail();
                             // Tasks 0 and 1 end only when a stop is requested. If the failure did
                             // not request one, the run would hang and the time limit would catch
                             // it.
                             while (task < 2 && !stop.stop_requested())
                                 std::this_thread::yield();
                             // Slows the later tasks so that the stop comes well before they run
                             // out: with two of the six threads held, 997 tasks of a millisecond
                             // take the other four about 250 ms.
                             if (task > 2)
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             --running;
                         },
                         [&](std::size_t task) {
                             if (task == 2 && inDone)
                                 fail();
                         },
                         {}});
                ADD_FAILURE() << "no failure thrown";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "disk full");
            }
            EXPECT_LE(running.load(), inDone ? 0 : 1); // the failed task never got to the end
            EXPECT_LT(started.load(), 1000);
        });
    }
}

} // namespace
