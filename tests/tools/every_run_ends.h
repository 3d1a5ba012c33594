#pragma once
// A check that a run ends, made again and again: a run that has not ended within a few
// seconds fails the test at once instead of leaving it hanging.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>

inline void ExpectEveryRunEnds(int runs, const std::function<void()>& run) {
    for (int i = 0; i < runs; ++i) {
        auto end = std::async(std::launch::async, run);
        if (end.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::fprintf(stderr, "run %d of %d never ended\n", i, runs);
            std::_Exit(1);
        }
        end.get();
    }
}
