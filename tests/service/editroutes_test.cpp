// The edit item, project and settings handlers, called in-process on items
// made from a fixed probe (no engine): a table of cases per route.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "presetfixture.h"
#include "service/app/controllers/edit/edit.h"
#include "service/app/services/compatible.h"
#include "service/app/services/editservice/edititems.h"
#include "service/app/services/editservice/editproject.h"
#include "service/app/services/editservice/loadingeditinglist.h"
#include "service/app/services/sqlitedb.h"
#include "service/global/jobstate.h"
#include "support/testsupport.h"

namespace {

using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using Handler = std::function<void(routes::Context&)>;

// Runs a handler without a server and returns its reply parsed. The form is a multimap, so a field
// such as "clips" or "uuids" can be sent several times, and equal keys keep the order in which
// they are written. A reply that is not JSON makes the parse throw, which fails the test.
json call(const Handler& handler, const Form& form, const std::map<std::string, std::string>& path = {})
{
    routes::Context context(form, {}, path, true);
    handler(context);
    return json::parse(context.body());
}

// The read routes take the uuid from the path, not from the form, so it goes into the third
// argument and the form stays empty.
json get(const Handler& handler, const std::string& uuid)
{
    return call(handler, {}, {{"uuid", uuid}});
}

// Gives each case an empty in-memory item list, a new database and one project, "project-a". The
// handlers work on process-wide state, so whatever a case leaves in the edit list or the item map
// would otherwise be seen by the next one.
class EditRoutesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each case starts as a fresh daemon does: no edit item in memory.
        global::DisplayList left;
        // The swap empties the shared list under the lock. The lock is held by a temporary that
        // ends with this statement, so the map deletions below run on a private copy without
        // holding it.
        std::swap(left, global::EditJobs().lock()->EditList);
        for (const std::string& uuid : left) {
            global::EditInfoMap().Delete(uuid);
        }
        // The database path has to be set before Compatible and NewEditProject run, since both are
        // meant to work on this case's own database and not on that of the case before.
        services::SetSqliteDbPath(presetfixture::makePresetDatabase());
        std::string error;
        ASSERT_TRUE(services::Compatible(error)) << error;
        files_ = lumettest::makeTempDir("files");
        projectId_ = "project-a";
        ASSERT_EQ(editservice::NewEditProject(projectId_), "");
    }

    // An item of 10 s, 640x360, added to the project and its order.
    std::string addItem(const std::string& name = "clip.mp4", const std::string& projectId = "project-a")
    {
        // Times are in milliseconds, so a Duration of 10000 is the 10 s that the cut and speed
        // cases calculate with. Changing it shifts their limits and expected durations.
        ortam_sdk::MediaInfomation probe;
        probe.HasVideo = 1;
        probe.HasAudio = 1;
        probe.Format = 2;
        probe.Duration = 10000;
        probe.FileSize = 1000000;
        probe.VideoInfo.Width = 640;
        probe.VideoInfo.Height = 360;
        probe.VideoInfo.Bitrate = 800000;
        probe.AudioInfo.Bitrate = 128000;
        auto item = std::make_shared<handlemodel::EditInfo>(
            editservice::NewEditItem(files_ + "/" + name, projectId, probe));
        // Adding the item does not place it in the project's order; that is a separate stored
        // list, so it is read, extended and written back here. Without this step the split and
        // delete cases would have no order to check.
        editservice::AddEditItem(item);
        std::vector<std::string> order = editservice::ReadEditOrder(projectId);
        order.push_back(item->Uuid);
        editservice::WriteEditOrder(projectId, order);
        return item->Uuid;
    }

    // Gives an empty pointer once the item is gone, which the delete cases rely on. Cases that
    // dereference it directly do so for items they have just added.
    std::shared_ptr<handlemodel::EditInfo> item(const std::string& uuid) { return editservice::FindEditItem(uuid); }

    // Writes the same one-cue subtitle text whatever the name, so "track.m4a" and "mark.png" hold
    // no audio or picture. That is enough here because the settings routes accept such files as
    // they are.
    std::string file(const std::string& name)
    {
        std::string path = files_ + "/" + name;
        lumettest::writeFile(path, "1\n00:00:00,000 --> 00:00:01,000\nx\n\n");
        return path;
    }

    // The stored record of an item, as the next start reads it.
    json stored(const std::string& uuid)
    {
        // Scans the rows for the uuid. With no match the result is a JSON null, and indexing a
        // null by key yields null again, so a missing row shows up as a failed comparison and not
        // as a crash.
        for (const model::EditingList& row : editservice::GetEditingInfoList("")) {
            if (row.Uuid == uuid) {
                return json::parse(row.Configure);
            }
        }
        return nullptr;
    }

    // A new temporary directory per case, without a trailing slash. Some cases also pass it to a
    // route as a path that exists but is a folder.
    std::string files_;
    // Must stay equal to the default projectId of addItem, or items would land in a project other
    // than the one the cases query.
    std::string projectId_;
};

// One request and its expected answer. The name appears only in failure messages; a null data
// means that only the code is checked.
struct Case {
    const char* name;
    Form form;
    int code;
    json data;
};

// Runs the cases in order against the same items, so a case that succeeds changes what the later
// ones see. Failures are reported with EXPECT, so one wrong reply does not hide the rest.
void expectReplies(const Handler& handler, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        json reply = call(handler, c.form);
        EXPECT_EQ(reply["code"], c.code) << c.name << ": " << reply.dump();
        if (!c.data.is_null()) {
            EXPECT_EQ(reply["data"], c.data) << c.name << ": " << reply.dump();
        }
    }
}

