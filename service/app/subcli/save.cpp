/*
 * Saves edited video or audio settings and marks a preset as recently used. The two settings
 * handlers fill a SaveRequest from the params text, sharing readAudio(), and refuse it when a
 * value is empty. Both then pass it to save(), which updates the origin preset in place if that is
 * a custom one, or else adds a new custom preset based on it. The answer names the saved preset's
 * id and format type.
 */
#include "service/app/common/params.h"
#include "service/app/services/presetquery.h"
#include "service/app/services/presetwrite.h"
#include "service/app/subcli/paramscommand.h"
#include "service/app/subcli/subcli.h"

namespace subcli {

namespace {

using Json = nlohmann::ordered_json;

const char* const kSaveFailed = "保存失败";

// The match is exact, so "auto" gives "0". The value itself is stored unchanged beside its flag.
std::string autoFlag(const std::string& value)
{
    return value == "AUTO" ? "1" : "0";
}

// What a save writes besides the preset it starts from.
struct SaveRequest {
    // Selects the category check in save() and whether the video flags are set to "0" for an added
    // preset.
    bool video = true;
    std::string originCfgId;
    model::FormatTypeItemCustom values;  // name, values, flags, audio_used
};

// Looks the format type up by the saved id, so it must run after the write.
response::Result saved(const std::string& cfgId)
{
    auto [formatTypeId, formatTypeName] = services::GetFormatTypeInfo(cfgId);
    return success(Json{{"cfgId", cfgId}, {"formatTypeId", formatTypeId}, {"formatTypeName", formatTypeName}});
}

response::Result save(const SaveRequest& request)
{
    if (!services::IsExistCfgIdInItem(request.originCfgId)) {
        return failure("origin_cfg_id 未找到信息");
    }
    // "0x23200010" has digit '2' and is accepted as video; "0x12200001" has '1' and is accepted as
    // audio only.
    char digit = categoryDigit(request.originCfgId);
    if (request.video && digit != '0' && digit != '2' && digit != '3') {
        return failure("video类型错误");
    }
    if (!request.video && digit != '1') {
        return failure("audio类型错误");
    }
    std::string error;
    bool custom = services::IsExistFormatTypeItemCustom(request.originCfgId, error);
    // Tested before the answer is used: a failed lookup taken for "not custom" would add a new
    // preset instead of changing the existing one.
    if (!error.empty()) {
        return failure(error);
    }
    if (custom) {
        // The preset keeps its id, so the answer carries the id that came in.
        if (!services::UpdateFormatTypeItemCustom(request.values, request.originCfgId)) {
            return failure(kSaveFailed);
        }
        return saved(request.originCfgId);
    }
    std::optional<model::FormatTypeItem> base = services::GetFormatTypeItemInfo(request.originCfgId);
    if (!base) {
        return failure(kSaveFailed);
    }
    // The request is const, so the fields taken from the base preset are filled in on a copy.
    model::FormatTypeItemCustom record = request.values;
    record.OriginCfgId = request.originCfgId;
    record.DenpendId = base->DenpendId;
    record.SupportLossLess = base->SupportLossLess;
    record.FormatTypeId = base->FormatTypeId;
    // These four flags are fixed for an added preset; the audio bitrate flag set by readAudio() is
    // kept.
    record.VideoCodeAuto = "0";
    record.AudioCodeAuto = "0";
    record.ChannelAuto = "0";
    record.DefSampleRateAuto = "0";
    if (!request.video) {
        // Changed in place an audio preset's video flags are empty; added,
        // they are "0".
        record.ResolutionAuto = "0";
        record.DefFrameRateAuto = "0";
        record.DefVideoBitrateAuto = "0";
    }
    switch (services::AddFormatTypeItemCustom(record)) {
    case services::AddCustomResult::Added:
        // The id comes from the record, not the request, because the added preset differs from its
        // origin. It is read only after the add has succeeded.
        return saved(record.CfgId);
    case services::AddCustomResult::NoMaxId:
        return failure("保存失败啦");
    case services::AddCustomResult::Failed:
        // Leaves the switch for the common failure answer below.
        break;
    }
    return failure(kSaveFailed);
}

// The inputs every save reads; false when one of them is empty.
bool readAudio(const std::string& params, SaveRequest& request)
{
    // Every field is stored before the check, so the request is filled as far as possible even
    // when the answer is false.
    model::FormatTypeItemCustom& v = request.values;
    request.originCfgId = common::GetParam(params, "origin_cfg_id");
    v.Name = common::GetParam(params, "name");
    v.AudioUsed = common::GetParam(params, "audio_used");
    v.AudioCode = common::GetParam(params, "audio_code");
    v.Channel = common::GetParam(params, "channel");
    v.DefSampleRate = common::GetParam(params, "def_sample_rate");
    v.DefAudioBitrate = common::GetParam(params, "def_audio_bitrate");
    // An empty bitrate gives "0" here, which does not matter because the loop below then refuses
    // the request.
    v.DefAudioBitrateAuto = autoFlag(v.DefAudioBitrate);
    for (const std::string* value : {&request.originCfgId, &v.Name, &v.AudioUsed, &v.AudioCode, &v.Channel,
                                     &v.DefSampleRate, &v.DefAudioBitrate}) {
        if (value->empty()) {
            return false;
        }
    }
    return true;
}

response::Result handleSaveVideoSetting(const std::string& params)
{
    SaveRequest request;
    model::FormatTypeItemCustom& v = request.values;
    // The result is held back so that missing audio and video inputs are refused at one place.
    bool complete = readAudio(params, request);
    v.VideoCode = common::GetParam(params, "video_code");
    v.Resolution = common::GetParam(params, "resolution");
    v.DefFrameRate = common::GetParam(params, "def_frame_rate");
    v.DefVideoBitrate = common::GetParam(params, "def_video_bitrate");
    if (!complete || v.VideoCode.empty() || v.Resolution.empty() || v.DefFrameRate.empty() ||
        v.DefVideoBitrate.empty()) {
        return failure(kParameterMissing);
    }
    // Worked out only for a complete request. A resolution of "AUTO" gives "1", while "1920*1080"
    // gives "0".
    v.ResolutionAuto = autoFlag(v.Resolution);
    v.DefFrameRateAuto = autoFlag(v.DefFrameRate);
    v.DefVideoBitrateAuto = autoFlag(v.DefVideoBitrate);
    return save(request);
}

response::Result handleSaveAudioSetting(const std::string& params)
{
    SaveRequest request;
    // Must be set before save(), since a request counts as video by default.
    request.video = false;
    if (!readAudio(params, request)) {
        return failure(kParameterMissing);
    }
    return save(request);
}

response::Result handleSaveRecentSetting(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    if (cfgId.empty()) {
        return failure(kParameterMissing);
    }
    // Checked separately so that an unknown id gets its own message, apart from a write that
    // failed.
    if (!services::IsExistRecentSetting(cfgId)) {
        return failure("当前cfg_id: " + cfgId + " 不存在");
    }
    if (!services::SaveRecentSetting(cfgId)) {
        return failure("报错失败");
    }
    return success();
}

}  // namespace

void InitSaveRecentSetting(utils::CliApp& app)
{
    addParamsCommand(app, "save_recent_setting", "Add Recent Config", services::DbAccess::Write,
                     handleSaveRecentSetting);
}

void InitSaveVideoSetting(utils::CliApp& app)
{
    addParamsCommand(app, "save_video_setting", "Save Video Setting", services::DbAccess::Write,
                     handleSaveVideoSetting);
}

void InitSaveAudioSetting(utils::CliApp& app)
{
    addParamsCommand(app, "save_audio_setting", "Save Audio Setting", services::DbAccess::Write,
                     handleSaveAudioSetting);
}

}  // namespace subcli
