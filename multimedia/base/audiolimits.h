#pragma once

namespace multimedia {

// Audio parameters that a stream may declare and still be read: the tempo
// filter needs at least 24 Hz (a shorter analysis window aborts the process),
// no decoder or filter takes more than 768 kHz, and the resampler at most 64
// channels. 0 (not declared; the decoder finds it) passes.
constexpr int kMinReadableSampleRate = 24;
constexpr int kMaxReadableSampleRate = 768000;
constexpr int kMaxReadableChannels = 64;

constexpr bool isReadableAudio(int sampleRate, int channels)
{
    return (sampleRate == 0 || (sampleRate >= kMinReadableSampleRate && sampleRate <= kMaxReadableSampleRate)) &&
           channels >= 0 && channels <= kMaxReadableChannels;
}

}  // namespace multimedia
