#pragma once

#include "multimedia/base/frame.h"

#include <cstdint>
#include <vector>

namespace multimedia {

// Merges the frames of several per-source pipelines into one stream in
// presentation-time order, handing each frame out with the output stream
// number given to its pipeline. T offers `FramePtr getNext()` (may be empty
// before the end) and `bool isAtEnd()`. Each pipeline is read at most one
// frame ahead; on equal times the pipeline added first wins. The pipelines
// stay the caller's. Used by one engine's Worker only.
template <typename T>
class FrameSyncReader {
public:
    struct Channel {
        int32_t index = -1;
        T* source = nullptr;
        FramePtr pending;
    };

    // A null source adds nothing.
    void add(T* source, int32_t index)
    {
        if (source != nullptr) {
            channels_.push_back(Channel{index, source, FramePtr()});
        }
    }

    // Drops every channel and its pending frame; the sources are not touched.
    void clear() { channels_.clear(); }

    // The next frame by time and, in `index`, its stream number. Empty (with
    // `index` unchanged) when no channel has a frame now, which is the end
    // only when every source is at its end.
    FramePtr getNext(int32_t& index)
    {
        Channel* chosen = nullptr;
        for (Channel& channel : channels_) {
            while (!channel.pending && !channel.source->isAtEnd()) {
                channel.pending = channel.source->getNext();
            }
            if (!channel.pending) {
                continue;
            }
            if (chosen == nullptr || channel.pending->pts < chosen->pending->pts) {
                chosen = &channel;
            }
        }
        if (chosen == nullptr) {
            return FramePtr();
        }
        index = chosen->index;
        return std::move(chosen->pending);
    }

private:
    std::vector<Channel> channels_;
};

}  // namespace multimedia
