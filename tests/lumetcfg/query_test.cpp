// The preset queries of the preset dialogs, on the seeded database.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "lumetcfgrun.h"

using lumetcfgtest::resultOf;
using nlohmann::json;

namespace {

using PresetQuery = lumetcfgtest::SeededDatabase;
using lumetcfgtest::failure;

// The ids keep the order of the answer, so comparing them with a vector checks the order as well.
// The format must have the formatTypeItem key, because operator[] on a const json does not add a
// missing one.
std::vector<std::string> cfgIdsOf(const json& format)
{
    std::vector<std::string> ids;
    for (const json& item : format["formatTypeItem"]) {
        ids.push_back(item["cfgId"]);
    }
    return ids;
}

// The pointer leads into the group passed in, so the parsed answer must outlive it. Callers that
// dereference it at once rely on the format being there.
const json* findFormat(const json& group, const std::string& formatTypeId)
{
    for (const json& format : group["formatTypeList"]) {
        if (format["formatTypeId"] == formatTypeId) {
            return &format;
        }
    }
    return nullptr;
}

}  // namespace

// A cfg id selects the whole list: its category and format type become the defaults, and the
// groups shown are those a video preset can switch between.
TEST_F(PresetQuery, ListOfAVideoPresetGroupsTheVideoLikeCategories)
{
    json result = resultOf("list", {{"cfg_id", "0x00100002"}});
    ASSERT_EQ(result["code"], 0) << result;
    const json& data = result["data"];
    EXPECT_EQ(data["defalutCategroyTypeId"], "0x00000000");
    EXPECT_EQ(data["defaultFormatTypeId"], "0x00100000");
    EXPECT_EQ(data["defaultCfgId"], "0x00100002");
    std::vector<std::string> groups;
    for (const json& group : data["list"]) {
        groups.push_back(group["categroyTypeId"]);
    }
    // The group with the empty id is the recent list and stands first. The audio category
    // 0x10000000 is missing, as the asked preset is a video one.
    EXPECT_EQ(groups, (std::vector<std::string>{"", "0x00000000", "0x20000000", "0x30000000"}));
    EXPECT_EQ(data["list"][0]["categoryName"], "Recently");
    // The fresh database has no recent presets, yet the group is still there with an empty array
    // rather than left out.
    EXPECT_EQ(data["list"][0]["formatTypeList"], json::array());

    const json* mp4 = findFormat(data["list"][1], "0x00100000");
    ASSERT_NE(mp4, nullptr);
    EXPECT_EQ(cfgIdsOf(*mp4), (std::vector<std::string>{"0x00100001", "0x00100002", "0x00100005", "0x00100006",
                                                       "0x00100007", "0x00100008", "0x00100009"}));
    // "AUTO" stands for values this preset does not fix. A defaultFormatTemplate of "1" marks a
    // built-in preset; the custom one in the recent list test has "0".
    EXPECT_EQ((*mp4)["formatTypeItem"][0],
              json::parse(R"({"formatTypeItemName":"Same as source","formatTypeItemDefAudioBitrate":"AUTO",
                 "resolution":"AUTO","cfgId":"0x00100001","denpendId":"0x00000001","formatTypeId":"0x00100000",
                 "formatTypeName":"MP4","categroyTypeId":"0x00000000","categroyTypeName":"Video",
                 "defaultFormatTemplate":"1"})"));
    // Format entries come in id order; the hidden 3GP / 3G2 "Same as source"
    // presets and Apple presets are left out.
    std::string last;
    // The empty text sorts before every id, so the first comparison passes. As the comparison is
    // strict, a format listed twice would fail too.
    for (const json& format : data["list"][1]["formatTypeList"]) {
        EXPECT_LT(last, format["formatTypeId"].get<std::string>());
        last = format["formatTypeId"];
    }
    EXPECT_EQ(cfgIdsOf(*findFormat(data["list"][1], "0x01100000")), std::vector<std::string>{"0x01100002"});
    std::vector<std::string> apple = cfgIdsOf(*findFormat(data["list"][2], "0x23200000"));
    // The last id ends in hex 2A, which is 42, while 37 presets are listed, so the numbering has
    // gaps. 0x23200010 is one of the ids left out.
    EXPECT_EQ(apple.size(), 37u);
    EXPECT_EQ(apple.back(), "0x2320002A");
    EXPECT_EQ(std::count(apple.begin(), apple.end(), "0x23200010"), 0);
}

