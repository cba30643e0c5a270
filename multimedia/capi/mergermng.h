#pragma once

#include "multimedia/engines/avmerger.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/jobregistry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace multimedia {

// The merge jobs behind the Merger_* exports: a job registry whose entries
// own one merge engine each, with the source paths added before a start and
// four callbacks. The engine reports back here by job id; the reports reach
// the caller's callbacks with its user data.
class MergerMng {
public:
    struct Channel {
        explicit Channel(int jobId);

        int id;
        // Read and written through the registry's update and read only.
        int32_t userData = -1;
        MergerStateCallback callback_state = nullptr;
        MergerNotifyCallback callback_notify = nullptr;
        MergerErrorCallback callback_error = nullptr;
        MergerProgressCallback callback_progress = nullptr;
        // Kept across starts until a reset.
        std::mutex sourcesMutex;
        std::vector<std::string> sources;
        std::unique_ptr<AVMerger> engine;
    };
    using ChannelPtr = JobRegistry<Channel>::ChannelPtr;

    static MergerMng& getInstance();
    MergerMng(const MergerMng&) = delete;
    MergerMng& operator=(const MergerMng&) = delete;

    int create();
    // Removes the job; its engine stops a running merge and waits for its
    // end, whose reports are dropped. Always 0.
    int destroy(int id);
    // Null when the id is not registered.
    ChannelPtr find(int id);
    // Stores the callbacks and user data and registers the forwarding
    // functions with the engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, MergerStateCallback state, MergerNotifyCallback notify, MergerErrorCallback error,
                       MergerProgressCallback progress, int userData);

private:
    MergerMng() = default;

    // Calls the job's callback `member` with the arguments and its user data,
    // outside the lock: false, and nothing called, when the job is gone or
    // has no such callback.
    template <typename Callback, typename... Args>
    static bool deliver(int jobId, Callback Channel::*member, Args... args);

    // Forwarding of the engine's reports.
    static void callback_state(int state, int jobId);
    static void callback_notify(int value, int jobId);
    static void callback_error(int errorNo, char* msg, int jobId);
    static void callback_progress(int index, float progress, int jobId);

    JobRegistry<Channel> jobs_;
};

}  // namespace multimedia
