#pragma once

// Levels of decoded sound, for the tests of the AI audio jobs.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/testsupport.h"

namespace lumettest {

// The left and right channels of a file as floats, decoded by ffmpeg.
inline std::pair<std::vector<float>, std::vector<float>> channelsOf(const std::string& path)
{
    CommandResult decoded =
        run({binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error", "-i", path, "-f", "f32le", "-ac", "2", "-"});
    std::vector<float> interleaved(decoded.out.size() / sizeof(float));
    std::memcpy(interleaved.data(), decoded.out.data(), interleaved.size() * sizeof(float));
    std::pair<std::vector<float>, std::vector<float>> channels;
    for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        channels.first.push_back(interleaved[i]);
        channels.second.push_back(interleaved[i + 1]);
    }
    return channels;
}

// The amplitude of one frequency in a signal (Goertzel).
inline double toneLevel(const std::vector<float>& samples, double frequency, double rate = 44100.0)
{
    double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / rate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (float sample : samples) {
        double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return std::sqrt(previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious);
}

inline double rms(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / std::max<size_t>(1, samples.size()));
}

inline double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

}  // namespace lumettest
