/*
 * Loads a 16-bit WAV file into memory and measures its first channel over a span of seconds.
 * readWavCapture fills in the channel count, the rate and the interleaved samples. The measuring
 * methods then turn seconds into frame indexes with that rate, cut the end to the recorded length
 * and step through the samples by the channel count.
 */
#include "view/wavcapture.h"

#include "support/testsupport.h"

#include <cmath>
#include <cstring>

namespace lumettest {

namespace {
// Builds a little-endian number from `count` bytes: 0x44 0xAC gives 0xAC44, or 44100. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended over the higher bits.
uint32_t le(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}
}  // namespace

WavCapture readWavCapture(const std::string& path)
{
    WavCapture capture;
    std::string bytes = readFile(path);
    // The size check keeps the fixed offsets read below inside the buffer.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || le(bytes, 34, 2) != 16) return capture;
    capture.channels = static_cast<int>(le(bytes, 22, 2));
    capture.sampleRate = static_cast<int>(le(bytes, 24, 4));
    // Other writers put more chunks before the samples.
    size_t at = 12;
    while (at + 8 <= bytes.size() && bytes.compare(at, 4, "data") != 0) at += 8 + le(bytes, at + 4, 4);
    if (at + 8 > bytes.size()) return capture;
    // A header may claim more than the file holds; the smaller size keeps the copy within `bytes`.
    size_t dataSize = std::min<size_t>(le(bytes, at + 4, 4), bytes.size() - at - 8);
    capture.samples.resize(dataSize / 2);
    std::memcpy(capture.samples.data(), bytes.data() + at + 8, capture.samples.size() * 2);
    return capture;
}

double WavCapture::rms(double from, double to) const
{
    size_t first = static_cast<size_t>(from * sampleRate);
    size_t last = std::min(static_cast<size_t>(to * sampleRate), samples.size() / channels);
    if (last <= first) return 0;
    double sum = 0;
    for (size_t i = first; i < last; ++i) {
        double value = samples[i * channels] / 32768.0;
        sum += value * value;
    }
    return std::sqrt(sum / double(last - first));
}

double WavCapture::frequency(double from, double to) const
{
    size_t first = static_cast<size_t>(from * sampleRate);
    size_t last = std::min(static_cast<size_t>(to * sampleRate), samples.size() / channels);
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        // Only rising crossings count, one per cycle, so 440 of them in one second give 440 Hz.
        if (samples[(i - 1) * channels] < 0 && samples[i * channels] >= 0) ++crossings;
    }
    return last > first ? crossings / (double(last - first) / sampleRate) : 0;
}

double WavCapture::amplitudeAt(double hz, double from, double to) const
{
    size_t first = static_cast<size_t>(from * sampleRate);
    size_t last = std::min(static_cast<size_t>(to * sampleRate), samples.size() / channels);
    if (last <= first) return 0;
    // Goertzel: the magnitude of one DFT bin, scaled to a sine's peak.
    const double omega = 2 * M_PI * hz / sampleRate;
    const double coefficient = 2 * std::cos(omega);
    double previous = 0;
    double beforePrevious = 0;
    for (size_t i = first; i < last; ++i) {
        double current = samples[i * channels] / 32768.0 + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // Rounding can leave a power near zero slightly negative, hence the clamp before the root.
    double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A sine of peak 0.5 over 1000 frames of whole cycles has magnitude 250, and 2 * 250 / 1000
    // gives back 0.5.
    return 2 * std::sqrt(std::max(power, 0.0)) / double(last - first);
}

}  // namespace lumettest
