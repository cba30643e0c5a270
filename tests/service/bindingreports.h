#pragma once

// Collects the calls the engine bindings make to a daemon callback, from any
// thread, with bounded waits.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace lumettest {

template <typename Call>
class BindingCalls {
public:
    void add(Call call)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(call));
        }
        changed_.notify_all();
    }

    std::vector<Call> all() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
    }

    // True once a call satisfies `condition`.
    bool waitFor(const std::function<bool(const Call&)>& condition,
                 std::chrono::milliseconds bound = std::chrono::seconds(120))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, bound, [&] {
            for (const Call& call : calls_) {
                if (condition(call)) {
                    return true;
                }
            }
            return false;
        });
    }

private:
    mutable std::mutex mutex_;  // guards calls_
    std::condition_variable changed_;
    std::vector<Call> calls_;
};

}  // namespace lumettest
