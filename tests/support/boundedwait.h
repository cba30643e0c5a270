#pragma once

// Waits for the thread pool and worker tests: every wait has a generous bound,
// so a fault fails the test instead of hanging the suite.

#include "multimedia/base/threadpool.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace lumettest {

constexpr std::chrono::seconds kBound{20};

// Runs `work` on a thread of its own; false when it has not returned within
// `bound` (the thread is then left behind).
inline bool finishesWithin(std::function<void()> work, std::chrono::milliseconds bound = kBound)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(bound) == std::future_status::ready;
}

inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = kBound)
{
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Every pool thread has left (earlier tests' threads included).
inline bool poolIsIdle()
{
    return waitUntil([] {
        multimedia::ThreadPool::Stats stats = multimedia::ThreadPool::getInstance().stats();
        return stats.threads == stats.finished && stats.queued == 0;
    });
}

// The threads of this process, as the system counts them; -1 when unknown.
inline int processThreads()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return -1;
}

// The thread count once the pool is idle and its last threads have left
// (a thread that has finished its work takes a moment to go).
inline int settledThreads()
{
    if (!poolIsIdle()) return -1;
    int lowest = processThreads();
    int steady = 0;
    waitUntil([&] {
        const int now = processThreads();
        steady = now < lowest ? 0 : steady + 1;
        lowest = std::min(lowest, now);
        return steady >= 25;
    });
    return lowest;
}

template <typename T>
bool isReady(const std::future<T>& future, std::chrono::milliseconds bound = kBound)
{
    return future.wait_for(bound) == std::future_status::ready;
}

// A one-shot barrier that tasks wait on; a bounded wait, so that a task
// never blocks a pool thread for good.
class Gate {
public:
    void open() { promise_.set_value(); }
    bool pass() const { return opened_.wait_for(kBound) == std::future_status::ready; }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_ = promise_.get_future().share();
};

}  // namespace lumettest