// Joins ready-made JSON objects into {"mixers":[...]}, with a comma before each one but the first.
// An empty list gives {"mixers":[]}, which the audio case uses as its "none" request. The pieces
// are not checked, so each must be valid JSON itself.
std::string mixers(std::initializer_list<std::string> each)
{
    std::string text = R"({"mixers":[)";
    bool first = true;
    for (const std::string& mixer : each) {
        text += (first ? "" : ",") + mixer;
        first = false;
    }
    return text + "]}";
}

// A mixer that stands for the item's own sound through original_track. The audio routes want
// exactly one of these per request, so it is the smallest list that passes.
const char* kSource = R"({"volume":100,"original_track":1})";

// The source is 10000 ms long: a clip may end at 10000 but not at 10001, and its begin must lie
// below its end. Most refusals of a single clip are checked to send that clip back in the data.
TEST_F(EditRoutesTest, CutRouteRefusesClipsOutsideTheSourceAndKeepsThePlainSumWhenMerged)
{
    std::string uuid = addItem();
    expectReplies(controllers::edit::SetCutConfig,
                  {
                      {"no uuid", {{"is_merge", "1"}}, 2001, json::object()},
                      {"absent", {{"uuid", "nope"}, {"is_merge", "1"}}, 2006, json::object()},
                      {"past the end", {{"uuid", uuid}, {"is_merge", "1"}, {"clips", R"({"begin":0,"end":10001})"}},
                       2001, {{"clip", {{"begin", 0}, {"end", 10001}}}}},
                      {"begin = end", {{"uuid", uuid}, {"is_merge", "1"}, {"clips", R"({"begin":500,"end":500})"}},
                       2001, {{"clip", {{"begin", 500}, {"end", 500}}}}},
                      {"negative", {{"uuid", uuid}, {"is_merge", "1"}, {"clips", R"({"begin":-1,"end":5})"}}, 2001,
                       nullptr},
                      {"not JSON", {{"uuid", uuid}, {"is_merge", "1"}, {"clips", "{"}}, 2001, json::object()},
                  });
    // The refused requests all asked for is_merge 1, so a 0 here shows that none of them was
    // applied in part.
    EXPECT_EQ(item(uuid)->Configure.CutIsMerge, 0);

    // The speed is set before the cut so that the duration below can tell a plain sum from a
    // scaled one. At speed 1 both would be the same number.
    ASSERT_EQ(call(controllers::edit::SetSpeedConfig, {{"uuid", uuid}, {"speed", "2"}})["code"], 0);
    json reply = call(controllers::edit::SetCutConfig, {{"uuid", uuid},
                                                        {"is_merge", "1"},
                                                        {"clips", R"({"begin":0,"end":3000})"},
                                                        {"clips", R"({"begin":5000,"end":10000})"}});
    ASSERT_EQ(reply["code"], 0) << reply.dump();
    // (3000 - 0) + (10000 - 5000) = 8000. Dividing by the speed of 2 would give 4000, so this
    // route leaves the speed out, unlike the whole-settings route, which divides.
    EXPECT_EQ(item(uuid)->TargetFile.Duration, 8000);
    json cut = get(controllers::edit::GetCutConfig, uuid)["data"];
    EXPECT_EQ(cut["cut_is_merge"], 1);
    EXPECT_EQ(cut["cut"], json::parse(R"([{"begin":0,"end":3000},{"begin":5000,"end":10000}])"));
    EXPECT_EQ(stored(uuid)["configure"]["cut"], cut["cut"]);
}

// With is_merge 0 the item itself keeps its uuid and becomes the first clip, while the other clips
// become new items. Two items and three clips thus end as four entries: the first, its two new
// clips, then the last.
TEST_F(EditRoutesTest, ASplitMakesOneItemPerClipPlacedAfterTheItemInTheStoredOrder)
{
    std::string first = addItem();
    std::string last = addItem("other.mp4");
    // The three "clips" fields share one key, and their order in the form decides which clip
    // becomes which item.
    json reply = call(controllers::edit::SetCutConfig, {{"uuid", first},
                                                        {"is_merge", "0"},
                                                        {"clips", R"({"begin":0,"end":1000})"},
                                                        {"clips", R"({"begin":2000,"end":4000})"},
                                                        {"clips", R"({"begin":6000,"end":9000})"}});
    ASSERT_EQ(reply["code"], 0) << reply.dump();
    std::vector<std::string> order = editservice::ReadEditOrder(projectId_);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], first);
    // The second item was at index 1 and moves to 3, because the new clips go in directly behind
    // their source and not at the end of the order.
    EXPECT_EQ(order[3], last);
    std::vector<std::string> names;
    for (size_t i = 0; i < 3; ++i) {
        // Each clip is looked up in memory and in the database, since a split that updated only
        // one of them would look right until the next start.
        auto clip = item(order[i]);
        ASSERT_TRUE(clip) << order[i];
        EXPECT_EQ(clip->IsClip, 1);
        EXPECT_EQ(clip->Configure.Cut.size(), 1u);
        EXPECT_EQ(stored(order[i])["is_clip"], 1);
        names.push_back(clip->TargetFile.FileName);
    }
    // The new clips cannot share the target name of their source, so they are numbered on from it;
    // "other.mp4" does not collide and plays no part.
    EXPECT_EQ(names, (std::vector<std::string>{"clip.mp4", "clip(1).mp4", "clip(2).mp4"}));
    // Begin comes from the second clip, 2000 to 4000. The next line takes the third: 9000 - 6000 =
    // 3000.
    EXPECT_EQ(item(order[1])->Begin, 2000);
    EXPECT_EQ(item(order[2])->TargetFile.Duration, 3000);
    // The clips come back in their order after a restart.
    EXPECT_EQ(editservice::GetEditingInfoList(projectId_).size(), 4u);
}

