#pragma once

#include "multimedia/base/threadpool.h"
#include "multimedia/base/worker.h"

#include <condition_variable>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

namespace multimedia {

// The process-wide list of one job family of the C interface (compression,
// conversion, edit, GIF, merge): job ids handed out from 0 and never reused,
// entries that own their engine, and the rules that keep reports, exports
// and removal apart:
// - entries are held by shared ownership: an export works on its entry
//   outside the lock, and a removal never frees an entry an export still
//   uses;
// - a report copies what it needs (callback, user data, texts) under the
//   lock and calls the caller's callback with no lock and no entry held, so
//   a report racing `destroy` never touches freed memory, and a report after
//   `destroy` finds nothing and is dropped;
// - `destroy` deletes the engine on the registry's own Worker (an engine's
//   destructor stops its job and waits for its end) and returns after it;
//   called from inside a report of this family it returns at once instead of
//   waiting for the report's own engine;
// - at process exit the registry deletes every engine left, stopping their
//   jobs, before it goes.
//
// Channel: constructed from its job id, which it keeps in `id`; its callback
// members are read and written only through `update` and `read` (under the
// lock); its engine and settings are used through `find`, the settings under
// a lock of their own.
//
// Locking: `mutex_` guards `entries_`, `nextId_`, each entry's `uses` and
// every Channel's callback members; lock order: this lock, then a Channel's
// settings lock. No engine call and no caller callback runs under it.
template <typename Channel>
class JobRegistry {
public:
    // Held by an export while it works on the entry; a removal waits for it.
    using ChannelPtr = std::shared_ptr<Channel>;

    JobRegistry()
    {
        // Engines post to the pool; it must still be there when this registry
        // stops them at exit, so it is made (and therefore destroyed) first.
        ThreadPool::getInstance();
    }

    ~JobRegistry()
    {
        std::list<EntryPtr> left;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            left.swap(entries_);
        }
        for (EntryPtr& entry : left) {
            release(std::move(entry));
        }
    }

    JobRegistry(const JobRegistry&) = delete;
    JobRegistry& operator=(const JobRegistry&) = delete;

    // A new entry with its engine; its id.
    int create()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(id));
        return id;
    }

    // The entry for the duration of one export, or null when the id is not
    // registered.
    ChannelPtr find(int id) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        EntryPtr entry = findLocked(id);
        if (!entry) {
            return nullptr;
        }
        ++entry->uses;
        Entry* used = entry.get();
        // The deleter only counts the use down: the entry itself is freed by
        // its removal, never by the last export that held it.
        return ChannelPtr(&entry->channel, [this, used](Channel*) { endUse(used); });
    }

    // Runs `change(Channel&)` on the entry under the lock: 0, or -1 when the
    // id is not registered.
    template <typename Change>
    int update(int id, Change&& change)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        EntryPtr entry = findLocked(id);
        if (!entry) {
            return -1;
        }
        change(entry->channel);
        return 0;
    }

    // Runs `copy(const Channel&)` on the entry under the lock; false when the
    // id is not registered. Reports copy their callback and texts this way.
    template <typename Copy>
    bool read(int id, Copy&& copy) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        EntryPtr entry = findLocked(id);
        if (!entry) {
            return false;
        }
        copy(static_cast<const Channel&>(entry->channel));
        return true;
    }

    // Removes the entry and deletes its engine once no export uses it; ids
    // not registered are ignored. Always 0.
    int destroy(int id)
    {
        EntryPtr entry;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if ((*it)->channel.id == id) {
                    entry = std::move(*it);
                    entries_.erase(it);
                    break;
                }
            }
        }
        if (!entry) {
            return 0;
        }
        std::packaged_task<void()> removal(
            [this, entry = std::move(entry)]() mutable { release(std::move(entry)); });
        std::future<void> removed = removal.get_future();
        worker_.invoke(std::move(removal));
        if (!reportingHere()) {
            removed.wait();
        }
        return 0;
    }

    // Marks the calling thread as delivering a report of this family while
    // it lives; forwarding functions hold one around the caller's callback.
    class ReportScope {
    public:
        explicit ReportScope(const JobRegistry& registry) : previous_(reporting_) { reporting_ = &registry; }
        ~ReportScope() { reporting_ = previous_; }
        ReportScope(const ReportScope&) = delete;
        ReportScope& operator=(const ReportScope&) = delete;

    private:
        const JobRegistry* previous_;
    };

private:
    struct Entry {
        explicit Entry(int id) : channel(id) {}
        Channel channel;
        int uses = 0;  // exports holding the entry; under the lock
    };
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr findLocked(int id) const
    {
        // The last entry with the id, as the look-up has always taken it.
        EntryPtr found;
        for (const EntryPtr& entry : entries_) {
            if (entry->channel.id == id) {
                found = entry;
            }
        }
        return found;
    }

    void endUse(Entry* entry) const
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --entry->uses;
        }
        usesEnded_.notify_all();
    }

    // Deletes the entry, with its engine, on this thread (the registry's
    // Worker, or the exiting thread) once no export holds it.
    void release(EntryPtr entry) const
    {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            usesEnded_.wait(lock, [&] { return entry->uses == 0; });
        }
        entry.reset();
    }

    bool reportingHere() const { return reporting_ == this; }

    inline static thread_local const JobRegistry* reporting_ = nullptr;

    mutable std::mutex mutex_;
    mutable std::condition_variable usesEnded_;
    std::list<EntryPtr> entries_;
    int nextId_ = 0;
    // Last member: destroyed first, so queued removals finish while the
    // rest is intact.
    Worker worker_;
};

}  // namespace multimedia
