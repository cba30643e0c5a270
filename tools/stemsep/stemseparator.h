#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Splits stereo audio into voice and accompaniment. The voice is what the
// two channels share in the short-time spectrum (centre-panned content),
// with spectral noise gating against each bin's noise floor; the
// accompaniment is the input minus the voice. Deterministic: the same input
// gives the same output.
class StemSeparator {
public:
    // Interleaved stereo blocks of the two results, in order, covering the
    // input exactly.
    using Sink = std::function<bool(const float* voice, const float* accompaniment, size_t frames)>;

    // `stereo`: interleaved 16-bit samples. `onProgress` gets the percent
    // done and answers false to stop. False when stopped or when the sink
    // failed.
    bool separate(const std::vector<int16_t>& stereo, const std::function<bool(float)>& onProgress,
                  const Sink& sink);
};
