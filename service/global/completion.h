#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace global {

// The one end of one job, awaited by the one request that started it. The
// first of finish() and dismiss() counts; later calls do nothing.
template <typename T>
class Completion {
public:
    enum class Outcome { Finished, Dismissed, TimedOut };

    void finish(T value) { settle(std::move(value)); }
    // Releases the waiter without a value: its job was cancelled.
    void dismiss() { settle(std::nullopt); }

    Outcome wait(std::chrono::milliseconds timeout, std::optional<T>& value)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!settled_.wait_for(lock, timeout, [this] { return done_; })) {
            return Outcome::TimedOut;
        }
        value = value_;
        return value_ ? Outcome::Finished : Outcome::Dismissed;
    }

private:
    void settle(std::optional<T> value)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (done_) {
                return;
            }
            done_ = true;
            value_ = std::move(value);
        }
        settled_.notify_all();
    }

    std::mutex mutex_;  // guards done_ and value_
    std::condition_variable settled_;
    bool done_ = false;
    std::optional<T> value_;
};

}  // namespace global