// The mixer rules these cases fix: one to four mixers, volume from 0 to 200, audio_move_time from
// -30 to 30, exactly one original track, and a file that exists for the other mixers. They are
// checked before the item is looked up, so "loud before absent" answers 2001 and not 2006.
TEST_F(EditRoutesTest, AudioRoutesApplyTheMixerRuleBeforeTheLookup)
{
    std::string uuid = addItem();
    std::string track = file("track.m4a");
    std::string five = mixers({kSource, kSource, kSource, kSource, kSource});
    std::string bad = mixers({R"({"volume":201,"original_track":1})"});
    expectReplies(controllers::edit::SetAudioConfig,
                  {
                      {"five", {{"uuid", uuid}, {"audio", five}}, 2001, json::object()},
                      {"none", {{"uuid", uuid}, {"audio", mixers({})}}, 2001, json::object()},
                      {"loud before absent", {{"uuid", "nope"}, {"audio", bad}}, 2001, {{"volume", 201}}},
                      {"quiet", {{"uuid", uuid}, {"audio", mixers({R"({"volume":-1,"original_track":1})"})}}, 2001,
                       {{"volume", -1}}},
                      {"late", {{"uuid", uuid}, {"audio", mixers({R"({"audio_move_time":30.5,"original_track":1})"})}},
                       2001, {{"audio_move_time", 30.5}}},
                      {"two sources", {{"uuid", uuid}, {"audio", mixers({kSource, kSource})}}, 2001,
                       {{"original_track_number", 2}}},
                      {"no source",
                       {{"uuid", uuid}, {"audio", mixers({R"({"file_path":")" + track + R"("})"})}},
                       2001, {{"original_track_number", 0}}},
                      {"missing track", {{"uuid", uuid}, {"audio", mixers({kSource, R"({"file_path":"/no/such.m4a"})"})}},
                       3001, {{"file_path", "/no/such.m4a"}}},
                      {"fade 256", {{"uuid", uuid}, {"audio", mixers({R"({"fade_in":256,"original_track":1})"})}}, 2001,
                       json::object()},
                      {"absent", {{"uuid", "nope"}, {"audio", mixers({kSource})}}, 2006, json::object()},
                  });
    // The route for many items refuses the same lists but words its data differently: it names the
    // mixer limits where the single route sends an empty object, and it names the uuid that was
    // not found.
    expectReplies(controllers::edit::SetAudioConfigAll,
                  {
                      {"five", {{"uuids", uuid}, {"audio", five}}, 2001, {{"mixers", "< 1 or > 4"}}},
                      {"no uuids", {{"audio", mixers({kSource})}}, 2001, {{"uuids", 0}}},
                      {"one absent", {{"uuids", uuid}, {"uuids", "nope"}, {"audio", mixers({kSource})}}, 2006,
                       {{"uuid", "nope"}}},
                  });
    // Puts both ends of both ranges into one accepted request: volume 200 with -30, and volume 0
    // with 30. Together with the refused 201, -1 and 30.5 this fixes the limits as inclusive.
    std::string edge = mixers({R"({"volume":200,"audio_move_time":-30,"original_track":1})",
                               R"({"volume":0,"audio_move_time":30,"file_path":")" + track + R"("})"});
    ASSERT_EQ(call(controllers::edit::SetAudioConfig, {{"uuid", uuid}, {"audio", edge}})["code"], 0);
    json read = get(controllers::edit::GetAudioConfig, uuid)["data"];
    ASSERT_EQ(read["mixers"].size(), 2u);
    EXPECT_EQ(read["mixers"][1]["file_path"], track);
    EXPECT_EQ(read["mixers"][0]["volume"], 200);
    // The request never sent this key, so its presence shows that a read gives the full record
    // with defaults. The spelling is that of the reply's key and has to match it.
    EXPECT_EQ(read["mixers"][0].contains("eliminate_backgroud_noise"), true);
}

// The single route stores the list it is given, while the route for many items adds only the entry
// named by subtitle_used to each item. In both, the subtitle in use must exist on disk and also be
// among the listed entries.
TEST_F(EditRoutesTest, SubtitleRoutesListMissingFilesAndKeepOnlyTheEntryInUseForMany)
{
    std::string a = addItem();
    std::string b = addItem("b.mp4");
    std::string used = file("used.srt");
    std::string other = file("other.srt");
    auto entry = [](const std::string& path) { return R"({"name":"n","file_path":")" + path + R"("})"; };
    // All missing list files are reported in one reply, not just the first. A missing
    // subtitle_used answers 3001 even with no list sent, so the file check comes before the check
    // that it is listed, which answers 2002.
    expectReplies(controllers::edit::SetSubtitlesConfig,
                  {
                      {"two missing", {{"uuid", a}, {"subtitles", entry("/x/1.srt")}, {"subtitles", entry("/x/2.srt")}},
                       3001, {{"not_found_files", {"/x/1.srt", "/x/2.srt"}}}},
                      {"used missing", {{"uuid", a}, {"subtitle_used", "/x/u.srt"}}, 3001,
                       {{"subtitle_used", "/x/u.srt"}}},
                      {"used, no list", {{"uuid", a}, {"subtitle_used", used}}, 2002, json::object()},
                      {"used not listed", {{"uuid", a}, {"subtitle_used", used}, {"subtitles", entry(other)}}, 2002,
                       json::object()},
                      {"absent", {{"uuid", "nope"}}, 2006, json::object()},
                  });
    // Gives the first item an entry of its own, so that the route for many items meets one item
    // with a list and one without.
    ASSERT_EQ(call(controllers::edit::SetSubtitlesConfig, {{"uuid", a}, {"subtitles", entry(other)}})["code"], 0);
    expectReplies(controllers::edit::SetSubtitlesConfigAll,
                  {
                      {"no uuids", {{"subtitle_used", used}}, 2001, {{"msg", "uuid"}}},
                      {"files zero", {{"uuids", a}, {"subtitle_used", used}}, 2002, {{"msg", "files zero"}}},
                      {"used missing", {{"uuids", a}, {"subtitle_used", "/x/u.srt"}}, 3001, {{"msg", "used"}}},
                      {"ok", {{"uuids", a}, {"uuids", b}, {"subtitle_used", used}, {"subtitles", entry(other)},
                              {"subtitles", entry(used)}},
                       0, json::object()},
                  });
    json first = get(controllers::edit::GetSubtitlesConfig, a)["data"];
    // The item already held "other.srt" and gained "used.srt", which makes two. The second item
    // started empty and ends with one entry, although the request listed both files.
    ASSERT_EQ(first["subtitles"].size(), 2u);
    EXPECT_EQ(first["subtitles"][0]["file_path"], other);
    EXPECT_EQ(first["subtitles"][1]["file_path"], used);
    json second = get(controllers::edit::GetSubtitlesConfig, b)["data"];
    ASSERT_EQ(second["subtitles"].size(), 1u);
    EXPECT_EQ(second["subtitle_used"], used);
}

