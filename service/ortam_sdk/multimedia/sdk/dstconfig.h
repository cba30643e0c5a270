/*
 * Holds the video and audio settings that the convert and edit destinations nest in their
 * documents. Each fields method pairs a JSON key with its member.
 */
#pragma once

#include <cstdint>

namespace ortam_sdk::sdk {

// Video settings of a conversion or edit destination; CodecType is a scene id.
struct DstVideoConfig {
    int64_t CodecType = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    float Framerate = 0;
    int64_t Bitrate = 0;

    // The keys end up in the document the engine gets, so a member can be renamed freely but its
    // key cannot.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("codec_type", CodecType);
        visit("width", Width);
        visit("height", Height);
        visit("framerate", Framerate);
        visit("bitrate", Bitrate);
    }
};

struct DstAudioConfig {
    int64_t CodecType = 0;
    int64_t SampleRate = 0;
    int64_t Channels = 0;
    int64_t Bitrate = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("codec_type", CodecType);
        visit("sample_rate", SampleRate);
        visit("channels", Channels);
        visit("bitrate", Bitrate);
    }
};

}  // namespace ortam_sdk::sdk
