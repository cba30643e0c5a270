#pragma once

#include "multimedia/engines/avtranscoder.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/jobregistry.h"

#include <cstdint>
#include <memory>

namespace multimedia {

// The compression jobs behind the Transcoder_* exports: a job registry whose
// entries own one compression engine each, with the caller's message
// callback. The engine reports back here by job id, and the reports reach
// the caller as CommonMessageCallback calls carrying its user data.
class TranscoderMng {
public:
    struct Channel {
        explicit Channel(int jobId);

        int id;
        // Read and written through the registry's update and read only.
        int32_t userData = -1;
        CommonMessageCallback callback = nullptr;
        std::unique_ptr<AVTranscoder> engine;
    };
    using ChannelPtr = JobRegistry<Channel>::ChannelPtr;

    static TranscoderMng& getInstance();
    TranscoderMng(const TranscoderMng&) = delete;
    TranscoderMng& operator=(const TranscoderMng&) = delete;

    int create();
    // Stops a running job, so that its final report still reaches the
    // caller, then removes it with its engine. Always 0.
    int destroy(int id);
    // Null when the id is not registered.
    ChannelPtr find(int id);
    // Stores the callback and user data and registers the forwarding
    // functions with the engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, CommonMessageCallback callback, int userData);

private:
    TranscoderMng() = default;

    // One message to the job's callback; dropped when the job is gone or has
    // no callback.
    static void deliver(int jobId, int msgType, int value1, int value2, float progress, const char* msg);
    static void callback_commonState(int state, int subState, int jobId);
    static void callback_error(int errorNo, char* name, int jobId);
    static void callback_progress(float progress, int jobId);

    JobRegistry<Channel> jobs_;
};

}  // namespace multimedia
