#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumettest {

// A 16-bit PCM WAV file as the null sound sink writes it.
struct WavCapture {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved

    double seconds() const { return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0; }
    // Root mean square of the first channel over [from, to) seconds, 0..1.
    double rms(double from, double to) const;
    // Frequency of the first channel from its zero crossings over [from, to).
    double frequency(double from, double to) const;
    // Peak amplitude (0..1) of the first channel's component at `hz`.
    double amplitudeAt(double hz, double from, double to) const;
};

// Reads the capture; an empty capture when the file is missing or not WAV.
WavCapture readWavCapture(const std::string& path);

}  // namespace lumettest
