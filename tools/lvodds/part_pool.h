#pragma once
// Tasks shared among threads, each thread taking the next task not yet taken. The caller
// waits until every thread it started has ended, so a run ends once its tasks are done or one
// has failed, however few the tasks and however many the threads.

#include <cstddef>
#include <functional>
#include <stop_token>

struct PoolTasks {
    std::size_t Count = 0;
    int Jobs = 1; // threads at most; no more are started than there are tasks
    // A task, on a thread of the pool. Once stop is requested it may end early: its work is
    // then unused.
    std::function<void(std::size_t task, std::stop_token stop)> Do;
    // After each task, on its thread and under the pool's lock, unless the pool is stopping.
    std::function<void(std::size_t task)> Done;
    // On the calling thread, under the pool's lock: at the start, after each task, at least
    // once a second and at the end.
    std::function<void()> Watch;
};

// Throws what a task or Done threw first, once every thread has ended; the others then stop
// as soon as they can.
void RunPool(const PoolTasks& tasks);
