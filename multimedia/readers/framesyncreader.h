#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/readers/framereadahead.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace multimedia {

// Merges the frames of several per-source pipelines into one stream in
// presentation-time order, handing each frame out with the output stream
// number given to its pipeline. T offers `FramePtr getNext()` (may be empty
// before the end) and `bool isAtEnd()`. Each pipeline is read at most one
// frame ahead, or a few on a thread of its own once `readAhead` is asked; on
// equal times the pipeline added first wins. The pipelines stay the
// caller's. Used by one engine's Worker only.
template <typename T>
class FrameSyncReader {
public:
    struct Channel {
        int32_t index = -1;
        T* source = nullptr;
        FramePtr pending;
        std::unique_ptr<FrameReadAhead<T>> ahead;  // reads `source` when set

        bool ended() const { return ahead ? ahead->isAtEnd() : source->isAtEnd(); }
        FramePtr next() { return ahead ? ahead->getNext() : source->getNext(); }
    };

    // A null source adds nothing.
    void add(T* source, int32_t index)
    {
        if (source != nullptr) {
            channels_.push_back(Channel{index, source, FramePtr(), nullptr});
        }
    }

    // From now on the added `source` is read ahead on a thread of its own
    // and the caller leaves it alone until `clear`; false when it is read
    // here as before (not added, or no thread could start).
    bool readAhead(T* source)
    {
        for (Channel& channel : channels_) {
            if (channel.source != source || channel.ahead) {
                continue;
            }
            auto ahead = std::make_unique<FrameReadAhead<T>>();
            if (!ahead->start(source)) {
                return false;
            }
            channel.ahead = std::move(ahead);
            return true;
        }
        return false;
    }

    // Drops every channel and its pending frame, ending their reading
    // ahead; the sources are not touched otherwise.
    void clear() { channels_.clear(); }

    // Every source at its end and every frame handed out.
    bool atEnd() const
    {
        for (const Channel& channel : channels_) {
            if (channel.pending || !channel.ended()) {
                return false;
            }
        }
        return true;
    }

    // The next frame by time and, in `index`, its stream number. Empty (with
    // `index` unchanged) when no channel has a frame now, which is the end
    // only when every source is at its end.
    FramePtr getNext(int32_t& index)
    {
        Channel* chosen = nullptr;
        for (Channel& channel : channels_) {
            while (!channel.pending && !channel.ended()) {
                channel.pending = channel.next();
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
