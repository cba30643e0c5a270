#pragma once

#include "multimedia/cmediainterface.h"
#include "multimedia/edittranscoder2.h"
#include "multimedia/jobregistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// The conversion jobs behind the Transcoder2_* exports: a job registry whose
// entries own one conversion engine each, with the settings the daemon
// collects before a start and its callback. The engine reports back here by
// job id, and the reports reach the daemon as CallbackEditInfo records.
class Transcoder2Mng {
public:
    struct Channel {
        explicit Channel(int jobId);

        int id;
        // Read and written through the registry's update and read only.
        int32_t userData = -1;
        CallbackEditProto callback = nullptr;
        // Sources and destination; a report reads the sources' uuids.
        mutable std::mutex settingsMutex;
        multimedia::EditTranscoder2::EditConfig config;
        std::unique_ptr<multimedia::EditTranscoder2> engine;
    };
    using ChannelPtr = JobRegistry<Channel>::ChannelPtr;

    static Transcoder2Mng& getInstance();
    Transcoder2Mng(const Transcoder2Mng&) = delete;
    Transcoder2Mng& operator=(const Transcoder2Mng&) = delete;

    int create();
    // Stops a running job, so that its final report still reaches the
    // daemon, then removes it with its engine. Always 0.
    int destroy(int id);
    // Null when the id is not registered.
    ChannelPtr find(int id);
    // Stores the callback and user data and registers the forwarding
    // functions with the engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, CallbackEditProto callback, int userData);

private:
    Transcoder2Mng() = default;

    // A report of an engine as the daemon's record, to the job's callback;
    // dropped when the job is gone or has no callback.
    static void deliver(int jobId, int32_t index, const std::function<void(CallbackEditInfo&)>& fill);
    static void callback_state(int state, int subState, int jobId, int index);
    static void callback_error(int errorNo, char* message, int jobId, int index, float progress);
    static void callback_combineProgress(int index, float single, float total, int count, int jobId);

    JobRegistry<Channel> jobs_;
};
