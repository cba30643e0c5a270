/*
 * Turns uploaded paths and one JSON setting into compression records. AddFiles replies at once and
 * leaves the rest to a background thread, which checks the setting and all paths, then probes the
 * files one by one and derives source, target and bitrate values from the probe, a preset and the
 * setting. A finished record goes into the shared map and list under the job lock and is then
 * announced by an event with its progress. A file that fails its own checks is skipped and named
 * in one closing event. A shared cancel flag, cleared at the start of a run, ends it early.
 */
#include "service/app/controllers/compression/addfiles.h"

#include "service/app/code/code.h"
#include "service/app/common/thumbnail.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/compression/request.h"
#include "service/app/handlemodel/compressionsetting.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/services/compressionformat.h"
#include "service/app/services/compressionservice/compressioncompleted.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/compressionservice/targetrules.h"
#include "service/app/services/presetquery.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/utils/datetime.h"
#include "service/utils/decimal.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::compression {

namespace {

using compressionservice::printEvent;
using handlemodel::CompressionInfo;
using handlemodel::CompressionSetting;

const char* const kRoute = "add_files";
const char* const kAuto = "AUTO";
// Stored as the quality percentage and also passed to the bitrate calculation, so the two values
// in a same-format record agree.
constexpr int64_t kSameFormatQuality = 70;

std::string resolutionText(int64_t width, int64_t height)
{
    return std::to_string(width) + "*" + std::to_string(height);
}

// The path without its extension (a dot after the last "/").
std::string withoutExt(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    // In "/a.b/clip" the last dot is at 2 and the last slash at 4, so the dot belongs to a folder
    // and the name is returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return name;
    }
    return name.substr(0, dot);
}

int setSourceFileBaseInfo(CompressionInfo& record, const ortam_sdk::MediaInfomation& probe)
{
    // Refused before any source field is written; handle then rejects the file with this code.
    if (probe.Format == 0 || (probe.Format == 2 && probe.HasVideo == 0)) {
        return code::FileNotFoundVideoStream;
    }
    handlemodel::SourceFile& source = record.SourceFile;
    source.InFormat = getFileExt(source.FileAbsolutePath);
    source.Duration = probe.Duration;
    source.ResolutionWidth = probe.VideoInfo.Width;
    source.ResolutionHeight = probe.VideoInfo.Height;
    source.Resolution = resolutionText(source.ResolutionWidth, source.ResolutionHeight);
    source.Size = probe.FileSize;
    return code::Success;
}

// Resolution and bitrates of the target from a preset (the source's values
// where the preset says "AUTO").
void presetTarget(handlemodel::TargetFile& target, const std::string& resolution,
                  const responsedata::Details& details, const ortam_sdk::MediaInfomation& probe)
{
    // With "AUTO" a 1920 by 1080 source gives both numbers and the text "1920*1080". Otherwise the
    // given text is kept as it is and the numbers are parsed from it.
    if (resolution == kAuto) {
        target.ResolutionWidth = probe.VideoInfo.Width;
        target.ResolutionHeight = probe.VideoInfo.Height;
        target.Resolution = resolutionText(target.ResolutionWidth, target.ResolutionHeight);
    } else {
        target.Resolution = resolution;
        std::tie(target.ResolutionWidth, target.ResolutionHeight) = handlemodel::GetResolutionArr(resolution);
    }
    // The bitrates come from the preset details even when the resolution passed in is the client's
    // own, and each of the two falls back to the source separately.
    target.VideoBitrate = details.DefVideoBitrate == kAuto ? probe.VideoInfo.Bitrate
                                                           : handlemodel::GetBiterateInt(details.DefVideoBitrate);
    target.AudioBitrate = details.DefAudioBitrate == kAuto ? probe.AudioInfo.Bitrate
                                                           : handlemodel::GetBiterateInt(details.DefAudioBitrate);
}

float frameRateOf(const std::string& text, const ortam_sdk::MediaInfomation& probe)
{
    return text == kAuto ? probe.VideoInfo.FrameRate : handlemodel::GetFrameRateFloat32(text);
}

