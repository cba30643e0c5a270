/*
 * Checks and settles conversion settings before use, changing the caller's strings and media
 * structs in place. Per source, the edit texts are parsed as JSON and held against tables of key
 * ranges: a value out of range refuses the source, while a text that can't be used is emptied and
 * the checks go on. For the destination, the file suffix picks what the container supports, and
 * unsupported video or audio settings are replaced by the nearest or default ones before sizes,
 * rates and codecs are checked. A policy object carries the differences between the two kinds of
 * job.
 */
#include "multimedia/engines/conversionparamscheck.h"

#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/codectable.h"
#include "multimedia/codec/mediaparametertable.h"
#include "multimedia/videoedit/settingsjson.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace multimedia {

namespace {

// Both bounds are inclusive. Each listed key is required, so adding a row to a table makes every
// text that lacks the new key unusable as a whole.
struct KeyRange {
    const char* key;
    int64_t low;
    int64_t high;
};

// Values are read as int32_t, so this upper bound passes all of them; the low bound of 0 still
// refuses negatives.
constexpr int64_t kNoLimit = std::numeric_limits<int32_t>::max();

const KeyRange kCropKeys[] = {
    {"width", 0, kNoLimit}, {"height", 0, kNoLimit}, {"x", 0, kNoLimit},          {"y", 0, kNoLimit},
    {"rotate", 0, 270},     {"reversal", 0, 3},      {"scaling_mode", 1, 5},
};
const KeyRange kEffectKeys[] = {
    {"brightness", -100, 100}, {"contrast", -100, 100},     {"saturation", -100, 100},
    {"white_balance", -100, 100}, {"sharpness", -100, 100}, {"noise", -100, 100},
    {"inverse_telecine", 0, 4},   {"video_enhancement", 0, 1}, {"filter", 0, 35},
};
// The strings are looked up in the JSON exactly as spelled here, so changing one makes texts
// written with the old spelling unusable.
const KeyRange kAudioKeys[] = {
    {"audio_move_time", -30, 30}, {"eliminate_backgroud_noise", 0, 1}, {"fade_in", 0, 1},
    {"fade_out", 0, 1},           {"volume", 0, 200},
};
const KeyRange kWatermarkKeys[] = {{"watermark_type", 0, 2}};

// The two failures differ in effect: OutOfRange makes checkText return false, while Unusable only
// costs the source that one text.
enum class TextCheck { Usable, Unusable, OutOfRange };

// Usable when the text is a JSON object carrying every key as a number or
// boolean; out of range when one of those values is.
template <size_t N>
TextCheck checkKeys(const std::string& text, const KeyRange (&keys)[N])
{
    nlohmann::json document = parseSettings(text);
    if (!document.is_object()) {
        return TextCheck::Unusable;
    }
    // Collected rather than returned at once, so that a missing key outranks a bad value. A crop
    // text with rotate 300 and no scaling_mode is Unusable, not OutOfRange.
    bool inRange = true;
    for (const KeyRange& range : keys) {
        std::optional<int32_t> value = settingInt(document, range.key);
        if (!value) {
            return TextCheck::Unusable;
        }
        inRange = inRange && *value >= range.low && *value <= range.high;
    }
    return inRange ? TextCheck::Usable : TextCheck::OutOfRange;
}

bool parses(const std::string& text)
{
    // Accepts any well-formed JSON, not just objects, and looks at no keys.
    return !parseSettings(text).is_discarded();
}

void printLine(const char* what, int line)
{
    logFormat(LogLevel::Debug, "conversionparamscheck", "%s - %d %s\n", "paramsCheck", line, what);
}

// One text of the table: its range refusal, or its exception line and the
// text emptied.
template <size_t N>
bool checkText(std::string& text, const KeyRange (&keys)[N], const char* errorText, int errorLine,
               const char* exceptionText, int exceptionLine)
{
    // False means refusal only. After true the text may be empty, so callers must not take it as
    // proof that the settings survived.
    switch (checkKeys(text, keys)) {
    case TextCheck::OutOfRange:
        printLine(errorText, errorLine);
        return false;
    case TextCheck::Unusable:
        printLine(exceptionText, exceptionLine);
        text.clear();
        return true;
    case TextCheck::Usable:
        return true;
    }
    return true;
}

void checkParses(std::string& text, const char* exceptionText, int exceptionLine)
{
    if (!parses(text)) {
        printLine(exceptionText, exceptionLine);
        text.clear();
    }
}

SettingsFault checkVideo(const std::string& suffix, VideoMediaInfo& video, const DestinationCheckPolicy& policy)
{
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    // Replacement comes first, so the size, rate and codec checks below also cover the values
    // taken from the table.
    if (!table.isVideoSupport(suffix, &video)) {
        VideoMediaInfo nearest;
        if (table.getNearestVideo(suffix, &video, &nearest) != 0) {
            return SettingsFault::NoVideoForContainer;
        }
        video = nearest;
    }
    // One bad value resets size, bit rate and frame rate together; codecId is kept and still has
    // to pass the lookup below.
    if (video.width < 1 || video.height < 1 || video.frameRate <= 0.0f) {
        printError(std::string(policy.prefix) + "video_config_ error -5, set default config");
        video.width = 400;
        video.height = 400;
        video.bitRate = 1024000;
        video.frameRate = 25.0f;
        video.frameRateFraction = AVRational{25, 1};
    }
    // Rounds down to the policy's multiple, which must not be zero: width 1919 becomes 1918 with 2
    // and 1904 with 16. Height only drops to even, 1081 to 1080.
    video.width -= video.width % policy.widthMultiple;
    video.height &= ~1;
    if (CodecTable::getInstance().findId1(video.codecId) == 0) {
        printError(std::string(policy.prefix) + "video_config_ codec_type error -6");
        logFormat(LogLevel::Debug, "conversionparamscheck", "%d\n", static_cast<int>(video.codecId));
        return SettingsFault::UnknownVideoCodec;
    }
    return SettingsFault::None;
}

}  // namespace

