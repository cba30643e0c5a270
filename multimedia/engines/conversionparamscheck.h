#pragma once

#include "multimedia/base/log.h"
#include "multimedia/base/mediasettings.h"
#include "multimedia/engines/settingsfault.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace multimedia {

// The settings check of a conversion before it starts. It refuses with a
// negative code or repairs in place: a source text that is not usable JSON
// is emptied (its setting ignored), destination settings that the container
// cannot take become the nearest or default ones, and missing sizes, frame
// rate and bit rate are filled in.
//
// Faults: BadSourceOrDestination for no source, or a destination that is one
// of the sources (the writer would remove it first); CropOutOfRange;
// EditValueOutOfRange for an effect, audio or watermark value;
// Unknown{Video,Audio}Codec for a codec without an engine codec number;
// BadAudioSettings for channels or sample rate below 1; No{Video,Audio}-
// ForContainer when the container takes neither the settings nor a
// replacement.

// One source's edit texts, in this order; each one that cannot be used is
// emptied. None, CropOutOfRange or EditValueOutOfRange.
SettingsFault checkSourceEditTexts(size_t index, std::string& cutOut, std::string& specialEffect, std::string& audio,
                         std::string& addWatermark, std::string& cut, std::string& subtitles);

// The edit export's reading of one source's texts: the effects and the
// watermark type are range-checked, the audio, cut and subtitle texts only
// have to parse, the crop is not examined. None or EditValueOutOfRange.
SettingsFault checkEditExportSourceTexts(size_t index, std::string& specialEffect, std::string& audio,
                               std::string& addWatermark, std::string& cut, std::string& subtitles);

// Where the edit export's destination check differs from the conversion's.
struct DestinationCheckPolicy {
    const char* prefix;          // of the logged lines
    int32_t widthMultiple;       // the width is rounded down to a multiple of it
    bool raiseLowVorbisRate;     // Vorbis below 128000 bit/s becomes 131072
};

extern const DestinationCheckPolicy kConversionDestinationCheck;
extern const DestinationCheckPolicy kEditExportDestinationCheck;

// The destination's video (when hasVideo) and audio (when hasAudio)
// settings against its container: None, or a codec, audio or container
// fault.
SettingsFault checkDestinationSettings(const std::string& destination, int32_t hasVideo, int32_t hasAudio,
                             VideoMediaInfo& video, AudioMediaInfo& audio,
                             const DestinationCheckPolicy& policy = kConversionDestinationCheck);

// Whether two paths name one file: the same file on disk, or the same path
// once made absolute and normal.
bool isSameFile(const std::string& first, const std::string& second);

// Audio settings the destination (by its suffix) refuses give way to the
// table's default, keeping the caller's channel count where the default
// takes it: a mono source is not made stereo. -10 when there is no default.
int settleAudioSettings(const std::string& suffix, AudioMediaInfo& audio);

// The whole check over any source type with the nine source texts
// (filename, cut_out, special_effect, audio, add_watermark, cut, subtitles).
template <typename Source>
SettingsFault conversionParamsCheck(std::vector<Source>& sources, const std::string& destination, int32_t hasVideo,
                          int32_t hasAudio, VideoMediaInfo& video, AudioMediaInfo& audio)
{
    if (sources.empty()) {
        printError("[EditTranscoder2]src is 0");
        return SettingsFault::BadSourceOrDestination;
    }
    for (const Source& source : sources) {
        if (isSameFile(source.filename, destination)) {
            printError("[EditTranscoder2]dst is one of the srcs: " + destination);
            return SettingsFault::BadSourceOrDestination;
        }
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        Source& s = sources[i];
        SettingsFault fault =
            checkSourceEditTexts(i, s.cut_out, s.special_effect, s.audio, s.add_watermark, s.cut, s.subtitles);
        if (fault != SettingsFault::None) {
            return fault;
        }
    }
    return checkDestinationSettings(destination, hasVideo, hasAudio, video, audio);
}

}  // namespace multimedia
