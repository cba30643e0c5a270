#pragma once

#include <cstdint>
#include <string>

namespace multimedia {

// The settings the compression engine and its multi-source twin share.
struct TranscodeJobConfig {
    std::string source;
    std::string destination;
    bool hasVideo = false;
    bool hasAudio = false;
    bool clip = false;
    int64_t startTime = 0;  // ms
    int64_t endTime = 0;    // ms
    // Copied; neither engine draws a watermark.
    bool watermark = false;
    int32_t watermarkX = 0;
    int32_t watermarkY = 0;
    std::string watermarkPath;
    int32_t mode = 0;  // 0 re-encode, 1 stream copy, 2 re-encode asking for the hardware video encoder
};

}  // namespace multimedia