// Returns 0 when the settings are usable, possibly after replacing them, and -10 when the table
// offers no default for the suffix.
int settleAudioSettings(const std::string& suffix, AudioMediaInfo& audio)
{
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    if (table.isAudioSupport(suffix, &audio)) {
        return 0;
    }
    AudioMediaInfo fallback;
    if (table.getDefaultAudio(suffix, &audio, &fallback) != 0) {
        return -10;
    }
    // Tries to keep the requested channel count on top of the default settings. With a default of
    // 2 channels and a request for 6, the default with 6 is used if the container supports it,
    // otherwise the plain default.
    AudioMediaInfo sameChannels = fallback;
    sameChannels.channels = audio.channels;
    audio = table.isAudioSupport(suffix, &sameChannels) ? sameChannels : fallback;
    return 0;
}

namespace {

SettingsFault checkAudio(const std::string& suffix, AudioMediaInfo& audio, const DestinationCheckPolicy& policy)
{
    if (settleAudioSettings(suffix, audio) != 0) {
        return SettingsFault::NoAudioForContainer;
    }
    // Must precede the Vorbis limits: a missing rate becomes 128000, which is not below 128000 and
    // so isn't raised there.
    if (audio.bitRate <= 0) {
        audio.bitRate = 128000;
    }
    if (audio.channels < 1 || audio.sampleRate < 1) {
        printError(std::string(policy.prefix) + "audio_config_ error -7");
        return SettingsFault::BadAudioSettings;
    }
    if (CodecTable::getInstance().findId1(audio.codecId) == 0) {
        printError(std::string(policy.prefix) + "audio_config_ error -8");
        return SettingsFault::UnknownAudioCodec;
    }
    // With Vorbis, 450000 stays but 450001 drops to 400000. A rate of 96000 becomes 131072 only
    // where the policy raises low rates.
    if (audio.codecId == AV_CODEC_ID_VORBIS) {
        if (audio.bitRate > 450000) {
            audio.bitRate = 400000;
        } else if (policy.raiseLowVorbisRate && audio.bitRate < 128000) {
            audio.bitRate = 131072;
        }
    }
    return SettingsFault::None;
}

}  // namespace

