// Edit exports and merges through lumetd: one real export with every kind of
// setting, a real merge beside it, and the run control on the engine double.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;

// The first event of the route whose data matches, waiting for it.
json waitFor(Daemon& daemon, const std::string& route, const std::function<bool(const json&)>& match,
             std::chrono::seconds timeout = std::chrono::seconds(120))
{
    // The steady clock keeps the deadline right even if the system time is changed while a test
    // waits.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // Each pass starts again at the first event of the route, so an event that arrived before
        // the call counts as well. A caller that needs a later one has to match on its uuid or
        // status, or count events first as mergeEndAfter does.
        for (const json& event : daemon.eventsOf(route)) {
            if (match(event["data"])) {
                return event;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A timeout becomes a JSON null, which callers test with is_null() before they read from the
    // result.
    return nullptr;
}

// Checks the HTTP status and hands back the parsed body. The daemon's own result is the "code"
// inside that body: refusals such as 2001 or 3004 also arrive with HTTP status 200.
json reply(const lumettest::HttpReply& http)
{
    // EXPECT and not ASSERT, because gtest's ASSERT macros do not compile in a function that
    // returns a value.
    EXPECT_EQ(http.status, 200) << http.body;
    // With exceptions off, a body that is no JSON gives a discarded value here instead of a parse
    // error.
    return json::parse(http.body, nullptr, false);
}

// Adds the files to a fresh project; their item ids in order.
std::vector<std::string> addFiles(Daemon& daemon, const std::vector<std::string>& files)
{
    // A multimap, since the field "files" is repeated once for each file.
    std::multimap<std::string, std::string> form;
    for (const std::string& file : files) {
        form.emplace("files", file);
    }
    // Counted before the request is posted, so that events of an earlier call are not taken for
    // this one's.
    size_t before = daemon.eventsOf("edit_add_files").size();
    EXPECT_EQ(reply(daemon.post("/edit/add_files", form))["code"], 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<std::string> uuids;
    while (std::chrono::steady_clock::now() < deadline) {
        std::vector<json> events = daemon.eventsOf("edit_add_files");
        // The reply does not carry the ids; they come later, one event for each file. Nothing is
        // collected until all have arrived, so a timeout returns an empty list and not a partial
        // one. That is why callers assert the size before they index it.
        if (events.size() >= before + files.size()) {
            for (size_t i = before; i < before + files.size(); ++i) {
                uuids.push_back(events[i]["data"]["uuid"]);
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return uuids;
}

// A form that both /edit/export and /edit/merge take. Quality and frame rate are fixed here; a
// test that wants another value replaces it through form.find(field)->second, which works because
// those fields occur once.
std::multimap<std::string, std::string> exportForm(const std::vector<std::string>& uuids, const std::string& folder,
                                                   const std::string& resolution, const std::string& code,
                                                   const std::string& format)
{
    std::multimap<std::string, std::string> form{{"save_path", folder},
                                                 {"resolution", resolution},
                                                 {"quality", "2"},
                                                 {"video_code", code},
                                                 {"video_target_format", format},
                                                 {"video_frame_rate", "25 fps"}};
    // Equal keys of a multimap keep the order they were inserted in, so the items reach the daemon
    // as listed. For a merge that matters: the first item gives the output its name and identifies
    // a failed merge.
    for (const std::string& uuid : uuids) {
        form.emplace("uuids", uuid);
    }
    return form;
}

// Counts the streams of one codec_type in an ffprobe result; a stream without that field counts as
// none.
int streamsOf(const json& probe, const std::string& type)
{
    int count = 0;
    for (const json& stream : probe["streams"]) {
        count += stream.value("codec_type", "") == type ? 1 : 0;
    }
    return count;
}

// The export and the merge run on real files in one daemon, and the outputs are then measured with
// ffprobe. The export's item carries every setting at once, so the expected length and size below
// follow from the configuration and change with it.
TEST(EditExport, EverySettingReachesTheOutputWhileAMergeRunsBeside)
{
    DaemonHome home;
    // The thumbnail folder the installed application provides.
    std::filesystem::create_directories(home.supportDir() + "/tmp");
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string two = lumettest::fixture("h264_aac_2s.mp4");
    // The same clip added twice gives two separate items, which are the two sources of the merge.
    std::vector<std::string> uuids = addFiles(daemon, {lumettest::fixture("h264_aac_320x180_8s.mp4"), two, two});
    ASSERT_EQ(uuids.size(), 3u) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("out");

    // File paths are left out of the literal and filled in below, since the fixtures' location is
    // known only at run time.
    json configure = json::parse(R"({
        "cut_is_merge": 1,
        "cut": [{"begin": 0, "end": 3000}, {"begin": 5000, "end": 7000}],
        "cut_out": {"crop_src": {"width": 240, "height": 136, "aspect_ratio": 1, "x": 40, "y": 22},
                    "crop_dst": {"scaling_mode": 1, "output_frame_type": 6, "bg_w": 320, "bg_h": 180,
                                 "bg_type": 1, "bg_color": "#000000", "width": 320, "height": 180}},
        "audio": {"mixers": [{"volume": 100, "original_track": 1}, {"volume": 80, "original_track": 0}]},
        "subtitles": {"subtitles": [{"name": "line"}]},
        "special_effect": {"brightness": 20},
        "add_watermark": {"watermark_type": 1,
                          "pictures": [{"name": "mark", "width": 32, "height": 16, "x": 10, "y": 10}]},
        "speed": 2})");
    const std::string subtitle = lumettest::fixture("subtitle_line_0_10s.srt");
    // Mixer 0 stands for the clip's own sound (original_track 1); mixer 1 is the added track and
    // needs a file.
    configure["audio"]["mixers"][1]["file_path"] = lumettest::fixture("aac_44100_stereo_2s.m4a");
    configure["subtitles"]["subtitle_used"] = subtitle;
    configure["subtitles"]["subtitles"][0]["file_path"] = subtitle;
    configure["add_watermark"]["pictures"][0]["file_path"] = lumettest::fixture("watermark_red_32x16.png");
    json set = reply(daemon.post("/edit/set_all_config", {{"uuid", uuids[0]}, {"configure", configure.dump()}}));
    ASSERT_EQ(set["code"], 0) << set.dump();

    // Refusals first: nothing is queued.
    EXPECT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[0]}, folder + "/none", "1280*720", "H264", "MP4")))["code"],
              3004);
    // An id the daemon does not know is named in the reply's data, so the caller can tell which
    // item was refused.
    EXPECT_EQ(reply(daemon.post("/edit/export", exportForm({"nope"}, folder, "1280*720", "H264", "MP4")))["data"],
              json({{"uuid", "nope"}}));

    ASSERT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[0]}, folder, "AUTO", "H264", "MP4")))["code"], 0);
    // Posted without waiting for the export, so that the two jobs can overlap.
    json merged = reply(daemon.post("/edit/merge", exportForm({uuids[1], uuids[2]}, folder, "AUTO", "HEVC", "MOV")));
    ASSERT_EQ(merged["code"], 0) << merged.dump();
    EXPECT_EQ(reply(daemon.post("/edit/merge", exportForm({uuids[1]}, folder, "720*480", "HEVC", "MOV")))["code"], 4003);

    // Status 4 is a finished job and 5 a failed one. Waiting for 4 or more lets a failure end the
    // wait at once, and the check after it then reports the status, instead of two minutes passing
    // first.
    json exported = waitFor(daemon, "edit_export_process", [&](const json& data) {
        return data.value("uuid", "") == uuids[0] && data.value("status", 0) >= 4;
    });
    ASSERT_FALSE(exported.is_null()) << lumettest::describe(daemon);
    EXPECT_EQ(exported["data"]["status"], 4) << lumettest::describe(daemon);
    // No uuid is needed in the match: this daemon has accepted a single merge.
    json mergeEnd = waitFor(daemon, "edit_merge_process", [](const json& data) { return data.value("status", 0) >= 4; });
    ASSERT_FALSE(mergeEnd.is_null()) << lumettest::describe(daemon);
    EXPECT_EQ(mergeEnd["data"]["status"], 4) << lumettest::describe(daemon);

    // The output takes the source's name with the extension of the format asked. The merge below
    // is named after its first item, so the two files do not collide in the shared folder.
    json output = lumettest::ffprobe(folder + "/h264_aac_320x180_8s.mp4");
    ASSERT_FALSE(output.is_null());
    // The cuts keep 0 to 3000 ms and 5000 to 7000 ms, 5 seconds together; at speed 2 that plays in
    // 2.5 seconds.
    EXPECT_NEAR(lumettest::durationOf(output), 2.5, 0.1);
    EXPECT_EQ(streamsOf(output, "video"), 1);
    // One audio stream, although two mixers were set: the tracks are mixed into one and not
    // written side by side.
    EXPECT_EQ(streamsOf(output, "audio"), 1);
    for (const json& stream : output["streams"]) {
        if (stream["codec_type"] == "video") {
            // AUTO on a 240x136 crop inside a 16:9 canvas: 136 × 320 ÷ 180 = 241
            // by 136; the encoder rounds to its block size.
            EXPECT_NEAR(stream["width"].get<int>(), 241, 8);
            EXPECT_NEAR(stream["height"].get<int>(), 136, 8);
        }
    }
    json mergeOutput = lumettest::ffprobe(folder + "/h264_aac_2s.mov");
    ASSERT_FALSE(mergeOutput.is_null());
    // Two clips of 2 seconds, one after the other.
    EXPECT_NEAR(lumettest::durationOf(mergeOutput), 4.0, 0.2);
    for (const json& stream : mergeOutput["streams"]) {
        if (stream["codec_type"] == "video") {
            EXPECT_EQ(stream["codec_name"], "hevc");
        }
    }

    json edited = reply(daemon.get("/edit/list/edited"))["data"]["list"];
    // One row for the export and one for the merge of two items; the merge's sources do not get
    // rows of their own.
    ASSERT_EQ(edited.size(), 2u);
    for (const json& row : edited) {
        // The thumbnail has to exist on disk, not just be named in the row.
        EXPECT_TRUE(std::filesystem::exists(row["thumbnail"].get<std::string>())) << row.dump();
        EXPECT_EQ(row["has_video"], 1);
    }
}