// The two watermark routes do not share their checks. The single route refuses a type 1 without
// pictures, a negative place and a missing file; the route for many items accepts the first two.
// Aligning them would change replies that these cases fix.
TEST_F(EditRoutesTest, WatermarkRoutesCheckFilesAndPlacesAsEachRouteSays)
{
    std::string uuid = addItem();
    std::string picture = file("mark.png");
    std::string folder = files_;
    // std::to_string writes six decimals, so -1 goes out as -1.000000; it is still a JSON number
    // and reads back equal to -1.0.
    auto mark = [](const std::string& path, double x) {
        return R"({"file_path":")" + path + R"(","width":10,"height":10,"x":)" + std::to_string(x) + R"(,"y":0})";
    };
    // The same folder path is refused as a text watermark but accepted as a picture. The accepted
    // case comes last and so leaves one picture at x = 0 on the item.
    expectReplies(controllers::edit::SetAddWatermarkConfig,
                  {
                      {"type 3", {{"uuid", uuid}, {"watermark_type", "3"}}, 2001, json::object()},
                      {"type 1, none", {{"uuid", uuid}, {"watermark_type", "1"}}, 2001, json::object()},
                      {"outside", {{"uuid", uuid}, {"watermark_type", "1"}, {"pictures", mark(picture, -1)}}, 2001,
                       {{"x", -1.0}, {"y", 0.0}}},
                      {"missing", {{"uuid", uuid}, {"watermark_type", "1"}, {"pictures", mark("/x/m.png", 0)}}, 3001,
                       {{"not_found_files", "/x/m.png"}}},
                      {"text folder", {{"uuid", uuid}, {"watermark_type", "2"}, {"texts", mark(folder, 0)}}, 3001,
                       {{"not_found_files", folder}}},
                      {"picture folder", {{"uuid", uuid}, {"watermark_type", "1"}, {"pictures", mark(folder, 0)}}, 0,
                       json::object()},
                  });
    expectReplies(controllers::edit::SetAddWatermarkConfigAll,
                  {
                      {"type 3", {{"uuids", uuid}, {"watermark_type", "3"}}, 2001, json::object()},
                      {"type 1, none", {{"uuids", uuid}, {"watermark_type", "1"}}, 0, json::object()},
                      {"outside", {{"uuids", uuid}, {"watermark_type", "1"}, {"pictures", mark(picture, -1)}}, 0,
                       json::object()},
                  });
    json read = get(controllers::edit::GetAddWatermarkConfig, uuid)["data"];
    EXPECT_EQ(read["watermark_type"], 1);
    // One picture at x = -1 remains: the last request replaced the list instead of adding to it,
    // and the place that the single route refuses was stored unchanged.
    ASSERT_EQ(read["pictures"].size(), 1u);
    EXPECT_EQ(read["pictures"][0]["x"], -1.0);
    EXPECT_EQ(read["texts"], json::array());
}