// For a source whose extension is itself a compression format. The client's setting plays no part:
// codecs, resolution and rates come from the format's "same as source" preset, and the quality
// values are fixed here.
int setSameFormatTarget(const std::string& cfgId, CompressionInfo& record, const ortam_sdk::MediaInfomation& probe)
{
    std::optional<responsedata::Details> details = services::GetDetailsDefaultByCfgId(cfgId);
    if (!details) {
        return code::SystemError;
    }
    const std::string ext = getFileExt(record.SourceFile.FileAbsolutePath);
    handlemodel::TargetFile target;
    target.FileDir = record.SourceFile.FileDir;
    target.FileName = record.SourceFile.FileName;
    target.OutFormat = ext;
    target.Duration = probe.Duration;
    presetTarget(target, details->Resolution, *details, probe);
    target.VideoFrameRate = frameRateOf(details->DefFrameRate, probe);
    // Assigned in one piece after the preset was found, so a missing preset leaves the record's
    // target untouched.
    record.TargetFile = target;
    record.Created = utils::LocalDateTime();
    record.CompressionQuality = 3;
    record.CompressionStatus = handlemodel::TaskAdded;

    handlemodel::Configure& configure = record.Configure;
    // Type 1 goes with DynamicBitrate, the same pairing that setOtherFormatTarget uses.
    configure.BitrateType = 1;
    configure.QualityPercentage = kSameFormatQuality;
    configure.Format = ext;
    configure.Video = {details->VideoCode, details->Resolution, details->DefFrameRate};
    configure.Audio = {details->AudioCode, details->DefSampleRate, details->Channel};
    configure.DynamicBitrate =
        compressionservice::GetDynamicBitrate(probe.FileSize, kSameFormatQuality, probe.Duration);
    return code::Success;
}

// For a source whose extension matches no compression format: the target follows the client's
// setting, and the preset supplies only the video and audio bitrates.
int setOtherFormatTarget(CompressionInfo& record, const CompressionSetting& setting,
                         const ortam_sdk::MediaInfomation& probe)
{
    // The preset named by the setting must belong to the chosen format, or its bitrates would be
    // applied to another one. Both names are upper-cased, so "mp4" matches "MP4".
    if (utils::AsciiUpper(compressionservice::GetFormatTypeNameByCfgId(setting.SameAsSourceId)) != utils::AsciiUpper(setting.Format)) {
        return code::ParamMismatch;
    }
    std::optional<responsedata::Details> details = services::GetDetailsDefaultByCfgId(setting.SameAsSourceId);
    if (!details) {
        return code::SystemError;
    }
    handlemodel::TargetFile target;
    target.FileDir = record.SourceFile.FileDir;
    // "clip.avi" with the format "MP4" becomes "clip.mp4", while OutFormat keeps the letter case
    // the client sent.
    target.FileName = withoutExt(record.SourceFile.FileName) + "." + utils::AsciiLower(setting.Format);
    target.OutFormat = setting.Format;
    target.Duration = probe.Duration;
    presetTarget(target, setting.VideoResolution, *details, probe);
    target.VideoFrameRate = frameRateOf(setting.VideoFrameRate, probe);
    record.TargetFile = target;

    handlemodel::Configure& configure = record.Configure;
    // configure refers to the record's own member, so this resets it in place; the bitrate field
    // that is not chosen below then keeps its default.
    configure = handlemodel::Configure();
    configure.BitrateType = setting.BitrateType;
    configure.QualityPercentage = setting.QualityPercentage;
    configure.Format = setting.Format;
    configure.Video = {setting.VideoCode, setting.VideoResolution, setting.VideoFrameRate};
    configure.Audio = {setting.AudioCode, setting.AudioSampleRate, std::to_string(setting.AudioChannel)};
    record.CompressionQuality = setting.CompressionQuality;
    // At most one of the two bitrates is calculated; a type other than 1 or 2 leaves both at their
    // defaults.
    if (setting.BitrateType == 1) {
        configure.DynamicBitrate =
            compressionservice::GetDynamicBitrate(probe.FileSize, setting.QualityPercentage, probe.Duration);
    } else if (setting.BitrateType == 2) {
        configure.ConstantBitrate =
            compressionservice::GetConstantBitrate(setting.QualityPercentage, probe.FileSize, probe.Duration);
    }
    return code::Success;
}

int setTargeFileBaseInfoAndConfig(bool sameFormat, const std::string& cfgId, CompressionInfo& record,
                                  const CompressionSetting& setting, const ortam_sdk::MediaInfomation& probe)
{
    // Neither target function runs for a file without a duration, so the bitrate calculations they
    // start are not given a zero one.
    if (probe.Duration == 0) {
        return code::SystemError;
    }
    return sameFormat ? setSameFormatTarget(cfgId, record, probe) : setOtherFormatTarget(record, setting, probe);
}