TEST_F(PresetQuery, ListOfAnAudioPresetHidesTheAudioOnlyExceptions)
{
    json result = resultOf("list", {{"cfg_id", "0x12200002"}});
    ASSERT_EQ(result["code"], 0) << result;
    const json& list = result["data"]["list"];
    // An audio preset gets just the recent group and the audio category, where the video preset
    // above gets four groups.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["categroyTypeId"], "0x10000000");
    std::vector<std::string> names;
    for (const json& format : list[1]["formatTypeList"]) {
        names.push_back(format["formatTypeName"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MP3", "WAV", "M4A", "WMA", "AAC", "FLAC", "AC3", "M4B", "M4R", "MKA",
                                               "OGG", "MP2"}));
    // The MP3 list begins at ...02, while the WMA list below still begins at ...01. The hiding
    // thus depends on the format type and is not a rule for every first entry.
    EXPECT_EQ(cfgIdsOf(*findFormat(list[1], "0x12200000")).front(), "0x12200002");
    EXPECT_EQ(cfgIdsOf(*findFormat(list[1], "0x12500000")).front(), "0x12500001") << "WMA keeps its own";
    EXPECT_EQ((*findFormat(list[1], "0x12200000"))["formatTypeItem"][0]["formatTypeItemDefAudioBitrate"], "320 kbps");
    // An audio preset has no picture, yet its resolution is answered as "AUTO" and not as empty
    // text.
    EXPECT_EQ((*findFormat(list[1], "0x12200000"))["formatTypeItem"][0]["resolution"], "AUTO");
}

TEST_F(PresetQuery, RecentlyHoldsRecentPresetsOfTheCategoriesOnly)
{
    // Three ids for three outcomes: the first is a video preset and is shown, the second belongs
    // to the audio category and is dropped from a video list, and the third matches no preset at
    // all.
    exec("INSERT INTO recent_used (cfg_id) VALUES ('0x00100005'), ('0x12200002'), ('0x0010000f')");
    exec("INSERT INTO format_type_item_custom (cfg_id, name, format_type_id, resolution) "
         "VALUES ('0x0010000a', 'Mine', '0x00100000', '')");
    // This custom preset was inserted just above, so unlike 0x0010000f it can be found. The recent
    // list draws on both preset tables.
    exec("INSERT INTO recent_used (cfg_id) VALUES ('0x0010000a')");
    json list = resultOf("list", {{"cfg_id", "0x00100002"}})["data"]["list"];
    // All recent presets share one format entry, whatever their own format types are.
    ASSERT_EQ(list[0]["formatTypeList"].size(), 1u) << list[0];
    const json& recent = list[0]["formatTypeList"][0];
    EXPECT_EQ(cfgIdsOf(recent), (std::vector<std::string>{"0x00100005", "0x0010000a"}));
    EXPECT_EQ(recent["formatTypeItem"][1]["defaultFormatTemplate"], "0");
    // The row was stored with an empty resolution, which is answered as "AUTO".
    EXPECT_EQ(recent["formatTypeItem"][1]["resolution"], "AUTO");
}

TEST_F(PresetQuery, ListRefusals)
{
    // The id has the right form but names no preset, so the failure comes from the lookup and not
    // from the parameter check.
    EXPECT_EQ(resultOf("list", {{"cfg_id", "0x00100099"}}), failure("获取defalutCategroyTypeId、defaultFormatTypeId信息错误"));
    EXPECT_EQ(resultOf("list", json::object()), failure("Parameter is missing"));
    // One member that is not a text makes every key read as empty.
    EXPECT_EQ(resultOf("list", {{"cfg_id", "0x00100002"}, {"channel", 2}}), failure("Parameter is missing"));
    EXPECT_EQ(resultOf("list", {{"cfg_id", nullptr}}), failure("Parameter is missing"));
    // The quotes are part of the value looked up. If they reached the SQL as syntax, the condition
    // would hold for every row and a list would come back in place of the failure.
    EXPECT_EQ(resultOf("list", {{"cfg_id", "' OR '1'='1"}}),
              failure("获取defalutCategroyTypeId、defaultFormatTypeId信息错误"));
    // These texts are passed directly because the json helper can only produce valid JSON. The
    // first two are valid but not objects, the last two do not parse, and all are answered like a
    // missing parameter.
    for (const char* params : {"[1]", "\"0x00100002\"", "{bad", ""}) {
        lumetcfgtest::Run run = lumetcfgtest::runSigned({"list", "--params", params});
        EXPECT_EQ(run.result(), failure("Parameter is missing")) << params << run.out;
    }
}

