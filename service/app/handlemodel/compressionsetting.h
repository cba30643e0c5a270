/*
 * Carries the compressor choices as one flat record and gives each its key through fields. The
 * keys are snake case, unlike the camel case of CompressionInfo, so the two listings cannot stand
 * in for each other.
 */
#pragma once

#include <cstdint>
#include <string>

// The compressor page's global setting, sent as JSON text with the files it
// adds; a missing key reads 0 or "".
namespace handlemodel {

struct CompressionSetting {
    int64_t BitrateType = 0;
    // Text here but an int64_t in Configure, so it has to be converted on the way there.
    std::string ConstantBitrate;
    int64_t CompressionQuality = 0;
    int64_t QualityPercentage = 0;
    std::string Format;
    std::string SameAsSourceId;
    std::string VideoCode;
    std::string VideoResolution;
    std::string VideoFrameRate;
    std::string AudioCode;
    std::string AudioSampleRate;
    // The reverse case: a number here, while AudioConfigure keeps the channel as text.
    int64_t AudioChannel = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("bitrate_type", BitrateType);
        visit("constant_bitrate", ConstantBitrate);
        visit("compression_quality", CompressionQuality);
        visit("quality_percentage", QualityPercentage);
        visit("format", Format);
        visit("same_as_source_id", SameAsSourceId);
        visit("video_code", VideoCode);
        visit("video_resolution", VideoResolution);
        visit("video_frame_rate", VideoFrameRate);
        visit("audio_code", AudioCode);
        visit("audio_sample_rate", AudioSampleRate);
        visit("audio_channel", AudioChannel);
    }
};

}  // namespace handlemodel
