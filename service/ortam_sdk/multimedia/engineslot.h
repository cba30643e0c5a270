#pragma once

#include <mutex>
#include <utility>

namespace ortam_sdk {

// One engine entry installed at start-up and called from any thread. Callers
// take a copy and call it unlocked, so a call never holds the lock.
template <typename Function>
class EngineSlot {
public:
    void set(Function function)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        function_ = std::move(function);
    }

    Function get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return function_;
    }

private:
    mutable std::mutex mutex_;  // guards function_
    Function function_;
};

}  // namespace ortam_sdk
