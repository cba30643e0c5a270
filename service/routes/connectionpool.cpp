#include "service/routes/connectionpool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace routes {

ConnectionPool::ConnectionPool(size_t maxWorkers, size_t keptWorkers, std::chrono::milliseconds linger)
    : maxWorkers_(std::max<size_t>(maxWorkers, 1)), keptWorkers_(keptWorkers), linger_(linger)
{
}

ConnectionPool::~ConnectionPool()
{
    shutdown();
}

void ConnectionPool::enqueue(std::function<void()> job)
{
    joinEnded();
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    // One worker more than the waiting jobs stays idle, so the next
    // connection does not wait for a thread to be made.
    while (idle_ <= jobs_.size() && live_ < maxWorkers_) {
        try {
            threads_.emplace_back(&ConnectionPool::work, this);
        } catch (const std::system_error&) {
            // No thread to be had now: the job waits for a worker.
            break;
        }
        ++live_;
        ++idle_;
    }
}

void ConnectionPool::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
        ended_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

size_t ConnectionPool::workers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return live_;
}

// A worker counts as idle from its making until it takes a job, and again
// from the job's end.
void ConnectionPool::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        bool woken = wake_.wait_for(lock, linger_, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            if (stopping_ || (!woken && live_ > keptWorkers_)) {
                --idle_;
                --live_;
                if (!stopping_) {
                    ended_.push_back(std::this_thread::get_id());
                }
                return;
            }
            continue;
        }
        --idle_;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        ++idle_;
    }
}

void ConnectionPool::joinEnded()
{
    std::vector<std::thread> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::thread::id id : ended_) {
            auto found = std::find_if(threads_.begin(), threads_.end(),
                                      [id](const std::thread& thread) { return thread.get_id() == id; });
            if (found != threads_.end()) {
                done.push_back(std::move(*found));
                threads_.erase(found);
            }
        }
        ended_.clear();
    }
    for (std::thread& thread : done) {
        thread.join();
    }
}

}  // namespace routes