// index is the file's place in the request, counted from 1, not the number of files accepted. If
// the second of three is rejected, the events carry the indexes 1 and 3.
nlohmann::json responseData(const CompressionInfo& record, int64_t index, int64_t total)
{
    nlohmann::json data = itemData(record, false);
    data["progress"] = {{"total", total},
                        {"totalPercent", computerTotalPercent(index, total)},
                        {"currentPercent", "100.00"},
                        {"currentIndex", index}};
    return data;
}

void handle(const std::vector<std::string>& paths, const CompressionSetting& setting)
{
    // Read once for the whole batch; without any format the run ends with a single error event and
    // no file is looked at.
    std::vector<model::CompressionFormat> formats = services::GetCompressionFormat();
    if (formats.empty()) {
        printEvent(kRoute, code::SystemError);
        return;
    }
    std::vector<CompressionInfo> records(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        records[i].CompressionId = ::common::GenerateUuid();
        records[i].SourceFile.FileAbsolutePath = paths[i];
        records[i].SourceFile.FileDir = utils::slashpath::Dir(paths[i]);
        records[i].SourceFile.FileName = utils::slashpath::Base(paths[i]);
    }
    // Cleared before the loop, since a cancel left over from an earlier run would otherwise end
    // this one after its first accepted file.
    global::CompressionCancelAddFile() = false;
    nlohmann::json rejected = nlohmann::json::array();
    const int64_t total = static_cast<int64_t>(paths.size());
    for (size_t i = 0; i < records.size(); ++i) {
        CompressionInfo& record = records[i];
        // A FIFO or a device may never deliver data: the probe would wait
        // for good and the run would never end.
        if (!utils::IsRegularFile(record.SourceFile.FileAbsolutePath)) {
            global::NuvexZap().error("{}: not a regular file", record.SourceFile.FileAbsolutePath);
            rejected.push_back(record.SourceFile.FileAbsolutePath);
            continue;
        }
        ortam_sdk::MediaInfomation probe;
        ortam_sdk::MediaInfoGetInfo(record.SourceFile.FileAbsolutePath, probe);
        // Needs the width, height and duration, so the probe has to come first.
        record.SourceFile.Thumbnail = ::common::GetThumbnail(record.SourceFile.FileAbsolutePath, probe.VideoInfo.Width,
                                                           probe.VideoInfo.Height, probe.Duration);
        // The source's extension alone decides between the two target functions. cfgId is the
        // matching format's preset and is empty when nothing matched.
        auto [sameFormat, cfgId] = fileSuffixCheck(getFileExt(record.SourceFile.FileAbsolutePath), formats);
        int result = setSourceFileBaseInfo(record, probe);
        // The target is worked out only for an accepted source, and the code of the first step
        // that fails is the one logged.
        if (result == code::Success) {
            result = setTargeFileBaseInfoAndConfig(sameFormat, cfgId, record, setting, probe);
        }
        if (result != code::Success) {
            global::NuvexZap().error("{}", code::message(result));
            rejected.push_back(record.SourceFile.FileAbsolutePath);
            continue;
        }
        // Runs while the record is still private to this thread, so without the lock, and before
        // the shared copy is made.
        compressionservice::CompressionAutoHandle(record);
        // Stored before it is announced: a client may use the id as soon as
        // it reads the event.
        {
            auto state = global::CompressionJobs().lock();
            // The map gets its own copy, so later changes to the local record would not reach it.
            // Map and list are filled under one lock, so that a reader holding it finds the id in
            // both or in neither.
            global::CompressionMap().Set(record.CompressionId, std::make_shared<CompressionInfo>(record));
            state->CompressionList.push_back(record.CompressionId);
        }
        printEvent(kRoute, code::Success, sorted(responseData(record, static_cast<int64_t>(i) + 1, total)));
        // Tested after the item is stored and announced, so a cancel does not leave one half
        // added. Items already listed stay, and the paths rejected so far are still reported
        // below.
        if (global::CompressionCancelAddFile()) {
            utils::PlainLine("cancel add file ...");
            break;
        }
    }
    // One event carries all rejected paths, after the events of the accepted files; it is left out
    // when there are none.
    if (!rejected.empty()) {
        printEvent(kRoute, code::FileAddError, nlohmann::ordered_json(rejected));
    }
}