// The crop is validated before the lookup: "frame 7" names an unknown uuid and still answers 2001.
// The effect route shows that a request may send just some of its fields.
TEST_F(EditRoutesTest, CutOutAndEffectRoutes)
{
    std::string uuid = addItem();
    // With both halves empty, the fields take 0 and scaling_mode is the one reported, so a request
    // has to choose a mode explicitly.
    const std::string zero = R"({"crop_src":{},"crop_dst":{}})";
    const std::string good =
        R"({"crop_src":{"width":320,"height":180,"aspect_ratio":2,"x":4.5},"crop_dst":{"scaling_mode":2,"output_frame_type":3,"bg_w":1280,"bg_h":720}})";
    expectReplies(controllers::edit::SetCutOutConfig,
                  {
                      {"all zero", {{"uuid", uuid}, {"cut_out", zero}}, 2001, {{"scaling_mode", 0}}},
                      {"frame 7", {{"uuid", "nope"}, {"cut_out", R"({"crop_dst":{"scaling_mode":4,"output_frame_type":7}})"}},
                       2001, {{"output_frame_type", 7}}},
                      {"ratio 6", {{"uuid", uuid}, {"cut_out", R"({"crop_src":{"aspect_ratio":6},"crop_dst":{"scaling_mode":1,"output_frame_type":1}})"}},
                       2001, {{"aspect_ratio", 6}}},
                      {"absent", {{"uuid", "nope"}, {"cut_out", good}}, 2006, json::object()},
                      {"good", {{"uuid", uuid}, {"cut_out", good}}, 0, json::object()},
                  });
    // The first case leaves the data unchecked and fixes only the order: a bad crop answers 2001
    // even though its sole uuid is unknown. In the second, one unknown uuid among valid ones fails
    // the request and is named.
    expectReplies(controllers::edit::SetCutOutConfigAll,
                  {{"bad before absent", {{"uuids", "nope"}, {"cut_out", zero}}, 2001, nullptr},
                   {"absent", {{"uuids", uuid}, {"uuids", "nope"}, {"cut_out", good}}, 2006, {{"uuid", "nope"}}}});
    json cutOut = get(controllers::edit::GetCutOutConfig, uuid)["data"]["cut_out"];
    EXPECT_EQ(cutOut["crop_src"]["x"], 4.5);
    EXPECT_EQ(cutOut["crop_dst"]["bg_w"], 1280);

    // 256 is refused, and since the next case sends brightness alone, fields left out of the form
    // are no error.
    expectReplies(controllers::edit::SetSpecialEffectConfig,
                  {{"enhancement 256", {{"uuid", uuid}, {"video_enhancement", "256"}}, 2001, json::object()},
                   {"brightness only", {{"uuid", uuid}, {"brightness", "7"}}, 0, json::object()}});
    json effect = get(controllers::edit::GetSpecialEffectConfig, uuid)["data"];
    EXPECT_EQ(effect["brightness"], 7);
    // Contrast was not sent, yet it is present in the reply with the value 0.
    EXPECT_EQ(effect["contrast"], 0);
}

// A speed must be a finite number above zero that the setting can hold. A refusal answers -1 here,
// not one of the 2001-style codes that other settings use.
TEST_F(EditRoutesTest, SpeedRoutesRefuseUnusableSpeedsAndScaleInDecimal)
{
    std::string uuid = addItem();
    std::string other = addItem("b.mp4");
    // Sets the end by hand so that the division below comes out whole: 11000 / 1.1 = 10000.
    item(uuid)->End = 11000;
    // "nan" and "inf" can be read as numbers and so need a check of their own, and 1e40 is beyond
    // the largest float, about 3.4e38. A field that is missing altogether, tried after the loop,
    // gets the same answer.
    for (const char* speed : {"abc", "0", "-1", "nan", "inf", "1e40", ""}) {
        EXPECT_EQ(call(controllers::edit::SetSpeedConfig, {{"uuid", uuid}, {"speed", speed}})["code"], -1) << speed;
        EXPECT_EQ(call(controllers::edit::SetSpeedConfigAll, {{"uuids", uuid}, {"speed", speed}})["code"], -1)
            << speed;
    }
    EXPECT_EQ(call(controllers::edit::SetSpeedConfig, {{"uuid", uuid}})["code"], -1);
    EXPECT_EQ(call(controllers::edit::SetSpeedConfigAll, {{"uuids", uuid}, {"uuids", "nope"}, {"speed", "2"}})["data"],
              json({{"uuid", "nope"}}));
    // The request before this named a valid item together with an unknown one. The speed is still
    // 1, so the uuids are checked before any item is changed.
    EXPECT_FLOAT_EQ(item(uuid)->Configure.Speed, 1.0f);

    ASSERT_EQ(call(controllers::edit::SetSpeedConfig, {{"uuid", uuid}, {"speed", "1.1"}})["code"], 0);
    EXPECT_EQ(item(uuid)->TargetFile.Duration, 10000);  // double arithmetic gives 9999
    ASSERT_EQ(call(controllers::edit::SetSpeedConfigAll, {{"uuids", other}, {"speed", "3"}})["code"], 0);
    // 10000 / 3 = 3333.33, and the fraction is dropped.
    EXPECT_EQ(item(other)->TargetFile.Duration, 3333);
    // A float holding 1.1 widens to about 1.10000002 as a double, which is not equal to 1.1. The
    // reply, and the stored row below, must therefore carry the short decimal form.
    EXPECT_EQ(get(controllers::edit::GetSpeedConfig, uuid)["data"]["speed"], 1.1);
    EXPECT_EQ(stored(uuid)["configure"]["speed"], 1.1);
}

// A whole settings record with the given overrides, in its JSON form.
std::string configure(const json& overrides)
{
    // A record that passes all checks, so that each case overrides just the part it wants to
    // break. Its two clips last 3000 + 2000 ms at speed 2.
    json base = json::parse(R"({
        "cut_is_merge":1,
        "cut":[{"begin":0,"end":3000},{"begin":5000,"end":7000}],
        "cut_out":{"crop_src":{"width":640,"height":360,"aspect_ratio":1},
                   "crop_dst":{"scaling_mode":1,"output_frame_type":6,"bg_w":640,"bg_h":360,"width":640,"height":360}},
        "audio":{"mixers":[{"volume":100,"original_track":1}]},
        "subtitles":{"subtitle_used":""},
        "special_effect":{"contrast":3},
        "add_watermark":{"watermark_type":0},
        "remove_watermark":{"width":5},
        "speed":2})");
    // merge_patch goes into nested objects key by key but replaces arrays whole, so overriding
    // "cut" or "mixers" drops the default entries, and a null value removes its key. A patch that
    // is itself null would replace the entire record, hence the guard.
    if (!overrides.is_null()) {
        base.merge_patch(overrides);
    }
    return base.dump();
}

