/*
 * Serves the target settings of compressions: it builds the option lists of a preset, reports one
 * item's configuration and applies a new setting to one item or to all listed ones. A setting is
 * read from the form, tested by checkTargetSetting and then written into a record by
 * changeTargetFileAndConfigure, together with values probed from the source. Records are shared,
 * so they are copied or changed under the CompressionJobs lock, while file tests and probes in the
 * handlers run outside it. Results go out as events under the route's name.
 */
#include "service/app/controllers/compression/targetsettings.h"

#include <algorithm>
#include <sstream>

#include "service/app/code/code.h"
#include "service/app/controllers/compression/request.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/services/compressionformat.h"
#include "service/app/services/compressionservice/compressioncompleted.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/compressionservice/targetrules.h"
#include "service/app/services/presetquery.h"
#include "service/global/jobstate.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/trimblanks.h"

namespace controllers::compression {

namespace {

using compressionservice::printEvent;
using handlemodel::CompressionInfo;

// As a resolution or frame rate this means "take the source's value". It is compared exactly, so
// "auto" in small letters counts as an ordinary value.
const char* const kAuto = "AUTO";

// Adds the text unless it is empty or there already.
void addUnique(std::vector<std::string>& list, const std::string& text)
{
    // A linear search keeps the entries in the order in which they were first seen.
    if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) {
        list.push_back(text);
    }
}

// Cuts at semicolons and drops empty pieces and repeats: "30;;25;30" gives "30" and "25". Pieces
// are not trimmed, so " 25" and "25" would both stay.
std::vector<std::string> splitValues(const std::string& text)
{
    std::vector<std::string> values;
    std::stringstream stream(text);
    std::string value;
    while (std::getline(stream, value, ';')) {
        addUnique(values, value);
    }
    return values;
}

// Returns a copy in the same order. Names are compared exactly, including upper and lower case.
std::vector<std::string> without(const std::vector<std::string>& list, std::initializer_list<const char*> dropped)
{
    std::vector<std::string> kept;
    for (const std::string& text : list) {
        if (std::none_of(dropped.begin(), dropped.end(), [&](const char* name) { return text == name; })) {
            kept.push_back(text);
        }
    }
    return kept;
}

// Takes the locked state as an argument, so the caller must already hold the lock while it
// searches.
bool listed(const global::CompressionJobState& state, const std::string& id)
{
    return std::find(state.CompressionList.begin(), state.CompressionList.end(), id) != state.CompressionList.end();
}

// "Resolution" of an encode base used for the lists; the base's default for "AUTO".
std::string listResolution(const std::string& denpendId, const std::string& resolution)
{
    return resolution == kAuto ? services::GetDefaultResolutionByDenpendId(denpendId) : resolution;
}

// The dependency id of a built-in preset: the code of the failure otherwise
// (2005 no preset of that id, 999 no built-in row or no dependency).
int denpendIdOf(const std::string& cfgId, std::string& denpendId)
{
    if (cfgId.empty() || !services::IsExistCfgIdInItem(cfgId)) {
        return code::InvalidParam;
    }
    std::optional<model::FormatTypeItem> item = services::GetFormatTypeItemInfo(cfgId);
    if (!item || item->DenpendId.empty()) {
        return code::SystemError;
    }
    // Written on success only; after a failure the caller's text is unchanged.
    denpendId = item->DenpendId;
    return code::Success;
}

// Answers with the preset's defaults and with the option lists that fit those defaults. A failure
// at any step replaces the whole answer by its code, so no partial data is sent.
void handleChangeFormat(const std::string& cfgId)
{
    const char* route = "change_format";
    std::string denpendId;
    int failure = denpendIdOf(cfgId, denpendId);
    std::optional<responsedata::Details> details;
    if (failure == code::Success) {
        details = services::GetDetailsDefaultByCfgId(cfgId);
        // The preset passed the first test, so missing details are reported as a system error and
        // not as a bad parameter.
        failure = details ? code::Success : code::SystemError;
    }
    if (failure != code::Success) {
        printEvent(route, failure);
        return;
    }
    nlohmann::json data;
    data["default"] = {
        {"format", utils::AsciiUpper(compressionservice::GetFormatTypeNameByCfgId(cfgId))},
        {"video",
         {{"code", details->VideoCode}, {"resolution", details->Resolution}, {"frame_rate", details->DefFrameRate}}},
        {"audio",
         {{"code", details->AudioCode}, {"sample_rate", details->DefSampleRate}, {"channel", details->Channel}}},
    };
    // An "AUTO" resolution is replaced for the list lookup only, since frame rates are picked by
    // comparing with a row's resolution. The default block above still shows "AUTO".
    data["list"] = getDetailsVideoListData(denpendId, details->VideoCode, listResolution(denpendId, details->Resolution),
                                           details->AudioCode, details->Channel);
    printEvent(route, code::Success, sorted(data));
}

// Builds the lists for a choice made by the user, not for the preset's defaults. All five values
// are needed, because codec, resolution and channel act as filters on the rows.
void handleDetailsVideoList(const std::string& cfgId, const std::string& videoCode, const std::string& resolution,
                            const std::string& audioCode, const std::string& channel)
{
    const char* route = "details_video_list";
    if (cfgId.empty() || videoCode.empty() || resolution.empty() || audioCode.empty() || channel.empty()) {
        printEvent(route, code::InvalidParam);
        return;
    }
    std::string denpendId;
    if (int failure = denpendIdOf(cfgId, denpendId); failure != code::Success) {
        printEvent(route, failure);
        return;
    }
    nlohmann::json data = getDetailsVideoListData(denpendId, videoCode, listResolution(denpendId, resolution),
                                                  audioCode, channel);
    // Pairs each format name with its id. checkTargetSetting later accepts a setting only if its
    // format and id form such a pair.
    data["formatList"] = nlohmann::json::array();
    for (const model::CompressionFormat& format : services::GetCompressionFormat()) {
        data["formatList"].push_back({{"name", format.Name}, {"same_as_source_id", format.SameAsSourceId}});
    }
    printEvent(route, code::Success, sorted(data));
}

void handleDetailsConfig(const std::string& id)
{
    const char* route = "details_config";
    CompressionInfo copy;
    {
        auto state = global::CompressionJobs().lock();
        std::string error;
        std::shared_ptr<CompressionInfo> record = id.empty() ? nullptr : global::CompressionMap().Get(id, error);
        if (!record || !listed(*state, id)) {
            printEvent(route, code::InvalidCompressionId);
            return;
        }
        // From here on the copy is used, so the queries and the probe do not hold the lock.
        copy = *record;
    }
    // A record whose format is not in the format table is answered with the same code as an
    // unknown id.
    std::optional<model::CompressionFormat> format =
        services::GetCompressionFormatSameAsSourceId(copy.Configure.Format);
    if (!format) {
        printEvent(route, code::InvalidCompressionId);
        return;
    }
    // The file is needed although most values come from the copy: the lowest quality percentage is
    // worked out from the bitrates of a fresh probe.
    if (!utils::PathExists(copy.SourceFile.FileAbsolutePath).exists) {
        printEvent(route, code::FileNotFound);
        return;
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(copy.SourceFile.FileAbsolutePath, probe);
    const handlemodel::Configure& configure = copy.Configure;
    // The lower limit is the same one that changeTargetFileAndConfigure enforces, and the upper
    // limit of 100 matches the range in checkTargetSetting.
    nlohmann::json data = {
        {"compression_id", copy.CompressionId},
        {"compression_quality", copy.CompressionQuality},
        {"source_file",
         {{"in_format", copy.SourceFile.InFormat},
          {"duration", copy.SourceFile.Duration},
          {"resolution", copy.SourceFile.Resolution},
          {"size", copy.SourceFile.Size}}},
        {"configure",
         {{"bitrate_type", configure.BitrateType},
          {"quality_percentage", configure.QualityPercentage},
          {"min_quality_percentage",
           compressionservice::GetMinQualityPercentage(probe.VideoInfo.Bitrate, probe.AudioInfo.Bitrate)},
          {"max_quality_percentage", 100},
          {"format", configure.Format},
          {"same_as_source_id", format->SameAsSourceId},
          {"video",
           {{"code", configure.Video.Code},
            {"resolution", configure.Video.Resolution},
            {"frame_rate", configure.Video.FrameRate}}},
          {"audio",
           {{"code", configure.Audio.Code},
            {"sample_rate", configure.Audio.SampleRate},
            {"channel", configure.Audio.Channel}}}}},
    };
    printEvent(route, code::Success, sorted(data));
}

// Probes the record's source and applies the setting to it; false when the
// source is gone.
bool applySetting(const std::shared_ptr<CompressionInfo>& record, const TargetSetting& setting)
{
    // The lock is taken twice: first to copy the path, then to change the record. The file test
    // and the probe lie between the two, so other users of the state do not wait for them.
    std::string source;
    {
        auto state = global::CompressionJobs().lock();
        source = record->SourceFile.FileAbsolutePath;
    }
    if (!utils::PathExists(source).exists) {
        return false;
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(source, probe);
    auto state = global::CompressionJobs().lock();
    changeTargetFileAndConfigure(*record, setting, probe);
    // Runs after the new setting is in the record and under the same lock, so others who take the
    // lock do not see the state between the two calls.
    compressionservice::CompressionAutoHandle(*record);
    return true;
}

// Tests the setting once and then applies it to each listed record. The final event reports
// success even when single records were skipped, and also for an empty list.
void handleChangeGlobalSetting(const TargetSetting& setting)
{
    const char* route = "change_global_setting";
    if (int failure = checkTargetSetting(setting); failure != code::Success) {
        printEvent(route, failure);
        return;
    }
    // Takes a snapshot of the ids, since applySetting locks the same state itself and the lock
    // must be free again before the loop starts.
    std::vector<std::string> ids;
    {
        auto state = global::CompressionJobs().lock();
        ids.assign(state->CompressionList.begin(), state->CompressionList.end());
    }
    for (const std::string& id : ids) {
        std::string error;
        std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
        // An id may have lost its record since the snapshot; it is logged and the others still get
        // the setting.
        if (!record) {
            utils::PlainLine("change_global_setting err =  " + error);
            continue;
        }
        // A record without its source file keeps its old setting, and only the log tells of it.
        if (!applySetting(record, setting)) {
            utils::PlainLine("change_global_setting file error file not found");
        }
    }
    printEvent(route, code::Success);
}

// Changes a single record. Unlike the global change, a missing source ends the request with its
// own code.
void handleSaveCompressionSetting(const std::string& id, const TargetSetting& setting)
{
    const char* route = "save";
    if (int failure = checkTargetSetting(setting); failure != code::Success) {
        printEvent(route, failure);
        return;
    }
    std::string error;
    std::shared_ptr<CompressionInfo> record = id.empty() ? nullptr : global::CompressionMap().Get(id, error);
    if (!record) {
        printEvent(route, code::InvalidCompressionId);
        return;
    }
    if (!applySetting(record, setting)) {
        printEvent(route, code::FileNotFound);
        return;
    }
    printEvent(route, code::Success);
}

}  // namespace

// Only collects the values; texts are taken as sent. Callers have to run checkTargetSetting before
// they apply the result.
TargetSetting readTargetSetting(const routes::Context& context)
{
    TargetSetting setting;
    setting.BitrateType = readInt(context.postForm("bitrate_type"));
    setting.CompressionQuality = readInt(context.postForm("compression_quality"));
    setting.QualityPercentage = readInt(context.postForm("quality_percentage"));
    setting.Format = context.postForm("format");
    setting.SameAsSourceId = context.postForm("same_as_source_id");
    setting.VideoCode = context.postForm("video_code");
    setting.VideoResolution = context.postForm("video_resolution");
    setting.VideoFrameRate = context.postForm("video_frame_rate");
    setting.AudioCode = context.postForm("audio_code");
    setting.AudioSampleRate = context.postForm("audio_sample_rate");
    setting.AudioChannel = readInt(context.postForm("audio_channel"));
    return setting;
}

// Tests the ranges and empty fields first, so the format table is read only for a setting that is
// otherwise complete.
int checkTargetSetting(const TargetSetting& setting)
{
    // The limits are inclusive. A quality of 0 percent passes because it is raised to the source's
    // minimum when the setting is applied.
    const bool inRange = (setting.BitrateType == 1 || setting.BitrateType == 2) && setting.CompressionQuality >= 1 &&
                         setting.CompressionQuality <= 3 && setting.QualityPercentage >= 0 &&
                         setting.QualityPercentage <= 100 && setting.AudioChannel > 0;
    const bool filled = !setting.Format.empty() && !setting.SameAsSourceId.empty() && !setting.VideoCode.empty() &&
                        !setting.VideoResolution.empty() && !setting.VideoFrameRate.empty() &&
                        !setting.AudioCode.empty() && !setting.AudioSampleRate.empty();
    if (!inRange || !filled) {
        return code::InvalidParam;
    }
    std::vector<model::CompressionFormat> formats = services::GetCompressionFormat();
    // Without a format table no setting can be judged, so this counts as a system error and not as
    // a mistake of the caller.
    if (formats.empty()) {
        return code::SystemError;
    }
    for (const model::CompressionFormat& format : formats) {
        // The case of the name is ignored, so "mp4" finds "MP4", but the id must match exactly.
        // The first format with that name decides.
        if (utils::AsciiUpper(format.Name) == utils::AsciiUpper(setting.Format)) {
            return format.SameAsSourceId == setting.SameAsSourceId ? code::Success : code::InvalidParam;
        }
    }
    return code::InvalidParam;
}

void changeTargetFileAndConfigure(CompressionInfo& record, const TargetSetting& setting,
                                  const ortam_sdk::MediaInfomation& probe)
{
    handlemodel::Configure& configure = record.Configure;
    configure.BitrateType = setting.BitrateType;
    configure.Format = setting.Format;
    // The request is raised to the minimum for this source: with a minimum of 20, a request of 5
    // becomes 20 while 60 stays 60. The bitrates below use the raised value.
    configure.QualityPercentage =
        std::max(compressionservice::GetMinQualityPercentage(probe.VideoInfo.Bitrate, probe.AudioInfo.Bitrate),
                 setting.QualityPercentage);
    // Only the bitrate of the chosen type is worked out; the other keeps its earlier value. Note
    // that the two functions take file size and percentage in opposite order.
    if (configure.BitrateType == 1) {
        configure.DynamicBitrate =
            compressionservice::GetDynamicBitrate(probe.FileSize, configure.QualityPercentage, probe.Duration);
    } else if (configure.BitrateType == 2) {
        configure.ConstantBitrate =
            compressionservice::GetConstantBitrate(configure.QualityPercentage, probe.FileSize, probe.Duration);
    }
    // The configuration keeps the choice as sent, including "AUTO", while the target further down
    // gets the actual size and frame rate.
    configure.Video = {setting.VideoCode, setting.VideoResolution, setting.VideoFrameRate};
    configure.Audio = {setting.AudioCode, setting.AudioSampleRate, std::to_string(setting.AudioChannel)};

    handlemodel::TargetFile& target = record.TargetFile;
    target.OutFormat = setting.Format;
    // Lowers the whole name and swaps the part after the last dot: "My.Clip.MOV" with format "MP4"
    // becomes "my.clip.mp4". A name without a dot just gets the ending added.
    std::string name = utils::AsciiLower(target.FileName);
    const size_t dot = name.rfind('.');
    target.FileName = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + utils::AsciiLower(setting.Format);
    // "AUTO" takes the size of the source: a probe of 1920 by 1080 gives the text "1920*1080".
    if (setting.VideoResolution == kAuto) {
        target.ResolutionWidth = probe.VideoInfo.Width;
        target.ResolutionHeight = probe.VideoInfo.Height;
        target.Resolution = std::to_string(target.ResolutionWidth) + "*" + std::to_string(target.ResolutionHeight);
    } else {
        target.Resolution = setting.VideoResolution;
        std::tie(target.ResolutionWidth, target.ResolutionHeight) =
            handlemodel::GetResolutionArr(setting.VideoResolution);
    }
    record.CompressionQuality = setting.CompressionQuality;
    target.VideoFrameRate = setting.VideoFrameRate == kAuto ? probe.VideoInfo.FrameRate
                                                            : handlemodel::GetFrameRateFloat32(setting.VideoFrameRate);
}

// Encoders are gathered from all rows, resolutions and channels only from rows of the chosen
// codec, and rates only from rows that also match the resolution or channel. With rows H264
// 1920*1080 "30;25", H264 1280*720 "24" and a HEVC row, the choice H264 at 1920*1080 gives both
// encoders, both H264 resolutions and the rates 30 and 25, the last two lists led by "AUTO".
nlohmann::json getDetailsVideoListData(const std::string& denpendId, const std::string& videoCode,
                                       const std::string& resolution, const std::string& audioCode,
                                       const std::string& channel)
{
    std::vector<std::string> videoEncoders;
    // "AUTO" stands first and is offered even when no row matches.
    std::vector<std::string> resolutions = {kAuto};
    std::vector<std::string> frameRates = {kAuto};
    for (const responsedata::EncodeBaseVideoParam& row : services::GetDetailsListForVideo(denpendId)) {
        // Row values are trimmed before they are compared, so padding in the data does not hide a
        // match. The arguments are compared as given.
        const std::string codec = utils::TrimBlanks(row.DefVideoEncode);
        const std::string rowResolution = utils::TrimBlanks(row.Resolution);
        addUnique(videoEncoders, codec);
        if (codec == videoCode) {
            addUnique(resolutions, rowResolution);
            if (rowResolution == resolution) {
                for (const std::string& rate : splitValues(row.FrameRateValue)) {
                    addUnique(frameRates, rate);
                }
            }
        }
    }
    std::vector<std::string> audioEncoders;
    std::vector<std::string> channels;
    std::vector<std::string> sampleRates;
    for (const responsedata::EncodeBaseAudioParam& row : services::GetDetailsListForAudio(denpendId)) {
        const std::string codec = utils::TrimBlanks(row.DefAudioEncode);
        const std::string rowChannel = utils::TrimBlanks(row.Channel);
        addUnique(audioEncoders, codec);
        if (codec == audioCode) {
            addUnique(channels, rowChannel);
            if (rowChannel == channel) {
                // Replaces the list where the frame rates above are merged, so among several rows
                // of the same codec and channel the last one counts.
                sampleRates = splitValues(row.SampleRateValue);
            }
        }
    }
    // The names are filtered out of the finished lists only; a dropped codec can still select rows
    // when it is the one asked for.
    return {
        {"videoEncoderList", without(videoEncoders, {"DV50", "DV60", "OGV", "IPON", "MPON", "IAVC", "IM4V"})},
        {"videoResolutionList", resolutions},
        {"videoFrameRateList", frameRates},
        {"audioEncoderList", without(audioEncoders, {"OPUS", "AMRN", "APE", "pcmb", "in24"})},
        {"audioChannelList", channels},
        {"audioSampleRateList", without(sampleRates, {kAuto})},
    };
}

void ChangeFormat(routes::Context& context)
{
    // The form's same_as_source_id serves as the preset id in this route and in DetailsVideoList.
    std::string cfgId = context.postForm("same_as_source_id");
    answerAndRun(context, [cfgId] { handleChangeFormat(cfgId); });
}

void DetailsVideoList(routes::Context& context)
{
    std::string cfgId = context.postForm("same_as_source_id");
    std::string videoCode = context.postForm("video_code");
    std::string resolution = context.postForm("resolution");
    std::string audioCode = context.postForm("audio_code");
    std::string channel = context.postForm("channel");
    answerAndRun(context, [=] { handleDetailsVideoList(cfgId, videoCode, resolution, audioCode, channel); });
}

void DetailsConfig(routes::Context& context)
{
    // Read from the query string, unlike the other routes here, which read form values.
    std::string id = context.queryValue("compression_id");
    answerAndRun(context, [id] { handleDetailsConfig(id); });
}

void ChangeGlobalSetting(routes::Context& context)
{
    TargetSetting setting = readTargetSetting(context);
    answerAndRun(context, [setting] { handleChangeGlobalSetting(setting); });
}

void SaveCompressionSetting(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    TargetSetting setting = readTargetSetting(context);
    answerAndRun(context, [id, setting] { handleSaveCompressionSetting(id, setting); });
}

}  // namespace controllers::compression
