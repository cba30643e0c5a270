#include "multimedia/base/threadpool.h"

#include "multimedia/base/log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <list>
#include <utility>

namespace multimedia {

namespace {

// Tasks that block on a pool thread must never outnumber the threads, or a
// task they wait for finds none free. The most that block at once: each edit
// preview item holds six (the read and decode loops of its two generators,
// which sleep while they pace frames, and its two thumbnail readers), a
// preview player four loops, each engine job its worker; 32 keeps room for
// several preview items beside the running jobs.
constexpr size_t kMaxThreads = 32;
constexpr uint64_t kNotPoolThread = std::numeric_limits<uint64_t>::max();

// Lets the shutdown at exit skip the thread that called exit from inside a
// task: waiting for that thread would never end.
thread_local uint64_t tPoolThreadId = kNotPoolThread;

}  // namespace

ThreadPool& ThreadPool::getInstance()
{
    // Built on first use and never destroyed: Workers owned by other static
    // objects may still submit or wait while statics are torn down, in any
    // order, and must meet a live pool that refuses their work instead of a
    // destroyed one. The holder's destructor stops the pool where a plain
    // function-local static would have been destroyed: tasks queued before
    // then still run, later submissions are refused.
    union Holder {
        Holder() : pool() {}
        ~Holder() { pool.shutdown(); }
        ThreadPool pool;
    };
    static Holder holder;
    return holder.pool;
}

int ThreadPool::getCount()
{
    return static_cast<int>(kMaxThreads);
}

void ThreadPool::invoke(std::packaged_task<void()> task)
{
    if (!task.valid()) {
        printError("[thread_pool]invalid task.");
        return;
    }
    bool tell = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Checked under the lock so that no task slips in after the shutdown
        // has counted the threads it waits for.
        if (destroying_) {
            printError("[thread_pool]is destroying.");
            return;
        }
        tasks_.push_back(std::move(task));
        updateFutures();
        if (threadFutures_.size() < kMaxThreads) {
            startThread();
        } else if (!saturationTold_) {
            saturationTold_ = tell = true;
        }
    }
    // A player or job that stands still with this in its log waits for a
    // thread that blocking loops hold.
    if (tell) printError("[thread_pool]all threads are busy: a task waits for one to be free.");
}

void ThreadPool::updateFutures()
{
    for (uint64_t id : finishedIds_) {
        threadFutures_.erase(id);
    }
    if (!finishedIds_.empty()) saturationTold_ = false;
    finishedIds_.clear();
}

// Called with the lock held. A launch that fails leaves the task queued for
// the threads that exist; when there are none, Worker::invoke runs the queue
// on its caller (runQueuedIfNoThread). The launch is async only: a deferred
// fallback would hold its place until exit while its tasks wait.
bool ThreadPool::startThread()
{
    uint64_t id = nextThreadId_;
    try {
        std::function<void()> body = [this, id] { run(id); };
        std::future<void> future =
            launcher_ ? launcher_(std::move(body)) : std::async(std::launch::async, std::move(body));
        threadFutures_.emplace(id, std::move(future));
    } catch (const std::exception&) {
        printError("[thread_pool]can not start thread.");
        return false;
    }
    ++nextThreadId_;
    return true;
}

void ThreadPool::run(unsigned long id)
{
    tPoolThreadId = id;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!tasks_.empty()) {
        {
            std::packaged_task<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
        }
        lock.lock();
    }
    finishedIds_.push_back(id);
}

void ThreadPool::runQueuedIfNoThread()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        updateFutures();
        if (tasks_.empty() || !threadFutures_.empty()) {
            return;
        }
        {
            std::packaged_task<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
        }
        lock.lock();
    }
}

ThreadPool::Stats ThreadPool::stats()
{
    std::lock_guard<std::mutex> lock(mutex_);
    Stats stats;
    stats.threads = threadFutures_.size();
    stats.finished = finishedIds_.size();
    stats.nextThreadId = nextThreadId_;
    stats.queued = tasks_.size();
    return stats;
}

void ThreadPool::setLauncher(Launcher launcher)
{
    std::lock_guard<std::mutex> lock(mutex_);
    launcher_ = std::move(launcher);
}

void ThreadPool::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        destroying_ = true;
    }
    for (;;) {
        std::future<void> next;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            updateFutures();
            for (auto it = threadFutures_.begin(); it != threadFutures_.end(); ++it) {
                if (it->first != tPoolThreadId) {
                    next = std::move(it->second);
                    threadFutures_.erase(it);
                    break;
                }
            }
        }
        if (!next.valid()) {
            break;
        }
        next.wait();
    }
    std::list<std::packaged_task<void()>> unrun;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        unrun.swap(tasks_);
    }
}

}  // namespace multimedia
