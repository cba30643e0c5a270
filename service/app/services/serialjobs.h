#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace services {

// Jobs that share one engine job and so run one at a time: a FIFO of jobs
// waiting for it and the one on it. Its own lock may be taken inside a family
// lock; nothing is called while it is held.
template <typename Job>
class SerialJobs {
public:
    using Pointer = std::shared_ptr<Job>;

    void enqueue(const Pointer& job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(job);
    }

    // Takes a waiting job off the FIFO; false when it was not waiting.
    bool withdraw(const Pointer& job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = std::find(waiting_.begin(), waiting_.end(), job);
        if (found == waiting_.end()) {
            return false;
        }
        waiting_.erase(found);
        return true;
    }

    // The oldest waiting job, now the running one; null while one runs or
    // none waits.
    Pointer next()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_ || waiting_.empty()) {
            return nullptr;
        }
        running_ = waiting_.front();
        waiting_.pop_front();
        return running_;
    }

    Pointer running() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }

    // Frees the engine job when this job holds it; true when it did.
    bool release(const Pointer& job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_ != job) {
            return false;
        }
        running_.reset();
        return true;
    }

private:
    mutable std::mutex mutex_;  // guards waiting_ and running_
    std::deque<Pointer> waiting_;
    Pointer running_;
};

}  // namespace services
