#pragma once

#include <mutex>

namespace multimedia {

// The callbacks of an engine: set from any thread and read by the job's
// reports as a copy taken under the lock, so no callback runs under it.
template <typename Callbacks>
class CallbackSlot {
public:
    Callbacks get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return callbacks_;
    }

    void set(const Callbacks& callbacks)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        callbacks_ = callbacks;
    }

    // `change` edits the callbacks under the lock.
    template <typename Change>
    void update(Change change)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        change(callbacks_);
    }

private:
    mutable std::mutex mutex_;  // guards callbacks_
    Callbacks callbacks_;
};

}  // namespace multimedia
