#pragma once

#include "multimedia/engines/editjobdocument.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace multimedia {

// The edit export engine: an ordered list of sources, each with its own
// crop and placement, picture effects, watermarks, burnt-in subtitle, cut
// ranges, speed and up to four mixed audio tracks, rendered one after another
// into one output file with at most one video and one audio stream. Every
// step runs on the engine's own Worker; the calls below return at once,
// except `stop`, which returns after the job's last report.
//
// Every started job ends with exactly one final report: state (0, 100)
// finished, state (0, 101) stopped, or an error (0 "errFileOpen_" when the
// output or an encoder cannot be set up, 3 "errLoadNext_" when the first
// source cannot be loaded) after which nothing follows. Callbacks run on a
// pool thread and may call `pause` and `stop` of this engine; a `stop` from
// inside a report returns at once and the job ends after that report.
// Any thread may call the operations below.
class EditTranscoder {
public:
    using SrcConfig = EditSourceConfig;

    struct EditConfig : EditDestinationConfig {
        std::vector<SrcConfig> src_configs;
    };

    using StateCallback = void (*)(int state, int subState, int userData);
    using NotifyCallback = void (*)(int value, int userData);
    using ErrorCallback = void (*)(int errorNo, char* name, int userData);
    using CombineProgressCallback = void (*)(int index, float single, float total, int count, int userData);

    EditTranscoder();
    // Stops a running job and waits for its end.
    ~EditTranscoder();
    EditTranscoder(EditTranscoder&& other) noexcept;
    EditTranscoder& operator=(EditTranscoder&& other) noexcept;
    EditTranscoder(const EditTranscoder&) = delete;
    EditTranscoder& operator=(const EditTranscoder&) = delete;

    // 0 when queued, and also (changing nothing) while an earlier job has not
    // ended; -1 when the settings are refused.
    int start(EditConfig config);
    // Ends a running or paused job as stopped; a stop before the job runs is
    // kept. Always 0.
    int stop();
    // true pauses a running job, false resumes a paused one. Always 0.
    int pause(bool pause);
    // Any callback may be null.
    void setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                     CombineProgressCallback combineProgress, int userData);
    int stopEidt();

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