bool settingComplete(const CompressionSetting& setting)
{
    // Zero and empty text count as missing, so a setting that sends an explicit 0 for one of these
    // numbers is refused too.
    return setting.BitrateType != 0 && setting.CompressionQuality != 0 && setting.QualityPercentage != 0 &&
           setting.AudioChannel != 0 && !setting.Format.empty() && !setting.SameAsSourceId.empty() &&
           !setting.VideoCode.empty() && !setting.VideoResolution.empty() && !setting.VideoFrameRate.empty() &&
           !setting.AudioCode.empty() && !setting.AudioSampleRate.empty();
}

void handleAddFilesParam(const std::vector<std::string>& paths, const std::string& settingText)
{
    if (settingText.empty() || paths.empty()) {
        printEvent(kRoute, code::ParamMissing);
        return;
    }
    CompressionSetting setting;
    std::string error;
    // Unreadable JSON gets the same code as a missing parameter; the decoder's own text goes only
    // to the log.
    if (!global::decodeJson(settingText, setting, error)) {
        global::NuvexZap().error("{}", error);
        printEvent(kRoute, code::ParamMissing);
        return;
    }
    if (!settingComplete(setting)) {
        printEvent(kRoute, code::ParamMissing);
        return;
    }
    // All paths are checked before the first one is handled: one absent path stops the whole batch
    // with nothing added, and the event names just that path. Faults found later, in handle, cost
    // only the file concerned.
    for (const std::string& path : paths) {
        if (!utils::PathExists(path).exists) {
            printEvent(kRoute, code::FileNotFound, nlohmann::ordered_json(path));
            return;
        }
    }
    handle(paths, setting);
}

}  // namespace

std::string getFileExt(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    // "/v/clip.mp4" gives "MP4", and a name that ends in its dot gives the empty text.
    return utils::AsciiUpper(path.substr(dot + 1));
}

std::pair<bool, std::string> fileSuffixCheck(const std::string& ext, const std::vector<model::CompressionFormat>& formats)
{
    // Letter case is ignored on both sides, and the first matching format wins if a name occurs
    // twice.
    for (const model::CompressionFormat& format : formats) {
        if (utils::AsciiUpper(ext) == utils::AsciiUpper(format.Name)) {
            return {true, format.SameAsSourceId};
        }
    }
    return {false, ""};
}

std::string computerTotalPercent(int64_t index, int64_t total)
{
    // For 1 of 4 the share is 0.25 and the result 25 percent. total is at least 1 when handle is
    // the source of it, because an empty path list is refused earlier.
    utils::Decimal share = utils::Decimal(index) / utils::Decimal(total);
    return compressionservice::percentText((share * utils::Decimal(100)).toDouble());
}

// Takes no lock itself. A caller that passes a record from the shared map must hold the job lock,
// as the "compression_files" route does; a record still local to its thread needs none.
nlohmann::json itemData(const CompressionInfo& record, bool withTargetDir)
{
    const handlemodel::SourceFile& source = record.SourceFile;
    const handlemodel::TargetFile& target = record.TargetFile;
    nlohmann::json data = {
        {"compressionId", record.CompressionId},
        {"compressionStatus", record.CompressionStatus},
        {"sourceFile",
         {{"thumbnail", source.Thumbnail},
          {"fileDir", source.FileDir},
          {"fileName", source.FileName},
          {"inFormat", source.InFormat},
          {"duration", source.Duration},
          {"resolution", source.Resolution},
          {"size", source.Size}}},
        {"targetFile",
         {{"fileName", target.FileName},
          {"outFormat", target.OutFormat},
          {"duration", target.Duration},
          {"resolution", target.Resolution}}},
        {"configure",
         {{"bitrateType", record.Configure.BitrateType}, {"qualityPercentage", record.Configure.QualityPercentage}}},
    };
    if (withTargetDir) {
        data["targetFile"]["fileDir"] = target.FileDir;
    }
    return data;
}

void AddFiles(routes::Context& context)
{
    // The values are copied out of the request here and captured by value, because the work may
    // still run after the context is gone.
    std::vector<std::string> paths = allValues(context.form(), "files");
    std::string setting = context.postForm("global_setting");
    answerAndRun(context, [paths, setting] { handleAddFilesParam(paths, setting); });
}

}  // namespace controllers::compression