TEST_F(PresetQuery, DetailsOfBuiltInAndCustomPresets)
{
    json hd = resultOf("details_default", {{"cfg_id", "0x00100005"}});
    EXPECT_EQ(hd["data"], json::parse(R"j({"audioUsed":"1","name":"HD 1080P (1)","videoCode":"B264",
        "resolution":"1920*1080","defFrameRate":"30 fps","defVideoBitrate":"3000 kbps","audioCode":"MAAC",
        "channel":"2","defSampleRate":"44100 Hz","defAudioBitrate":"128 kbps","quality":"3000 kbps"})j"));
    // Parsed objects keep their keys sorted, so the comparison above cannot see the order of the
    // members. The raw output is searched to pin it down.
    EXPECT_NE(lumetcfgtest::command("details_default", {{"cfg_id", "0x00100005"}})
                  .out.find(R"j("data":{"audioUsed":"1","name":"HD 1080P (1)","videoCode")j"),
              std::string::npos);

    // Here the picture size and audio bitrate are "AUTO", but both codecs are still named.
    json same = resultOf("details_default", {{"cfg_id", "0x00100001"}})["data"];
    EXPECT_EQ(same["videoCode"], "B264");
    EXPECT_EQ(same["resolution"], "AUTO");
    EXPECT_EQ(same["audioCode"], "MAAC");
    EXPECT_EQ(same["defAudioBitrate"], "AUTO");

    // Three custom presets of the MP4 format type move the proposed name from "(1)" to "(4)": the
    // number is their count plus one. They are all called "Mine", so it does not depend on
    // matching names.
    for (int i = 0; i < 3; ++i) {
        exec("INSERT INTO format_type_item_custom (cfg_id, name, format_type_id, denpend_id, resolution, "
             "resolution_auto, audio_used) VALUES ('0x0010010" + std::to_string(i) + "', 'Mine', '0x00100000', "
             "'0x00000001', '640*480', '1', '0')");
    }
    EXPECT_EQ(resultOf("details_default", {{"cfg_id", "0x00100005"}})["data"]["name"], "HD 1080P (4)");
    json custom = resultOf("details_custom", {{"cfg_id", "0x00100101"}})["data"];
    // resolution_auto is '1' in the row, so "AUTO" is answered although 640*480 is stored. The
    // quality below still uses the stored size.
    EXPECT_EQ(custom["resolution"], "AUTO");
    EXPECT_EQ(custom["audioUsed"], "0");
    EXPECT_EQ(custom["quality"], "1200 kbps") << "the medium bitrate of the default B264 640*480 set";

    // Each command knows one kind of preset: a custom id is refused by details_default and a
    // built-in id by details_custom. An empty id is caught earlier, as a missing parameter.
    EXPECT_EQ(resultOf("details_default", {{"cfg_id", "0x00100101"}}), failure("cfg_id错误"));
    EXPECT_EQ(resultOf("details_custom", {{"cfg_id", "0x00100005"}}), failure("获取自定义模板参数详情失败啦"));
    EXPECT_EQ(resultOf("details_custom", {{"cfg_id", ""}}), failure("Parameter is missing"));
}

TEST_F(PresetQuery, VideoChoicesFollowTheFormatAndTheCodec)
{
    json mp4 = resultOf("details_video_list", {{"cfg_id", "0x00100005"}, {"denpend_id", "0x00000001"},
                                               {"video_code", "B264"}, {"resolution", "1920*1080"},
                                               {"audio_code", "MAAC"}, {"channel", "2"}});
    ASSERT_EQ(mp4["code"], 0) << mp4;
    const json& data = mp4["data"];
    EXPECT_EQ(data.size(), 11u);
    EXPECT_EQ(data["videoEncoderList"], json::parse(R"(["MP4V","H264","B264"])"));
    // Only these four lists begin with "AUTO". The channel and sample rate lists checked below
    // begin with a real value.
    for (const char* list : {"videoResolutionList", "videoFrameRateList", "videoBitRateList", "audioBitRateList"}) {
        EXPECT_EQ(data[list][0], "AUTO") << list;
    }
    EXPECT_EQ(data["videoResolutionList"][1], "1920*1080");
    // The 19 entries are "AUTO" and 18 picture sizes.
    EXPECT_EQ(data["videoResolutionList"].size(), 19u) << data["videoResolutionList"];
    EXPECT_EQ(data["videoBitrateMi"], "3000 kbps");
    EXPECT_EQ(data["audioEncoderList"], json::parse(R"(["AAC","MAAC"])"));
    EXPECT_EQ(data["audioChannelList"], json::parse(R"(["2","1","6"])"));
    EXPECT_EQ(data["audioSampleRateList"], json::parse(R"(["44100 Hz","48000 Hz"])"));

    // "AUTO" stands for the encode base's default resolution.
    json automatic = resultOf("details_video_list", {{"cfg_id", "0x00100005"}, {"denpend_id", "0x00000001"},
                                                     {"video_code", "B264"}, {"resolution", "AUTO"},
                                                     {"audio_code", "MAAC"}, {"channel", "2"}})["data"];
    // The medium bitrate falls from 3000 kbps at 1920*1080 to 1200 kbps, which is also the quality
    // of the 640*480 custom preset in the details test.
    EXPECT_EQ(automatic["videoBitrateMi"], "1200 kbps");
    EXPECT_EQ(automatic["videoBitRateList"][1], "600 kbps");

    // The base id is read from the database, so the test does not depend on its number. The preset
    // must exist, because [0][0] is read without a check.
    std::string vobBase = lumetcfgtest::rows("SELECT denpend_id FROM format_type_item WHERE cfg_id = '0x00D00001'")[0][0];
    json vob = resultOf("details_video_list", {{"cfg_id", "0x00D00001"}, {"denpend_id", vobBase},
                                               {"video_code", "mp2v"}, {"resolution", "720*480"},
                                               {"audio_code", "AC3"}, {"channel", "2"}});
    ASSERT_EQ(vob["code"], 0) << vob;
    // Searching the whole text covers all lists at once: for this format none of them offers
    // "AUTO".
    EXPECT_EQ(vob.dump().find("AUTO"), std::string::npos) << vob;
    // The text's ";;" and " 50 fps" entries: the empty one goes, the other stays.
    EXPECT_NE(std::find(vob["data"]["videoFrameRateList"].begin(), vob["data"]["videoFrameRateList"].end(), " 50 fps"),
              vob["data"]["videoFrameRateList"].end());
    EXPECT_EQ(std::find(vob["data"]["videoFrameRateList"].begin(), vob["data"]["videoFrameRateList"].end(), ""),
              vob["data"]["videoFrameRateList"].end());
}

