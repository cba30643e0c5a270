/*
 * Turns edit settings texts in JSON into the values the preview works with, and writes clip ranges
 * back as JSON. Each reader parses its text, checks the types of the members it needs and falls
 * back when they do not fit. Both crop functions round widths to multiples of 16 and heights to
 * multiples of 2, but readEngineCrop also reports how far its checks got. No state is kept between
 * calls.
 */
#include "multimedia/view/editsettings.h"

#include "multimedia/videoedit/settingsjson.h"

#include <nlohmann/json.hpp>

namespace multimedia {

namespace editsettings {

namespace {

using nlohmann::json;

// Compact, non-ASCII kept; empty for a missing or null value or one that
// cannot be written (invalid UTF-8 in a string).
std::string writeValue(const json& value)
{
    if (value.is_null() || value.is_discarded()) return {};
    try {
        return value.dump();
    } catch (const json::exception&) {
        return {};
    }
}

std::string chooseSubtitle(const json& subtitles)
{
    // The argument is itself an object with a "subtitles" list inside. The first entry whose path
    // equals the used one wins, and its copy is switched on whatever its own flag said.
    auto used = settingString(subtitles, "subtitle_used");
    const json& entries = settingMember(subtitles, "subtitles");
    if (!used || !entries.is_array()) return {};
    for (const json& entry : entries) {
        auto path = settingString(entry, "file_path");
        if (path && *path == *used) {
            json chosen = entry;
            chosen["enable"] = 1;
            return writeValue(chosen);
        }
    }
    return {};
}

// Rounds a member toward zero to a multiple; false when it is not a number.
bool roundMember(json& object, const char* key, int multiple)
{
    auto value = settingInt(object, key);
    // The value is tested first because operator[] on a non-const object would insert a missing
    // key.
    if (!value || !object[key].is_number()) return false;
    // Integer division drops the remainder: 1923 with multiple 16 gives 1920, and -5 with multiple
    // 2 gives -4.
    object[key] = *value / multiple * multiple;
    return true;
}

bool isNumberMember(const json& object, const char* key)
{
    // contains must come before operator[], which is undefined for a missing key of a const
    // object.
    return object.is_object() && object.contains(key) && object[key].is_number();
}

bool isStringMember(const json& object, const char* key)
{
    return object.is_object() && object.contains(key) && object[key].is_string();
}

// The caller-side rounding of the engine; the amended object, or null.
json amendEngineCrop(const std::string& text)
{
    json crop = parseSettings(text);
    if (!crop.is_object()) return nullptr;
    // A missing member is added here as null and then fails the number checks. The references stay
    // valid while members are added, since json keeps them in a std::map.
    json& src = crop["crop_src"];
    json& dst = crop["crop_dst"];
    if (!isNumberMember(src, "width") || !isNumberMember(src, "height") || !isNumberMember(dst, "bg_w") ||
        !isNumberMember(dst, "bg_h") || !isNumberMember(dst, "width") || !isNumberMember(dst, "height")) {
        return nullptr;
    }
    // The canvas size is saved before the rounding: a bg_w of 1923 leaves as bg_w 1920 and dst_w
    // 1923.
    json bgWidth = dst["bg_w"];
    json bgHeight = dst["bg_h"];
    roundMember(src, "width", 16);
    roundMember(dst, "bg_w", 16);
    roundMember(dst, "width", 16);
    roundMember(src, "height", 2);
    roundMember(dst, "bg_h", 2);
    roundMember(dst, "height", 2);
    crop["dst_w"] = bgWidth;
    crop["dst_h"] = bgHeight;
    return crop;
}

}  // namespace

PlayConfig readPlayConfig(const std::string& text)
{
    PlayConfig config;
    if (text.empty()) return config;
    json settings = parseSettings(text);
    if (!settings.is_object()) return config;
    config.crop = writeValue(settingMember(settings, "cut_out"));
    config.effect = writeValue(settingMember(settings, "special_effect"));
    config.cut = writeValue(settingMember(settings, "cut"));
    config.audio = writeValue(settingMember(settings, "audio"));
    config.watermark = writeValue(settingMember(settings, "add_watermark"));
    config.subtitle = chooseSubtitle(settingMember(settings, "subtitles"));
    const json& speed = settingMember(settings, "speed");
    config.speed = speed.is_number() ? speed.get<float>() : 1.0f;
    return config;
}

EngineCrop readEngineCrop(const std::string& text)
{
    EngineCrop result;
    json crop = amendEngineCrop(text);
    if (crop.is_null()) {
        result.text = text;
        return result;
    }
    // From here an early return keeps the rounded text and the canvas sizes read so far, but
    // leaves complete false. The pad members reach the text only when all checks pass.
    result.text = writeValue(crop);
    const json& src = crop["crop_src"];
    const json& dst = crop["crop_dst"];
    // Read in the engine's order; the canvas takes the sizes as they come.
    if (!isNumberMember(src, "rotate") || !isNumberMember(dst, "scaling_mode")) return result;
    if (!isNumberMember(dst, "bg_w")) return result;
    // amendEngineCrop has already rounded this member, so an original 1923 gives a canvas 1920
    // wide.
    result.canvasWidth = *settingInt(dst, "bg_w");
    if (!isNumberMember(dst, "bg_h")) return result;
    result.canvasHeight = *settingInt(dst, "bg_h");
    if (!isNumberMember(crop, "dst_w") || !isNumberMember(crop, "dst_h")) return result;
    crop["pad_width"] = dst["bg_w"];
    crop["pad_height"] = dst["bg_h"];
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!isNumberMember(src, key)) return result;
    }
    for (const char* key : {"x", "y", "width", "height", "bg_type"}) {
        if (!isNumberMember(dst, key)) return result;
    }
    if (!isStringMember(dst, "bg_color") || !isStringMember(dst, "bg_img_path") || !isNumberMember(dst, "bg_blur")) {
        return result;
    }
    result.text = writeValue(crop);
    result.complete = true;
    return result;
}

