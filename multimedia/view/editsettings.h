#pragma once

#include "multimedia/readers/framereader.h"

#include <array>
#include <list>
#include <optional>
#include <string>

namespace multimedia {

// The edit settings texts of the preview as its engine and item read them.
// Pure functions: nothing here throws, a text that cannot be read gives the
// documented fallback.
namespace editsettings {

using TimeRange = videoedit::TimeRange;

// The play configuration split into the texts each setter takes: empty for a
// missing or null key; the subtitle entry chosen by "subtitle_used".
struct PlayConfig {
    std::string cut;
    std::string crop;
    std::string effect;
    std::string subtitle;
    std::string watermark;
    std::string audio;
    float speed = 1.0f;
};
PlayConfig readPlayConfig(const std::string& text);

// The crop text as the engine hands it to the picture pipeline, with the
// canvas size it reads from it.
struct EngineCrop {
    std::string text;
    std::optional<int> canvasWidth;
    std::optional<int> canvasHeight;
    // Every key was read: the video filter chain must be rebuilt.
    bool complete = false;
};
EngineCrop readEngineCrop(const std::string& text);

// The item's rounding of the ten crop members; the text unchanged when one
// is missing or not a number.
std::string normaliseItemCrop(const std::string& text);

// The "mixers" of an audio settings text, one written entry (or none) per
// track; empty when the text does not parse or "mixers" is not an array.
std::optional<std::array<std::optional<std::string>, 4>> splitMixers(const std::string& text);

// The cut list; empty when it does not parse or an element lacks a bound.
std::list<TimeRange> readCutList(const std::string& text);

// Samples per equal audio frame: 1024 at 44100 Hz, in proportion elsewhere.
int equalFrameSamples(int sampleRate);

// {"end":…,"start":…}, and {"time_ranges":[…]} ("[]" for no clip).
std::string timeRangeJson(const TimeRange& range);
std::string timeRangeListJson(const std::list<TimeRange>& ranges);

}  // namespace editsettings

}  // namespace multimedia
