#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace routes {

// The server's workers. The server gives each connection to one worker for
// the connection's whole life, idle keep-alive waits included, so a fixed
// pool is taken by a few idle or slow clients while a signed request queues
// behind them. Here a connection that finds no idle worker gets a thread of
// its own, up to `maxWorkers`; a worker idle for `linger` ends, down to
// `keptWorkers`.
//
// mutex_ guards every member below it.
class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(size_t maxWorkers, size_t keptWorkers, std::chrono::milliseconds linger);
    ~ConnectionPool() override;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs the queued jobs, then ends and joins every worker.
    void shutdown() override;

    // Live workers, for the tests of the pool.
    size_t workers() const;

private:
    void work();
    // Joins the workers that ended on their own; called without the lock.
    void joinEnded();

    const size_t maxWorkers_;
    const size_t keptWorkers_;
    const std::chrono::milliseconds linger_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> ended_;  // ended on their own, not joined yet
    size_t live_ = 0;  // workers that have not ended
    size_t idle_ = 0;  // workers without a job, new ones included
    bool stopping_ = false;
};

}  // namespace routes
