/*
 * Answers the commands that show one preset's details or the choices a user has while editing it.
 * The list handlers check the inputs, then the category digit, then that the preset and its base
 * exist, and only then walk the base's encoding rows. Each row narrows the choice in steps: its
 * codec is offered in any case, its size or channel only under the requested codec, its rates only
 * when both match. The audio part is built by the same helpers for video and audio presets.
 */
#include <set>

#include "service/app/common/params.h"
#include "service/app/services/presetlist.h"
#include "service/app/services/presetquery.h"
#include "service/app/subcli/paramscommand.h"
#include "service/app/subcli/subcli.h"
#include "service/utils/slice.h"
#include "service/utils/trimblanks.h"

namespace subcli {

namespace {

using Json = nlohmann::ordered_json;
using Texts = std::vector<std::string>;

// Format type ids for which the video list leaves "AUTO" out of the resolutions, frame rates and
// both bitrate lists.
const std::set<std::string> kFormatsWithoutAuto = {"0x00D00000", "0x01100000", "0x01200000",
                                                   "0x01500000", "0x01900000", "0x01A00000"};
// Matched exactly, case included, against the trimmed codec names. Hiding affects only the encoder
// lists: a request that names a hidden codec still gets its sizes, channels and rates.
const std::set<std::string> kHiddenVideoCodecs = {"DV50", "DV60", "OGV", "IPON", "MPON", "IAVC", "IM4V"};
const std::set<std::string> kHiddenAudioCodecs = {"OPUS", "AMRN", "APE", "pcmb", "in24"};

// A linear search instead of a set keeps the values in the order they were first seen.
void addOnce(Texts& list, const std::string& value)
{
    if (!utils::InSlice(list, value)) {
        list.push_back(value);
    }
}

// The entries of a ";" list, each once, appended.
void appendEntries(Texts& list, const std::string& entries)
{
    // Repeats are dropped within this text only, not against what the list already holds:
    // "24;25;24" appended to a list holding "25" gives 25, 24, 25. Empty pieces are kept, so an
    // empty text adds one empty entry.
    Texts split;
    for (size_t start = 0;;) {
        size_t end = entries.find(';', start);
        // The last piece has no ';' after it; npos as the length makes substr() run to the end of
        // the text.
        addOnce(split, entries.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    list.insert(list.end(), split.begin(), split.end());
}

Texts withoutHidden(const Texts& list, const std::set<std::string>& hidden)
{
    Texts kept;
    for (const std::string& value : list) {
        if (!hidden.count(value)) {
            kept.push_back(value);
        }
    }
    return kept;
}

// Takes the list by value, so the caller's copy stays as it was. "AUTO" is inserted even when the
// list already has it; the callers pass the result through the repeat filter.
Texts autoFirst(Texts list, bool withAuto)
{
    if (withAuto) {
        list.insert(list.begin(), "AUTO");
    }
    return list;
}

struct AudioChoices {
    Texts encoders;
    Texts channels;
    Texts sampleRates;
    Texts bitrates;
};

// The encoders come from all rows, the channels from rows with the requested codec, and the rates
// from rows where codec and channel both match. An unknown codec therefore still yields the
// encoder list, with the other three empty.
AudioChoices audioChoices(const std::string& denpendId, const std::string& audioCode, const std::string& channel)
{
    AudioChoices choices;
    for (const responsedata::EncodeBaseAudioParam& set : services::GetDetailsListForAudio(denpendId)) {
        std::string codec = utils::TrimBlanks(set.DefAudioEncode);
        std::string channels = utils::TrimBlanks(set.Channel);
        addOnce(choices.encoders, codec);
        if (codec != audioCode) {
            continue;
        }
        addOnce(choices.channels, channels);
        if (channels == channel) {
            // When several rows match, the sample rates of the last one replace the earlier ones,
            // while the bitrates of all of them add up.
            choices.sampleRates.clear();
            appendEntries(choices.sampleRates, set.SampleRateValue);
            appendEntries(choices.bitrates, set.AudioBitrateValue);
        }
    }
    return choices;
}

// The members in sorted order, every list through the repeat filter.
Json audioJson(const AudioChoices& audio, bool withAuto)
{
    return Json{{"audioBitRateList", utils::UniqueStringValue(autoFirst(audio.bitrates, withAuto))},
                {"audioChannelList", utils::UniqueStringValue(audio.channels)},
                {"audioEncoderList", utils::UniqueStringValue(withoutHidden(audio.encoders, kHiddenAudioCodecs))},
                {"audioSampleRateList", utils::UniqueStringValue(audio.sampleRates)}};
}

response::Result handleDetailsDefault(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    if (cfgId.empty()) {
        return failure(kParameterMissing);
    }
    std::optional<responsedata::Details> details = services::GetDetailsDefaultByCfgId(cfgId);
    if (!details) {
        return failure("cfg_id错误");
    }
    // Proposes a name for a new custom preset: with a count of 4, "HD" goes out as "HD (5)". Only
    // this local result is changed.
    details->Name += " (" + std::to_string(services::FormatTypeItemCustomCount() + 1) + ")";
    return success(*details);
}

response::Result handleDetailsCustom(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    if (cfgId.empty()) {
        return failure(kParameterMissing);
    }
    std::optional<responsedata::Details> details = services::GetDetailsCustomByCfgId(cfgId);
    if (!details) {
        return failure("获取自定义模板参数详情失败啦");
    }
    return success(*details);
}

// The existence checks shared by both list commands; "" when they pass.
std::string checkPresetAndBase(const std::string& cfgId, const std::string& denpendId)
{
    if (!services::IsExistCfgIdInItem(cfgId)) {
        return "cfg_id 未找到信息";
    }
    if (!services::IsExistDependId(denpendId)) {
        return "denpend_id 错误";
    }
    return "";
}

response::Result handleDetailsVideoList(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    std::string denpendId = common::GetParam(params, "denpend_id");
    std::string videoCode = common::GetParam(params, "video_code");
    std::string resolution = common::GetParam(params, "resolution");
    std::string audioCode = common::GetParam(params, "audio_code");
    std::string channel = common::GetParam(params, "channel");
    if (cfgId.empty() || denpendId.empty() || videoCode.empty() || resolution.empty() || audioCode.empty() ||
        channel.empty()) {
        return failure(kParameterMissing);
    }
    // Digit '1' marks audio, as in "0x10000000". An id shorter than three characters gives '\0',
    // passes here and is left to the existence check.
    if (categoryDigit(cfgId) == '1') {
        return failure("video类型错误");
    }
    std::string refused = checkPresetAndBase(cfgId, denpendId);
    if (!refused.empty()) {
        return failure(refused);
    }
    // Has to happen before the loop, which compares the resolution with the row sizes as text. If
    // the default matches no row, the frame rates and video bitrates stay empty apart from a
    // possible "AUTO".
    if (resolution == "AUTO") {
        resolution = services::GetDefaultResolutionByDenpendId(denpendId);
    }
    bool withAuto = !kFormatsWithoutAuto.count(services::GetFormatTypeIdByCfgId(cfgId));

    Texts encoders;
    Texts resolutions;
    Texts frameRates;
    Texts bitrates;
    std::string low;
    std::string medium;
    std::string high;
    for (const responsedata::EncodeBaseVideoParam& set : services::GetDetailsListForVideo(denpendId)) {
        std::string codec = utils::TrimBlanks(set.DefVideoEncode);
        std::string size = utils::TrimBlanks(set.Resolution);
        addOnce(encoders, codec);
        if (codec != videoCode) {
            continue;
        }
        addOnce(resolutions, size);
        if (size == resolution) {
            appendEntries(frameRates, set.FrameRateValue);
            appendEntries(bitrates, set.VideoBitrateValue);
            // With several matching rows the last one sets these three; with none they go out as
            // empty strings.
            low = set.VideoBitrateLw;
            medium = set.VideoBitrateMi;
            high = set.VideoBitrateHi;
        }
    }
    Json data = audioJson(audioChoices(denpendId, audioCode, channel), withAuto);
    // The video encoders skip the repeat filter because addOnce() has already kept them unique.
    // The "AUTO" decision made for the video lists applies to the audio bitrates too.
    Json answer{{"audioBitRateList", data["audioBitRateList"]},
                {"audioChannelList", data["audioChannelList"]},
                {"audioEncoderList", data["audioEncoderList"]},
                {"audioSampleRateList", data["audioSampleRateList"]},
                {"videoBitRateList", utils::UniqueStringValue(autoFirst(bitrates, withAuto))},
                {"videoBitrateHi", high},
                {"videoBitrateLw", low},
                {"videoBitrateMi", medium},
                {"videoEncoderList", withoutHidden(encoders, kHiddenVideoCodecs)},
                {"videoFrameRateList", utils::UniqueStringValue(autoFirst(frameRates, withAuto))},
                {"videoResolutionList", utils::UniqueStringValue(autoFirst(resolutions, withAuto))}};
    return success(answer);
}

response::Result handleDetailsAudioList(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    std::string denpendId = common::GetParam(params, "denpend_id");
    std::string audioCode = common::GetParam(params, "audio_code");
    std::string channel = common::GetParam(params, "channel");
    if (cfgId.empty() || denpendId.empty() || audioCode.empty() || channel.empty()) {
        return failure(kParameterMissing);
    }
    // Here an id that is too short is refused at once, since '\0' is not '1'.
    if (categoryDigit(cfgId) != '1') {
        return failure("audio类型错误");
    }
    std::string refused = checkPresetAndBase(cfgId, denpendId);
    if (!refused.empty()) {
        return failure(refused);
    }
    // Audio presets get "AUTO" as the first bitrate in every case; kFormatsWithoutAuto is not
    // consulted.
    return success(audioJson(audioChoices(denpendId, audioCode, channel), true));
}

}  // namespace

void InitDetailsDefault(utils::CliApp& app)
{
    addParamsCommand(app, "details_default", "Get Param Info（Default）", services::DbAccess::Read,
                     handleDetailsDefault);
}

void InitDetailsCustom(utils::CliApp& app)
{
    addParamsCommand(app, "details_custom", "Get Param Info (Custom)", services::DbAccess::Read, handleDetailsCustom);
}

void InitDetailsVideoList(utils::CliApp& app)
{
    addParamsCommand(app, "details_video_list", "Get Details Video List", services::DbAccess::Read,
                     handleDetailsVideoList);
}

void InitDetailsAudioList(utils::CliApp& app)
{
    addParamsCommand(app, "details_audio_list", "Get config list", services::DbAccess::Read, handleDetailsAudioList);
}

}  // namespace subcli
