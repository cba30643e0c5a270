/*
 * Turns a preset id into the target video and audio settings of a convert item, reading the preset
 * tables by SQL and mapping codec names to numbers. GetConfigInfoByCfgId takes the values a preset
 * stores, SetConfigForSameAsSource copies the picture settings from the source, and both end in
 * SetDefaultConfig, which fills streams the source lacks. The settings depend on MediaInfo and
 * TaskType being set beforehand. GetSpeedMode compares the filled target with the source, so it
 * needs those settings first. Queries go through firstRow, which gives no row when the database is
 * missing.
 */
#include "service/app/services/convertservice/convertpreset.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/services/presetquery.h"
#include "service/app/services/sqlitedb.h"
#include "service/global/global.h"
#include "service/utils/asciicase.h"

namespace convertservice {

namespace {

using handlemodel::ConvertInfo;
using Row = std::map<std::string, std::string>;

// The value columns of format_type_item can hold this word to mean "take it from the source";
// format_type_item_custom has separate _auto columns holding "1" for that.
const char* const kAuto = "AUTO";

// The first row of the query with its columns by name; none when there is no
// row, no database or the query fails.
std::optional<Row> firstRow(const std::string& label, const std::string& sql, const std::vector<std::string>& names,
                            const std::vector<std::string>& params)
{
    // The std::nullopt is the fallback result, so a caller sees a missing database and an unknown
    // id alike.
    return services::WithSharedDb<std::optional<Row>>(label, std::nullopt, [&](SQLite::Database& database) {
        std::optional<services::TextRow> values = services::FirstTextRow(database, sql, params);
        if (!values) {
            return std::optional<Row>();
        }
        Row row;
        // Values are paired with names by position, so the names must stand in the same order as
        // the SELECT list. The double bound keeps a short name list or a short row from being read
        // past its end.
        for (size_t i = 0; i < names.size() && i < values->size(); ++i) {
            row[names[i]] = (*values)[i];
        }
        return std::optional<Row>(row);
    });
}

// Gives the SELECT list from the same vector that later names the values, which keeps the two in
// step: {"a", "b"} becomes "a, b".
std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Columns of format_type_item. setAudio reads its four columns with at(), which throws on a
// missing key, so they have to stay in this list and in kCustomColumns.
const std::vector<std::string> kItemColumns = {"cfg_id",        "name",    "denpend_id", "video_code",
                                               "resolution",    "def_video_bitrate", "def_frame_rate",
                                               "audio_code",    "channel", "def_sample_rate", "def_audio_bitrate"};
// Columns of format_type_item_custom: those above plus the _auto flags and audio_used, which
// GetConfigInfoByCfgId reads for this table alone.
const std::vector<std::string> kCustomColumns = {
    "cfg_id",         "name",          "denpend_id",         "video_code",        "resolution",
    "resolution_auto", "def_video_bitrate", "def_video_bitrate_auto", "def_frame_rate", "def_frame_rate_auto",
    "audio_code",     "channel",       "def_sample_rate",    "def_audio_bitrate", "def_audio_bitrate_auto",
    "audio_used"};

// The table name is spliced into the text because SQL cannot bind an identifier, so it must come
// from a literal in the code; the id is bound. Ordering by rowid makes the choice repeatable when
// an id occurs twice.
std::optional<Row> presetRow(const char* table, const std::vector<std::string>& columns, const std::string& cfgId)
{
    return firstRow(table, "SELECT " + joined(columns) + " FROM " + table + " WHERE cfg_id = ? ORDER BY rowid LIMIT 1",
                    columns, {cfgId});
}

// An unknown name gives 0, which getConvertDstConfig later takes as "no such target stream".
int64_t tableCode(const std::map<std::string, int>& table, const std::string& name)
{
    auto found = table.find(name);
    return found == table.end() ? 0 : found->second;
}

// A decimal integer, 0 when the text is not one.
int64_t integerOf(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // A lone sign, a non-digit or more than 18 digits gives 0. Eighteen digits fit in an int64_t,
    // so std::stoll below cannot throw for range. "+6" gives 6, while "5.1" gives 0 because of the
    // point.
    if (start == text.size() || text.size() - start > 18 ||
        !std::all_of(text.begin() + start, text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return 0;
    }
    return std::stoll(text);
}

// The video code of a preset that must give video: the error when the name is
// not a known codec.
std::string setVideoCode(ConvertInfo& info, const std::string& name)
{
    auto found = encode::videoTable().find(name);
    if (found == encode::videoTable().end()) {
        // The code is cleared as well as the error returned, so a code left from earlier does not
        // survive a failed lookup.
        info.TargetFile.Video.CodeType = 0;
        return "convert video code err:No video Name";
    }
    info.TargetFile.Video.CodeType = found->second;
    return "";
}

// With fromSource set the text is ignored and width and height are both copied from the source;
// otherwise both come from the preset text.
void setResolution(ConvertInfo& info, bool fromSource, const std::string& text)
{
    if (fromSource) {
        info.TargetFile.Video.ResolutionWidth = info.MediaInfo.VideoInfo.Width;
        info.TargetFile.Video.ResolutionHeight = info.MediaInfo.VideoInfo.Height;
        return;
    }
    auto [width, height] = handlemodel::GetResolutionArr(text);
    info.TargetFile.Video.ResolutionWidth = width;
    info.TargetFile.Video.ResolutionHeight = height;
}

// Sample rate and channel are read from the preset even when the bitrate follows the source. An
// unknown audio code is no error here, unlike the video code: it becomes 0.
void setAudio(ConvertInfo& info, const Row& row, bool bitrateFromSource)
{
    handlemodel::ConvertAudio& audio = info.TargetFile.Audio;
    audio.CodeType = tableCode(encode::audioTable(), row.at("audio_code"));
    audio.Bitrate = bitrateFromSource ? info.MediaInfo.AudioInfo.Bitrate
                                      : handlemodel::GetBiterateInt(row.at("def_audio_bitrate"));
    audio.SampleRate = handlemodel::GetSampleRateInt(row.at("def_sample_rate"));
    audio.Channel = integerOf(row.at("channel"));
}

// Finds the default parameters in two steps within one query: the encode_base row of this
// denpend_id names an md5 in md5Column, and the parameter row with that md5_str and the same
// denpend_id is returned. Both table and md5Column are spliced into the SQL, so they must be
// literals.
std::optional<Row> defaultParamRow(const char* table, const char* md5Column, const std::vector<std::string>& columns,
                                   const std::string& denpendId)
{
    // The id is passed twice because the statement has two placeholders, one in the outer query
    // and one in the inner.
    return firstRow(table,
                    "SELECT " + joined(columns) + " FROM " + table + " WHERE denpend_id = ? AND md5_str = (SELECT " +
                        md5Column + " FROM encode_base WHERE denpend_id = ? ORDER BY rowid LIMIT 1) ORDER BY rowid LIMIT 1",
                    columns, {denpendId, denpendId});
}

// These lists serve defaultParamRow; its callers read the columns with at(), so a name dropped
// here would make them throw.
const std::vector<std::string> kVideoParamColumns = {"def_video_encode", "resolution", "def_video_bitrate",
                                                     "def_frame_rate"};
const std::vector<std::string> kAudioParamColumns = {"def_audio_encode", "channel", "def_sample_rate",
                                                     "def_audio_bitrate"};


// The engine codec number of a target scene id: its name, then that name's
// engine number; 0 when either is unknown.
int engineVideoCodec(int64_t sceneId)
{
    encode::CodeName name = encode::VideoCode2str(static_cast<int>(sceneId));
    if (!name.ok()) {
        return 0;
    }
    return static_cast<int>(tableCode(encode::videoSdkTable(), name.name));
}

// True when codec, width, height and frame rate all agree with the source. Bitrate is not
// compared, so a differing target bitrate does not rule out mode 1.
bool sameVideoAsSource(const ConvertInfo& info)
{
    int source = info.MediaInfo.VideoInfo.CodeType;
    // A source number of 304 is compared as 305, so it matches a target whose engine number is
    // 305.
    if (source == 304) {
        source = 305;
    }
    const handlemodel::ConvertVideo& target = info.TargetFile.Video;
    // The target holds a scene id and the source an engine number, so the target is translated
    // before comparing. Frame rates must be exactly equal: 29.97 against 30 is a mismatch.
    return engineVideoCodec(target.CodeType) == source && target.ResolutionWidth == info.MediaInfo.VideoInfo.Width &&
           target.ResolutionHeight == info.MediaInfo.VideoInfo.Height &&
           target.FrameRate == info.MediaInfo.VideoInfo.FrameRate;
}

bool containersAllowFastMode(const std::string& sourceFormat, const std::string& targetFormat)
{
    // Both names are lowered first, so the letter case stored with the source or preset does not
    // change the answer.
    const std::string source = utils::AsciiLower(sourceFormat);
    const std::string target = utils::AsciiLower(targetFormat);
    if (source == "mp4" && target == "trp") {
        return false;
    }
    return target != "trp" && target != "mxf";
}

}  // namespace

// False means either an unknown id or no database; only the log line tells the two apart.
bool IsExistCfgIdInDB(const std::string& cfgId)
{
    if (!services::GetSqliteGormDb()) {
        global::NuvexZap().error("IsExistCfgIdInDB db get error");
        return false;
    }
    return services::IsExistCfgIdInItem(cfgId);
}

std::string GetFormatFromEncodeBaseByCfgId(const std::string& cfgId)
{
    if (!services::GetSqliteGormDb()) {
        global::NuvexZap().error("GetFormatFromEncodeBaseByCfgId db get error");
        return "";
    }
    // The second table is asked when the first yields no encode_base row, so an id held in both
    // takes its format from format_type_item.
    for (const char* table : {"format_type_item", "format_type_item_custom"}) {
        std::optional<Row> row = firstRow(
            "GetFormatFromEncodeBaseByCfgId",
            std::string("SELECT format FROM encode_base WHERE denpend_id = (SELECT denpend_id FROM ") + table +
                " WHERE cfg_id = ? ORDER BY rowid LIMIT 1) ORDER BY rowid LIMIT 1",
            {"format"}, {cfgId});
        if (row) {
            return row->at("format");
        }
    }
    return "";
}

// The name is compared exactly, including case. No row or no database also gives false.
bool CheckSameAsSourceByCfgId(const std::string& cfgId)
{
    std::optional<Row> row = firstRow("CheckSameAsSourceByCfgId",
                                      "SELECT name FROM (SELECT cfg_id, name FROM format_type_item UNION ALL "
                                      "SELECT cfg_id, name FROM format_type_item_custom) WHERE cfg_id = ? LIMIT 1",
                                      {"name"}, {cfgId});
    return row && row->at("name") == "Same as source";
}

// Looks in the custom table first, so an id found there never reaches format_type_item. Fields are
// written as they are worked out, so after an unknown video codec the target is partly set and the
// caller must not go on with it.
std::string GetConfigInfoByCfgId(ConvertInfo& info, const std::string& cfgId)
{
    std::optional<Row> custom = presetRow("format_type_item_custom", kCustomColumns, cfgId);
    if (!custom) {
        std::optional<Row> item = presetRow("format_type_item", kItemColumns, cfgId);
        if (!item) {
            return "not found config info";
        }
        Row& row = *item;
        // A row with neither codec is taken as holding no settings of its own, and all eight
        // values come from the preset's default details. One codec present is enough to keep the
        // row as it stands.
        if (row["video_code"].empty() && row["audio_code"].empty()) {
            if (std::optional<responsedata::Details> details = services::GetDetailsDefaultByCfgId(cfgId)) {
                row["video_code"] = details->VideoCode;
                row["resolution"] = details->Resolution;
                row["def_video_bitrate"] = details->DefVideoBitrate;
                row["def_frame_rate"] = details->DefFrameRate;
                row["audio_code"] = details->AudioCode;
                row["channel"] = details->Channel;
                row["def_sample_rate"] = details->DefSampleRate;
                row["def_audio_bitrate"] = details->DefAudioBitrate;
            }
        }
        // For other task types the video settings are left as they were and only the audio is set,
        // so an unknown video codec cannot fail them.
        if (info.TaskType == 1) {
            std::string error = setVideoCode(info, row["video_code"]);
            if (!error.empty()) {
                return error;
            }
            // Each value decides on its own whether to follow the source: resolution "AUTO" with a
            // fixed frame rate copies the source's size but keeps the preset's rate.
            setResolution(info, row["resolution"] == kAuto, row["resolution"]);
            info.TargetFile.Video.FrameRate = row["def_frame_rate"] == kAuto
                                                  ? info.MediaInfo.VideoInfo.FrameRate
                                                  : handlemodel::GetFrameRateFloat32(row["def_frame_rate"]);
            info.TargetFile.Video.Bitrate = row["def_video_bitrate"] == kAuto
                                                ? info.MediaInfo.VideoInfo.Bitrate
                                                : handlemodel::GetBiterateInt(row["def_video_bitrate"]);
        }
        setAudio(info, row, row["def_audio_bitrate"] == kAuto);
    } else {
        Row& row = *custom;
        if (info.TaskType == 1 || info.TaskType == 4) {
            std::string error = setVideoCode(info, row["video_code"]);
            if (!error.empty()) {
                return error;
            }
            setResolution(info, row["resolution_auto"] == "1", row["resolution"]);
            info.TargetFile.Video.FrameRate = row["def_frame_rate_auto"] == "1"
                                                  ? info.MediaInfo.VideoInfo.FrameRate
                                                  : handlemodel::GetFrameRateFloat32(row["def_frame_rate"]);
            info.TargetFile.Video.Bitrate = row["def_video_bitrate_auto"] == "1"
                                                ? info.MediaInfo.VideoInfo.Bitrate
                                                : handlemodel::GetBiterateInt(row["def_video_bitrate"]);
            // The flag is only ever turned off here. Text that is not an integer counts as 0 and
            // also drops the audio, which getConvertDstConfig then reports as HasAudio 0.
            if (integerOf(row["audio_used"]) == 0) {
                info.TargetFile.AudioUsed = false;
            }
        }
        setAudio(info, row, row["def_audio_bitrate_auto"] == "1");
    }
    // Has to come last: for a source without a video or audio stream it replaces the whole Video
    // or Audio block written above.
    SetDefaultConfig(info, cfgId);
    return "";
}

// Picture size, rate and bitrate come from the source, but the codecs and all audio values come
// from the defaults of the preset's encoder base. Only format_type_item is searched, so an id
// found solely in the custom table gives the error.
std::string SetConfigForSameAsSource(ConvertInfo& info, const std::string& cfgId)
{
    std::optional<Row> item = presetRow("format_type_item", kItemColumns, cfgId);
    if (!item || item->at("cfg_id").empty()) {
        return "get format type item error";
    }
    handlemodel::ConvertVideo& video = info.TargetFile.Video;
    video.ResolutionWidth = info.MediaInfo.VideoInfo.Width;
    video.ResolutionHeight = info.MediaInfo.VideoInfo.Height;
    video.Bitrate = info.MediaInfo.VideoInfo.Bitrate;
    video.FrameRate = info.MediaInfo.VideoInfo.FrameRate;
    const std::string denpendId = item->at("denpend_id");
    // Without a default row the codec keeps the value it had on entry; the audio block below works
    // the same way.
    if (std::optional<Row> videoRow =
            defaultParamRow("encode_base_video_param", "default_video_md5", kVideoParamColumns, denpendId)) {
        video.CodeType = tableCode(encode::videoTable(), videoRow->at("def_video_encode"));
    }
    if (std::optional<Row> audioRow =
            defaultParamRow("encode_base_audio_param", "default_audio_md5", kAudioParamColumns, denpendId)) {
        handlemodel::ConvertAudio& audio = info.TargetFile.Audio;
        audio.CodeType = tableCode(encode::audioTable(), audioRow->at("def_audio_encode"));
        audio.Channel = integerOf(audioRow->at("channel"));
        audio.SampleRate = handlemodel::GetSampleRateInt(audioRow->at("def_sample_rate"));
        audio.Bitrate = handlemodel::GetBiterateInt(audioRow->at("def_audio_bitrate"));
    }
    SetDefaultConfig(info, cfgId);
    return "";
}

// Resolves the id to a denpend_id, then reads the audio and video defaults for it. Only an id that
// leads to no denpend_id is an error; a missing parameter row just leaves its fields unset.
DefaultInfo GetDefaultInfoByCfgId(const std::string& cfgId)
{
    DefaultInfo result;
    std::string denpendId;
    for (const char* table : {"format_type_item", "format_type_item_custom"}) {
        std::optional<Row> row = firstRow(table,
                                          std::string("SELECT denpend_id FROM ") + table +
                                              " WHERE cfg_id = ? ORDER BY rowid LIMIT 1",
                                          {"denpend_id"}, {cfgId});
        // A row with an empty denpend_id does not end the search, so the custom table still gets
        // its turn.
        if (row && !row->at("denpend_id").empty()) {
            denpendId = row->at("denpend_id");
            break;
        }
    }
    if (denpendId.empty()) {
        result.error = "cfg_id is error";
        return result;
    }
    responsedata::Details& details = result.details;
    if (std::optional<Row> audio =
            defaultParamRow("encode_base_audio_param", "default_audio_md5", kAudioParamColumns, denpendId)) {
        details.AudioCode = audio->at("def_audio_encode");
        details.Channel = audio->at("channel");
        details.DefSampleRate = audio->at("def_sample_rate");
        details.DefAudioBitrate = audio->at("def_audio_bitrate");
    }
    if (std::optional<Row> video =
            defaultParamRow("encode_base_video_param", "default_video_md5", kVideoParamColumns, denpendId)) {
        details.VideoCode = video->at("def_video_encode");
        details.Resolution = video->at("resolution");
        details.DefVideoBitrate = video->at("def_video_bitrate");
        details.DefFrameRate = video->at("def_frame_rate");
    }
    return result;
}

// Works out both default blocks first, then stores each one only where the source has no matching
// stream. For a source with both streams the target is left untouched.
std::string SetDefaultConfig(ConvertInfo& info, const std::string& cfgId)
{
    DefaultInfo defaults = GetDefaultInfoByCfgId(cfgId);
    if (!defaults.error.empty()) {
        return defaults.error;
    }
    const responsedata::Details& details = defaults.details;
    handlemodel::ConvertVideo video;
    video.CodeType = tableCode(encode::videoTable(), details.VideoCode);
    // With no resolution text, width and height keep the initial values of ConvertVideo.
    if (!details.Resolution.empty()) {
        auto [width, height] = handlemodel::GetResolutionArr(details.Resolution);
        video.ResolutionWidth = width;
        video.ResolutionHeight = height;
    }
    video.FrameRate = handlemodel::GetFrameRateFloat32(details.DefFrameRate);
    video.Bitrate = handlemodel::GetBiterateInt(details.DefVideoBitrate);
    handlemodel::ConvertAudio audio;
    audio.CodeType = tableCode(encode::audioTable(), details.AudioCode);
    audio.SampleRate = handlemodel::GetSampleRateInt(details.DefSampleRate);
    audio.Channel = integerOf(details.Channel);
    audio.Bitrate = handlemodel::GetBiterateInt(details.DefAudioBitrate);

    const bool audioFile = info.MediaInfo.Format == 1;
    // Format 1 always takes the default video, and Format 2 does so only when HasVideo is 0. For
    // example, Format 2 with HasVideo 0 and HasAudio 1 gets the default video but keeps its audio
    // settings.
    if (audioFile || (info.MediaInfo.Format == 2 && info.MediaInfo.HasVideo == 0)) {
        info.TargetFile.Video = video;
    }
    if ((audioFile || info.MediaInfo.Format == 2) && info.MediaInfo.HasAudio == 0) {
        info.TargetFile.Audio = audio;
    }
    return "";
}

// The default details win; the custom ones are asked only when there are none.
std::optional<responsedata::Details> GetCfgIdPageSetting(const std::string& cfgId)
{
    if (std::optional<responsedata::Details> details = services::GetDetailsDefaultByCfgId(cfgId)) {
        return details;
    }
    return services::GetDetailsCustomByCfgId(cfgId);
}

uint8_t GetSpeedMode(const ConvertInfo& info, bool speed, bool gpu)
{
    static const char* const kFastContainers[] = {"MKV", "AVI", "MP4", "M4V", "MOV"};
    const std::string format = utils::AsciiUpper(info.TargetFile.Format);
    const bool fastContainer = std::any_of(std::begin(kFastContainers), std::end(kFastContainers),
                                           [&](const char* name) { return format == name; });
    // Mode 1 needs the request, a listed target container and an unchanged picture. If one fails,
    // the choice falls through to gpu: speed and gpu both set with a changed width gives 2, and
    // without gpu it gives 0.
    if (speed && fastContainer && sameVideoAsSource(info) &&
        containersAllowFastMode(info.SourceFile.Format, info.TargetFile.Format)) {
        return 1;
    }
    return gpu ? 2 : 0;
}

// Call it once the settings are final, since it changes them in place. Values left at 0 are raised
// too: a frame rate of 0 becomes 2 and a bitrate of 0 becomes 65536, while 600000 for audio is cut
// to 524288.
void AutoHandle(ConvertInfo& info)
{
    handlemodel::ConvertVideo& video = info.TargetFile.Video;
    video.FrameRate = std::clamp(video.FrameRate, 2.0f, 60.0f);
    video.Bitrate = std::clamp<int64_t>(video.Bitrate, 65536, 131072000);
    info.TargetFile.Audio.Bitrate = std::clamp<int64_t>(info.TargetFile.Audio.Bitrate, 65536, 524288);
}

}  // namespace convertservice
