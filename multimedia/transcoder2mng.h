#pragma once

#include "multimedia/cmediainterface.h"
#include "multimedia/edittranscoder2.h"
#include "multimedia/worker.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

// The registry of conversion jobs behind the Transcoder2_* exports: job ids
// mapped to entries that own one conversion engine each, the settings the
// daemon collects before a start, and its callback. Reports of an engine
// come back here by job id and reach the daemon as CallbackEditInfo
// records.
//
// Locking: `mutex_` guards `channels_` and `nextId_`, and each entry's
// callback and user data, which are copied out under it. An entry's
// `settingsMutex` guards its sources and destination. Order: `mutex_`
// before `settingsMutex`. No engine call and no callback runs under either.
class Transcoder2Mng {
public:
    struct Channel {
        int32_t id = -1;
        int32_t userData = -1;                   // under the registry's lock
        CallbackEditProto callback = nullptr;    // under the registry's lock
        std::mutex settingsMutex;
        multimedia::EditTranscoder2::EditConfig config;  // sources and destination
        std::unique_ptr<multimedia::EditTranscoder2> engine;
        // Export calls on this entry that have found it and not yet returned;
        // the engine is deleted only when there are none.
        int32_t calls = 0;                       // under the registry's lock
        bool closing = false;                    // under the registry's lock: being destroyed
    };

    // An entry found by an export, held until the export returns.
    class Use {
    public:
        Use() = default;
        Use(Transcoder2Mng* owner, std::shared_ptr<Channel> channel);
        ~Use();
        Use(Use&& other) noexcept;
        Use& operator=(Use&&) = delete;
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        explicit operator bool() const { return channel_ != nullptr; }
        Channel* operator->() const { return channel_.get(); }
        Channel& operator*() const { return *channel_; }

    private:
        Transcoder2Mng* owner_ = nullptr;
        std::shared_ptr<Channel> channel_;
    };

    static Transcoder2Mng& getInstance();
    // Stops every job still registered and waits for its end.
    ~Transcoder2Mng();
    Transcoder2Mng(const Transcoder2Mng&) = delete;
    Transcoder2Mng& operator=(const Transcoder2Mng&) = delete;

    // A new job with its engine; its id, never reused in this process.
    int create();
    // Removes the job: stops it (its final report still comes), waits for
    // the export calls on it, deletes its engine and drops it. An id that is
    // not registered is ignored. Not from inside a report of the same job,
    // which would wait for itself.
    void destroy(int id);
    // An empty Use when the id is not registered or is being destroyed.
    Use find(int id);
    // 0 when the id is registered, else -1.
    int updateCallback(int id, CallbackEditProto callback, int userData);

private:
    Transcoder2Mng();

    void removeNow(int id);
    void endUse(const std::shared_ptr<Channel>& channel);
    std::shared_ptr<Channel> lookUp(int id);

    // A report of an engine as the daemon's record, to the job's callback;
    // dropped when the job is gone or has no callback.
    static void deliver(int jobId, const std::function<void(CallbackEditInfo&)>& fill, int32_t index);
    static void callback_state(int state, int subState, int jobId, int index);
    static void callback_error(int errorNo, char* message, int jobId, int index, float progress);
    static void callback_combineProgress(int index, float single, float total, int count, int jobId);

    std::mutex mutex_;
    std::condition_variable callsEnded_;
    std::list<std::shared_ptr<Channel>> channels_;
    int32_t nextId_ = 0;
    // Runs the removals, one at a time.
    multimedia::Worker worker_;
};
