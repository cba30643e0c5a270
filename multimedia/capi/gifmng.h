#pragma once

#include "multimedia/engines/avgif.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/jobregistry.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace multimedia {

// The GIF jobs behind the Gif_* exports: a job registry whose entries own
// one GIF engine each, with the source files the daemon adds one call at a
// time and its message callback. The engine reports back here by job id,
// and each report reaches the daemon unchanged, with the job id as handle.
class GifMng {
public:
    struct GifTask {
        explicit GifTask(int jobId);

        int id;
        // Read and written through the registry's update and read only.
        int userData = -1;
        CommonMessageCallback callback = nullptr;
        mutable std::mutex sourcesMutex;
        std::vector<std::string> sources;  // guarded by sourcesMutex
        std::unique_ptr<AVGif> engine;
    };
    using TaskPtr = JobRegistry<GifTask>::ChannelPtr;

    // Made by the first Gif_* call of the process.
    static GifMng& getInstance();
    GifMng(const GifMng&) = delete;
    GifMng& operator=(const GifMng&) = delete;

    int create();
    // Stops a running job, so that its end report still reaches the daemon,
    // then removes it with its engine. Always 0.
    int destroy(int id);
    // Null when the id is not registered.
    TaskPtr find(int id);
    // Stores the callback and registers the forwarding function with the
    // engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, CommonMessageCallback callback);

private:
    GifMng() = default;

    static void callback_commonMessage(int msgType, int value1, int value2, float progress, char* msg, int id);

    JobRegistry<GifTask> jobs_;
};

}  // namespace multimedia
