#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace multimedia {

// Hands items from one thread to another through a few places: the giver
// waits while they are all taken, the taker while they are all empty. A few
// places keep both sides busy; more would only hold memory.
template <typename T>
class BoundedQueue {
public:
    explicit BoundedQueue(size_t places) : places_(places < 1 ? 1 : places) {}

    // Waits for a free place; false once the taker has given up.
    bool push(T item)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return items_.size() < places_ || abandoned_; });
        if (abandoned_) {
            return false;
        }
        items_.push_back(std::move(item));
        changed_.notify_all();
        return true;
    }

    // The giver has nothing more.
    void close()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

    // The taker wants nothing more; a waiting giver returns.
    void abandon()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned_ = true;
        items_.clear();
        changed_.notify_all();
    }

    bool abandoned() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return abandoned_;
    }

    // Closed, and every item taken.
    bool drained() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return closed_ && items_.empty();
    }

    // Waits for the next item; empty once closed and drained.
    std::optional<T> pop()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !items_.empty() || closed_; });
        if (items_.empty()) {
            return std::nullopt;
        }
        T item = std::move(items_.front());
        items_.pop_front();
        changed_.notify_all();
        return item;
    }

private:
    const size_t places_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> items_;
    bool closed_ = false;
    bool abandoned_ = false;
};

}  // namespace multimedia
