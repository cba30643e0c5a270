#pragma once

#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// Joins several media files into one, in list order. Packets are copied
// without decoding into at most one video and one audio stream described by
// the first files that have them, each file shifted by the lengths of the
// files before it; a ".flac" destination is re-encoded instead by a
// multi-source transcoder owned by the merger. There is no pause.
//
// Every started merge ends with exactly one state 0 report: followed by
// notify(1) when every file was written or notify(0) when stopped (on the
// ".flac" path notify comes just before it), or preceded by error
// (0 "errFileOpen_") when it failed. Callbacks run on a pool thread and may
// call `stop`. Any thread may call the operations below.
class AVMerger {
public:
    struct Config {
        std::vector<std::string> sources;  // in output order
        std::string destination;
    };

    using StateCallback = void (*)(int state, int userData);
    using NotifyCallback = void (*)(int code, int userData);
    using ErrorCallback = void (*)(int errorNo, char* name, int userData);
    using ProgressCallback = void (*)(int index, float percent, int userData);

    AVMerger();
    // Stops a running merge and waits for its end.
    ~AVMerger();
    AVMerger(AVMerger&& other) noexcept;
    AVMerger& operator=(AVMerger&& other) noexcept;
    AVMerger(const AVMerger&) = delete;
    AVMerger& operator=(const AVMerger&) = delete;

    // Any callback may be null.
    void setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error, ProgressCallback progress,
                     int userData);
    // 0 when queued, and also (changing nothing) while an earlier merge has
    // not ended; -1 when the list or the destination is empty, the
    // destination is one of the sources, or a ".flac" merge cannot be set up.
    int start(Config config);
    // Ends a running merge as stopped; a stop before it runs is kept.
    // Always 0.
    int stop();

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
