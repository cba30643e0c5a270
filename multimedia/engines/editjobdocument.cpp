/*
 * Turns the daemon's JSON texts into the structs that the edit engines work from. Reading a source
 * is lenient: each setting is cut out of "config" and written back as its own JSON text, and a
 * missing one simply stays empty. Reading a destination is strict: KeyReader fetches typed values
 * one by one, and the first failure ends the read with -1. Both start from parseSettings and check
 * for a discarded document before looking up any key.
 */
#include "multimedia/engines/editjobdocument.h"

#include "multimedia/codec/codectable.h"
#include "multimedia/videoedit/settingsjson.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <nlohmann/json.hpp>

#include <optional>

namespace multimedia {

namespace {

// Empty for a value that cannot be written (invalid UTF-8 in a string).
std::string compactText(const nlohmann::json& value)
{
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// Gives JSON text, not the bare value: a string member keeps its quotes. An explicit null counts
// as missing.
std::string memberText(const nlohmann::json& config, const char* key)
{
    const nlohmann::json& member = settingMember(config, key);
    return member.is_null() ? std::string() : compactText(member);
}

// The entry of the subtitle list whose "file_path" is the one in use, marked
// enabled; empty when there is none or the list cannot be walked.
std::string subtitleInUse(const nlohmann::json& config)
{
    const nlohmann::json& subtitles = settingMember(config, "subtitles");
    if (subtitles.is_null()) {
        return {};
    }
    std::optional<std::string> used = settingString(subtitles, "subtitle_used");
    const nlohmann::json& entries = settingMember(subtitles, "subtitles");
    if (!used || !entries.is_array()) {
        return {};
    }
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object()) {
            // Ends the search even if a later entry would match; a match found earlier has already
            // returned.
            return {};
        }
        // Compared as JSON values, so an entry whose path is missing or not a string simply
        // differs. With duplicate paths the first entry wins.
        if (settingMember(entry, "file_path") == nlohmann::json(*used)) {
            // Changed on a copy, as the document is const; an "enable" already present is
            // overwritten.
            nlohmann::json chosen = entry;
            chosen["enable"] = 1;
            return compactText(chosen);
        }
    }
    return {};
}

std::string speedText(const nlohmann::json& config)
{
    const nlohmann::json& speed = settingMember(config, "speed");
    // The bare value is wrapped again because editSpeedFactor looks for a "speed" key: 1.5 becomes
    // {"speed":1.5}.
    return speed.is_null() ? std::string() : compactText(nlohmann::json{{"speed", speed}});
}

// Two lookups in a row: the scene id leads to the table's first id, and that one to the FFmpeg id.
AVCodecID codecOfScene(int sceneId)
{
    const CodecTable& table = CodecTable::getInstance();
    return table.findId2(table.findId1ByScene(sceneId));
}

// Reads one key after the other and stops at the first that fails, so
// that the keys read before it stay stored, as the daemon has always seen.
class KeyReader {
public:
    explicit KeyReader(const nlohmann::json& object) : object_(object) {}

    bool integer(const char* key, int32_t& out)
    {
        std::optional<int32_t> value = settingInt(object_, key);
        // On failure `out` keeps what it held, so a struct's defaults survive a missing key.
        if (value) {
            out = *value;
        }
        return value.has_value();
    }

    bool text(const char* key, std::string& out)
    {
        std::optional<std::string> value = settingString(object_, key);
        if (value) {
            out = std::move(*value);
        }
        return value.has_value();
    }

    bool number(const char* key, double& out)
    {
        const nlohmann::json& value = settingMember(object_, key);
        // This test lets the optional below be dereferenced unchecked. A number written as a
        // string, such as "30", is refused here.
        if (!value.is_number() && !value.is_boolean()) {
            return false;
        }
        out = *settingNumber(object_, key);
        return true;
    }

private:
    // Only a reference, so the parsed document must outlive the reader.
    const nlohmann::json& object_;
};

bool readVideo(const nlohmann::json& document, VideoMediaInfo& video)
{
    KeyReader reader(settingMember(document, "video_config"));
    int32_t sceneId = 0;
    if (!reader.integer("codec_type", sceneId)) {
        return false;
    }
    video.codecId = codecOfScene(sceneId);
    double frameRate = 0;
    // The order of the operands is the order of storing: with "height" missing, the codec and
    // width are already set while bit rate and frame rate are untouched.
    if (!reader.integer("width", video.width) || !reader.integer("height", video.height) ||
        !reader.integer("bitrate", video.bitRate) || !reader.number("framerate", frameRate)) {
        return false;
    }
    video.frameRate = static_cast<float>(frameRate);
    // Picks a close fraction with neither part above 120: 12.5 becomes 25/2, and 29.97 becomes
    // 30/1.
    video.frameRateFraction = av_d2q(video.frameRate, 120);
    return true;
}

bool readAudio(const nlohmann::json& document, DestinationKeys keys, AudioMediaInfo& audio)
{
    KeyReader reader(settingMember(document, "audio_config"));
    int32_t sceneId = 0;
    if (!reader.integer("codec_type", sceneId)) {
        return false;
    }
    // Has to happen before the table lookup. For an edit export, -1 goes to the table as it is.
    if (keys == DestinationKeys::kConversion && sceneId == -1) {
        sceneId = 201;
    }
    audio.codecId = codecOfScene(sceneId);
    return reader.integer("channels", audio.channels) && reader.integer("sample_rate", audio.sampleRate) &&
           reader.integer("bitrate", audio.bitRate);
}

}  // namespace

EditSourceConfig readSourceDocument(const std::string& json)
{
    EditSourceConfig source;
    const nlohmann::json document = parseSettings(json);
    if (document.is_discarded()) {
        return source;
    }
    KeyReader reader(document);
    // The uuid is read only once a filename was found, and its own absence is ignored.
    if (reader.text("filename", source.filename)) {
        reader.text("uuid", source.uuid);
    }
    // Valid JSON may still be a list or a plain number, which has no settings to take.
    if (!document.is_object()) {
        return source;
    }
    const nlohmann::json& config = settingMember(document, "config");
    source.cut_out = memberText(config, "cut_out");
    source.special_effect = memberText(config, "special_effect");
    source.cut = memberText(config, "cut");
    // Unlike the members copied whole, the subtitle list is reduced to a single entry, and the
    // speed below is wrapped in an object.
    source.subtitles = subtitleInUse(config);
    source.audio = memberText(config, "audio");
    source.add_watermark = memberText(config, "add_watermark");
    source.speed = speedText(config);
    return source;
}

int readDestinationDocument(const std::string& json, DestinationKeys keys, EditDestinationConfig& out)
{
    const nlohmann::json document = parseSettings(json);
    if (document.is_discarded()) {
        return -1;
    }
    KeyReader reader(document);
    if (!reader.text("filename", out.filename) || !reader.integer("bitrate_mode", out.bitrate_mode) ||
        !reader.integer("compress_profile", out.compress_profile)) {
        return -1;
    }
    // An edit export skips these three keys even when they are present, so `out` keeps its earlier
    // values for them.
    if (keys == DestinationKeys::kConversion &&
        (!reader.integer("mode", out.mode) || !reader.integer("b_has_video", out.b_has_video) ||
         !reader.integer("b_has_audio", out.b_has_audio))) {
        return -1;
    }
    // Video comes first, so a fault in the audio part leaves the complete video settings stored;
    // callers must go by the return value, not by what `out` contains.
    if (!readVideo(document, out.video_config) || !readAudio(document, keys, out.audio_config)) {
        return -1;
    }
    return 0;
}

}  // namespace multimedia
