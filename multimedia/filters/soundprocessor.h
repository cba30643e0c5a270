#pragma once

#include "multimedia/base/frame.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace multimedia {

enum SoundProcessorType : int32_t {
    kPlain = 0,        // no speed or pitch change; only the band limit when asked for
    kHalfTempo = 1,    // duration doubled, pitch kept
    kDoubleTempo = 2,  // duration halved, pitch kept
    kTempo = 3,        // tempo times the factor, pitch kept (atempo stages)
    kPitchUp = 4,      // pitch up by 1.6, tempo kept
    kSonicTempo = 5,   // tempo times the factor, pitch kept (sonic time-stretch)
};

// Speed and pitch change of the decoded audio of one stream. Modes 0 to 4 run
// a fixed filter chain; mode 5 time-stretches packed signed 16-bit frames of
// the processor's own format.
//
// Locking: process (both forms) and flush hold the Content's lock for the
// whole call.
// Construction, finish, isFinished and move assignment take no lock; the
// owner must not run them while another thread is inside process.
class SoundProcessor {
public:
    SoundProcessor();
    // factor: speed of modes 3 and 5, at least 0.25 (NaN counts as 0.25).
    // denoise: a 500-3000 Hz band limit in modes 0 to 4.
    SoundProcessor(SoundProcessorType type, AudioInfo info, float factor, bool denoise);
    ~SoundProcessor();
    SoundProcessor(SoundProcessor&& other) noexcept;
    // The source is left a default processor, not a finished one.
    SoundProcessor& operator=(SoundProcessor&& other) noexcept;
    SoundProcessor(const SoundProcessor&) = delete;
    SoundProcessor& operator=(const SoundProcessor&) = delete;

    void finish();
    bool isFinished() const;

    // One frame in, at most one out; null while input gathers or on failure.
    FramePtr process(FramePtr frame);
    // Modes 0 to 4 on raw interleaved bytes of a packed format; empty in
    // mode 5 and for planar formats.
    std::vector<uint8_t> process(std::vector<uint8_t> bytes);
    // The sound still held (input short of a whole step, what the tempo
    // change keeps for its analysis), processed; the processor then starts
    // afresh with the same settings. For the end of a stream, and before a
    // processor is replaced, so that nothing of the sound is lost.
    FrameList flush();

    class Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
