#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Readers of the value texts of format presets. Each yields 0 for what it
// cannot read.
namespace handlemodel {

// "1920*1080" → (1920, 1080); blanks around the numbers are allowed.
std::pair<int64_t, int64_t> GetResolutionArr(const std::string& text);

// "128 kbps" → 131072: kilobits of 1024 bits.
int64_t GetBiterateInt(const std::string& text);

// "29.97 fps" → 29.97f.
float GetFrameRateFloat32(const std::string& text);

// "44100 Hz" → 44100.
int64_t GetSampleRateInt(const std::string& text);

}  // namespace handlemodel
