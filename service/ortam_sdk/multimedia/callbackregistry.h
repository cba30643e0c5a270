#pragma once

#include <any>
#include <map>
#include <mutex>
#include <utility>

namespace ortam_sdk {

// What a binding keeps per engine job: the daemon's callback, its user data
// (the task record, owned through a shared_ptr inside the any, so a record
// deleted from its map while its job runs stays alive for the reports) and
// the engine job id.
template <typename Callback>
struct CallbackEntry {
    Callback CbBack;
    std::any UserData;
    int TaskChnId = 0;
};

// Engine job id → entry, one per binding family. The lock is held for one
// look-up, store or removal; callers run the callback on their copy, unlocked.
template <typename Callback>
class CallbackRegistry {
public:
    using Entry = CallbackEntry<Callback>;

    void set(int id, Entry entry)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_[id] = std::move(entry);
    }

    // An empty entry (no callback) for an absent id.
    Entry find(int id) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = entries_.find(id);
        return found == entries_.end() ? Entry() : found->second;
    }

    void remove(int id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.erase(id);
    }

private:
    mutable std::mutex mutex_;  // guards entries_
    std::map<int, Entry> entries_;
};

}  // namespace ortam_sdk
