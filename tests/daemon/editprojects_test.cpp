// Edit projects, items and their settings through the real lumetd and
// engine: made by add_files, changed by the settings routes, and the same
// after a restart.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <thread>

#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;

// The events of a route once `count` of them are there (or on timeout).
std::vector<json> waitForEvents(Daemon& daemon, const std::string& route, size_t count,
                                std::chrono::seconds timeout = std::chrono::seconds(60))
{
    // steady_clock keeps the limit right when the system clock is set during the wait.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<json> found;
    while (std::chrono::steady_clock::now() < deadline) {
        // Each poll reads the whole event list again, so the earlier matches are dropped first.
        // Otherwise one event would be counted once per round.
        found.clear();
        for (const json& event : daemon.events()) {
            if (event.value("route_name", "") == route) {
                found.push_back(event);
            }
        }
        // More than `count` events may come back, and fewer after a timeout. Callers therefore
        // check the exact size before they index.
        if (found.size() >= count) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return found;
}

// A status other than 200 is recorded but does not stop the test, because ASSERT works only in
// functions returning void. A body that is not JSON gives a discarded value here, not an
// exception.
json reply(const lumettest::HttpReply& http)
{
    EXPECT_EQ(http.status, 200) << http.body;
    return json::parse(http.body, nullptr, false);
}

// Month and day in local time, as 0307 for 7 March: four characters and the terminator, which fit
// the buffer of 8.
std::string today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[8];
    std::strftime(text, sizeof text, "%m%d", &local);
    return text;
}

// What the user interface reads back of a project.
std::vector<std::string> snapshot(Daemon& daemon, const std::string& projectId)
{
    // The bodies stay raw text, so comparing two snapshots also catches a changed order of rows or
    // a number written differently.
    std::vector<std::string> bodies;
    bodies.push_back(daemon.get("/edit/project/list").body);
    lumettest::HttpReply list = daemon.get("/edit/list/editing/" + projectId);
    bodies.push_back(list.body);
    const json parsed = json::parse(list.body);
    for (const json& row : parsed["data"]["list"]) {
        // One request per listed item, in list order, so the snapshot holds two bodies plus one
        // for each item.
        bodies.push_back(daemon.get("/edit/get_all_config/" + row["uuid"].get<std::string>()).body);
    }
    return bodies;
}

