#pragma once

#include "multimedia/base/mediasettings.h"
#include "multimedia/engines/settingsfault.h"
#include "multimedia/engines/transcodejobconfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// Re-encodes a list of sources, one after another, onto one output timeline
// (each source starts where the ones before it end), or copies the streams of
// one source (mode 1). Every step runs on the engine's own Worker; the calls
// below return at once.
//
// Every started job ends with exactly one state 0 report: after notify(1)
// when every source was written, after notify(0) when stopped, or after an
// error (0 "errFileOpen_": a source, the output or an encoder could not be
// set up; 1 "errStartTime_": the clip start could not be reached) when it
// failed. Callbacks run on a pool thread and may call `pause` and `stop` of
// this engine. Any thread may call the operations below.
class AVTranscoder2 {
public:
    // `source` is the one source of mode 1.
    struct Config : TranscodeJobConfig {
        std::vector<std::string> sourceList;  // the sources of the re-encode modes, in order
    };

    using StateCallback = void (*)(int state, void* userData);
    using NotifyCallback = void (*)(int code, void* userData);
    using ErrorCallback = void (*)(int errorNo, char* name, void* userData);
    using ProgressCallback = void (*)(float percent, void* userData);
    using SingleProgressCallback = void (*)(int sourceIndex, float percent, void* userData);

    AVTranscoder2();
    // Stops a running job and waits for its end.
    ~AVTranscoder2();
    AVTranscoder2(AVTranscoder2&& other) noexcept;
    AVTranscoder2& operator=(AVTranscoder2&& other) noexcept;
    AVTranscoder2(const AVTranscoder2&) = delete;
    AVTranscoder2& operator=(const AVTranscoder2&) = delete;

    // Any callback may be null.
    void setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error, ProgressCallback progress,
                     SingleProgressCallback singleProgress, void* userData);
    // None when queued, and also (changing nothing) while an earlier job has
    // not ended; the fault when the settings are refused.
    SettingsFault start(Config config, VideoMediaInfo video, AudioMediaInfo audio);
    // Ends a running or paused job as stopped; a stop before the job runs is
    // kept. Always 0.
    int stop();
    // true pauses a running job, false resumes a paused one. Always 0.
    int pause(bool pause);

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