// The merge's end event after the first `before` of its route, waiting for it.
json mergeEndAfter(Daemon& daemon, size_t before)
{
    // Runs of the same items send events with the same uuids, so their data cannot tell one merge
    // from the next. The position in the route's list can: the caller counts the events before it
    // posts and passes that count here.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<json> events = daemon.eventsOf("edit_merge_process");
        // Starting at `before` skips the end events of earlier merges, which would otherwise be
        // returned at once.
        for (size_t i = before; i < events.size(); ++i) {
            if (events[i]["data"].value("status", 0) >= 4) {
                return events[i];
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

// ffprobe's "num/den".
double rateOf(const json& text)
{
    // "30/1" gives 30. Without a slash the denominator is 1 and the whole text is the number.
    const std::string rate = text.get<std::string>();
    const size_t slash = rate.find('/');
    const double den = slash == std::string::npos ? 1.0 : std::stod(rate.substr(slash + 1));
    // ffprobe writes "0/0" for a rate it does not know; that becomes 0 here instead of a division
    // by zero.
    return den == 0 ? 0 : std::stod(rate.substr(0, slash)) / den;
}

// "AUTO" asks for no size: the merge takes the first item's picture size and
// still writes the frame rate asked, where it wrote 400x400 at 25 fps.
TEST(EditExport, AnAutoSizedMergeKeepsTheFrameRateAsked)
{
    DaemonHome home;
    std::filesystem::create_directories(home.supportDir() + "/tmp");
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string clip = lumettest::fixture("h264_aac_320x240_30fps_1s.mp4");
    std::vector<std::string> uuids = addFiles(daemon, {clip, clip});
    ASSERT_EQ(uuids.size(), 2u) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("merge");
    struct Case {
        std::string frameRate;
        std::string rational;
        double fps;
    };
    // Two different rates from the same sources: a merge that simply kept one fixed rate, or the
    // sources' own, would fail at least one of the cases.
    for (const Case& c : {Case{"30 fps", "30/1", 30}, Case{"24 fps", "24/1", 24}}) {
        SCOPED_TRACE(c.frameRate);
        auto form = exportForm(uuids, folder, "AUTO", "H264", "MP4");
        // Replaces the 25 fps that exportForm puts in.
        form.find("video_frame_rate")->second = c.frameRate;
        // Has to be taken before the post, or a quick merge could end before it is counted and be
        // skipped.
        const size_t before = daemon.eventsOf("edit_merge_process").size();
        ASSERT_EQ(reply(daemon.post("/edit/merge", form))["code"], 0);
        const json end = mergeEndAfter(daemon, before);
        ASSERT_FALSE(end.is_null()) << lumettest::describe(daemon);
        // An ASSERT, because a merge that failed leaves no output worth probing.
        ASSERT_EQ(end["data"]["status"], 4) << lumettest::describe(daemon);
        std::filesystem::path written;
        // The folder holds just this merge's output, as each pass removes its own at the end, so
        // the last entry seen is the one wanted whatever its name.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            written = entry.path();
        }
        json output = lumettest::ffprobe(written.string());
        ASSERT_FALSE(output.is_null()) << written;
        EXPECT_NEAR(lumettest::durationOf(output), 2.0, 0.2);
        int videoStreams = 0;
        for (const json& stream : output["streams"]) {
            if (stream["codec_type"] == "video") {
                ++videoStreams;
                // The nominal rate has to match exactly as text, while the average is worked out
                // from the frames and the length and may be off by up to 0.5.
                EXPECT_EQ(stream["r_frame_rate"], c.rational) << stream.dump();
                EXPECT_NEAR(rateOf(stream["avg_frame_rate"]), c.fps, 0.5) << stream.dump();
                EXPECT_EQ(stream["width"], 320);
                EXPECT_EQ(stream["height"], 240);
            }
        }
        // Without this count, an output that has no video stream would pass the loop above
        // unchecked.
        EXPECT_EQ(videoStreams, 1);
        // Empties the folder for the next case, whose search for the output relies on it.
        std::filesystem::remove(written);
    }
}

// The script the engine double plays instead of doing real work. The tests that pause, cancel or
// kill need a job still under way when their next request arrives, and the nine steps with a
// step_ms of 150 leave room for that; a much shorter script would make them race against the job's
// end.
json doubleScript()
{
    return {{"edit", {{"steps", {10, 20, 30, 40, 50, 60, 70, 80, 90}}, {"step_ms", 150}, {"pausable", true},
                      {"final", 3}, {"output_bytes", 100}}},
            {"probe",
             {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 4000},
              {"width", 64}, {"height", 48}, {"video_bitrate", 1000}, {"frame_rate", 25}, {"video_codec", 303},
              {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000}, {"audio_bitrate", 1000}}}};
}

// The statuses of the project's items, by uuid.
std::map<std::string, int> itemStatuses(Daemon& daemon)
{
    // Goes through every project and then its items. Comparing the whole map, as the tests do,
    // also shows that no item is there beyond those expected, and the order of the list does not
    // matter.
    std::map<std::string, int> statuses;
    const json projects = reply(daemon.get("/edit/project/list"))["data"]["list"];
    for (const json& project : projects) {
        const std::string id = project["project_id"];
        const json items = reply(daemon.get("/edit/list/editing/" + id))["data"]["list"];
        for (const json& item : items) {
            statuses[item["uuid"]] = item["status"];
        }
    }
    return statuses;
}

// Only the choices the export dialog offers are taken, by the export and by
// the merge alike: another size gave a picture of the engine's own choosing,
// and a codec, format or frame rate the job cannot read (a line feed in it)
// failed only once the job ran.
TEST(EditExport, AChoiceTheDialogDoesNotOfferIsRefusedAtTheRequest)
{
    DaemonHome home;
    Daemon daemon(home, {std::nullopt, doubleScript(), ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    std::vector<std::string> uuids = addFiles(daemon, {lumettest::fixture("h264_aac_2s.mp4")});
    ASSERT_EQ(uuids.size(), 1u) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("out");
    // Each case spoils one field of a form that is otherwise accepted, so the refusal can come
    // from that field alone. Several values miss an accepted one narrowly: "25 fps" with a line
    // feed after it, or 26 in place of 25.
    const std::pair<std::string, std::string> cases[] = {
        {"resolution", "640*360"},        {"resolution", "1280*720\n"},       {"resolution", ""},
        {"quality", "0"},                 {"quality", "4"},                   {"video_code", "H264\n"},
        {"video_code", "B264"},           {"video_target_format", "MP4\n"},   {"video_target_format", "MKV"},
        {"video_frame_rate", "25 fps\n"}, {"video_frame_rate", "26 fps"},
    };
    for (const auto& [field, value] : cases) {
        for (const char* route : {"/edit/export", "/edit/merge"}) {
            auto form = exportForm(uuids, folder, "1280*720", "HEVC", "MOV");
            form.find(field)->second = value;
            // The whole reply is compared, so the data must be empty too. In the failure message
            // json(value).dump() writes a line feed as \n, which keeps the spoiled value readable.
            EXPECT_EQ(reply(daemon.post(route, form)),
                      json({{"code", 2001}, {"message", "Parameter is missing"}, {"data", json::object()}}))
                << route << " " << field << " " << json(value).dump();
        }
    }
    // After 22 refused requests, 11 cases on two routes, nothing was queued and the item still has
    // its first status, 0.
    EXPECT_TRUE(daemon.eventsOf("edit_export").empty());
    EXPECT_EQ(itemStatuses(daemon), (std::map<std::string, int>{{uuids[0], 0}}));
    // The format is taken in any case, as it always was.
    ASSERT_EQ(reply(daemon.post("/edit/export", exportForm(uuids, folder, "1280*720", "HEVC", "mov")))["code"], 0);
    // The export runs to its end, so the refusals before it did not leave the item unusable.
    EXPECT_FALSE(waitFor(daemon, "edit_export_process", [&](const json& data) {
                     return data.value("uuid", "") == uuids[0] && data["status"] == 4;
                 }).is_null())
        << lumettest::describe(daemon);
}

// A merge's items end with it: none stays queued or running. A merge whose
// sources are gone fails before any source was rendered, and its end event
// names the merge (its first item) rather than no one.
TEST(EditExport, AMergeSettlesItsItemsAndAFailedOneNamesItself)
{
    {
        // The first half runs on the engine double, because just the bookkeeping after a
        // successful merge matters there.
        DaemonHome home;
        Daemon daemon(home, {std::nullopt, doubleScript(), ""});
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
        const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
        std::vector<std::string> uuids = addFiles(daemon, {clip, clip});
        ASSERT_EQ(uuids.size(), 2u) << lumettest::describe(daemon);
        const std::string folder = lumettest::makeTempDir("merged");
        ASSERT_EQ(reply(daemon.post("/edit/merge", exportForm(uuids, folder, "720*480", "H264", "MP4")))["code"], 0);
        ASSERT_FALSE(waitFor(daemon, "edit_merge_process", [](const json& data) { return data["status"] == 4; })
                         .is_null())
            << lumettest::describe(daemon);
        // The merge's end settles both of its items, not just the first one, which names it.
        EXPECT_EQ(itemStatuses(daemon), (std::map<std::string, int>{{uuids[0], 4}, {uuids[1], 4}}));
    }
    DaemonHome home;
    // No script this time: the failure has to come from sources that really are missing.
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("vanishing");
    std::vector<std::string> files;
    for (const char* name : {"a.mp4", "b.mp4"}) {
        // Copies, because the sources are deleted below and the fixtures must stay.
        std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), sources + "/" + name);
        files.push_back(sources + "/" + name);
    }
    std::vector<std::string> uuids = addFiles(daemon, files);
    ASSERT_EQ(uuids.size(), 2u) << lumettest::describe(daemon);
    // Only after the items were added, since adding needs the files. The merge request below is
    // still accepted with code 0; the missing sources show up later, in its end event.
    std::filesystem::remove_all(sources);
    const std::string folder = lumettest::makeTempDir("merged");
    ASSERT_EQ(reply(daemon.post("/edit/merge", exportForm(uuids, folder, "720*480", "H264", "MP4")))["code"], 0);
    json failed = waitFor(daemon, "edit_merge_process", [](const json& data) { return data["status"] == 5; });
    ASSERT_FALSE(failed.is_null()) << lumettest::describe(daemon);
    EXPECT_EQ(failed["data"]["uuid"], uuids[0]) << failed.dump();
    EXPECT_EQ(itemStatuses(daemon), (std::map<std::string, int>{{uuids[0], 5}, {uuids[1], 5}}));
}

// The stored status of an item whose export was under way (written by a
// settings change during the export) when its daemon was killed: the next
// start ends that export as failed instead of showing it still running.
TEST(EditExport, AnExportUnderWayWhenItsDaemonWasKilledComesBackFailed)
{
    // The home is declared outside the block so that it outlives the first daemon: the second one
    // starts on the same stored data.
    DaemonHome home;
    std::string uuid;
    {
        Daemon daemon(home, {std::nullopt, doubleScript(), ""});
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
        std::vector<std::string> uuids = addFiles(daemon, {lumettest::fixture("h264_aac_2s.mp4")});
        ASSERT_EQ(uuids.size(), 1u) << lumettest::describe(daemon);
        uuid = uuids[0];
        const std::string folder = lumettest::makeTempDir("out");
        ASSERT_EQ(reply(daemon.post("/edit/export", exportForm({uuid}, folder, "AUTO", "H264", "MP4")))["code"], 0);
        // Status 2 shows the export under way. Without this wait the settings change could be
        // stored while the item was still queued, and the restart would have no running export to
        // settle.
        ASSERT_FALSE(waitFor(daemon, "edit_export_process", [&](const json& data) {
                         return data.value("uuid", "") == uuid && data.value("status", 0) == 2;
                     }).is_null())
            << lumettest::describe(daemon);
        // This write is what puts the running status into the store, so it has to come after the
        // wait and before the kill.
        ASSERT_EQ(reply(daemon.post("/edit/set_speed_config", {{"uuid", uuid}, {"speed", "1.5"}}))["code"], 0);
        // SIGKILL cannot be caught, so the daemon gets no chance to settle the item on its way
        // out.
        daemon.signal(SIGKILL);
        // A process ended by a signal has no exit status, which is reported as -1. Waiting also
        // makes sure that it is gone before another daemon opens the same home.
        ASSERT_EQ(daemon.waitExit(), -1);
    }
    Daemon restarted(home, {std::nullopt, doubleScript(), ""});
    ASSERT_FALSE(restarted.waitForUrl().empty()) << lumettest::describe(restarted);
    const std::string projectId = reply(restarted.get("/edit/project/list"))["data"]["list"][0]["project_id"];
    json items = reply(restarted.get("/edit/list/editing/" + projectId))["data"]["list"];
    ASSERT_EQ(items.size(), 1u) << items.dump();
    EXPECT_EQ(items[0]["uuid"], uuid);
    EXPECT_EQ(items[0]["status"], 5) << items.dump();
}

// One long sequence on a single daemon, in which each step relies on the state the one before it
// left: item 0 is paused, resumed and cancelled, item 1 then runs to its end, item 2 is exported
// alone, and items 1 and 2 are merged and at last deleted. Moving a step changes what the later
// ones find.
TEST(EditExport, PauseResumeAndCancelOnTheEngineDouble)
{
    DaemonHome home;
    Daemon daemon(home, {std::nullopt, doubleScript(), ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    std::vector<std::string> uuids = addFiles(daemon, {clip, clip, clip});
    ASSERT_EQ(uuids.size(), 3u) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("out");
    // A relative folder would be the daemon's own working folder.
    for (const char* relative : {".", ".."}) {
        EXPECT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[0]}, relative, "AUTO", "H264", "MP4")))["code"], 3004);
        EXPECT_EQ(reply(daemon.post("/edit/merge", exportForm(uuids, relative, "AUTO", "H264", "MP4")))["code"], 3004);
    }
    // AUTO sizes from the crop and the canvas, fitted (mode 1) or filled (mode 2).
    for (int mode : {1, 2}) {
        json cutOut = {{"crop_src", {{"width", 1920}, {"height", 1080}, {"aspect_ratio", 1}}},
                       {"crop_dst", {{"scaling_mode", mode}, {"output_frame_type", 6}, {"bg_w", 1080}, {"bg_h", 1920}}}};
        // Mode 1 goes to item 0 and mode 2 to item 1, so the export below covers both.
        ASSERT_EQ(reply(daemon.post("/edit/set_cut_out_config", {{"uuid", uuids[mode - 1]}, {"cut_out", cutOut.dump()}}))["code"],
                  0);
    }
    ASSERT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[0], uuids[1]}, folder, "AUTO", "H264", "MP4")))["code"],
              0);
    // The events come on the daemon's output, read apart from the reply.
    for (int i = 0; i < 200 && daemon.eventsOf("edit_export").size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(daemon.eventsOf("edit_export").size(), 2u);

    // An event of item 0 shows that it is running and item 1 still queued, which the two refusals
    // below depend on.
    ASSERT_FALSE(waitFor(daemon, "edit_export_process",
                         [&](const json& data) { return data.value("uuid", "") == uuids[0]; })
                     .is_null())
        << lumettest::describe(daemon);
    // An export that is still queued cannot be paused.
    EXPECT_EQ(reply(daemon.post("/edit/pause", {{"uuid", uuids[1]}}))["code"], 4001);
    // Item 0 is running and not paused, so there is nothing to restore.
    EXPECT_EQ(reply(daemon.post("/edit/restore", {{"uuid", uuids[0]}}))["code"], 4002);
    auto before = std::chrono::steady_clock::now();
    json paused = reply(daemon.post("/edit/pause", {{"uuid", uuids[0]}}));
    EXPECT_EQ(paused, json({{"code", 0}, {"message", "Success"}, {"data", {{"uuid", uuids[0]}}}}));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // A second pause finds the export paused and says so at once.
    before = std::chrono::steady_clock::now();
    EXPECT_EQ(reply(daemon.post("/edit/pause", {{"uuid", uuids[0]}})), paused);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(reply(daemon.post("/edit/restore", {{"uuid", uuids[0]}}))["code"], 0);

    // Cancelling the running export starts the next one; its output is gone.
    ASSERT_EQ(reply(daemon.post("/edit/cancel_signal", {{"uuid", uuids[0]}}))["code"], 0);
    json second = waitFor(daemon, "edit_export_process",
                          [&](const json& data) { return data.value("uuid", "") == uuids[1] && data["status"] == 4; });
    ASSERT_FALSE(second.is_null()) << lumettest::describe(daemon);
    // Checked after item 1 has finished, which gives a late end event of the cancelled item time
    // to appear.
    for (const json& event : daemon.eventsOf("edit_export_process")) {
        EXPECT_FALSE(event["data"].value("uuid", "") == uuids[0] && event["data"].value("status", 0) >= 4);
    }
    std::set<std::pair<int, int>> sizes;
    // The destination given to the engine double shows up as a JSON line in the daemon's output.
    // rfind with position 0 tests for the prefix, so lines that are no destination, or belong to
    // another folder, are not parsed.
    for (const std::string& line : daemon.lines()) {
        if (line.rfind("{\"filename\":\"" + folder, 0) == 0) {
            json destination = json::parse(line);
            sizes.insert({destination["video_config"]["width"].get<int>(), destination["video_config"]["height"].get<int>()});
        }
    }
    // The crop is 1920 by 1080, the canvas 1080 by 1920. Fitted, the width stays: 1920 × 1920 ÷
    // 1080 = 3413. Filled, the height stays: 1080 × 1080 ÷ 1920 = 607.5, cut to 607. The cancelled
    // export counts too, as it had already started.
    EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{1920, 3413}, {607, 1080}}));

    // A fixed size fitted to a wide canvas: 480 × 1280 ÷ 720 = 853 by 480.
    json wide = {{"crop_src", {{"width", 64}, {"height", 48}, {"aspect_ratio", 1}}},
                 {"crop_dst", {{"scaling_mode", 1}, {"output_frame_type", 6}, {"bg_w", 1280}, {"bg_h", 720}}}};
    ASSERT_EQ(reply(daemon.post("/edit/set_cut_out_config", {{"uuid", uuids[2]}, {"cut_out", wide.dump()}}))["code"], 0);
    ASSERT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[2]}, folder, "720*480", "H264", "MP4")))["code"], 0);
    ASSERT_FALSE(waitFor(daemon, "edit_export_process", [&](const json& data) {
                     return data.value("uuid", "") == uuids[2] && data["status"] == 4;
                 }).is_null());
    sizes.clear();
    for (const std::string& line : daemon.lines()) {
        if (line.rfind("{\"filename\":\"" + folder, 0) == 0) {
            json destination = json::parse(line);
            sizes.insert({destination["video_config"]["width"].get<int>(), destination["video_config"]["height"].get<int>()});
        }
    }
    // lines() returns the output from the start, so the two earlier sizes are in the set again.
    // Hence the look for one size instead of a comparison of the whole set.
    EXPECT_EQ(sizes.count({853, 480}), 1u);

    // A merge cancelled while it runs: answered once it stopped, no end event.
    EXPECT_EQ(reply(daemon.get("/edit/merge/cancel"))["code"], 4001);
    ASSERT_EQ(reply(daemon.post("/edit/merge", exportForm({uuids[1], uuids[2]}, folder, "720*480", "HEVC", "MOV")))["code"],
              0);
    // Any event of the route will do, as this is the daemon's first accepted merge.
    ASSERT_FALSE(waitFor(daemon, "edit_merge_process", [](const json&) { return true; }).is_null());
    before = std::chrono::steady_clock::now();
    EXPECT_EQ(reply(daemon.get("/edit/merge/cancel"))["code"], 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // The first cancel left no merge behind, so a second one is refused like the one before the
    // merge.
    EXPECT_EQ(reply(daemon.get("/edit/merge/cancel"))["code"], 4001);
    for (const json& event : daemon.eventsOf("edit_merge_process")) {
        EXPECT_LT(event["data"].value("status", 0), 4) << event.dump();
    }

    // Deleting a queued and the running item stops the export for good.
    ASSERT_EQ(reply(daemon.post("/edit/export", exportForm({uuids[1], uuids[2]}, folder, "AUTO", "H264", "MP4")))["code"],
              0);
    std::string projectId = reply(daemon.get("/edit/project/list"))["data"]["list"][0]["project_id"];
    // "uuids" is given twice, once for each item to delete.
    ASSERT_EQ(reply(daemon.post("/edit/editing/delete",
                                {{"uuids", uuids[1]}, {"uuids", uuids[2]}, {"project_id", projectId}}))["code"],
              0);
    // Answered with 0 although both exported items were just deleted, unlike /edit/merge/cancel,
    // which refuses when no merge is running.
    EXPECT_EQ(reply(daemon.get("/edit/cancel_all"))["code"], 0);
}

}  // namespace