// The first daemon makes and changes the data, and a second one on the same home must read it back
// unchanged. `home`, `projectId` and `before` are declared outside the inner block because both
// halves use them.
TEST(EditProjects, ItemsProjectsOrderAndSettingsSurviveARestart)
{
    DaemonHome home;
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    const std::string missing = lumettest::makeTempDir("none") + "/missing.mp4";
    std::string projectId;
    std::vector<std::string> before;
    {
        // The block ends this daemon before the next one starts on the same home.
        Daemon daemon(home);
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);

        // `files` is repeated, one field per file. The same clip twice forces a name clash, and
        // the path without a file shows that one failure does not stop the others.
        json added = reply(daemon.post("/edit/add_files", {{"files", clip}, {"files", clip}, {"files", missing}}));
        ASSERT_EQ(added["code"], 0) << added.dump();
        projectId = added["data"]["project_id"];
        std::vector<json> events = waitForEvents(daemon, "edit_add_files", 3);
        ASSERT_EQ(events.size(), 3u) << lumettest::describe(daemon);
        // The percentage counts files, as text with two decimals: 1 of 3 is 33.33 and 2 of 3 is
        // 66.67.
        EXPECT_EQ(events[0]["data"]["progress"]["total_percent"], "33.33");
        EXPECT_EQ(events[0]["data"]["target_file"]["file_name"], "h264_aac_2s.mp4");
        EXPECT_EQ(events[1]["data"]["progress"]["total_percent"], "66.67");
        // The clash is settled by a number put before the extension.
        EXPECT_EQ(events[1]["data"]["target_file"]["file_name"], "h264_aac_2s(1).mp4");
        EXPECT_EQ(events[1]["data"]["source_file"]["resolution"], "320*240");
        EXPECT_EQ(events[2]["code"], 3002);
        // For a failed file `data` is an array with its path, not the object with progress and
        // uuid that the other two events carry.
        EXPECT_EQ(events[2]["data"], json::array({missing}));
        const std::string first = events[0]["data"]["uuid"];
        const std::string second = events[1]["data"]["uuid"];

        // Without a `project_id` a new project is made. Its name falls on the same day as the
        // first one's and so gets "(1)".
        json other = reply(daemon.post("/edit/add_files", {{"files", clip}}));
        ASSERT_EQ(other["code"], 0);
        // The count is 4 because the list still holds the three events of the first request.
        ASSERT_EQ(waitForEvents(daemon, "edit_add_files", 4).size(), 4u);
        EXPECT_EQ(reply(daemon.post("/edit/add_files", {{"files", clip}, {"project_id", "no-such"}}))["code"], 2001);

        json projects = reply(daemon.get("/edit/project/list"))["data"]["list"];
        // A set, since the order of the projects is not what is checked here.
        std::set<std::string> names;
        for (const json& project : projects) {
            names.insert(project["name"].get<std::string>());
        }
        EXPECT_EQ(names, (std::set<std::string>{today(), today() + "(1)"}));

        // A split, a speed and an effect, stored at once.
        ASSERT_EQ(reply(daemon.post("/edit/set_cut_config", {{"uuid", first},
                                                             {"is_merge", "0"},
                                                             {"clips", R"({"begin":0,"end":500})"},
                                                             {"clips", R"({"begin":1000,"end":1800})"}}))["code"],
                  0);
        // Settings are sent as text, and get_all_config must give them back as numbers: "1.5"
        // becomes 1.5 and "12" becomes 12.
        ASSERT_EQ(reply(daemon.post("/edit/set_speed_config", {{"uuid", second}, {"speed", "1.5"}}))["code"], 0);
        ASSERT_EQ(reply(daemon.post("/edit/set_special_effect_config", {{"uuid", second}, {"contrast", "12"}}))["code"],
                  0);
        json list = reply(daemon.get("/edit/list/editing/" + projectId))["data"]["list"];
        // Two files were added and the missing one made no row; the split in two adds one, which
        // gives 3. The new part stands right after its origin, so `second` moves from index 1 to
        // 2.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]["uuid"], first);
        EXPECT_EQ(list[2]["uuid"], second);
        // The second part runs from 1000 to 1800, hence 800.
        EXPECT_EQ(list[1]["target_file"]["duration"], 800);
        json all = reply(daemon.get("/edit/get_all_config/" + second))["data"];
        EXPECT_EQ(all["speed"], 1.5);
        EXPECT_EQ(all["special_effect"]["contrast"], 12);

        // Taken after the last change and before the shutdown, so it is the state the restart must
        // bring back.
        before = snapshot(daemon, projectId);
        EXPECT_EQ(reply(daemon.del("/shutdown"))["code"], 0);
        EXPECT_EQ(daemon.waitExit(), 0);
    }
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    EXPECT_EQ(snapshot(daemon, projectId), before);

    // Deleting the project removes it with its items.
    json list = reply(daemon.get("/edit/list/editing/" + projectId))["data"]["list"];
    ASSERT_EQ(reply(daemon.post("/edit/project/delete", {{"project_ids", projectId}}))["code"], 0);
    // Project and item are looked up apart, each with its own code when gone. The item's uuid
    // comes from the list read before the delete.
    EXPECT_EQ(reply(daemon.get("/edit/list/editing/" + projectId))["code"], 2007);
    EXPECT_EQ(reply(daemon.get("/edit/get_all_config/" + list[0]["uuid"].get<std::string>()))["code"], 2006);
}

