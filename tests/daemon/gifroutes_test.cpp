/*
 * Drives the routes that make GIFs from pictures and from videos over HTTP, and judges them mainly
 * by the events the daemon sends and the files left on disk. A script sets the pace, sizes and
 * probe results of the engine, so the tests can act while a GIF is still being made. Small helpers
 * build valid requests, which the tests send as they are or spoil in one place. Where a route is
 * used repeatedly, the events already there are counted before the next post, so that a wait
 * cannot be met by an old one.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "daemon/compressiondaemon.h"

// The GIF routes on the engine double, which makes one GIF at a time.
namespace {

using lumettest::CompressionDaemon;
using lumettest::withCode;
using nlohmann::json;

// Every file probes as a 10-s picture stream: the finished GIFs are checked
// to hold one.
json gifScript()
{
    // A finished GIF has 50 bytes and an unfinished one 5, which lets the tests tell them apart on
    // disk by size. The four steps of 120 ms leave time to cancel between the first progress event
    // and the end.
    return {{"gif",
             {{"steps", {20, 40, 60, 80}}, {"step_ms", 120}, {"final", 3}, {"output_bytes", 50}, {"partial_bytes", 5}}},
            {"probe", {{"has_video", 1}, {"format", 2}, {"file_size", 50}, {"duration", 10000}, {"width", 64},
                       {"height", 48}, {"frame_rate", 25}}}};
}

// A fresh folder for each object, used for sources and results alike. The files hold plain text
// whatever their extension, which is enough because the scripted probe answers for them.
struct GifFolder {
    std::string folder = lumettest::makeTempDir("gif");
    std::string file(const std::string& name)
    {
        std::string path = folder + "/" + name;
        lumettest::writeFile(path, "picture");
        return path;
    }
};

// A multimap, because `files` is repeated once for each picture.
std::multimap<std::string, std::string> pictureForm(const std::vector<std::string>& files, const std::string& save)
{
    std::multimap<std::string, std::string> form = {
        {"save_path", save}, {"duration", "0.5"}, {"width", "64"}, {"height", "48"}};
    for (const std::string& file : files) {
        form.emplace("files", file);
    }
    return form;
}

// Begin and end lie inside the probed duration of 10000. The width of 9 is accepted here, while
// the picture route refuses it with 2001.
std::multimap<std::string, std::string> videoForm(const std::string& file, const std::string& save)
{
    return {{"files", file}, {"save_path", save}, {"fps", "10"}, {"width", "9"},
            {"height", "48"}, {"begin", "1000"}, {"end", "3000"}};
}

TEST(GifRoutes, TwoRequestsAtOnceEachEndWithTheirOwnFileAndACancelStopsOnlyItsOwn)
{
    CompressionDaemon lumetd(gifScript());
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    GifFolder gif;
    // The capital extension checks that case does not matter, and the second dot in the video's
    // name that only the last extension is cut off.
    const std::string picture = gif.file("a.PNG");
    const std::string video = gif.file("clip.final.mov");

    ASSERT_TRUE(lumetd.post("/gif/picture", pictureForm({picture, gif.file("b.jpg")}, gif.folder)));
    // Posted before the first GIF is waited for, so both requests are open at once.
    ASSERT_TRUE(lumetd.post("/gif/video", videoForm(video, gif.folder)));
    // Only the closing event carries `filePath`; progress events lack it, so this skips them.
    json pictureEnd = lumetd.waitFor("gif_picture", [](const json& e) { return e["data"].contains("filePath"); });
    json videoEnd = lumetd.waitFor("gif_video", [](const json& e) { return e["data"].contains("filePath"); });
    ASSERT_FALSE(pictureEnd.is_null()) << lumettest::describe(lumetd.daemon());
    ASSERT_FALSE(videoEnd.is_null()) << lumettest::describe(lumetd.daemon());
    for (const json& end : {pictureEnd, videoEnd}) {
        EXPECT_EQ(end["code"], 0);
        EXPECT_EQ(end["data"]["status"], 4);
        EXPECT_TRUE(std::filesystem::exists(end["data"]["filePath"].get<std::string>())) << end.dump();
    }
    const std::string pictureName = pictureEnd["data"]["fileName"];
    const std::string videoName = videoEnd["data"]["fileName"];
    // rfind from position 0 tests for a prefix, here the source's stem and an underscore.
    EXPECT_EQ(pictureName.rfind("a_", 0), 0u) << pictureName;
    EXPECT_EQ(videoName.rfind("clip.final_", 0), 0u) << videoName;
    // The digits depend on the clock, so only the length is compared: "a_", fourteen digits and
    // ".gif" make 20 characters.
    EXPECT_EQ(pictureName.size(), std::string("a_20261214215000.gif").size()) << pictureName;
    const std::string pictureUuid = pictureEnd["data"]["uuid"];
    // The earliest event of this uuid is the first step, 20. `total` is 1 although two pictures
    // were sent, because together they make one GIF.
    json progress = lumetd.waitFor("gif_picture", [&](const json& e) { return e["data"].value("uuid", "") == pictureUuid; });
    EXPECT_EQ(progress["data"], (json{{"current_index", 1}, {"percent", "20.00"}, {"status", 2}, {"total", 1},
                                      {"totalPercent", "20.00"}, {"uuid", pictureUuid}}));

    // Two tasks of one stem: the second waits; cancelling the first stops
    // only the first, which leaves no file and no closing event.
    const size_t started = lumetd.events("gif_picture").size();
    ASSERT_TRUE(lumetd.post("/gif/picture", pictureForm({picture}, gif.folder)));
    ASSERT_TRUE(lumetd.post("/gif/picture", pictureForm({picture}, gif.folder)));
    json running = lumetd.waitFor("gif_picture", nullptr, started + 1);
    ASSERT_FALSE(running.is_null());
    const std::string cancelled = running["data"]["uuid"];
    // The two finished GIFs have 50 bytes and are passed over. One file of 5 bytes means that the
    // second task has not begun to write.
    std::set<std::string> partial;
    for (const auto& entry : std::filesystem::directory_iterator(gif.folder)) {
        if (entry.path().extension() == ".gif" && entry.file_size() == 5) {
            partial.insert(entry.path().string());
        }
    }
    EXPECT_EQ(partial.size(), 1u);
    EXPECT_EQ(lumetd.call("POST", "/gif/picture_cancel", "picture_cancel", {{"uuid", cancelled}})["code"], 0);
    // Two picture tasks must be ruled out: the cancelled one and the one finished earlier, whose
    // closing event is still in the list.
    json other = lumetd.waitFor("gif_picture", [&](const json& e) {
        return e["data"].contains("filePath") && e["data"].value("uuid", "") != cancelled &&
               e["data"].value("uuid", "") != pictureUuid;
    });
    ASSERT_FALSE(other.is_null()) << lumettest::describe(lumetd.daemon());
    EXPECT_EQ(other["data"]["status"], 4);
    EXPECT_TRUE(std::filesystem::exists(other["data"]["filePath"].get<std::string>()));
    // Checked only after the other task has closed. The engine makes one GIF at a time, so the
    // cancelled one had ended by then and a closing event would have had time to show.
    EXPECT_TRUE(lumetd.events("gif_picture", [&](const json& e) {
                          return e["data"].value("uuid", "") == cancelled && e["data"].contains("filePath");
                      }).empty());
    size_t gifs = 0;
    size_t partials = 0;
    for (const auto& entry : std::filesystem::directory_iterator(gif.folder)) {
        gifs += entry.path().extension() == ".gif" ? 1 : 0;
        partials += entry.path().extension() == ".gif" && entry.file_size() == 5 ? 1 : 0;
    }
    // The first picture GIF, the video GIF and the task that was not cancelled make three.
    EXPECT_EQ(gifs, 3u);
    EXPECT_EQ(partials, 0u);
    // Once cancelled, a task is no longer known, and its uuid gets the same code as one that never
    // existed.
    EXPECT_EQ(lumetd.call("POST", "/gif/picture_cancel", "picture_cancel", {{"uuid", cancelled}})["code"], 5001);
}

// The video route takes every kind of video the GIF maker's file dialog
// offers, in either case.
TEST(GifRoutes, EveryVideoTheGifMakerOffersIsMade)
{
    json script = gifScript();
    // One short step is enough, as only the end counts here and the loop makes a GIF for each
    // extension.
    script["gif"]["steps"] = {50};
    script["gif"]["step_ms"] = 10;
    CompressionDaemon lumetd(script);
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    GifFolder gif;
    const std::vector<std::string> offered = {".mp4", ".mkv", ".mov", ".avi", ".wmv", ".mpg",
                                              ".mpeg", ".MPEG", ".3gp", ".3g2", ".asf", ".vob"};
    for (size_t i = 0; i < offered.size(); ++i) {
        // The index keeps the sources apart, also .mpeg and .MPEG. The underscore added below
        // stops "clip1" from matching the events of "clip10" and "clip11".
        const std::string stem = "clip" + std::to_string(i);
        // Its own end, or a refusal.
        const auto answer = [&](const json& e) {
            // Errors count as an answer too, so a refused extension fails at once with its event
            // instead of waiting for the timeout.
            return e["code"] != 0 || e["data"].value("fileName", "").rfind(stem + "_", 0) == 0;
        };
        // A refusal of an earlier extension would match this filter as well, so the wait asks for
        // one answer more than there already are.
        const size_t before = lumetd.events("gif_video", answer).size();
        ASSERT_TRUE(lumetd.post("/gif/video", videoForm(gif.file(stem + offered[i]), gif.folder)));
        json end = lumetd.waitFor("gif_video", answer, before + 1);
        ASSERT_FALSE(end.is_null()) << offered[i] << " " << lumettest::describe(lumetd.daemon());
        EXPECT_EQ(end["code"], 0) << offered[i] << " " << end.dump();
        EXPECT_EQ(end["data"].value("status", -1), 4) << offered[i] << " " << end.dump();
    }
}

TEST(GifRoutes, BadRequestsGetTheirErrorEvents)
{
    CompressionDaemon lumetd(gifScript());
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    GifFolder gif;
    const std::string picture = gif.file("a.png");
    std::vector<std::string> thirtyOne;
    for (int i = 0; i < 31; ++i) {
        thirtyOne.push_back(gif.file("p" + std::to_string(i) + ".png"));
    }
    // The form is taken by value, so `good` and `goodVideo` stay as they are. All values of the
    // key are removed before the new one goes in; a key that was absent is simply added.
    auto with = [](std::multimap<std::string, std::string> form, const std::string& key, const std::string& value) {
        form.erase(key);
        form.emplace(key, value);
        return form;
    };
    const std::multimap<std::string, std::string> good = pictureForm({picture}, gif.folder);
    const std::multimap<std::string, std::string> goodVideo = videoForm(gif.file("v.mp4"), gif.folder);
    std::multimap<std::string, std::string> twoVideos = goodVideo;
    // Added directly, since `with` would replace the first video instead of giving two.
    twoVideos.emplace("files", gif.file("x.mp4"));
    // `route` is the name the event carries, which for the cancel paths lacks the "gif" part.
    struct Case {
        const char* path;
        const char* route;
        std::multimap<std::string, std::string> form;
        int code;
    };
    // Each picture or video row spoils a valid form in one respect, so the code can be traced to
    // that fault. Setting `end` to 1000 makes it equal to `begin`, an empty range. The nested
    // `with` turns the picture mark on and points it at a folder where a file is needed.
    const std::vector<Case> table = {
        {"/gif/picture", "gif_picture", pictureForm(thirtyOne, gif.folder), 3006},
        {"/gif/picture", "gif_picture", with(good, "width", "9"), 2001},
        {"/gif/picture", "gif_picture", with(good, "height", "4097"), 2001},
        {"/gif/picture", "gif_picture", with(good, "duration", "0"), 2002},
        {"/gif/picture", "gif_picture", with(good, "save_path", gif.folder + "/none"), 2002},
        {"/gif/picture", "gif_picture", with(good, "save_path", "."), 3004},
        {"/gif/video", "gif_video", with(goodVideo, "save_path", ".."), 3004},
        {"/gif/picture", "gif_picture", with(good, "files", gif.file("a.gif")), 3007},
        {"/gif/picture", "gif_picture", with(good, "files", gif.folder + "/gone.png"), 3001},
        {"/gif/picture", "gif_picture", with(with(good, "has_picture_mark", "1"), "picture_full_path", gif.folder), 2002},
        {"/gif/video", "gif_video", with(goodVideo, "end", "1000"), 2002},
        {"/gif/video", "gif_video", with(goodVideo, "fps", "0"), 2002},
        {"/gif/video", "gif_video", with(goodVideo, "files", gif.file("b.png")), 3007},
        {"/gif/video", "gif_video", twoVideos, 3006},
        {"/gif/picture_cancel", "picture_cancel", {{"uuid", ""}}, 2002},
        {"/gif/video_cancel", "video_cancel", {{"uuid", "nope"}}, 5001},
    };
    for (const Case& request : table) {
        json event = lumetd.call("POST", request.path, request.route, request.form);
        // An event without a code reads as -99, which no row expects.
        EXPECT_EQ(event.value("code", -99), request.code) << request.path << " " << event.dump();
    }
    // A picture gone is named, as a job that lost it would name it.
    json gone = lumetd.call("POST", "/gif/picture", "gif_picture", with(good, "files", gif.folder + "/gone.png"));
    EXPECT_EQ(gone["data"], json({{"reason", "source_missing"}, {"reason_file", gif.folder + "/gone.png"}}))
        << gone.dump();
    // Posted directly, because the HTTP reply itself is checked: "wide" is not a number, and the
    // answer is 200 with an empty body while the error comes as an event.
    lumettest::HttpReply unbound = lumetd.daemon().post("/gif/picture", with(good, "width", "wide"));
    EXPECT_EQ(unbound.status, 200);
    EXPECT_EQ(unbound.body, "");
    // The third 2001 on this route: the table's width of 9 and height of 4097 gave the first two.
    // A lower count would be met without this request.
    EXPECT_FALSE(lumetd.waitFor("gif_picture", withCode(2001), 3).is_null());
}

// A quit while a GIF is made stops it with the other jobs and waits for its
// end, as the real engine reports it: a while after the stop. Nothing is
// left under the GIF's name, and the next start has no job to call lost.
TEST(GifRoutes, AQuitMidGifWaitsForItsEndAndLeavesNoFile)
{
    // Both ways to quit must end alike, so the whole scenario runs once for each, with its own
    // home and folder.
    enum class Quit { Route, Term };
    json script = gifScript();
    script["gif"]["steps"] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    // Nine steps of 300 ms take about 2.7 s, long enough for the quit to arrive while the GIF is
    // being made.
    script["gif"]["step_ms"] = 300;
    script["gif"]["stop_lag_ms"] = 1000;
    for (Quit quit : {Quit::Route, Quit::Term}) {
        SCOPED_TRACE(quit == Quit::Route ? "DELETE /shutdown" : "SIGTERM");
        lumettest::DaemonHome home;
        GifFolder gif;
        const std::string video = gif.file("clip.mp4");
        {
            lumettest::Daemon daemon(home, {std::nullopt, script, lumettest::Daemon::uniqueName()});
            ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
            ASSERT_EQ(daemon.post("/gif/video", videoForm(video, gif.folder)).json().value("code", -1), 0);
            // Status 2 is a GIF in progress. Quitting before it could hit a job that has not
            // started, which would not test the stop.
            ASSERT_TRUE(daemon
                            .waitForEventWhere([](const json& e) {
                                return e.value("routeName", "") == "gif_video" && e["data"].value("status", 0) == 2;
                            })
                            .is_object())
                << lumettest::describe(daemon);
            if (quit == Quit::Route) {
                EXPECT_EQ(daemon.del("/shutdown").json().value("code", -1), 0);
            } else {
                daemon.signal(SIGTERM);
            }
            // The limit leaves ample room for the stop lag of 1000 ms. Exit code 0 after SIGTERM
            // shows that the signal was handled and did not kill the process.
            EXPECT_EQ(daemon.waitExit(std::chrono::seconds(10)), 0) << lumettest::describe(daemon);
        }
        // Names are collected instead of a count, so a failure shows what was left. The source
        // video is the one file allowed to remain.
        std::string left;
        for (const auto& entry : std::filesystem::directory_iterator(gif.folder)) {
            if (entry.path() != video) {
                left += entry.path().filename().string() + " ";
            }
        }
        EXPECT_EQ(left, "");

        // Started on the same home, so it sees whatever the first run stored about its jobs.
        lumettest::Daemon restarted(home, {std::nullopt, script, lumettest::Daemon::uniqueName()});
        ASSERT_FALSE(restarted.waitForUrl().empty()) << lumettest::describe(restarted);
        for (const json& event : restarted.events()) {
            EXPECT_NE(event.value("route_name", ""), "job_lost") << event.dump();
        }
        restarted.signal(SIGTERM);
        EXPECT_EQ(restarted.waitExit(), 0);
    }
}

}  // namespace