std::string normaliseItemCrop(const std::string& text)
{
    json crop = parseSettings(text);
    if (!crop.is_object()) return text;
    json& src = crop["crop_src"];
    json& dst = crop["crop_dst"];
    for (const char* key : {"width", "height", "x", "y"}) {
        if (!isNumberMember(src, key)) return text;
    }
    for (const char* key : {"bg_w", "bg_h", "width", "height", "x", "y"}) {
        if (!isNumberMember(dst, key)) return text;
    }
    roundMember(src, "width", 16);
    roundMember(src, "height", 2);
    for (const char* key : {"x", "y"}) {
        // Only the source offsets are raised to 0; a negative destination offset is kept.
        if (*settingInt(src, key) < 0) src[key] = 0;
    }
    roundMember(dst, "bg_w", 16);
    roundMember(dst, "bg_h", 2);
    roundMember(dst, "width", 16);
    roundMember(dst, "height", 2);
    return writeValue(crop);
}

std::optional<std::array<std::optional<std::string>, 4>> splitMixers(const std::string& text)
{
    json settings = parseSettings(text);
    if (settings.is_discarded()) return std::nullopt;
    const json& mixers = settingMember(settings, "mixers");
    if (!mixers.is_null() && !mixers.is_array()) return std::nullopt;
    std::array<std::optional<std::string>, 4> tracks;
    // Two entries fill tracks 0 and 1 and leave 2 and 3 empty; entries past the fourth are
    // ignored. A null "mixers" gives four empty tracks, not a failure.
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (mixers.is_array() && i < mixers.size() && !mixers[i].is_null()) tracks[i] = writeValue(mixers[i]);
    }
    return tracks;
}

std::list<TimeRange> readCutList(const std::string& text)
{
    json cuts = parseSettings(text);
    std::list<TimeRange> clips;
    if (!cuts.is_array()) return clips;
    for (const json& element : cuts) {
        auto begin = settingInt64(element, "begin");
        auto end = settingInt64(element, "end");
        // One element without a bound discards the clips already read as well, so a caller does
        // not get a partial list.
        if (!begin || !end) return {};
        clips.push_back({*begin, *end});
    }
    return clips;
}

int equalFrameSamples(int sampleRate)
{
    // The 64-bit product cannot overflow int before the division. 48000 Hz gives 1114 and 22050 Hz
    // gives 512.
    return static_cast<int>(1024LL * sampleRate / 44100);
}

std::string timeRangeJson(const TimeRange& range)
{
    // json sorts its keys, so "end" is written before "start" in whatever order they are listed.
    return json{{"end", range.end}, {"start", range.begin}}.dump();
}

std::string timeRangeListJson(const std::list<TimeRange>& ranges)
{
    if (ranges.empty()) return "[]";
    json list = json::array();
    for (const TimeRange& range : ranges) list.push_back({{"end", range.end}, {"start", range.begin}});
    return json{{"time_ranges", list}}.dump();
}

}  // namespace editsettings

}  // namespace multimedia