// SetAllConfig takes the whole record at once and applies it only if every part passes. Clips are
// checked even when they are not merged, and an unknown watermark type goes through, so the reply
// in that case is about the speed.
TEST_F(EditRoutesTest, WholeSettingsAreValidatedInOrderAndReadBackAsSet)
{
    std::string uuid = addItem();
    expectReplies(controllers::edit::SetAllConfig,
                  {
                      {"absent", {{"uuid", "nope"}, {"configure", configure(json::object())}}, 2006, json::object()},
                      {"bad clip, not merged",
                       {{"uuid", uuid}, {"configure", configure({{"cut_is_merge", 0}, {"cut", {{{"begin", 9}, {"end", 9}}}}})}},
                       2001, {{"clip", {{"begin", 9}, {"end", 9}}}}},
                      {"five mixers",
                       {{"uuid", uuid}, {"configure", configure({{"audio", {{"mixers", json::array({{{"original_track", 1}}, json::object(), json::object(), json::object(), json::object()})}}}})}},
                       2001, {{"mixers", 0}}},
                      {"watermark type 3 passes the checks but not speed 0",
                       {{"uuid", uuid}, {"configure", configure({{"add_watermark", {{"watermark_type", 3}}}, {"speed", 0}})}},
                       2001, {{"speed", 0}}},
                      {"subtitle not listed",
                       {{"uuid", uuid}, {"configure", configure({{"subtitles", {{"subtitle_used", files_}}}})}}, 2001,
                       json::object()},
                      {"merged, no clips", {{"uuid", uuid}, {"configure", configure({{"cut", json::array()}})}}, 2001,
                       json::object()},
                  });
    // Each refused record carried a contrast of 3. It is still 0, so no part of a record is
    // applied before the whole has been checked.
    EXPECT_EQ(item(uuid)->Configure.SpecialEffect.Contrast, 0);

    ASSERT_EQ(call(controllers::edit::SetAllConfig, {{"uuid", uuid}, {"configure", configure(json::object())}})["code"], 0);
    // (3000 + 2000) / 2 = 2500: this route takes the merged length and divides it by the speed in
    // the same record.
    EXPECT_EQ(item(uuid)->TargetFile.Duration, 2500);
    // The record sent a width of 5 for remove_watermark. The value is neither applied nor returned
    // by the read below, so callers cannot set it this way.
    EXPECT_EQ(item(uuid)->Configure.RemoveWatermark.Width, 0);
    json all = get(controllers::edit::GetAllConfig, uuid)["data"];
    EXPECT_EQ(all["cut_is_merge"], 1);
    EXPECT_EQ(all["cut"].size(), 2u);
    EXPECT_EQ(all["speed"], 2);
    EXPECT_EQ(all["special_effect"]["contrast"], 3);
    EXPECT_FALSE(all.contains("remove_watermark"));
    EXPECT_EQ(all["cut_out"]["crop_dst"]["bg_w"], 640);
    EXPECT_EQ(stored(uuid)["configure"]["special_effect"]["contrast"], 3);
}

// Each "multiple_config" field is a JSON text with its own uuid, flags for the parts in use, and
// settings. Entries stand alone: one failing does not undo or stop the others, and the overall
// code 2010 says that some failed.
TEST_F(EditRoutesTest, MultipleSettingsAnswerPerEntryAndApplyThePassingOnes)
{
    std::string uuid = addItem();
    std::string other = addItem("b.mp4");
    auto entry = [](const std::string& id, const json& use, const json& config) {
        return json({{"uuid", id}, {"use_module", use}, {"configure", config}}).dump();
    };
    json reply = call(controllers::edit::SetMultipleConfig,
                      {{"multiple_config", entry("nope", {{"use_speed", true}}, {{"speed", 2}})},
                       {"multiple_config", entry(uuid, {{"use_speed", true}, {"use_special_effect", true}},
                                                 {{"speed", 2}, {"special_effect", {{"noise", 4}}}})},
                       {"multiple_config", entry(other, {{"use_audio", true}}, {{"audio", {{"mixers", json::array()}}}})},
                       {"multiple_config", entry(other, {{"use_speed", true}}, {{"speed", -2}})}});
    ASSERT_EQ(reply["code"], 2010) << reply.dump();
    json errors = reply["data"]["error_infos"];
    // Four entries were sent and the second passed. Only failures are listed, in the order sent,
    // so the indexes here are not those of the request: errors[1] is the third entry and errors[2]
    // the fourth.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], json({{"uuid", "nope"}, {"error_code", 2006}, {"msg", "Invalid uuid"}}));
    // msg has no fixed type: it is plain text for the unknown uuid above and an object here, so a
    // reader of this reply has to handle both.
    EXPECT_EQ(errors[1]["msg"], json({{"mixers_number", nullptr}}));
    EXPECT_EQ(errors[2]["error_code"], 2001);
    // The passing entry took effect although entries before and after it failed, while the other
    // item keeps its speed of 1 after -2 was refused.
    EXPECT_FLOAT_EQ(item(uuid)->Configure.Speed, 2.0f);
    EXPECT_EQ(item(uuid)->Configure.SpecialEffect.Noise, 4);
    EXPECT_FLOAT_EQ(item(other)->Configure.Speed, 1.0f);
    // An entry that is not JSON has no uuid to report against, so the whole request answers 2001
    // and not 2010.
    EXPECT_EQ(call(controllers::edit::SetMultipleConfig, {{"multiple_config", "{"}})["code"], 2001);
}

