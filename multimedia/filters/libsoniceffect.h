#pragma once

#include "multimedia/base/frame.h"

#include <cstdint>
#include <memory>
#include <vector>

struct sonicStreamStruct;

namespace multimedia {

// Time-stretching of interleaved signed 16-bit samples with the sonic
// library: the tempo changes, the pitch stays. Input is fed in chunks of
// whole sample frames; the result of one call is sized to what the input
// lasts at the stream's speed, so the backlog stays bounded. Used by one
// thread at a time.
class LibSonicEffect {
public:
    LibSonicEffect();
    ~LibSonicEffect();
    LibSonicEffect(const LibSonicEffect&) = delete;
    LibSonicEffect& operator=(const LibSonicEffect&) = delete;

    // Creates the stream for the format's rate and channel count.
    void initSnoic(float speed, AudioInfo info);
    void clearSnoic();
    bool hasStream() const;

    // Feeds interleaved 16-bit samples and returns stretched ones, or nothing
    // while too few have gathered.
    std::vector<uint8_t> process(std::vector<uint8_t> bytes);
    // Everything still held, stretched: the input short of a chunk, what
    // sonic keeps for its analysis and the output not yet returned. The
    // stream goes on afterwards as if new.
    std::vector<uint8_t> flush();

private:
    std::unique_ptr<sonicStreamStruct, void (*)(sonicStreamStruct*)> stream_;
    int channels_ = 1;
    std::vector<uint8_t> pending_;  // input not yet fed: less than one chunk
    std::vector<uint8_t> backlog_;  // stretched output not yet returned
    int chunkSize_ = 4096;          // bytes, whole sample frames
};

}  // namespace multimedia