TEST_F(PresetQuery, ChoiceRefusals)
{
    // A complete and valid request; the video cases below each change a single member, so the
    // message can be traced to that member.
    json video = {{"cfg_id", "0x00100005"}, {"denpend_id", "0x00000001"}, {"video_code", "B264"},
                  {"resolution", "1920*1080"}, {"audio_code", "MAAC"}, {"channel", "2"}};
    struct Case {
        const char* command;
        json params;
        const char* message;
    };
    // The parameters are taken by value, so the request shared by the cases stays as it was.
    auto with = [](json params, const char* key, json value) {
        params[key] = value;
        return params;
    };
    // The id "0x" has no category digit, and the two commands differ on it: the video one answers
    // that it was not found, the audio one that the type is wrong. The last case has no denpend_id
    // at all.
    const Case cases[] = {
        {"details_video_list", with(video, "cfg_id", "0x12200002"), "video类型错误"},
        {"details_video_list", with(video, "cfg_id", "0x00100099"), "cfg_id 未找到信息"},
        {"details_video_list", with(video, "cfg_id", "0x"), "cfg_id 未找到信息"},
        {"details_video_list", with(video, "denpend_id", "0x00000999"), "denpend_id 错误"},
        {"details_video_list", with(video, "denpend_id", "x' OR 1=1 --"), "denpend_id 错误"},
        {"details_video_list", with(video, "channel", ""), "Parameter is missing"},
        {"details_audio_list", {{"cfg_id", "0x00100005"}, {"denpend_id", "0x00000001"}, {"audio_code", "MAAC"},
                                {"channel", "2"}}, "audio类型错误"},
        {"details_audio_list", {{"cfg_id", "0x"}, {"denpend_id", "0x00000001"}, {"audio_code", "MAAC"},
                                {"channel", "2"}}, "audio类型错误"},
        {"details_audio_list", {{"cfg_id", "0x12200002"}, {"audio_code", "MP3"}, {"channel", "2"}},
         "Parameter is missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultOf(c.command, c.params), failure(c.message)) << c.params;
    }
}

TEST_F(PresetQuery, AudioChoicesPutAutoBeforeTheBitrates)
{
    std::string mp3Base = lumetcfgtest::rows("SELECT denpend_id FROM format_type_item WHERE cfg_id = '0x12200002'")[0][0];
    json result = resultOf("details_audio_list",
                           {{"cfg_id", "0x12200002"}, {"denpend_id", mp3Base}, {"audio_code", "MP3"}, {"channel", "2"}});
    ASSERT_EQ(result["code"], 0) << result;
    // The whole data object is compared, so an extra member would fail. Only the bitrates are
    // given "AUTO".
    EXPECT_EQ(result["data"], json::parse(R"({"audioBitRateList":["AUTO","64 kbps","96 kbps","128 kbps","192 kbps",
        "256 kbps","320 kbps"],"audioChannelList":["2","1"],"audioEncoderList":["MP3"],
        "audioSampleRateList":["22050 Hz","44100 Hz"]})"));
    // The raw text shows that audioBitRateList follows directly after "data", which the comparison
    // of parsed objects cannot tell.
    EXPECT_NE(lumetcfgtest::command("details_audio_list", {{"cfg_id", "0x12200002"}, {"denpend_id", mp3Base},
                                                           {"audio_code", "MP3"}, {"channel", "2"}})
                  .out.find(R"("data":{"audioBitRateList":["AUTO",)"),
              std::string::npos);
}
