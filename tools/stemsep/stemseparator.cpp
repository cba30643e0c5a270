#include "stemsep/stemseparator.h"

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <memory>

namespace {

constexpr size_t kWindow = 4096;
constexpr size_t kHop = kWindow / 4;
constexpr size_t kBins = kWindow / 2 + 1;
// A periodic Hann window applied twice at a quarter-window hop sums to 1.5.
constexpr float kOverlapGain = 1.5f;
// A full-scale sine peaks at kWindow / 4 in its bin.
constexpr float kFullScale = kWindow / 4.0f;
// How sharply the mask falls off as the channels differ.
constexpr float kMaskPower = 2.0f;
// The noise floor of a bin is this quantile of its levels over the file.
constexpr double kFloorQuantile = 0.2;
// Bins less than this far above their floor are attenuated.
constexpr float kGateDb = 6.0f;
constexpr int kLowestDb = -140;
constexpr int kHighestDb = 20;
constexpr size_t kLevels = kHighestDb - kLowestDb + 1;
constexpr size_t kFramesPerCheck = 32;

using Complex = std::complex<float>;

struct FftwFree {
    void operator()(void* memory) const { fftwf_free(memory); }
};
struct PlanFree {
    void operator()(fftwf_plan_s* plan) const { fftwf_destroy_plan(plan); }
};
using RealBuffer = std::unique_ptr<float[], FftwFree>;
using ComplexBuffer = std::unique_ptr<fftwf_complex[], FftwFree>;
using Plan = std::unique_ptr<fftwf_plan_s, PlanFree>;

RealBuffer makeReal(size_t size)
{
    return RealBuffer(static_cast<float*>(fftwf_malloc(sizeof(float) * size)));
}

ComplexBuffer makeComplex(size_t size)
{
    return ComplexBuffer(static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size)));
}

Complex toComplex(const fftwf_complex& value)
{
    return {value[0], value[1]};
}

float levelDb(float magnitude)
{
    float ratio = magnitude / kFullScale;
    return ratio > 0.0f ? 20.0f * std::log10(ratio) : static_cast<float>(kLowestDb);
}

size_t levelIndex(float db)
{
    int rounded = static_cast<int>(std::lround(db));
    return static_cast<size_t>(std::clamp(rounded, kLowestDb, kHighestDb) - kLowestDb);
}

// The short-time spectra of both channels and the centre estimate of one
// frame; plans and buffers are made once.
class Analyser {
public:
    explicit Analyser(const std::vector<int16_t>& stereo)
        : stereo_(stereo), frames_(stereo.size() / 2), window_(kWindow), left_(makeReal(kWindow)),
          right_(makeReal(kWindow)), leftSpectrum_(makeComplex(kBins)), rightSpectrum_(makeComplex(kBins)),
          forward_(fftwf_plan_dft_r2c_1d(kWindow, left_.get(), leftSpectrum_.get(), FFTW_ESTIMATE))
    {
        for (size_t n = 0; n < kWindow; ++n) {
            window_[n] = 0.5f - 0.5f * std::cos(2.0f * static_cast<float>(M_PI) * n / kWindow);
        }
    }

    // Frame k starts at k * hop - (window - hop): every sample lies in four.
    size_t frameCount() const { return (frames_ + kWindow - kHop + kHop - 1) / kHop; }
    long frameStart(size_t frame) const { return static_cast<long>(frame * kHop) - static_cast<long>(kWindow - kHop); }
    size_t inputFrames() const { return frames_; }
    float sample(long position, int channel) const
    {
        if (position < 0 || static_cast<size_t>(position) >= frames_) {
            return 0.0f;
        }
        return stereo_[2 * static_cast<size_t>(position) + channel] / 32768.0f;
    }
    const std::vector<float>& window() const { return window_; }

