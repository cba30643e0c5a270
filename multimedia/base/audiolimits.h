#pragma once

namespace multimedia {

// Audio parameters that a stream may declare and still be read: below 24 Hz
// the tempo filter's analysis window is empty (it aborts the process), no
// decoder or filter takes more than 768 kHz, and the resampler at most 64
// channels. 0 (not declared; the decoder finds it) passes.
constexpr int kMinReadableSampleRate = 24;
// The tempo filter itself needs a window of two samples: from 24 to 47 Hz it
// never returns.
constexpr int kMinTempoSampleRate = 48;
constexpr int kMaxReadableSampleRate = 768000;
constexpr int kMaxReadableChannels = 64;

constexpr bool isReadableAudio(int sampleRate, int channels)
{
    return (sampleRate == 0 || (sampleRate >= kMinReadableSampleRate && sampleRate <= kMaxReadableSampleRate)) &&
           channels >= 0 && channels <= kMaxReadableChannels;
}

}  // namespace multimedia