TEST(EditProjects, SubtitleStreamsAreListedAndCopiedUnderFreeNames)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    // The copy's name matters: the subtitle names are made from its stem and the track index, so
    // clip.mkv gives clip_0.srt and clip_1.srt.
    const std::string source = lumettest::makeTempDir("src") + "/clip.mkv";
    std::filesystem::copy_file(lumettest::fixture("two_srt_subtitles_2s.mkv"), source);
    ASSERT_EQ(reply(daemon.post("/edit/add_files", {{"files", source}}))["code"], 0);
    std::vector<json> events = waitForEvents(daemon, "edit_add_files", 1);
    ASSERT_EQ(events.size(), 1u) << lumettest::describe(daemon);
    const std::string uuid = events[0]["data"]["uuid"];

    json info = reply(daemon.post("/edit/get_subtitles_info", {{"uuid", uuid}}));
    ASSERT_EQ(info["code"], 0) << info.dump() << lumettest::describe(daemon);
    EXPECT_EQ(info["data"]["count"], 2);
    EXPECT_EQ(info["data"]["subtitle_name"], json::array({"clip_0.srt", "clip_1.srt"}));
    // An unknown uuid is handed back in `data`.
    EXPECT_EQ(reply(daemon.post("/edit/get_subtitles_info", {{"uuid", "nope"}}))["data"], json({{"uuid", "nope"}}));

    const std::string folder = lumettest::makeTempDir("save");
    // This file takes the name of the first track, so the later export has to find a free one.
    lumettest::writeFile(folder + "/clip_0.srt", "mine");
    const std::string escape = "../../../../../../../../etc/hostname";
    // The valid name comes first and the one climbing out of the folder second. That clip_1.srt
    // does not exist afterwards shows that the names are checked before anything is written.
    json refused = reply(daemon.post("/edit/export_subtitles",
                                     {{"uuid", uuid}, {"save_path", folder}, {"subtitle_name", "clip_1.srt"},
                                      {"subtitle_name", escape}}));
    EXPECT_EQ(refused["code"], 3001);
    EXPECT_EQ(refused["data"], json({{"name", escape}}));
    EXPECT_FALSE(std::filesystem::exists(folder + "/clip_1.srt"));
    // The save path must be a folder; an existing file is refused.
    EXPECT_EQ(reply(daemon.post("/edit/export_subtitles", {{"uuid", uuid}, {"save_path", folder + "/clip_0.srt"}}))["code"],
              3004);
    // A relative folder would be the daemon's own working folder.
    for (const char* relative : {".", ".."}) {
        EXPECT_EQ(reply(daemon.post("/edit/export_subtitles",
                                    {{"uuid", uuid}, {"save_path", relative}, {"subtitle_name", "clip_0.srt"}}))["code"],
                  3004)
            << relative;
    }

    json saved = reply(
        daemon.post("/edit/export_subtitles", {{"uuid", uuid}, {"save_path", folder}, {"subtitle_name", "clip_0.srt"}}));
    ASSERT_EQ(saved["code"], 0) << saved.dump();
    // The answer gives the path really written, "(1)" included, not the name asked for.
    EXPECT_EQ(saved["data"]["srt_files"], json::array({folder + "/clip_0(1).srt"}));
    EXPECT_EQ(lumettest::readFile(folder + "/clip_0.srt"), "mine");
    // Index 0 must hold the text of the first track, so a swap of the two tracks would show.
    EXPECT_NE(lumettest::readFile(folder + "/clip_0(1).srt").find("Hello from the first track"), std::string::npos);

    // A folder that takes no file (procfs refuses even root): the failure is
    // answered, not a success with nothing written.
    json unwritable = reply(
        daemon.post("/edit/export_subtitles", {{"uuid", uuid}, {"save_path", "/proc"}, {"subtitle_name", "clip_1.srt"}}));
    EXPECT_EQ(unwritable["code"], -1) << unwritable.dump();
    EXPECT_EQ(unwritable["message"], "Error");
    EXPECT_EQ(unwritable["data"]["srt_files"], json::array());
    EXPECT_FALSE(unwritable["data"].value("err", "").empty()) << unwritable.dump();
}

}  // namespace
