#pragma once

#include "multimedia/io/mediainfo.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace multimedia {

// Probes a media source on a worker of its own, so that the thread that asks
// (the GUI thread) never sits out a silent server's 15 s or a slow disk: it
// waits only as long as callerWait allows for such a source, and a probe it
// did not wait for reports its end through `finished`, on the worker's
// thread. A probe of another source, reset() and the destructor give up the
// probe under way, also while FFmpeg waits on the network.
//
// Threads: any thread may ask; `finished` runs on a pool thread. Locks: the
// content's lock guards the answer and the path under probe; `finished` is
// called without it.
class SourceProbe {
public:
    struct Answer {
        std::string path;
        bool opened = false;
        MediaInfoDetail detail;
    };
    using Finished = std::function<void(const Answer&)>;

    explicit SourceProbe(Finished finished = {});
    // Gives up the probe under way and waits for its worker.
    ~SourceProbe();
    SourceProbe(const SourceProbe&) = delete;
    SourceProbe& operator=(const SourceProbe&) = delete;

    // The answer for `path`: the one kept when it is for this path (also a
    // failed one), else that of a probe started now if it ends within
    // callerWait(path); empty while it goes on.
    std::optional<Answer> answer(const std::string& path);
    // Forgets the answer kept (the file may have changed) and gives up the
    // probe under way.
    void reset();

    // How long a caller that must answer at once may wait for a source to
    // open: not at all for a network address, whose server may keep silent;
    // a local file until it is plainly stalled.
    static std::chrono::milliseconds callerWait(const std::string& path);
    // A source FFmpeg would reach through a network protocol: a scheme other
    // than "file" before the first ':'.
    static bool isNetworkAddress(const std::string& path);

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