const DestinationCheckPolicy kConversionDestinationCheck{"[EditTranscoder2]", 2, true};
const DestinationCheckPolicy kEditExportDestinationCheck{"[EditTranscoder]", 16, false};

SettingsFault checkSourceEditTexts(size_t index, std::string& cutOut, std::string& specialEffect, std::string& audio,
                         std::string& addWatermark, std::string& cut, std::string& subtitles)
{
    logFormat(LogLevel::Debug, "conversionparamscheck", "%s - %d =============== index:%d\n", "paramsCheck", 702, static_cast<int>(index));
    // The first refusal ends the checks, so texts before it may already have been emptied and
    // those after it are unchecked.
    if (!checkText(cutOut, kCropKeys, "video crop error", 720, "video crop exception", 724)) {
        return SettingsFault::CropOutOfRange;
    }
    if (!checkText(specialEffect, kEffectKeys, "video effect error", 750, "video effect exception", 754)) {
        return SettingsFault::EditValueOutOfRange;
    }
    if (!checkText(audio, kAudioKeys, "audio effect error", 772, "audio effect exception", 776)) {
        return SettingsFault::EditValueOutOfRange;
    }
    if (!checkText(addWatermark, kWatermarkKeys, "watermark error", 786, "watermark exception", 790)) {
        return SettingsFault::EditValueOutOfRange;
    }
    checkParses(cut, "cut exception", 800);
    checkParses(subtitles, "subtitles exception", 810);
    return SettingsFault::None;
}

SettingsFault checkEditExportSourceTexts(size_t index, std::string& specialEffect, std::string& audio,
                               std::string& addWatermark, std::string& cut, std::string& subtitles)
{
    logFormat(LogLevel::Debug, "conversionparamscheck", "%s - %d =============== index:%d\n", "paramsCheck", 718, static_cast<int>(index));
    if (!checkText(specialEffect, kEffectKeys, "video effect error", 765, "video effect exception", 769)) {
        return SettingsFault::EditValueOutOfRange;
    }
    // Only has to parse here, so a volume of 300 passes, whereas checkSourceEditTexts refuses it.
    checkParses(audio, "audio effect exception", 790);
    if (!checkText(addWatermark, kWatermarkKeys, "watermark error", 799, "watermark exception", 803)) {
        return SettingsFault::EditValueOutOfRange;
    }
    checkParses(cut, "cut exception", 811);
    checkParses(subtitles, "subtitles exception", 819);
    return SettingsFault::None;
}

// A stream whose flag is 0 is skipped and its struct left untouched. Video is settled first, so an
// audio fault can return with video already changed.
SettingsFault checkDestinationSettings(const std::string& destination, int32_t hasVideo, int32_t hasAudio,
                             VideoMediaInfo& video, AudioMediaInfo& audio, const DestinationCheckPolicy& policy)
{
    const std::string suffix = getFileSuffix(destination);
    if (hasVideo != 0) {
        SettingsFault fault = checkVideo(suffix, video, policy);
        if (fault != SettingsFault::None) {
            return fault;
        }
    }
    if (hasAudio != 0) {
        return checkAudio(suffix, audio, policy);
    }
    return SettingsFault::None;
}

bool isSameFile(const std::string& first, const std::string& second)
{
    namespace fs = std::filesystem;
    if (first.empty() || second.empty()) {
        return false;
    }
    std::error_code ec;
    // Compares the files themselves, so two different paths to one file match. That needs existing
    // files; otherwise the comparison falls through to the path text.
    if (fs::equivalent(first, second, ec) && !ec) {
        return true;
    }
    fs::path a = fs::absolute(first, ec);
    if (ec) {
        return false;
    }
    fs::path b = fs::absolute(second, ec);
    // Normalizing is purely textual: "out/../a.mp4" equals "a.mp4", but symbolic links aren't
    // followed. A path that can't be made absolute counts as different.
    return !ec && a.lexically_normal() == b.lexically_normal();
}

}  // namespace multimedia
