#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>

namespace multimedia {

// The process-wide pool that runs the drains of the serial workers: at most
// 32 threads, started on demand and gone as soon as the queue is empty.
//
// Locking: `mutex_` guards `tasks_`, `nextThreadId_`, `finishedIds_`,
// `threadFutures_`, `launcher_` and `saturationTold_`; `destroying_` is atomic and only changes
// under `mutex_`. Lock order: a Worker's lock, then this lock; nothing takes a
// Worker's lock while holding this one, and no task runs under it.
class ThreadPool {
public:
    // Starts one pool thread running `body`; throws std::system_error when the
    // system refuses a new thread, as std::async does.
    using Launcher = std::function<std::future<void>(std::function<void()> body)>;

    struct Stats {
        size_t threads = 0;        // started and not yet reaped
        size_t finished = 0;       // of those, the ones that already left
        uint64_t nextThreadId = 0;
        size_t queued = 0;
    };

    static ThreadPool& getInstance();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void invoke(std::packaged_task<void()> task);
    int getCount();

    // When no pool thread exists and none could be started, runs the queued
    // tasks on the calling thread, so they never wait for a thread that
    // will not come. The caller must hold no Worker lock.
    void runQueuedIfNoThread();

    Stats stats();

    // An empty launcher restores the default. Tests use it to play a system
    // that refuses new threads.
    void setLauncher(Launcher launcher);

private:
    ThreadPool() = default;
    ~ThreadPool() = default;

    void updateFutures();
    void run(unsigned long id);
    bool startThread();
    void shutdown();

    std::atomic<bool> destroying_{false};
    std::mutex mutex_;
    std::list<std::packaged_task<void()>> tasks_;
    uint64_t nextThreadId_ = 0;
    std::list<uint64_t> finishedIds_;
    std::map<uint64_t, std::future<void>> threadFutures_;
    Launcher launcher_;
    // Every thread was busy when a task came; said once until one is free.
    bool saturationTold_ = false;
};

}  // namespace multimedia
