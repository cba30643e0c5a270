#pragma once

#include "multimedia/base/mediasettings.h"

#include <cstdint>
#include <string>

namespace multimedia {

// The documents through which the daemon describes a conversion or an edit
// export: one source document per source and one destination document per
// job. Both engines read the same nine source texts; each names the type
// after itself (EditTranscoder2::SrcConfig).

// One source: its path, the daemon's uuid, and seven edit settings as
// compact JSON texts (no whitespace, keys sorted, UTF-8 unescaped); an empty
// text means no such setting.
struct EditSourceConfig {
    std::string filename;
    std::string uuid;
    std::string cut_out;
    std::string special_effect;
    std::string cut;
    std::string subtitles;       // the one subtitle entry in use, "enable":1
    std::string audio;
    std::string add_watermark;
    std::string speed;           // {"speed": factor}
};

// Everything of a job but its sources. Codecs are FFmpeg ids.
struct EditDestinationConfig {
    VideoMediaInfo video_config;
    AudioMediaInfo audio_config;
    std::string filename;
    int32_t b_has_video = 0;
    int32_t b_has_audio = 0;
    int32_t mode = 0;              // 0 re-encode, 1 stream copy when possible, 2 hardware encoder
    int32_t bitrate_mode = 0;
    int32_t compress_profile = 0;
};

// Never fails: a text that cannot be read stays empty.
EditSourceConfig readSourceDocument(const std::string& json);

// Which keys a destination document carries: a conversion's also has
// "mode", "b_has_video" and "b_has_audio".
enum class DestinationKeys { kConversion, kEdit };

// Stores each key into `out` right after reading it, in the document's
// order. 0, or -1 when the text does not parse (nothing stored) or at the
// first key that is missing or of the wrong type (the keys before it stay
// stored). Scene ids become FFmpeg codec ids; for a conversion, audio scene
// id -1 stands for 201.
int readDestinationDocument(const std::string& json, DestinationKeys keys, EditDestinationConfig& out);

}  // namespace multimedia
