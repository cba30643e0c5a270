/*
 * Drives the compression, preview and file routes against a scripted engine, so that timing,
 * progress steps and output size are chosen by each test. A test builds its script with
 * engineScript, starts a CompressionDaemon with it, adds three small files through addThree and
 * then works with the ids it got back. Requests are only acknowledged at once; the outcome is read
 * from events, which stay in the daemon's list for the whole test. For that reason a wait for
 * something that has happened before first counts the old events and asks for one more. Several
 * tests build on their own earlier steps, in the files on disk as well as in the queue.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "daemon/compressiondaemon.h"

// The compression queue on the engine double: every job replays the same
// reports, so the order of events, pauses and cancels is the same on every
// run.
namespace {

using lumettest::CompressionDaemon;
using lumettest::forCompression;
using lumettest::withCode;
using nlohmann::json;

// Two of the values of compressionStatus. The tests also use 2, which a running job reports with
// its percent, and 5 for a failed one.
const int kQueued = 1;
const int kFinished = 4;

// Every file probes as 10 s of 64x48 video with stereo audio.
json engineScript(json compression)
{
    // Only the compression part differs between tests. The probe values are shared, and
    // expectations further down rest on them: 64x48 gives the 4 : 3 ratio, and the two bitrates
    // give the lowest percentage of 29.
    return {
        {"compression", std::move(compression)},
        {"probe",
         {{"has_video", 1},
          {"has_audio", 1},
          {"format", 2},
          {"file_size", 1000000},
          {"duration", 10000},
          {"width", 64},
          {"height", 48},
          {"video_bitrate", 500000},
          {"frame_rate", 25},
          {"video_codec", 303},
          {"audio_codec", 401},
          {"channels", 2},
          {"sample_rate", 48000},
          {"audio_bitrate", 128000}}},
        {"snapshot", true},
    };
}

// Three source files (their content is never read by the double) and their
// compression ids, added through the route.
struct Items {
    // Each Items makes its own temp folder, so outputs of one test cannot change the numbering of
    // names in another.
    std::string folder = lumettest::makeTempDir("compress");
    // In the order one, two, three; shorter than three when an add event did not come.
    std::vector<std::string> ids;
};

// Returns a value, so it cannot use the ASSERT macros, which need a void function. It records
// failures and may return fewer ids, and the callers therefore assert that there are three before
// they index. The .ts extension leaves one.mp4 free for the first output.
Items addThree(CompressionDaemon& lumetd, const std::string& extension = ".ts")
{
    Items items;
    std::multimap<std::string, std::string> form = {{"global_setting", lumettest::mp4Setting()}};
    for (const char* name : {"one", "two", "three"}) {
        std::string path = items.folder + "/" + name + extension;
        // The content does not matter but the file has to exist: adding a missing path ends in
        // error 3001.
        lumettest::writeFile(path, "source");
        form.emplace("files", path);
    }
    EXPECT_TRUE(lumetd.post("/compression/add_files", form));
    for (size_t k = 1; k <= 3; ++k) {
        // Asks for the k-th successful add since the daemon started. This fits one call per
        // daemon; a second call would get the ids of the first again.
        json added = lumetd.waitFor("add_files", withCode(0), k);
        if (added.is_null()) {
            ADD_FAILURE() << "no add_files event " << k << "\n" << lumettest::describe(lumetd.daemon());
            return items;
        }
        items.ids.push_back(added["data"]["compressionId"].get<std::string>());
    }
    return items;
}

std::multimap<std::string, std::string> idForm(const std::string& id)
{
    return {{"compression_id", id}};
}

TEST(CompressionQueue, ThreeTasksReportTheirBatchStoreTheirRowsAndReleaseTheEngineJob)
{
    // One step at 50 % gives each job exactly one progress value to check, and 100 bytes are
    // enough for an output file to exist.
    CompressionDaemon lumetd(engineScript({{"steps", {50}}, {"step_ms", 50}, {"final", 3}, {"output_bytes", 100}}));
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Items items = addThree(lumetd);
    ASSERT_EQ(items.ids.size(), 3u);

    json first = lumetd.events("add_files").front();
    EXPECT_EQ(first["data"]["targetFile"]["fileName"], "one.mp4");
    EXPECT_EQ(first["data"]["targetFile"]["outFormat"], "MP4");
    // The three files came in one request, and this is the event of the first: 1 / 3 is 33.33.
    EXPECT_EQ(first["data"]["progress"]["totalPercent"], "33.33");
    EXPECT_EQ(first["data"]["configure"]["qualityPercentage"], 50);

    std::multimap<std::string, std::string> start = {{"save_path", ""}};
    for (const std::string& id : items.ids) {
        // Equal keys keep their insertion order, so the batch runs as one, two, three, which the
        // index checks below rely on.
        start.emplace("compression_id", id);
    }
    ASSERT_TRUE(lumetd.post("/compression/compression", start));
    for (const std::string& id : items.ids) {
        // The events are kept, so it does no harm if a job has moved on from the queued state by
        // the time this looks.
        EXPECT_FALSE(lumetd.waitFor("compression", forCompression(id, kQueued)).is_null()) << id;
    }
    json second = lumetd.waitFor("compression", forCompression(items.ids[1], kFinished));
    ASSERT_FALSE(second.is_null()) << lumettest::describe(lumetd.daemon());
    EXPECT_EQ(second["data"]["current_index"], 2);
    EXPECT_EQ(second["data"]["total"], 3);
    EXPECT_EQ(second["data"]["percent"], "100.00");
    // Two of three tasks are done: 2 / 3 is 66.67, while percent speaks of this task alone.
    // current_index counts from 1.
    EXPECT_EQ(second["data"]["totalPercent"], "66.67");
    json third = lumetd.waitFor("compression", forCompression(items.ids[2], kFinished));
    ASSERT_FALSE(third.is_null());
    EXPECT_EQ(third["data"]["totalPercent"], "100.00");
    // Found in the list although the task has finished by now. The first task at 50 % is half of
    // one third of the batch, so the total is 16.67.
    json progress = lumetd.waitFor("compression", forCompression(items.ids[0], 2));
    ASSERT_FALSE(progress.is_null());
    EXPECT_EQ(progress["data"]["percent"], "50.00");
    EXPECT_EQ(progress["data"]["totalPercent"], "16.67");
    for (const char* name : {"one.mp4", "two.mp4", "three.mp4"}) {
        EXPECT_TRUE(std::filesystem::exists(items.folder + "/" + name)) << name;
    }

    json completed = lumetd.call("GET", "/compression/completed_files", "completed_files");
    ASSERT_EQ(completed["data"].size(), 3u) << completed.dump();
    EXPECT_EQ(completed["data"][0]["fileName"], "one.mp4");
    EXPECT_EQ(completed["data"][0]["fileDir"], items.folder);

    // About five idle seconds later the engine job goes, once; the next
    // compression makes a new one and writes beside the first output.
    const std::string destroyed = "=========== Compression Destory ===========";
    // Polls for up to 100 times 100 ms, about 10 s, twice the expected idle time. lineCount
    // compares whole lines, so the text has to be spelled exactly as the daemon prints it.
    for (int waited = 0; waited < 100 && lumetd.lineCount(destroyed) == 0; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(lumetd.lineCount(destroyed), 1);
    // A little longer, to catch a release that is repeated on a later idle check.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(lumetd.lineCount(destroyed), 1);
    ASSERT_TRUE(lumetd.post("/compression/compression", idForm(items.ids[0])));
    // The second finished event of this task is awaited, since the one from the batch is still in
    // the list and would match at once.
    EXPECT_FALSE(lumetd.waitFor("compression", forCompression(items.ids[0], kFinished), 2).is_null());
    // One job served all three tasks of the batch, and the second was made after the release; a
    // job per task would have printed four lines.
    EXPECT_EQ(lumetd.lineCount("create compression work"), 2);
    EXPECT_TRUE(std::filesystem::exists(items.folder + "/one(1).mp4"));
}

TEST(CompressionQueue, PauseRestoreAndCancelsLeaveTheQueueMoving)
{
    // Nine steps of 150 ms keep a job running for over a second, which leaves time for the
    // requests to reach it midway.
    CompressionDaemon lumetd(engineScript({{"steps", {10, 20, 30, 40, 50, 60, 70, 80, 90}},
                                           {"step_ms", 150},
                                           {"pausable", true},
                                           {"final", 3},
                                           {"output_bytes", 100}}));
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Items items = addThree(lumetd);
    ASSERT_EQ(items.ids.size(), 3u);
    const std::string& one = items.ids[0];
    const std::string& two = items.ids[1];
    const std::string& three = items.ids[2];

    ASSERT_TRUE(lumetd.post("/compression/compression",
                            {{"compression_id", one}, {"compression_id", two}, {"compression_id", three}}));
    // The answers below depend on which task is running, so the first one has to report progress
    // before anything is sent.
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(one, 2)).is_null());

    // 4001 answers for a task that is in the batch but still waiting, 4002 for a restore of the
    // running task when it is not paused.
    EXPECT_EQ(lumetd.call("POST", "/compression/pause", "pause", idForm(two))["code"], 4001);
    EXPECT_EQ(lumetd.call("POST", "/compression/restore", "restore", idForm(one))["code"], 4002);
    json paused = lumetd.call("POST", "/compression/pause", "pause", idForm(one));
    EXPECT_EQ(paused["code"], 0);
    EXPECT_EQ(paused["data"]["compressionId"], one);
    const size_t progressWhilePaused = lumetd.events("compression", forCompression(one, 3)).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(lumetd.events("compression", forCompression(one, 3)).size(), progressWhilePaused);
    // The paused task still holds its place as the current one, so the waiting task gets 4001 here
    // as well.
    EXPECT_EQ(lumetd.call("POST", "/compression/restore", "restore", idForm(two))["code"], 4001);
    EXPECT_EQ(lumetd.call("POST", "/compression/restore", "restore", idForm(one))["code"], 0);

    // A queued task leaves the batch; the running one stops and loses its
    // partial output; the last one then runs alone.
    EXPECT_EQ(lumetd.call("POST", "/compression/cancel_signal", "cancel_signal", idForm(two))["code"], 0);
    // The running task is cancelled after the waiting one, so the third is the next to start.
    EXPECT_EQ(lumetd.call("POST", "/compression/cancel_signal", "cancel_signal", idForm(one))["code"], 0);
    json last = lumetd.waitFor("compression", forCompression(three, kFinished));
    ASSERT_FALSE(last.is_null()) << lumettest::describe(lumetd.daemon());
    // Both cancelled tasks are taken out of the count: the batch of three ends as a batch of one,
    // with the last task at index 1.
    EXPECT_EQ(last["data"]["total"], 1);
    EXPECT_EQ(last["data"]["current_index"], 1);
    EXPECT_TRUE(lumetd.events("compression", forCompression(one, kFinished)).empty());
    EXPECT_FALSE(std::filesystem::exists(items.folder + "/one.mp4"));
    EXPECT_FALSE(std::filesystem::exists(items.folder + "/two.mp4"));
    // With nothing running the same request gets 2003, not the 4001 it got for a waiting task.
    EXPECT_EQ(lumetd.call("POST", "/compression/pause", "pause", idForm(three))["code"], 2003);

    // Cancelling all with an empty queue is a success, and the empty id says that no task was
    // stopped.
    json idle = lumetd.call("GET", "/compression/cancel_all", "cancel_all");
    EXPECT_EQ(idle["code"], 0);
    EXPECT_EQ(idle["data"]["compressionId"], "");

    // Cancel-all of a running batch: the late stop report must not take the
    // task queued after it.
    const size_t oneRan = lumetd.events("compression", forCompression(one, 2)).size();
    ASSERT_TRUE(lumetd.post("/compression/compression", {{"compression_id", one}, {"compression_id", two}}));
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(one, 2), oneRan + 1).is_null());
    json all = lumetd.call("GET", "/compression/cancel_all", "cancel_all");
    EXPECT_EQ(all["data"]["compressionId"], one);
    // Sent right after the cancel, while the stopped job may still have its end to report. If that
    // report were taken for the new task, the finished event below would not come.
    ASSERT_TRUE(lumetd.post("/compression/compression", idForm(two)));
    // The first finished event will do here: this task was cancelled while waiting both times
    // before.
    EXPECT_FALSE(lumetd.waitFor("compression", forCompression(two, kFinished)).is_null())
        << lumettest::describe(lumetd.daemon());

    // Deleting the running item stops its job, which writes nothing more,
    // and the queue goes on.
    const size_t threeRan = lumetd.events("compression", forCompression(three, 2)).size();
    ASSERT_TRUE(lumetd.post("/compression/compression", {{"compression_id", three}, {"compression_id", one}}));
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(three, 2), threeRan + 1).is_null());
    // Type 0 names an item of the task list by its compression id, while type 1, used further
    // down, names a completed row. remove_local 0 leaves files on disk alone.
    json deleted = lumetd.call("POST", "/compression/delete", "delete", {{"id", three}, {"remove_local", "0"}, {"type", "0"}});
    EXPECT_EQ(deleted["code"], 0);
    // Counted after the delete event and compared once the next task has finished, so a job that
    // went on running would have had time to report.
    const size_t threeAtDelete = lumetd.events("compression", forCompression(three, 2)).size();
    EXPECT_FALSE(lumetd.waitFor("compression", forCompression(one, kFinished)).is_null())
        << lumettest::describe(lumetd.daemon());
    EXPECT_EQ(lumetd.events("compression", forCompression(three, 2)).size(), threeAtDelete);
    EXPECT_TRUE(std::filesystem::exists(items.folder + "/three.mp4"));  // its earlier run's
    // The name three.mp4 was taken, so the deleted run would have written here; its absence shows
    // that the partial output is gone too.
    EXPECT_FALSE(std::filesystem::exists(items.folder + "/three(1).mp4"));
    json listed = lumetd.call("GET", "/compression/compression_files", "compression_files");
    // Only the deleted item has left the list. Tasks that finished or were cancelled stay in it,
    // in the order they were added.
    ASSERT_EQ(listed["data"].size(), 2u);
    EXPECT_EQ(listed["data"][0]["compressionId"], one);
    EXPECT_EQ(listed["data"][0]["targetFile"]["fileDir"], items.folder);
}

// The save folder removed while the job runs (a drive unplugged): the job
// fails and no finished row is stored; the next one, into a folder that
// stays, finishes.
TEST(CompressionQueue, AnOutputFolderThatVanishedMidwayFailsTheJob)
{
    // Four steps of 200 ms keep the job busy long enough for the folder to be removed under it.
    CompressionDaemon lumetd(engineScript({{"steps", {20, 40, 60, 80}},
                                           {"step_ms", 200},
                                           {"final", 3},
                                           {"output_bytes", 100}}));
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Items items = addThree(lumetd);
    ASSERT_EQ(items.ids.size(), 3u);
    // A subfolder, so that removing and making it again leaves the temp folder itself in place.
    const std::string save = lumettest::makeTempDir("drive") + "/volume";
    std::filesystem::create_directories(save);

    ASSERT_TRUE(lumetd.post("/compression/compression", {{"save_path", save}, {"compression_id", items.ids[0]}}));
    // The job has to be running before the folder goes. A folder missing at the start is a
    // different case, refused with 3004.
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(items.ids[0], 2)).is_null());
    std::filesystem::remove_all(save);
    const int kFailed = 5;
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(items.ids[0], kFailed)).is_null())
        << lumettest::describe(lumetd.daemon());
    EXPECT_TRUE(lumetd.events("compression", forCompression(items.ids[0], kFinished)).empty());
    EXPECT_EQ(lumetd.call("GET", "/compression/completed_files", "completed_files")["data"].size(), 0u);

    // Made again because a save folder has to exist when the request comes in; the second item
    // then shows that the failure did not block the queue.
    std::filesystem::create_directories(save);
    ASSERT_TRUE(lumetd.post("/compression/compression", {{"save_path", save}, {"compression_id", items.ids[1]}}));
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(items.ids[1], kFinished)).is_null())
        << lumettest::describe(lumetd.daemon());
    // The one row is the second item's; the failed job still has none.
    EXPECT_EQ(lumetd.call("GET", "/compression/completed_files", "completed_files")["data"].size(), 1u);
}

}  // namespace

namespace {

// A complete target form that the routes accept as it stands, so a test can spoil a single field
// and know which one caused the error. The percentage is text, which lets values such as "-1" and
// "101" through to the daemon.
std::multimap<std::string, std::string> targetForm(const std::string& id, int bitrateType, int quality,
                                                   const std::string& percentage)
{
    return {{"compression_id", id},       {"bitrate_type", std::to_string(bitrateType)},
            {"compression_quality", std::to_string(quality)},
            {"quality_percentage", percentage},
            {"format", "MP4"},            {"same_as_source_id", "0x00100001"},
            {"video_code", "H264"},       {"video_resolution", "AUTO"},
            {"video_frame_rate", "AUTO"}, {"audio_code", "AAC"},
            {"audio_sample_rate", "44100 Hz"}, {"audio_channel", "2"}};
}

// One request and the code its event should carry. Bad input is still acknowledged over HTTP like
// any other; the error comes in the event of the route.
struct BadRequest {
    const char* method;
    const char* path;
    const char* route;
    std::multimap<std::string, std::string> form;
    int code;
};

TEST(CompressionRoutes, BadInputGetsItsErrorEventAndTheQueueStillRuns)
{
    CompressionDaemon lumetd(engineScript({{"steps", {50}}, {"step_ms", 20}, {"final", 3}, {"output_bytes", 100}}));
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Items items = addThree(lumetd);
    ASSERT_EQ(items.ids.size(), 3u);
    const std::string& one = items.ids[0];

    // Copies of a valid form with one field changed, so the 2005 they get can only come from that
    // field.
    std::multimap<std::string, std::string> badFormat = targetForm(one, 1, 2, "50");
    badFormat.find("same_as_source_id")->second = "0x00400001";
    std::multimap<std::string, std::string> noChannel = targetForm(one, 1, 2, "50");
    noChannel.find("audio_channel")->second = "0";
    // As the rows show, 2001 is for malformed parameters, 2003 for a compression id that is
    // unknown or not running, 2004 for an unknown completed row and 2005 for target settings that
    // are not accepted. 3001 is a missing source and 3004 an unusable save folder. The delete that
    // names a good id next to a bad one has to fail as a whole, because the steps after the table
    // still use that item.
    const std::vector<BadRequest> table = {
        {"POST", "/compression/add_files", "add_files", {{"global_setting", lumettest::mp4Setting()}}, 2001},
        {"POST", "/compression/add_files", "add_files", {{"files", "/x"}, {"global_setting", "{bad"}}, 2001},
        {"POST", "/compression/add_files", "add_files",
         {{"files", "/x"}, {"global_setting", lumettest::mp4Setting(1, 0)}}, 2001},
        {"POST", "/compression/add_files", "add_files",
         {{"files", items.folder + "/missing.ts"}, {"global_setting", lumettest::mp4Setting()}}, 3001},
        {"POST", "/compression/compression", "compression", {{"save_path", ""}}, 2001},
        {"POST", "/compression/compression", "compression", {{"compression_id", "nope"}}, 2003},
        {"POST", "/compression/compression", "compression",
         {{"compression_id", one}, {"save_path", items.folder + "/none"}}, 3004},
        {"POST", "/compression/compression", "compression", {{"compression_id", one}, {"save_path", "."}}, 3004},
        {"POST", "/compression/pause", "pause", {{"compression_id", "nope"}}, 2003},
        {"POST", "/compression/restore", "restore", {{"compression_id", one}}, 2003},
        {"POST", "/compression/cancel_signal", "cancel_signal", {{"compression_id", ""}}, 2003},
        {"POST", "/compression/preview", "preview", targetForm("nope", 1, 2, "50"), 2003},
        {"POST", "/compression/preview", "preview", targetForm(one, 3, 2, "50"), 2005},
        {"POST", "/compression/preview", "preview", targetForm(one, 1, 0, "50"), 2005},
        {"POST", "/compression/preview", "preview", targetForm(one, 1, 2, "101"), 2005},
        {"POST", "/compression/preview", "preview", targetForm(one, 1, 2, "-1"), 2005},
        {"POST", "/compression/preview", "preview", badFormat, 2005},
        {"POST", "/compression/preview_cancel", "preview_cancel", {{"compression_id", one}}, 2003},
        {"POST", "/compression/save", "save", noChannel, 2005},
        {"POST", "/compression/save", "save", targetForm("nope", 1, 2, "50"), 2003},
        {"POST", "/compression/change_global_setting", "change_global_setting", badFormat, 2005},
        {"GET", "/compression/details_config", "details_config", {{"compression_id", "nope"}}, 2003},
        {"POST", "/compression/change_format", "change_format", {{"same_as_source_id", ""}}, 2005},
        {"POST", "/compression/change_format", "change_format", {{"same_as_source_id", "0x7fffffff"}}, 2005},
        {"POST", "/compression/details_video_list", "details_video_list", {{"same_as_source_id", "0x00100001"}}, 2005},
        {"POST", "/compression/rename", "rename", {{"id", one}, {"new_file_name", "x.mp4"}, {"type", "2"}}, 2001},
        {"POST", "/compression/rename", "rename", {{"id", one}, {"new_file_name", "../x.mp4"}, {"type", "0"}}, 2001},
        {"POST", "/compression/rename", "rename", {{"id", one}, {"new_file_name", std::string(252, 'n')}, {"type", "0"}},
         2001},
        {"POST", "/compression/rename", "rename", {{"id", "77"}, {"new_file_name", "/tmp/x.mp4"}, {"type", "1"}}, 2001},
        {"POST", "/compression/rename", "rename", {{"id", "nope"}, {"new_file_name", "x.mp4"}, {"type", "0"}}, 2003},
        {"POST", "/compression/rename", "rename", {{"id", "77"}, {"new_file_name", "x.mp4"}, {"type", "1"}}, 2004},
        {"POST", "/compression/delete", "delete", {{"remove_local", "0"}, {"type", "0"}}, 2001},
        {"POST", "/compression/delete", "delete", {{"id", one}, {"remove_local", "2"}, {"type", "0"}}, 2001},
        {"POST", "/compression/delete", "delete", {{"id", one}, {"id", "nope"}, {"remove_local", "0"}, {"type", "0"}}, 2003},
        {"GET", "/compression/media_info", "media_info", {{"id", ""}, {"type", "0"}}, 2001},
        {"GET", "/compression/media_info", "media_info", {{"id", "abc"}, {"type", "1"}}, 2004},
    };
    for (const BadRequest& request : table) {
        // Each call counts the events of its route first, so rows that share a route do not read
        // each other's answers.
        json event = lumetd.call(request.method, request.path, request.route, request.form);
        EXPECT_EQ(event.value("code", -99), request.code) << request.path << " " << event.dump();
    }
    json unknown = lumetd.events("compression", withCode(2003)).front();
    EXPECT_EQ(unknown["data"]["compressionId"], "nope");
    // For a file that cannot be added, data is the path itself as a plain string and not an
    // object.
    json missing = lumetd.events("add_files", withCode(3001)).front();
    EXPECT_EQ(missing["data"], items.folder + "/missing.ts");

    // The target settings: a percentage below what the source allows is
    // raised to it (500000 + 128000 bit/s allow 29 %).
    EXPECT_EQ(lumetd.call("POST", "/compression/save", "save", targetForm(one, 2, 1, "10"))["code"], 0);
    json details = lumetd.call("GET", "/compression/details_config", "details_config", {{"compression_id", one}});
    ASSERT_EQ(details["code"], 0) << details.dump();
    EXPECT_EQ(details["data"]["configure"]["bitrate_type"], 2);
    EXPECT_EQ(details["data"]["configure"]["quality_percentage"], 29);
    EXPECT_EQ(details["data"]["configure"]["min_quality_percentage"], 29);
    EXPECT_EQ(details["data"]["configure"]["same_as_source_id"], "0x00100001");
    EXPECT_EQ(details["data"]["compression_quality"], 1);
    json format = lumetd.call("POST", "/compression/change_format", "change_format", {{"same_as_source_id", "0x00100001"}});
    ASSERT_EQ(format["code"], 0) << format.dump();
    EXPECT_EQ(format["data"]["default"]["format"], "MP4");
    EXPECT_EQ(format["data"]["list"]["videoResolutionList"][0], "AUTO");
    // The global setting belongs to no item, so an empty compression id is accepted here, while
    // save refuses an id it does not know.
    EXPECT_EQ(lumetd.call("POST", "/compression/change_global_setting", "change_global_setting",
                          targetForm("", 1, 3, "60"))["code"], 0);
    json media = lumetd.call("GET", "/compression/media_info", "media_info", {{"id", one}, {"type", "0"}});
    ASSERT_EQ(media["code"], 0);
    // The probed 64x48 divided by the common factor 16.
    EXPECT_EQ(media["data"]["videoInfo"]["ratio"], "4 : 3");
    EXPECT_EQ(media["data"]["baseInfo"]["filename"], "one.ts");

    // After all of that the queue still runs, and the finished row can be
    // renamed (not onto a taken name) and deleted with its file.
    ASSERT_TRUE(lumetd.post("/compression/compression", idForm(one)));
    ASSERT_FALSE(lumetd.waitFor("compression", forCompression(one, kFinished)).is_null())
        << lumettest::describe(lumetd.daemon());
    json rows = lumetd.call("GET", "/compression/completed_files", "completed_files");
    ASSERT_EQ(rows["data"].size(), 1u);
    // The row id is a number in the list but is sent as text in a form, and the rename event below
    // returns it as text.
    const std::string rowId = std::to_string(rows["data"][0]["id"].get<int64_t>());
    lumettest::writeFile(items.folder + "/taken.mp4", "x");
    // The file taken.mp4 was just written beside the output, so the rename has to fail and leave
    // the row as it is for the next request.
    EXPECT_EQ(lumetd.call("POST", "/compression/rename", "rename",
                          {{"id", rowId}, {"new_file_name", "taken.mp4"}, {"type", "1"}})["code"], 3005);
    json renamed = lumetd.call("POST", "/compression/rename", "rename",
                               {{"id", rowId}, {"new_file_name", "renamed.mp4"}, {"type", "1"}});
    EXPECT_EQ(renamed["code"], 0);
    EXPECT_EQ(renamed["data"], (json{{"id", rowId}, {"type", 1}}));
    EXPECT_TRUE(std::filesystem::exists(items.folder + "/renamed.mp4"));
    // With remove_local 1 the file goes together with the row, which the two checks below confirm.
    EXPECT_EQ(lumetd.call("POST", "/compression/delete", "delete",
                          {{"id", rowId}, {"remove_local", "1"}, {"type", "1"}})["code"], 0);
    EXPECT_FALSE(std::filesystem::exists(items.folder + "/renamed.mp4"));
    // An empty list is still an array, not null.
    EXPECT_EQ(lumetd.call("GET", "/compression/completed_files", "completed_files")["data"], json::array());
}

TEST(CompressionPreview, EachPreviewReportsItsOwnFileAndACancelEndsSilently)
{
    // Four steps of 120 ms make a preview last about half a second, long enough to be cancelled
    // midway.
    CompressionDaemon lumetd(engineScript({{"steps", {25, 50, 75, 90}}, {"step_ms", 120}, {"final", 3},
                                           {"output_bytes", 100}}));
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Items items = addThree(lumetd);
    ASSERT_EQ(items.ids.size(), 3u);

    // Two previews at once: the second waits for the preview engine job.
    ASSERT_TRUE(lumetd.post("/compression/preview", targetForm(items.ids[0], 1, 2, "50")));
    ASSERT_TRUE(lumetd.post("/compression/preview", targetForm(items.ids[1], 1, 2, "50")));
    // Both previews report on the same route, so the id tells them apart, and the path marks the
    // closing event and skips the progress ones.
    json first = lumetd.waitFor("preview", [&](const json& e) {
        return e["data"].value("compressionId", "") == items.ids[0] && e["data"].contains("previewFilePath");
    });
    json second = lumetd.waitFor("preview", [&](const json& e) {
        return e["data"].value("compressionId", "") == items.ids[1] && e["data"].contains("previewFilePath");
    });
    ASSERT_FALSE(first.is_null()) << lumettest::describe(lumetd.daemon());
    ASSERT_FALSE(second.is_null()) << lumettest::describe(lumetd.daemon());
    // The source is one.ts and nothing has been written yet, so the preview gets the plain name.
    EXPECT_EQ(first["data"]["previewFilePath"], items.folder + "/one.mp4");
    EXPECT_EQ(first["data"]["previewFileName"], "one.mp4");
    EXPECT_EQ(second["data"]["previewFilePath"], items.folder + "/two.mp4");
    json progress = lumetd.waitFor("preview", [](const json& e) { return e["data"].contains("percent"); });
    // The first progress event kept is the first step of the first preview. percent is text with
    // two decimals, totalPercent a number.
    EXPECT_EQ(progress["data"]["percent"], "25.00");
    EXPECT_EQ(progress["data"]["totalPercent"], 25);
    // That preview has already ended, so there is nothing left to cancel.
    EXPECT_EQ(lumetd.call("POST", "/compression/preview_cancel", "preview_cancel", idForm(items.ids[0]))["code"],
              2003);

    // A preview of an existing name gets "(1)"; cancelled, it leaves no file
    // and no closing event.
    const auto isProgress = [](const json& e) { return e["data"].contains("percent"); };
    // The two finished previews left progress events behind; one more than these means that the
    // third is running and can be cancelled.
    const size_t reported = lumetd.events("preview", isProgress).size();
    ASSERT_TRUE(lumetd.post("/compression/preview", targetForm(items.ids[0], 1, 2, "50")));
    ASSERT_FALSE(lumetd.waitFor("preview", isProgress, reported + 1).is_null());
    EXPECT_EQ(lumetd.call("POST", "/compression/preview_cancel", "preview_cancel", idForm(items.ids[0]))["code"], 0);
    // Longer than the 480 ms of a full run, so a preview that had not really stopped would have
    // written its file and reported it by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_FALSE(std::filesystem::exists(items.folder + "/one(1).mp4"));
    // Still the two closing events from the start of the test; the cancelled preview added none.
    EXPECT_EQ(lumetd.events("preview", [](const json& e) { return e["data"].contains("previewFilePath"); }).size(), 2u);
}

}  // namespace
