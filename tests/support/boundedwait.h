#pragma once

// Waits for the thread pool and worker tests: every wait has a generous bound,
// so a fault fails the test instead of hanging the suite.

#include "multimedia/base/threadpool.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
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
