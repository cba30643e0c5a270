#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/filters/filtergraph.h"

#include <list>
#include <mutex>
#include <vector>

namespace multimedia {

// Adds N simultaneous tracks of one format into one track: N "abuffer"
// sources into one "amix" (ends with input 0, no ramp, no scaling down), an
// "aformat" and a sink that hands out frames of exactly the format's frame
// size (any size when it is 0).
//
// Locking: lock_ guards the graph, the inputs and the output while the graph
// is built and during mix. close, getMixCnt, isValid and the moves take no
// lock; the owner must not run them while mix runs on another thread.
class AudioMixer {
public:
    AudioMixer();
    AudioMixer(AudioInfo info, unsigned int count);
    ~AudioMixer();
    // Both moves take the graph over; the source keeps its count but mixes
    // nothing any more.
    AudioMixer(AudioMixer&& other) noexcept;
    AudioMixer& operator=(AudioMixer&& other) noexcept;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Feeds frames[i] to input i (frames beyond the input count are not
    // used) and returns the mixed frames that are ready.
    std::list<FramePtr> mix(std::list<FramePtr> frames);
    unsigned int getMixCnt();
    // Feeds no input any more; mix still drains what the graph holds.
    void close();
    bool isValid() const;

private:
    void _init();

    AudioInfo info_;
    FilterGraphPtr graph_;
    unsigned int count_ = 0;
    std::vector<AVFilterContext*> inputs_;
    AVFilterContext* output_ = nullptr;
    std::mutex lock_;
};

}  // namespace multimedia