    // The masked centre spectrum of frame `frame` into `centre`.
    void centreOf(size_t frame, std::vector<Complex>& centre)
    {
        long start = frameStart(frame);
        for (size_t n = 0; n < kWindow; ++n) {
            left_[n] = window_[n] * sample(start + static_cast<long>(n), 0);
            right_[n] = window_[n] * sample(start + static_cast<long>(n), 1);
        }
        fftwf_execute_dft_r2c(forward_.get(), left_.get(), leftSpectrum_.get());
        fftwf_execute_dft_r2c(forward_.get(), right_.get(), rightSpectrum_.get());
        centre.resize(kBins);
        for (size_t bin = 0; bin < kBins; ++bin) {
            Complex left = toComplex(leftSpectrum_[bin]);
            Complex right = toComplex(rightSpectrum_[bin]);
            float sum = std::abs(left) + std::abs(right);
            // 1 where both channels carry the same, 0 where one is silent or
            // they are opposed.
            float similarity = sum > 1e-9f ? 1.0f - std::abs(left - right) / sum : 0.0f;
            centre[bin] = 0.5f * (left + right) * std::pow(similarity, kMaskPower);
        }
    }

private:
    const std::vector<int16_t>& stereo_;
    size_t frames_;
    std::vector<float> window_;
    RealBuffer left_;
    RealBuffer right_;
    ComplexBuffer leftSpectrum_;
    ComplexBuffer rightSpectrum_;
    Plan forward_;
};

}  // namespace

bool StemSeparator::separate(const std::vector<int16_t>& stereo, const std::function<bool(float)>& onProgress,
                             const Sink& sink)
{
    Analyser analyser(stereo);
    size_t frames = analyser.frameCount();
    std::vector<Complex> centre;

    // First pass: the level distribution of every bin, for its noise floor.
    std::vector<std::array<uint32_t, kLevels>> histograms(kBins, std::array<uint32_t, kLevels>{});
    for (size_t frame = 0; frame < frames; ++frame) {
        if (frame % kFramesPerCheck == 0 && !onProgress(50.0f * frame / frames)) {
            return false;
        }
        analyser.centreOf(frame, centre);
        for (size_t bin = 0; bin < kBins; ++bin) {
            ++histograms[bin][levelIndex(levelDb(std::abs(centre[bin])))];
        }
    }
    std::vector<float> gateDb(kBins);
    for (size_t bin = 0; bin < kBins; ++bin) {
        uint64_t wanted = static_cast<uint64_t>(std::ceil(kFloorQuantile * frames));
        uint64_t seen = 0;
        size_t level = 0;
        while (level + 1 < kLevels && (seen += histograms[bin][level]) < wanted) {
            ++level;
        }
        gateDb[bin] = static_cast<float>(kLowestDb + static_cast<int>(level)) + kGateDb;
    }

    // Second pass: gate, back to time, overlap-add; the oldest hop of the
    // sum is complete after each frame.
    ComplexBuffer voiceSpectrum = makeComplex(kBins);
    RealBuffer voiceFrame = makeReal(kWindow);
    Plan inverse(fftwf_plan_dft_c2r_1d(kWindow, voiceSpectrum.get(), voiceFrame.get(), FFTW_ESTIMATE));
    std::vector<float> sum(kWindow, 0.0f);
    std::vector<float> voice(2 * kHop);
    std::vector<float> accompaniment(2 * kHop);
    const std::vector<float>& window = analyser.window();
    for (size_t frame = 0; frame < frames; ++frame) {
        if (frame % kFramesPerCheck == 0 && !onProgress(50.0f + 50.0f * frame / frames)) {
            return false;
        }
        analyser.centreOf(frame, centre);
        for (size_t bin = 0; bin < kBins; ++bin) {
            float db = levelDb(std::abs(centre[bin]));
            // Below the gate the level falls twice as fast as the input.
            float gain = db >= gateDb[bin] ? 1.0f : std::pow(10.0f, (db - gateDb[bin]) / 20.0f);
            voiceSpectrum[bin][0] = centre[bin].real() * gain;
            voiceSpectrum[bin][1] = centre[bin].imag() * gain;
        }
        fftwf_execute(inverse.get());
        for (size_t n = 0; n < kWindow; ++n) {
            sum[n] += voiceFrame[n] * window[n] / (kWindow * kOverlapGain);
        }

        long start = analyser.frameStart(frame);
        size_t emitted = 0;
        for (size_t n = 0; n < kHop; ++n) {
            long position = start + static_cast<long>(n);
            if (position < 0 || static_cast<size_t>(position) >= analyser.inputFrames()) {
                continue;
            }
            for (int channel = 0; channel < 2; ++channel) {
                voice[2 * emitted + channel] = sum[n];
                accompaniment[2 * emitted + channel] = analyser.sample(position, channel) - sum[n];
            }
            ++emitted;
        }
        if (emitted > 0 && !sink(voice.data(), accompaniment.data(), emitted)) {
            return false;
        }
        std::copy(sum.begin() + kHop, sum.end(), sum.begin());
        std::fill(sum.end() - kHop, sum.end(), 0.0f);
    }
    onProgress(100.0f);
    return true;
}