// Target names are unique within a project regardless of letter case, deletion is all or nothing,
// and a project exists only as long as it has items once its last one is deleted.
TEST_F(EditRoutesTest, ItemRoutesKeepTheProjectOrderAndDeleteTheProjectWithItsLastItem)
{
    std::string a = addItem();
    std::string b = addItem("Clip.MP4");
    // "Clip.MP4" differs from the first item's "clip.mp4" only in case, so it counts as taken and
    // gets a number and lower case.
    EXPECT_EQ(item(b)->TargetFile.FileName, "clip(1).mp4");
    ASSERT_EQ(editservice::NewEditProject("project-b"), "");
    std::string foreign = addItem("x.mp4", "project-b");

    // The other item's name is refused in any letter case, but an item may change the case of its
    // own name, so the comparison has to leave out the item being renamed. The last case is the
    // one that succeeds and is checked in the database below.
    expectReplies(controllers::edit::EditingRename,
                  {
                      {"taken in another case", {{"uuid", b}, {"new_file_name", "CLIP.mp4"}, {"project_id", projectId_}},
                       3005, json::object()},
                      {"no project", {{"uuid", b}, {"new_file_name", "n.mp4"}, {"project_id", "nope"}}, 2007,
                       {{"project_id", "nope"}}},
                      {"a path", {{"uuid", b}, {"new_file_name", "../n.mp4"}, {"project_id", projectId_}}, 2001,
                       {{"new_file_name", "../n.mp4"}}},
                      // 256 bytes once the export puts ".mp4" in place of ".x".
                      {"too long for the export", {{"uuid", b}, {"new_file_name", std::string(252, 'n') + ".x"},
                       {"project_id", projectId_}}, 2001, {{"new_file_name", std::string(252, 'n') + ".x"}}},
                      {"own name", {{"uuid", a}, {"new_file_name", "CLIP.MP4"}, {"project_id", projectId_}}, 0,
                       {{"uuid", a}}},
                  });
    EXPECT_EQ(item(b)->TargetFile.FileName, "clip(1).mp4");
    EXPECT_EQ(stored(a)["target_file"]["file_name"], "CLIP.MP4");

    // One uuid belongs to "project-b", so the request as a whole is refused. The first item, which
    // does match the project, must survive.
    json mismatch = call(controllers::edit::EditingDelete, {{"uuids", a}, {"uuids", foreign}, {"project_id", projectId_}});
    EXPECT_EQ(mismatch["code"], 2002);
    EXPECT_TRUE(item(a));

    ASSERT_EQ(call(controllers::edit::EditingDelete, {{"uuids", a}, {"project_id", projectId_}})["code"], 0);
    // Deletion also takes the uuid out of the stored order; a leftover entry would point to an
    // item that no longer exists.
    EXPECT_EQ(editservice::ReadEditOrder(projectId_), std::vector<std::string>{b});
    json list = call(controllers::edit::ListEditing, {}, {{"project_id", projectId_}});
    ASSERT_EQ(list["data"]["list"].size(), 1u);
    EXPECT_EQ(list["data"]["list"][0]["uuid"], b);

    // This removes the last item, and the project goes with it: listing now answers 2007, and the
    // stored order is gone as well.
    ASSERT_EQ(call(controllers::edit::EditingDelete, {{"uuids", b}, {"project_id", projectId_}})["code"], 0);
    EXPECT_FALSE(editservice::IsExistEditProject(projectId_));
    EXPECT_EQ(call(controllers::edit::ListEditing, {}, {{"project_id", projectId_}})["code"], 2007);
    EXPECT_FALSE(editservice::GetEditingSortInfo(projectId_));
}

// Project names must be unique, and deleting a project has to clear everything that hangs on it:
// items in memory, their rows, and export tasks still waiting.
TEST_F(EditRoutesTest, ProjectRoutesRenameListAndDeleteWithItems)
{
    std::string a = addItem();
    ASSERT_EQ(editservice::NewEditProject("project-b"), "");
    // Queues an export that is never run, so that the deletion at the end has a waiting task to
    // remove.
    global::SendEditExportTask(a);
    // "taken" depends on the case before it, which gives the first project the name "Trip".
    // Swapping the two would change both results.
    expectReplies(controllers::edit::EditProjectRename,
                  {
                      {"own name", {{"project_id", projectId_}, {"new_project_name", "Trip"}}, 0, json::object()},
                      {"taken", {{"project_id", "project-b"}, {"new_project_name", "Trip"}}, 3008,
                       {{"project_name", "Trip"}}},
                      {"no project", {{"project_id", "nope"}, {"new_project_name", "x"}}, 2007, {{"project_id", "nope"}}},
                  });
    json projects = call(controllers::edit::EditProjectList, {})["data"]["list"];
    ASSERT_EQ(projects.size(), 2u);
    EXPECT_EQ(projects[0]["name"], "Trip");
    EXPECT_GT(projects[0]["recent_edit_date"], 0);
    // The second project has no items, so there is no edit date to report and the reply gives 0
    // rather than leaving the key out.
    EXPECT_EQ(projects[1]["recent_edit_date"], 0);
    EXPECT_EQ(projects[1]["thumbnail"], "");

    // The second request mixes a known project with an unknown one. The check after it shows that
    // the known one was kept, so all ids are verified before anything is deleted.
    expectReplies(controllers::edit::DeleteEditProject,
                  {{"none", {}, 2001, json::object()},
                   {"unknown", {{"project_ids", projectId_}, {"project_ids", "nope"}}, 2007, {{"project_id", "nope"}}}});
    EXPECT_TRUE(editservice::IsExistEditProject(projectId_));
    ASSERT_EQ(call(controllers::edit::DeleteEditProject, {{"project_ids", projectId_}})["code"], 0);
    EXPECT_FALSE(editservice::IsExistEditProject(projectId_));
    EXPECT_FALSE(item(a));
    EXPECT_TRUE(editservice::GetEditingInfoList(projectId_).empty());
    // A task left in the list would name an item that has been deleted.
    EXPECT_TRUE(global::EditJobs().lock()->EditTaskList.empty());
}

