#pragma once

#include "multimedia/base/mediasettings.h"
#include "multimedia/engines/settingsfault.h"
#include "multimedia/engines/transcodejobconfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace multimedia {

// The compression engine: one source file into one destination file with
// other video and audio settings (the picture fitted into the requested size
// with black bars, the frame rate and sample format converted), or, in mode
// 1, the source's best video and audio streams copied packet by packet into
// the destination's container. A clip range limits either.
//
// Every step runs on the engine's own Worker; the calls below return at
// once. Every started job ends with exactly one final report: state
// (0, 100) finished, state (0, 101) stopped, or an error (0 "errFileOpen_"
// when the source, an encoder or the output cannot be set up or a packet
// cannot be written, 1 "errStartTime_" when the clip seek fails, 2
// "errAudioEncodeOpen_" when the audio encoder does not open) after which
// nothing follows. Callbacks run on a pool thread and may call `pause` and
// `stop` of this engine. Any thread may call the operations below.
class AVTranscoder {
public:
    struct Config : TranscodeJobConfig {
        int32_t bitrateMode = 0;      // 1 range, 2 constant, else average
        int32_t compressProfile = 0;  // H.264 profile; HEVC 10-bit from 2
    };

    using StateCallback = void (*)(int state, int userData);
    using CommonStateCallback = void (*)(int state, int subState, int userData);
    using NotifyCallback = void (*)(int value, int userData);
    using ErrorCallback = void (*)(int errorNo, char* name, int userData);
    using ProgressCallback = void (*)(float percent, int userData);

    AVTranscoder();
    // Stops a running job and waits for its end.
    ~AVTranscoder();
    AVTranscoder(AVTranscoder&& other) noexcept;
    AVTranscoder& operator=(AVTranscoder&& other) noexcept;
    AVTranscoder(const AVTranscoder&) = delete;
    AVTranscoder& operator=(const AVTranscoder&) = delete;

    // None when queued, and also (changing nothing) while an earlier job has
    // not ended; the fault when the settings are refused.
    SettingsFault start(Config config, VideoMediaInfo video, AudioMediaInfo audio);
    // Ends a running or paused job as stopped; a stop before the job runs is
    // kept. Returns at once. Always 0.
    int stop();
    // Ends a running or paused job as stopped and returns after its final
    // report; from inside one of the job's reports it returns at once.
    void stopAndWait();
    // true pauses a running job, false resumes a paused one. Always 0.
    int pause(bool pause);
    // Each stores its own state callback and replaces notify, error,
    // progress and the user data. Any callback may be null.
    void setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error, ProgressCallback progress,
                     int userData);
    void setCallback2(CommonStateCallback commonState, NotifyCallback notify, ErrorCallback error,
                      ProgressCallback progress, int userData);

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
