#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A 16-bit PCM wave file read whole, as the engine's ffmpeg step writes it.
class WaveFile {
public:
    // False, with `error` set, when the file is missing or not 16-bit PCM.
    bool read(const std::string& path, std::string& error);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Interleaved samples.
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<int16_t> samples_;
};