// The bare day comes first, then (1), (2) and so on, taking the lowest number that is free. With
// "0305" and "0305(2)" taken the gap at (1) is filled, and a name that merely begins with the day,
// such as "0305abc", does not count.
TEST(EditProjectNames, TakeTheFirstFreeNameOfTheDay)
{
    struct NameCase {
        std::vector<std::string> taken;
        std::string next;
    };
    const NameCase cases[] = {
        {{}, "0305"},
        {{"0305"}, "0305(1)"},
        {{"0305", "0305(2)"}, "0305(1)"},
        {{"0305(1)"}, "0305"},
        {{"0305abc", "0305"}, "0305(1)"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(editservice::nextProjectName("0305", c.taken), c.next);
    }
}

// A free name is kept exactly as it is, capitals included; only a taken one is put in lower case
// and numbered. A name without an extension still gets the dot, hence "movie(1).".
TEST(EditTargetNames, NumberTakenNamesInLowerCase)
{
    EXPECT_EQ(editservice::targetNameAmong("Clip.MP4", {"clip.mp4"}), "clip(1).mp4");
    EXPECT_EQ(editservice::targetNameAmong("Clip.MP4", {"clip.mp4", "clip(1).mp4"}), "clip(2).mp4");
    EXPECT_EQ(editservice::targetNameAmong("Clip.MP4", {}), "Clip.MP4");
    EXPECT_EQ(editservice::targetNameAmong("movie", {"movie"}), "movie(1).");
    // Names as long as a folder holds: the stem gives way to the whole number.
    for (size_t length : {253u, 254u, 255u}) {
        // The result must fit in 255 bytes: 248 for the stem, 3 for "(1)" and 4 for ".mp4". Even
        // the 253-byte source is cut, since its stem of 249 would give 249 + 3 + 4 = 256.
        const std::string source = std::string(length - 4, 'n') + ".mp4";
        EXPECT_EQ(editservice::targetNameAmong(source, {source}), std::string(248, 'n') + "(1).mp4") << length;
    }
}

// Loads three kinds of row: one in the current layout, one in the older layout with flat audio and
// crop settings, and one whose text is not JSON. All must appear as items, and only the older one
// is checked to be written back in the new form.
TEST_F(EditRoutesTest, StartUpLoadsEveryRowAndRewritesTheOlderLayout)
{
    std::string current = addItem();
    const std::string older = R"({"uuid":"old-1","project_id":"project-a","speed_unused":1,
        "configure":{"audio":{"volume":80,"fade_in":1},
                     "cut_out":{"width":1280,"height":720,"x":10.5,"y":0},
                     "speed":2,"cut":[{"begin":0,"end":500}]}})";
    // Inserted straight into the table, because adding an item through the service would store it
    // in the current layout.
    ASSERT_EQ(services::InsertRow("test", "editing_list",
                                  {{"uuid", "old-1"}, {"project_id", "project-a"}, {"configure", older}}),
              "");
    ASSERT_EQ(services::InsertRow("test", "editing_list",
                                  {{"uuid", "broken"}, {"project_id", "project-a"}, {"configure", "not json"}}),
              "");
    // Keeps the exact stored text before loading, so that the end of the test can detect even a
    // rewrite with the same meaning.
    std::string currentText;
    for (const model::EditingList& row : editservice::GetEditingInfoList("")) {
        if (row.Uuid == current) {
            currentText = row.Configure;
        }
    }
    // A fresh process: the lists start empty.
    global::EditInfoMap().Delete(current);
    global::EditJobs().lock()->EditList.clear();

    editservice::LoadingEdtingList();

    // The list follows the order in which the rows were inserted. The unreadable row is included,
    // so the user can still see that item.
    EXPECT_EQ(global::EditJobs().lock()->EditList, (global::DisplayList{current, "old-1", "broken"}));
    ASSERT_TRUE(item("broken"));
    auto old = item("old-1");
    ASSERT_TRUE(old);
    // The older layout had one set of audio values for the item. They become a single mixer marked
    // as the original track, which is also what the audio routes require.
    ASSERT_EQ(old->Configure.Audio.Mixers.size(), 1u);
    EXPECT_EQ(old->Configure.Audio.Mixers[0].Volume, 80);
    EXPECT_EQ(old->Configure.Audio.Mixers[0].FadeIn, 1);
    EXPECT_EQ(old->Configure.Audio.Mixers[0].OriginalTrack, 1);
    EXPECT_EQ(old->Configure.CutOut.CropSrc.X, 10.5);
    // The old crop knew only size and place. The fields it lacked get fixed values on loading, and
    // the old 1280 by 720 is reused for the output side of the crop.
    EXPECT_EQ(old->Configure.CutOut.CropSrc.AspectRatio, 1);
    EXPECT_EQ(old->Configure.CutOut.CropDst.BgW, 1280);
    EXPECT_EQ(old->Configure.CutOut.CropDst.OutputFrameType, 6);
    EXPECT_EQ(old->Configure.CutOut.CropDst.BgColor, "#000000");
    EXPECT_FLOAT_EQ(old->Configure.Speed, 2.0f);
    EXPECT_EQ(old->Configure.Cut.size(), 1u);
    json rewritten = stored("old-1");
    // The flat volume key must be gone from the row, not just joined by the mixers.
    EXPECT_FALSE(rewritten["configure"]["audio"].contains("volume"));
    EXPECT_EQ(rewritten["configure"]["cut_out"]["crop_dst"]["height"], 720);
    // The current layout is loaded as stored and not written back.
    for (const model::EditingList& row : editservice::GetEditingInfoList("")) {
        if (row.Uuid == current) {
            EXPECT_EQ(row.Configure, currentText);
        }
    }
}

}  // namespace
