/*
 * Drives a daemon process over its HTTP routes and judges it by its replies, the events it emits
 * and the files it leaves on disk. Each test seeds the preset database of a DaemonHome before
 * starting a Daemon on it, adds sources to obtain uuids, queues those uuids, and polls the events
 * until a wanted status shows. The ConvertRoad tests run the real engine on real media, while
 * ConvertControl and ConvertList pass the daemon a JSON script that fixes the engine's steps and
 * probe results, which makes their timing predictable. Events pile up for the life of a Daemon
 * object and the helpers search that whole history, so a test that runs a task twice has to
 * compare counts or look at files.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "daemon/cutclip.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::cutTo;
using lumettest::Daemon;
using lumettest::DaemonHome;
using lumettest::HttpReply;
using lumettest::makeFaststartClip;
using lumettest::pollUntil;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using namespace std::chrono_literals;

const char* const kHd720 = "0x00100006";  // HD 720P: mp4, B264 1280*720 2500 kbps, MAAC
const char* const kMine = "0xF0000001";   // a user preset: size and frame rate from the source, 8000 kbps

// The shipped preset database with one user preset added.
void seedPresets(const DaemonHome& home)
{
    // Without overwrite_existing, copy_file throws when the home already holds a database.
    std::filesystem::copy_file(std::string(LUMET_BIN_DIR) + "/nuvex.db", home.databasePath(),
                               std::filesystem::copy_options::overwrite_existing);
    // OPEN_CREATE is left out, so a wrong path throws here instead of giving the daemon a new,
    // empty database.
    SQLite::Database database(home.databasePath(), SQLite::OPEN_READWRITE);
    // The two "1" flags beside the size and the frame rate make the source's values win over the
    // 1920*1080 and 30 fps stored here. The bitrate flags are empty, so 8000 kbps applies as
    // written.
    SQLite::Statement insert(database,
                             "INSERT INTO format_type_item_custom (cfg_id, origin_cfg_id, name, denpend_id, video_code, "
                             "resolution, resolution_auto, def_video_bitrate, def_video_bitrate_auto, def_frame_rate, "
                             "def_frame_rate_auto, audio_code, channel, def_sample_rate, def_audio_bitrate, "
                             "def_audio_bitrate_auto, audio_used) VALUES (?, '0x00100006', 'Mine', '0x00000001', "
                             "'H264', '1920*1080', '1', '8000 kbps', '', '30 fps', '1', 'AAC', '2', '44100 Hz', "
                             "'128 kbps', '', '1')");
    // SQLite numbers its bound parameters from 1, and the id is the statement's single
    // placeholder.
    insert.bind(1, kMine);
    insert.exec();
}

// Events of a route whose data names this uuid.
std::vector<json> eventsFor(Daemon& daemon, const std::string& route, const std::string& uuid)
{
    // The order of eventsOf is kept, so front() and back() of the result are the task's first and
    // latest event. Each event's data has to be an object, because value() throws on other JSON
    // types.
    std::vector<json> found;
    for (const json& event : daemon.eventsOf(route)) {
        if (event["data"].value("uuid", "") == uuid) {
            found.push_back(event);
        }
    }
    return found;
}

// Searches the whole history, so it stays true once the status has been reported and cannot by
// itself tell a second run from the first. The statuses the tests lean on are 0 for a cancelled
// task, 2 for running, 3 for paused, 4 for finished and 5 for failed.
bool finishedWith(Daemon& daemon, const std::string& uuid, int status)
{
    for (const json& event : eventsFor(daemon, "convert_process", uuid)) {
        if (event["data"].value("status", -1) == status) {
            return true;
        }
    }
    return false;
}

// lumetd said the merge has ended ("finish" 2).
bool mergeEnded(Daemon& daemon)
{
    // A failed merge ends with "finish" 2 as well, so callers must still read the status of the
    // last event to learn the outcome. An event without the key counts as not ended.
    for (const json& event : daemon.eventsOf("convert_merge_process")) {
        if (event["data"].value("finish", 0) == 2) {
            return true;
        }
    }
    return false;
}

// The uuids of the accepted files of an add-files request, by file name.
std::map<std::string, std::string> addFiles(Daemon& daemon, const std::vector<std::string>& files,
                                            const std::string& cfgId, int taskType, size_t expectedEvents)
{
    // The caller states how many events to expect: one for each accepted file, plus a single one
    // that names all the refused files together. Five files of which two are refused make 3 + 1 =
    // 4. Equal keys of a multimap stay in insertion order, so the files are sent in the order
    // given.
    Form form{{"cfg_id", cfgId}, {"task_type", std::to_string(taskType)}};
    for (const std::string& file : files) {
        form.emplace("files", file);
    }
    // Earlier adds on the same daemon have left events of this route, so only those from this
    // index on belong to this request.
    const size_t before = daemon.eventsOf("convert_add_files").size();
    // A function that returns a value cannot use ASSERT, so a failure here runs on and returns a
    // short map. That is why callers check the size of the map or an empty uuid before going
    // further.
    EXPECT_EQ(daemon.post("/convert/add_files", form).json().value("code", -9), 0);
    EXPECT_TRUE(pollUntil([&] { return daemon.eventsOf("convert_add_files").size() >= before + expectedEvents; },
                          60s));
    std::map<std::string, std::string> ids;
    std::vector<json> events = daemon.eventsOf("convert_add_files");
    // The event for refused files has a nonzero code and lists paths instead of a source_file, so
    // it is skipped. The key is the source's own file name, not the target's: two sources of the
    // same name in one request would leave one entry.
    for (size_t i = before; i < events.size(); ++i) {
        if (events[i].value("code", -1) == 0) {
            ids[events[i]["data"]["source_file"].value("file_name", "")] = events[i]["data"].value("uuid", "");
        }
    }
    return ids;
}

// Takes the other fields by value and adds one "uuids" entry for each id. Their order is kept and
// matters: conversions run in it, and a merge is named after its first source.
Form uuidsForm(const std::vector<std::string>& ids, Form extra = {})
{
    for (const std::string& id : ids) {
        extra.emplace("uuids", id);
    }
    return extra;
}

// Gives a null value when the uuid is not in the list of that task type. Indexing such a temporary
// null yields null again, so a comparison on a missing item fails as an expectation instead of
// throwing.
json listingItem(Daemon& daemon, int taskType, const std::string& uuid)
{
    json list = daemon.post("/convert/listing", {{"task_type", std::to_string(taskType)}}).json()["data"]["list"];
    for (const json& item : list) {
        if (item.value("uuid", "") == uuid) {
            return item;
        }
    }
    return nullptr;
}

// A failed ASSERT in here leaves only this helper; the test that called it carries on without the
// clip. Picture and tone get the same whole number of seconds, so tests can work out the length of
// an output from the seconds they asked for.
void makeClip(const std::string& path, const std::string& size, int seconds)
{
    const std::string duration = std::to_string(seconds);
    lumettest::CommandResult made = lumettest::run(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "testsrc2=size=" + size + ":rate=25:duration=" + duration, "-f", "lavfi", "-i",
         "sine=frequency=440:sample_rate=44100:duration=" + duration, "-c:v", "libx264", "-preset", "ultrafast",
         "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
    ASSERT_EQ(made.status, 0) << path;
}

// ffprobe writes the duration as a string of seconds, such as "1.000000", hence the conversion. A
// probe without one counts as 0.
double probedDuration(const json& probe) { return std::stod(probe["format"].value("duration", "0")); }

// The whole road on the real engine: files added and refused, target
// settings of a preset, conversions reported and stored, a merge beside a
// conversion, and the finished list surviving a restart.
TEST(ConvertRoad, AddConvertMergeAndRestart)
{
    // Declared ahead of the daemon so that it is destroyed after it, and kept so that a second
    // daemon can start on the same data.
    DaemonHome home;
    seedPresets(home);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    makeClip(sources + "/clip.mp4", "1280x720", 1);
    // Shares its stem with clip.mp4. Both targets are mp4 files, so the list has to number the
    // second one, clip(1).mp4.
    std::filesystem::copy_file(lumettest::fixture("h264_2s.mkv"), sources + "/clip.mkv");
    std::filesystem::copy_file(lumettest::fixture("mp3_1s.mp3"), sources + "/tone.mp3");
    lumettest::writeFile(sources + "/notes.txt", "not media");
    // Occupies the first target's name in the save folder before anything runs. Its content is
    // read back later to show that the conversion did not overwrite it.
    lumettest::writeFile(save + "/clip.mp4", "taken");

    // Held by pointer so that the restart at the end can put another daemon in its place.
    auto daemon = std::make_unique<Daemon>(home);
    ASSERT_FALSE(daemon->waitForUrl().empty()) << lumettest::describe(*daemon);

    const std::vector<std::string> files = {sources + "/clip.mp4", sources + "/notes.txt", sources + "/clip.mkv",
                                            sources + "/missing.mp4", sources + "/tone.mp3"};
    std::map<std::string, std::string> ids = addFiles(*daemon, files, kHd720, 1, 4);
    ASSERT_EQ(ids.size(), 3u) << lumettest::describe(*daemon);
    std::vector<json> added = daemon->eventsOf("convert_add_files");
    ASSERT_EQ(added.size(), 4u);
    // Progress counts positions in the request, and a refused file uses one up. clip.mp4 is 1 of
    // 5, so 20.00; clip.mkv comes third, behind the refused notes.txt, so the second event says
    // index 3 and 3 / 5 = 60.00.
    EXPECT_EQ(added[0]["data"]["progress"], (json{{"current_index", 1}, {"current_percent", "100.00"}, {"total", 5},
                                                   {"total_percent", "20.00"}}));
    EXPECT_EQ(added[1]["data"]["progress"]["current_index"], 3);
    EXPECT_EQ(added[1]["data"]["progress"]["total_percent"], "60.00");
    EXPECT_EQ(added[0]["data"]["target_file"]["file_name"], "clip.mp4");
    EXPECT_EQ(added[1]["data"]["target_file"]["file_name"], "clip(1).mp4");
    EXPECT_EQ(added[0]["data"]["target_file"]["resolution"], "1280*720");
    // The refusals come last, in one event with its own code, and keep the order of the request. A
    // file that is not media and a path that does not exist are treated alike.
    EXPECT_EQ(added[3].value("code", 0), 3002);
    EXPECT_EQ(added[3]["data"], (json{{"files", {sources + "/notes.txt", sources + "/missing.mp4"}}, {"task_type", 1}}));

    // The user preset takes the source's size; "8000 kbps" is 8000 × 1024 bits.
    const std::string clip = ids["clip.mp4"];
    // Compared as raw text, which also pins the key order and the absence of spaces in the reply.
    EXPECT_EQ(daemon->post("/convert/change_convert_setting", uuidsForm({clip}, {{"cfg_id", kMine}})).body,
              R"({"code":0,"data":{},"message":"Success"})");
    json item = listingItem(*daemon, 1, clip);
    EXPECT_EQ(item["target_file"]["resolution"], "1280*720");
    EXPECT_EQ(item["target_file"]["video_bitrate"], 8192000);
    EXPECT_EQ(item["cfg_id"], kMine);

    // The batch runs in this order, so waiting for the last task further down is waiting for all
    // three.
    const std::vector<std::string> order = {clip, ids["clip.mkv"], ids["tone.mp3"]};
    EXPECT_EQ(daemon->post("/convert/convert", uuidsForm(order, {{"save_path", save}})).json().value("code", -9), 0);
    // Queueing is reported on its own route, with one event for each task, before the conversions
    // report their progress.
    EXPECT_TRUE(pollUntil([&] { return daemon->eventsOf("convert_convert").size() == 3; }, 5s));
    ASSERT_TRUE(pollUntil([&] { return finishedWith(*daemon, order.back(), 4); }, 180s)) << lumettest::describe(*daemon);

    // Each finish counts the tasks of the batch started so far.
    for (size_t i = 0; i < order.size(); ++i) {
        std::vector<json> reports = eventsFor(*daemon, "convert_process", order[i]);
        ASSERT_FALSE(reports.empty());
        const json& last = reports.back()["data"];
        // "percent" belongs to the single task and "total_percent" to the batch: when the second
        // of three tasks finishes, the first is 100.00 and the other is 2 / 3 = 66.67.
        EXPECT_EQ(last["status"], 4);
        EXPECT_EQ(last["percent"], "100.00");
        EXPECT_EQ(last["total"], 3);
        EXPECT_EQ(last["current_index"], static_cast<int>(i + 1));
        EXPECT_EQ(last["total_percent"], std::vector<std::string>({"33.33", "66.67", "100.00"})[i]);
        EXPECT_EQ(last["task_type"], 1);
        // Every report names the file the job writes: the names asked for
        // were taken, by "taken" and by the first output.
        for (const json& report : reports) {
            // clip.mkv had clip(1).mp4 as its name in the list, but the first output has just used
            // that one on disk. The number is raised to clip(2).mp4 and not appended again as
            // clip(1)(1).mp4.
            EXPECT_EQ(report["data"].value("file_name", ""),
                      std::vector<std::string>({"clip(1).mp4", "clip(2).mp4", "tone.mp4"})[i])
                << report.dump();
        }
    }
    EXPECT_EQ(lumettest::run({"cat", save + "/clip.mp4"}).out, "taken");
    // A width of 0 marks the output made from sound alone, which only has to be readable by
    // ffprobe. For the others the width is read from stream 0, so the video has to be the first
    // stream.
    struct Output {
        std::string name;
        int width;
    };
    for (const Output& output : {Output{"clip(1).mp4", 1280}, Output{"clip(2).mp4", 1280}, Output{"tone.mp4", 0}}) {
        json probe = lumettest::ffprobe(save + "/" + output.name);
        ASSERT_FALSE(probe.is_null()) << output.name;
        if (output.width != 0) {
            EXPECT_EQ(probe["streams"][0].value("width", 0), output.width) << output.name;
        }
    }

    // The stored rows agree with the files, newest first (rows of one second
    // in the order they were written).
    json listed = daemon->post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"];
    ASSERT_EQ(listed.size(), 3u) << listed.dump();
    std::map<std::string, json> rowOf;
    for (size_t i = 0; i < listed.size(); ++i) {
        rowOf[listed[i].value("uuid", "")] = listed[i];
        if (i > 0) {
            // "created" is compared as text, which works as long as its format sorts in order of
            // time. Note the two directions: later seconds come first, but within one second the
            // lower id does.
            const bool sameSecond = listed[i - 1]["created"] == listed[i]["created"];
            EXPECT_TRUE(listed[i - 1].value("created", "") > listed[i].value("created", "") ||
                        (sameSecond && listed[i - 1].value("id", 0) < listed[i].value("id", 0)))
                << listed.dump();
        }
    }
    // Rows that shared a uuid would have collapsed into one map entry, so three entries prove
    // three different uuids. The loop below then ties each of them to a task of the batch.
    ASSERT_EQ(rowOf.size(), 3u);
    for (const std::string& id : order) {
        EXPECT_EQ(rowOf.count(id), 1u) << id;
    }
    for (const json& row : listed) {
        const std::string path = row.value("file_dir", "") + "/" + row.value("file_name", "");
        json probe = lumettest::ffprobe(path);
        ASSERT_FALSE(probe.is_null()) << path;
        // The row holds milliseconds and ffprobe gives seconds. The length may differ by 0.15 s,
        // but the size must match to the byte, so a row recorded before its file was complete
        // would fail here.
        EXPECT_NEAR(row.value("duration", 0) / 1000.0, probedDuration(probe), 0.15) << path;
        EXPECT_EQ(row.value("size", 0), static_cast<int64_t>(std::filesystem::file_size(path))) << path;
    }
    // Finished rows are kept apart by task type, and a type without rows gives an empty array, not
    // null.
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "2"}}).json()["data"]["list"], json::array());

    // A merge of three 3-s clips beside a conversion.
    std::vector<std::string> parts;
    for (const char* name : {"m1.mp4", "m2.mp4", "m3.mp4"}) {
        makeClip(sources + "/" + name, "160x120", 3);
        parts.push_back(sources + "/" + name);
    }
    std::map<std::string, std::string> mergeIds = addFiles(*daemon, parts, kMine, 4, 3);
    ASSERT_EQ(mergeIds.size(), 3u);
    const std::vector<std::string> mergeOrder = {mergeIds["m1.mp4"], mergeIds["m2.mp4"], mergeIds["m3.mp4"]};
    // Queues a task that has already finished once. It runs at the same time as the merge, since a
    // conversion in progress does not keep a merge from starting.
    EXPECT_EQ(daemon->post("/convert/convert", uuidsForm({ids["tone.mp3"]}, {{"save_path", save}})).json()["code"], 0);
    EXPECT_EQ(daemon->post("/convert/merge", uuidsForm(mergeOrder, {{"save_path", save}})).json()["code"], 0);
    // A merge does keep a second merge from starting: it is refused with 4003, the code a running
    // task gets elsewhere. This relies on the first merge still being at work when the request
    // arrives.
    EXPECT_EQ(daemon->post("/convert/merge", uuidsForm(mergeOrder, {{"save_path", save}})).json()["code"], 4003);
    ASSERT_TRUE(pollUntil([&] { return mergeEnded(*daemon); }, 180s)) << lumettest::describe(*daemon);
    // Gathers every source index the merge reported; the check below then requires progress on
    // each of the three sources and no index outside 1 to 3.
    std::set<int> indexes;
    for (const json& event : daemon->eventsOf("convert_merge_process")) {
        indexes.insert(event["data"].value("current_index", 0));
        EXPECT_EQ(event["data"]["total"], 3);
        // Nothing is finished before the merge is.
        if (event["data"].value("finish", 0) == 1) {
            EXPECT_EQ(event["data"].value("status", -1), 2) << event.dump();
        }
    }
    EXPECT_EQ(indexes, (std::set<int>{1, 2, 3}));
    json last = daemon->eventsOf("convert_merge_process").back()["data"];
    EXPECT_EQ(last["status"], 4);
    EXPECT_EQ(last["finish"], 2);
    // The merged file takes the first source's stem plus "_Merged". Three clips of 3 s give 9 s,
    // with 0.3 s allowed for joins and rounding.
    EXPECT_NEAR(lumettest::durationOf(save + "/m1_Merged.mp4"), 9.0, 0.3);
    // The first batch already left a status 4 for this uuid, so finishedWith alone would pass at
    // once. The file tone(1).mp4 is what shows the second run, because the first run's tone.mp4
    // holds the plain name.
    ASSERT_TRUE(pollUntil([&] { return eventsFor(*daemon, "convert_process", ids["tone.mp3"]).size() >= 2 &&
                                       finishedWith(*daemon, ids["tone.mp3"], 4) &&
                                       std::filesystem::exists(save + "/tone(1).mp4"); },
                          120s))
        << lumettest::describe(*daemon);
    // A merge stores one finished row for its output, not one for each source.
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "4"}}).json()["data"]["list"].size(), 1u);

    // Media information of a finished file and of a listed source without video.
    const json& clipListed = rowOf[clip];
    const std::string clipRow = std::to_string(clipListed.value("id", 0));
    json info = daemon->get("/convert/converted/media_info/" + clipRow).json();
    ASSERT_EQ(info.value("code", -9), 0) << info.dump();
    EXPECT_EQ(info["data"]["id"], clipListed["id"]);
    EXPECT_EQ(info["data"]["base_info"]["file_name"], clipListed["file_name"]);
    // The ratio is the size reduced to lowest terms: 1280 and 720 divided by 80 give 16 and 9.
    EXPECT_EQ(info["data"]["video_info"]["ratio"], "16 : 9");
    EXPECT_EQ(info["data"]["video_info"]["encode"], "H264");
    EXPECT_EQ(info["data"]["audio_info"]["rate"], 44100);
    // This route takes the uuid of a list item and describes its source, so the format is mp3
    // although the outputs are mp4. Without video the whole block is still present, filled with
    // zeros and empty text, so a client can read it without checking.
    json tone = daemon->get("/convert/converting/media_info/" + ids["tone.mp3"]).json()["data"];
    EXPECT_EQ(tone["video_info"], (json{{"bitrate", 0}, {"encode", ""}, {"frame_rate", 0}, {"ratio", "0"},
                                        {"resolution", "0*0"}}));
    EXPECT_EQ(tone["base_info"]["format"], "mp3");

    // Rename a finished file, refuse a taken name, delete the row with its file.
    const std::string renamedPath = save + "/renamed.mp4";
    EXPECT_EQ(daemon->post("/convert/converted/rename", {{"id", clipRow}, {"new_file_name", "renamed.mp4"}}).body,
              R"({"code":0,"data":{},"message":"Success"})");
    EXPECT_TRUE(std::filesystem::exists(renamedPath));
    // Another finished row in the same folder asks for the name just given away. The refusal has
    // its own code, 3005, which the list also uses for a name that is taken there.
    EXPECT_EQ(daemon->post("/convert/converted/rename",
                           {{"id", std::to_string(rowOf[order[1]].value("id", 0))}, {"new_file_name", "renamed.mp4"}})
                  .json()["code"],
              3005);
    // 256 bytes is one more than a file name may have. The refusal echoes the request, so the id
    // comes back as the text that was sent and not as a number.
    const std::string tooLong(256, 'n');
    EXPECT_EQ(daemon->post("/convert/converted/rename", {{"id", clipRow}, {"new_file_name", tooLong}}).json(),
              json({{"code", 2001},
                    {"message", "The new file name is too long"},
                    {"data", {{"id", clipRow}, {"new_file_name", tooLong}}}}));
    // The file still has the name from the first rename, so the refused one did not touch it.
    EXPECT_TRUE(std::filesystem::exists(renamedPath));
    // With remove_local set the file goes as well as the row. The reply lists the ids as numbers,
    // although they were sent as text.
    EXPECT_EQ(daemon->post("/convert/converted/delete", {{"ids", clipRow}, {"remove_local", "1"}}).json()["data"],
              (json{{"ids", {clipListed["id"]}}}));
    EXPECT_FALSE(std::filesystem::exists(renamedPath));

    // A restart keeps the finished list.
    daemon->signal(SIGTERM);
    // The wait has to come before the next line, which starts the new daemon before the old object
    // is destroyed. Without it two processes would work on one home at the same time.
    EXPECT_EQ(daemon->waitExit(), 0);
    daemon = std::make_unique<Daemon>(home);
    ASSERT_FALSE(daemon->waitForUrl().empty()) << lumettest::describe(*daemon);
    // Three rows from the first batch, plus one for the second run of tone.mp3, minus the deleted
    // one, make 3.
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"].size(), 3u);
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "4"}}).json()["data"]["list"].size(), 1u);
}


// A merge whose second source cannot be read any more fails as a whole: no
// event calls a task finished, the failure ends the merge ("finish" 2), and
// neither a merged file nor a finished row is left.
TEST(ConvertRoad, AMergeThatFailsOnItsSecondSourceFinishesNothing)
{
    DaemonHome home;
    seedPresets(home);
    const std::string sources = lumettest::makeTempDir("mergefail");
    const std::string save = lumettest::makeTempDir("mergefailsave");
    makeClip(sources + "/first.mp4", "320x240", 4);
    makeClip(sources + "/second.mp4", "320x240", 2);
    auto daemon = std::make_unique<Daemon>(home);
    ASSERT_FALSE(daemon->waitForUrl().empty()) << lumettest::describe(*daemon);
    std::map<std::string, std::string> ids =
        addFiles(*daemon, {sources + "/first.mp4", sources + "/second.mp4"}, kMine, 4, 2);
    ASSERT_EQ(ids.size(), 2u) << lumettest::describe(*daemon);
    // Read at the add, gone by the merge.
    lumettest::writeFile(sources + "/second.mp4", "no longer a video");
    ASSERT_EQ(
        daemon->post("/convert/merge", uuidsForm({ids["first.mp4"], ids["second.mp4"]}, {{"save_path", save}}))
            .json()["code"],
        0);
    ASSERT_TRUE(pollUntil([&] { return mergeEnded(*daemon); }, 120s)) << lumettest::describe(*daemon);
    const std::vector<json> events = daemon->eventsOf("convert_merge_process");
    for (const json& event : events) {
        EXPECT_NE(event["data"].value("status", -1), 4) << event.dump();
    }
    // The wait above has seen at least one event of this route, so back() has something to return.
    const json& last = events.back()["data"];
    EXPECT_EQ(last.value("finish", 0), 2);
    // Two statuses are accepted for the closing event, but the list items checked below must all
    // show 5.
    EXPECT_TRUE(last.value("status", -1) == 5 || last.value("status", -1) == 99) << last.dump();
    // The -A option lists names that begin with a dot too, so a hidden leftover would also fail
    // this check.
    EXPECT_EQ(lumettest::run({"ls", "-A", save}).out, "");
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "4"}}).json()["data"]["list"], json::array());
    for (const auto& [name, id] : ids) {
        // Both items are marked failed, also the first one, whose file was still a good video.
        EXPECT_EQ(listingItem(*daemon, 4, id)["status"], 5) << name;
    }
}

// Looks in the list of task type 1 only, so an item added for a merge reads as -1, just like one
// that has been deleted.
int statusInListing(Daemon& daemon, const std::string& uuid)
{
    json item = listingItem(daemon, 1, uuid);
    return item.is_null() ? -1 : item.value("status", -1);
}

// Two of these counts with a pause between them show whether a job has gone silent. Callers call
// settle() before the first count, because a report still on its way would look like new activity.
size_t reportCount(Daemon& daemon, const std::string& uuid)
{
    return eventsFor(daemon, "convert_process", uuid).size();
}

// Tells that the task has reported status 2 at some time, not that it runs at this moment: it
// stays true after a pause, a cancel or the end. That is enough for a first run; a later one has
// to be recognised by a growing reportCount.
bool running(Daemon& daemon, const std::string& uuid)
{
    for (const json& event : eventsFor(daemon, "convert_process", uuid)) {
        if (event["data"].value("status", 0) == 2) {
            return true;
        }
    }
    return false;
}

// A source whose name is as long as a folder holds converts: beside another
// folder under its own name, beside itself under a numbered one cut to fit.
TEST(ConvertRoad, ANameAsLongAsAFolderHoldsConverts)
{
    DaemonHome home;
    seedPresets(home);
    const std::string sources = lumettest::makeTempDir("longname");
    const std::string elsewhere = lumettest::makeTempDir("longsave");
    // 251 bytes plus the 4 of ".mp4" make 255, the longest name a folder can hold.
    const std::string name = std::string(251, 'n') + ".mp4";
    makeClip(sources + "/" + name, "160x120", 1);
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    struct Case {
        std::string folder;
        std::string output;
    };
    // In the second case the source itself occupies the name in its folder. The number chosen on
    // disk cuts the stem to 230, so the name has 230 + 7 = 237 bytes. The list numbers by another
    // rule that fills all 255, as ANumberedTargetNameThatDoesNotFitShortensItsStem expects, so the
    // two must not be mixed up.
    const Case cases[] = {
        {elsewhere, name},
        {sources, std::string(230, 'n') + "(1).mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Indexing the returned map gives an empty string for a file that was not accepted, which
        // the next line catches.
        const std::string id = addFiles(daemon, {sources + "/" + name}, kHd720, 1, 1)[name];
        ASSERT_FALSE(id.empty()) << lumettest::describe(daemon);
        ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({id}, {{"save_path", c.folder}})).json()["code"], 0);
        // Waiting for a failure as well ends the wait as soon as the task is over, instead of
        // using up the 120 s. The line after it still insists on success.
        ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, id, 4) || finishedWith(daemon, id, 5); }, 120s))
            << lumettest::describe(daemon);
        EXPECT_TRUE(finishedWith(daemon, id, 4)) << lumettest::describe(daemon);
        EXPECT_EQ(lumettest::streamKinds(lumettest::ffprobe(c.folder + "/" + c.output)),
                  (std::vector<std::string>{"video:h264", "audio:aac"}));
        // Off the list, so that the next item keeps the name and meets the
        // file on disk rather than a name the list has taken.
        ASSERT_EQ(daemon.post("/convert/listing/delete", {{"uuids", id}}).json()["code"], 0);
    }
}

// A daemon killed mid-job: its output was written without a name, so
// nothing is left, and the next start says the job was lost; the real name
// stays free, so a retry is not numbered.
TEST(ConvertRoad, AKilledDaemonLeavesNoPartialOutputAndTheNextStartSaysSo)
{
    DaemonHome home;
    seedPresets(home);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    // 30 s of video keep the job busy long enough for the kill to land in the middle of it.
    makeClip(sources + "/long.mp4", "320x240", 30);
    const std::string output = save + "/long.mp4";
    const std::string partial = save + "/.long.mp4.part";
    {
        // The inner scope destroys this object before the next daemon starts on the same home.
        Daemon daemon(home);
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
        const std::string id = addFiles(daemon, {sources + "/long.mp4"}, kHd720, 1, 1)["long.mp4"];
        ASSERT_FALSE(id.empty()) << lumettest::describe(daemon);
        ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({id}, {{"save_path", save}})).json()["code"], 0);
        // Status 2 alone is not enough. The output must be open for writing in the folder when the
        // kill comes, otherwise the empty folder found afterwards would prove nothing.
        ASSERT_TRUE(pollUntil([&] { return running(daemon, id) && lumettest::writesUnnamedFileIn(daemon.pid(), save); },
                              60s))
            << lumettest::describe(daemon);
        daemon.signal(SIGKILL);
        // SIGKILL cannot be caught, so the daemon gets no chance to tidy up. waitExit answers -1
        // for such a death, against 0 after the SIGTERM exits.
        ASSERT_EQ(daemon.waitExit(), -1);
        EXPECT_TRUE(std::filesystem::is_empty(save));
    }
    Daemon restarted(home);
    ASSERT_FALSE(restarted.waitForUrl().empty()) << lumettest::describe(restarted);
    // Read without polling: the event has to be there by the time the daemon has given its url.
    std::vector<json> lost = restarted.eventsOf("job_lost");
    ASSERT_EQ(lost.size(), 1u) << lumettest::describe(restarted);
    EXPECT_EQ(lost[0].value("code", 0), -1);
    // The lost job is reported under the name its output would have had, although no file of that
    // name ever appeared.
    EXPECT_EQ(lost[0]["data"]["output"], output);
    EXPECT_FALSE(std::filesystem::exists(partial));

    // The retry takes the real name.
    const std::string again = addFiles(restarted, {sources + "/long.mp4"}, kHd720, 1, 1)["long.mp4"];
    ASSERT_FALSE(again.empty());
    ASSERT_EQ(restarted.post("/convert/convert", uuidsForm({again}, {{"save_path", save}})).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(restarted, again); }, 60s)) << lumettest::describe(restarted);
    // The retry is still running, so the folder cannot show its name yet. The daemon's own line
    // with the engine settings is searched instead, and the quotes on both sides make the whole
    // path match, so long(1).mp4 would not pass for it.
    bool named = false;
    for (const std::string& line : restarted.lines()) {
        named = named || (line.rfind("dstConfigString =", 0) == 0 &&
                          line.find("\"" + output + "\"") != std::string::npos);
    }
    EXPECT_TRUE(named) << lumettest::describe(restarted);
    // Without the cancel, the daemon would be told to stop in the middle of the retry.
    EXPECT_EQ(restarted.get("/convert/cancel_all").json()["code"], 0);
    // A daemon that ends normally leaves nothing to recover.
    restarted.signal(SIGTERM);
    EXPECT_EQ(restarted.waitExit(), 0);
    Daemon third(home);
    ASSERT_FALSE(third.waitForUrl().empty()) << lumettest::describe(third);
    EXPECT_TRUE(third.eventsOf("job_lost").empty());
}

// An engine that cannot pause this job runs it to its end: the pause request
// hears of that end and answers with the job's real state, not after a
// long wait and not "Success".
TEST(ConvertControl, APauseThatMeetsTheJobsEndAnswersNotRunning)
{
    DaemonHome home;
    seedPresets(home);
    // Four steps of 250 ms keep the job going for about a second, so the pause can be asked for
    // while it runs. "pausable" false makes the engine double carry on regardless.
    const json script = {
        {"convert", {{"steps", {20, 40, 60, 80}}, {"step_ms", 250}, {"pausable", false}, {"final", 3},
                     {"output_bytes", 100}}},
        {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                   {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                   {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                   {"audio_bitrate", 64000}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    // One byte will do as a source, because the script's probe part supplies the media
    // information.
    lumettest::writeFile(sources + "/a.mp4", "x");
    const std::string a = addFiles(daemon, {sources + "/a.mp4"}, kHd720, 1, 1)["a.mp4"];
    ASSERT_FALSE(a.empty()) << lumettest::describe(daemon);
    ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({a}, {{"save_path", save}})).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, a); }, 10s));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(daemon.post("/convert/pause", {{"uuid", a}}).json(),
              json({{"code", 4001}, {"data", {{"uuid", a}}}, {"message", "Task not running"}}));
    // At most about a second of steps is left when the pause is asked for, so an answer that
    // follows the job's end arrives well inside 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s);
    EXPECT_TRUE(pollUntil([&] { return finishedWith(daemon, a, 4); }, 10s));
    EXPECT_EQ(statusInListing(daemon, a), 4);
}

// The save folder removed while the job runs (a drive unplugged): the engine
// still reports its end, but nothing was written, so the job fails, saying
// why, and the finished list stays empty.
TEST(ConvertControl, AnOutputFolderThatVanishedMidwayFailsTheJob)
{
    DaemonHome home;
    seedPresets(home);
    // The steps last 4 × 200 ms, about 0.8 s, and the folder has to be removed within that time.
    const json script = {
        {"convert", {{"steps", {20, 40, 60, 80}}, {"step_ms", 200}, {"final", 3}, {"output_bytes", 100}}},
        {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                   {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                   {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                   {"audio_bitrate", 64000}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    // A folder inside the temporary one, so that it can be removed and made again under the same
    // path.
    const std::string save = lumettest::makeTempDir("save") + "/drive";
    std::filesystem::create_directories(save);
    lumettest::writeFile(sources + "/a.mp4", "x");
    lumettest::writeFile(sources + "/b.mp4", "x");
    std::map<std::string, std::string> ids = addFiles(daemon, {sources + "/a.mp4", sources + "/b.mp4"}, kHd720, 1, 2);
    ASSERT_EQ(ids.size(), 2u) << lumettest::describe(daemon);
    const std::string a = ids["a.mp4"];
    const std::string b = ids["b.mp4"];

    ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({a}, {{"save_path", save}})).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, a); }, 10s));
    // This must wait for the first running report. A folder missing at the time of the request is
    // refused at once with 3004, and the job would not start at all.
    std::filesystem::remove_all(save);
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, a, 5); }, 10s)) << lumettest::describe(daemon);
    EXPECT_FALSE(finishedWith(daemon, a, 4));
    // The failure says why.
    for (const json& event : eventsFor(daemon, "convert_process", a)) {
        if (event["data"].value("status", -1) == 5) {
            EXPECT_EQ(event["data"].value("reason", ""), "output_folder_missing") << event.dump();
            // reason_file names a source that is at fault, as in the test of a source cut short.
            // No source is to blame for a missing folder, so the key must be absent, not merely
            // empty.
            EXPECT_FALSE(event["data"].contains("reason_file")) << event.dump();
        }
    }
    EXPECT_EQ(statusInListing(daemon, a), 5);
    EXPECT_EQ(daemon.post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"], json::array());

    // The same job into a folder that stays finishes and is listed.
    std::filesystem::create_directories(save);
    ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({b}, {{"save_path", save}})).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, b, 4); }, 10s)) << lumettest::describe(daemon);
    EXPECT_EQ(daemon.post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"].size(), 1u);
}

// A new target name must be one file name that the folder can hold once the
// target's extension is added (255 bytes): anything else is refused at the
// rename, saying why, rather than by the conversion it would fail.
TEST(ConvertList, ARenameNoFolderCanHoldIsRefusedSayingWhy)
{
    DaemonHome home;
    seedPresets(home);
    // There is no "convert" part because this test converts nothing; only the add needs an answer
    // from the engine double, for its probe.
    const json script = {{"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000},
                                    {"duration", 1000}, {"width", 64}, {"height", 48}, {"video_bitrate", 100000},
                                    {"frame_rate", 25}, {"video_codec", 303}, {"audio_codec", 401},
                                    {"channels", 2}, {"sample_rate", 48000}, {"audio_bitrate", 64000}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    lumettest::writeFile(sources + "/a.mp4", "x");
    const std::string id = addFiles(daemon, {sources + "/a.mp4"}, kHd720, 1, 1)["a.mp4"];
    ASSERT_FALSE(id.empty()) << lumettest::describe(daemon);

    const std::string tooLong = "The new file name is too long";
    const std::string notOne = "The new file name must be a single file name";
    // The name with a zero byte is built with an explicit length: "a", the zero byte, "b" and
    // ".mp4" make 1 + 1 + 1 + 4 = 7. Without the length the string would end at the zero byte and
    // become "a", a name that is allowed. The empty name counts as a missing parameter and so has
    // a message of its own.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(300, 'n') + ".mp4", tooLong},
        {std::string(252, 'n'), tooLong},  // 256 bytes with ".mp4"
        {"..", notOne},
        {".", notOne},
        {"/tmp/a.mp4", notOne},
        {"sub/a.mp4", notOne},
        {std::string("a\0b.mp4", 7), notOne},
        {"", "Parameter is missing"},
    };
    for (const auto& [name, message] : cases) {
        // These refusals carry empty data, unlike the rename of a finished file, which echoes the
        // id and the name. On a failure the name is printed as JSON, so that a zero byte shows as
        // an escape.
        EXPECT_EQ(daemon.post("/convert/listing/rename", {{"uuid", id}, {"new_file_name", name}}).json(),
                  json({{"code", 2001}, {"message", message}, {"data", json::object()}}))
            << json(name).dump();
    }
    EXPECT_EQ(listingItem(daemon, 1, id)["target_file"]["file_name"], "a.mp4");
    // The largest stem that fits: 251 + 4 = 255 bytes, one less than the refused 252.
    const std::string longest(251, 'n');
    EXPECT_EQ(daemon.post("/convert/listing/rename", {{"uuid", id}, {"new_file_name", longest}}).json()["code"], 0);
    EXPECT_EQ(listingItem(daemon, 1, id)["target_file"]["file_name"], longest + ".mp4");
}

// Expects a run that succeeds to report status 4 once, so the count equals the number of runs that
// have finished.
size_t finishedCount(Daemon& daemon, const std::string& uuid)
{
    size_t count = 0;
    for (const json& event : eventsFor(daemon, "convert_process", uuid)) {
        count += event["data"].value("status", -1) == 4 ? 1 : 0;
    }
    return count;
}

// A client that queues a task again as soon as it sees it finished, in the
// list or by its event, is served: the finished status shows while the end is
// still being recorded (a slow probe of the output makes that moment long),
// and the request waits for the task's turn to end instead of being refused.
TEST(ConvertControl, ATaskQueuedAgainOnItsFinishedStatusRunsAgain)
{
    DaemonHome home;
    seedPresets(home);
    const json script = {
        {"convert", {{"steps", {50}}, {"step_ms", 50}, {"final", 3}, {"output_bytes", 100}}},
        {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                   {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                   {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                   {"audio_bitrate", 64000}, {"probe_ms", 300}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    lumettest::writeFile(sources + "/a.mp4", "x");
    const std::string a = addFiles(daemon, {sources + "/a.mp4"}, kHd720, 1, 1)["a.mp4"];
    ASSERT_FALSE(a.empty()) << lumettest::describe(daemon);
    const Form request = uuidsForm({a}, {{"save_path", save}});
    ASSERT_EQ(daemon.post("/convert/convert", request).json()["code"], 0);
    // One request is sent before the loop and one in each round, so the task runs 6 + 1 = 7 times.
    // Both final checks count to that number.
    const size_t runs = 6;
    for (size_t run = 1; run <= runs; ++run) {
        SCOPED_TRACE(run);
        // Odd rounds watch the list and even rounds the event, since a client may learn of the end
        // either way and must be served in both cases.
        const bool byListing = run % 2 == 1;
        ASSERT_TRUE(pollUntil(
            [&] { return byListing ? statusInListing(daemon, a) == 4 : finishedCount(daemon, a) >= run; }, 30s))
            << lumettest::describe(daemon);
        // The whole reply is compared. A task that still counted as running would be refused here
        // with 4003.
        EXPECT_EQ(daemon.post("/convert/convert", request).json(),
                  json({{"code", 0}, {"data", json::object()}, {"message", "Success"}}));
    }
    ASSERT_TRUE(pollUntil([&] { return finishedCount(daemon, a) == runs + 1; }, 30s)) << lumettest::describe(daemon);
    EXPECT_EQ(daemon.post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"].size(), runs + 1);
}

// A source added twice whose name is as long as a folder holds: the second
// target is numbered with its whole "(1)" and extension, the stem shortened,
// and the conversion writes that very name.
TEST(ConvertList, ANumberedTargetNameThatDoesNotFitShortensItsStem)
{
    DaemonHome home;
    seedPresets(home);
    const json script = {
        {"convert", {{"steps", {50}}, {"step_ms", 50}, {"final", 3}, {"output_bytes", 100}}},
        {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                   {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                   {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                   {"audio_bitrate", 64000}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    // Even the shortest of these cannot take the number as it is: 253 + 3 bytes for "(1)" make
    // 256.
    for (size_t length : {253u, 254u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".mp4";
        // The same for all three lengths: 248 + 3 + 4 = 255, so only the stem gives way.
        const std::string expected = std::string(248, 'n') + "(1).mp4";
        lumettest::writeFile(sources + "/" + name, "x");
        // The source is added in two separate requests. In a single one both uuids would fall
        // under the same key of the returned map.
        const std::string first = addFiles(daemon, {sources + "/" + name}, kHd720, 1, 1)[name];
        const std::string second = addFiles(daemon, {sources + "/" + name}, kHd720, 1, 1)[name];
        ASSERT_FALSE(first.empty() || second.empty()) << lumettest::describe(daemon);
        EXPECT_EQ(listingItem(daemon, 1, first)["target_file"]["file_name"], name);
        EXPECT_EQ(listingItem(daemon, 1, second)["target_file"]["file_name"], expected);
        const std::string save = lumettest::makeTempDir("save");
        // Only the numbered item is converted, and into an empty folder, so the number in the
        // output's name can only come from the list.
        ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({second}, {{"save_path", save}})).json()["code"], 0);
        ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, second, 4); }, 30s)) << lumettest::describe(daemon);
        EXPECT_TRUE(std::filesystem::exists(save + "/" + expected));
        // All three rounds expect the same numbered name, so an item left behind would push the
        // next round to another one.
        ASSERT_EQ(daemon.post("/convert/listing/delete", uuidsForm({first, second})).json()["code"], 0);
    }
}

namespace {

// The engine double's job of nine steps that can pause, over a short video
// with sound.
json pausableJobScript()
{
    // Nine steps of 120 ms make a job of about 1.1 s. The tests built on this script must act on a
    // running job within that time, and their silent waits of 500 ms or more would each span at
    // least four steps of a job that had not stopped.
    return {{"convert", {{"steps", {10, 20, 30, 40, 50, 60, 70, 80, 90}}, {"step_ms", 120}, {"pausable", true},
                         {"final", 3}, {"output_bytes", 100}}},
            {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                       {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                       {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                       {"audio_bitrate", 64000}}}};
}

}  // namespace

// The running job writes the name it started with, so renaming it is refused
// with the reason, running or paused; a queued item takes its new name to
// its output, and a finished one can be renamed for its next run.
TEST(ConvertList, RenamingTheRunningItemIsRefusedAndAQueuedOneWritesItsNewName)
{
    DaemonHome home;
    seedPresets(home);
    const json script = pausableJobScript();
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    lumettest::writeFile(sources + "/a.mp4", "x");
    lumettest::writeFile(sources + "/b.mp4", "x");
    std::map<std::string, std::string> ids = addFiles(daemon, {sources + "/a.mp4", sources + "/b.mp4"}, kHd720, 1, 2);
    ASSERT_EQ(ids.size(), 2u) << lumettest::describe(daemon);
    const std::string a = ids["a.mp4"];
    const std::string b = ids["b.mp4"];
    auto rename = [&](const std::string& id, const std::string& name) {
        return daemon.post("/convert/listing/rename", {{"uuid", id}, {"new_file_name", name}}).json();
    };
    // The reply names only the task and not the wanted name, so one value serves for the refusal
    // while running and the one while paused.
    const json refused = {{"code", 4003}, {"data", {{"uuid", a}}}, {"message", "Task is running"}};

    // Both go into one batch: a starts, and b waits behind it. The renames below must therefore be
    // sent before a has run through its steps.
    ASSERT_EQ(daemon.post("/convert/convert", uuidsForm({a, b}, {{"save_path", save}})).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, a); }, 10s)) << lumettest::describe(daemon);
    EXPECT_EQ(rename(a, "renamed.mp4"), refused);
    EXPECT_EQ(rename(b, "queued.mp4")["code"], 0);
    ASSERT_EQ(daemon.post("/convert/pause", {{"uuid", a}}).json()["code"], 0);
    EXPECT_EQ(rename(a, "renamed.mp4"), refused);
    // Neither refusal left a trace in the list: the item still has its old target name.
    EXPECT_EQ(listingItem(daemon, 1, a)["target_file"]["file_name"], "a.mp4");
    ASSERT_EQ(daemon.post("/convert/restore", {{"uuid", a}}).json()["code"], 0);

    // b runs after a, so its end implies that a is over too; that is why the next line needs no
    // polling.
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, b, 4); }, 30s)) << lumettest::describe(daemon);
    EXPECT_TRUE(finishedWith(daemon, a, 4));
    EXPECT_TRUE(std::filesystem::exists(save + "/a.mp4"));
    EXPECT_TRUE(std::filesystem::exists(save + "/queued.mp4"));
    EXPECT_FALSE(std::filesystem::exists(save + "/b.mp4"));
    EXPECT_FALSE(std::filesystem::exists(save + "/renamed.mp4"));
    // The very request that was refused twice above is accepted once the task has finished.
    EXPECT_EQ(rename(a, "renamed.mp4")["code"], 0);
    EXPECT_EQ(listingItem(daemon, 1, a)["target_file"]["file_name"], "renamed.mp4");
}

// Pause, resume, cancel, delete and cancel-all on the engine double, whose
// jobs step at a fixed pace, then every route's refusals on the same daemon.
TEST(ConvertControl, PauseCancelDeleteCancelAllAndBadInput)
{
    DaemonHome home;
    seedPresets(home);
    const json script = pausableJobScript();
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    std::vector<std::string> files;
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4", "e.mp4"}) {
        lumettest::writeFile(sources + "/" + name, "x");
        files.push_back(sources + "/" + name);
    }
    std::map<std::string, std::string> ids = addFiles(daemon, files, kHd720, 1, 5);
    ASSERT_EQ(ids.size(), 5u) << lumettest::describe(daemon);
    const std::string a = ids["a.mp4"], b = ids["b.mp4"], c = ids["c.mp4"], d = ids["d.mp4"], e = ids["e.mp4"];
    // A cancel that meets no adding is cleared by the next one; the same
    // source again gets a numbered target name.
    EXPECT_EQ(daemon.get("/convert/cancel_add_files").json()["code"], 0);
    std::map<std::string, std::string> again = addFiles(daemon, {files[0]}, kHd720, 1, 1);
    ASSERT_EQ(again.size(), 1u);
    // The map is keyed by the source's name, which is still a.mp4; only the target carries the
    // number.
    EXPECT_EQ(listingItem(daemon, 1, again["a.mp4"])["target_file"]["file_name"], "a(1).mp4");
    auto convert = [&](const std::vector<std::string>& which) {
        return daemon.post("/convert/convert", uuidsForm(which, {{"save_path", save}})).json();
    };

    // Pause holds the progress; resume continues it to the end.
    ASSERT_EQ(convert({a})["code"], 0);
    // A task that is already queued or running cannot be queued a second time.
    EXPECT_EQ(convert({a})["code"], 4003);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, a); }, 10s));
    // Resuming a task that is not paused is an error of its own, 4002, and leaves the job running.
    EXPECT_EQ(daemon.post("/convert/restore", {{"uuid", a}}).json()["code"], 4002);
    EXPECT_EQ(daemon.post("/convert/pause", {{"uuid", a}}).body,
              json({{"code", 0}, {"data", {{"uuid", a}}}, {"message", "Success"}}).dump());
    // Read without polling, so the pause may not answer before the paused status shows in the
    // list.
    EXPECT_EQ(statusInListing(daemon, a), 3);
    // A second pause finds the job paused and says so at once.
    const auto secondPause = std::chrono::steady_clock::now();
    EXPECT_EQ(daemon.post("/convert/pause", {{"uuid", a}}).json(),
              json({{"code", 0}, {"data", {{"uuid", a}}}, {"message", "Success"}}));
    EXPECT_LT(std::chrono::steady_clock::now() - secondPause, 5s);
    // Lets reports already written arrive before they are counted; a late one would look like
    // progress during the pause.
    ASSERT_TRUE(daemon.settle());
    const size_t whilePaused = reportCount(daemon, a);
    // 500 ms is longer than four steps of 120 ms, so a job that had not stopped would have
    // reported again.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(reportCount(daemon, a), whilePaused);
    EXPECT_EQ(daemon.post("/convert/restore", {{"uuid", a}}).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, a, 4); }, 10s));
    // One more report could be the finish alone. More than one shows that the job went on through
    // its remaining steps.
    EXPECT_GT(reportCount(daemon, a), whilePaused + 1);
    // A finished task is treated as one the queue does not know, 2006, while a task still waiting
    // in the queue gets 4001, as c does below.
    EXPECT_EQ(daemon.post("/convert/pause", {{"uuid", a}}).json()["code"], 2006);

    // Deleting a queued item leaves the running one and the rest of the queue,
    // and takes it out of the batch's count. (Whether the batch still counts
    // the finished item depends on when the dispatcher last saw the queue
    // empty, so the count is compared with the batch's own first one.)
    ASSERT_EQ(convert({b, c, d})["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, b); }, 10s));
    EXPECT_EQ(daemon.post("/convert/pause", {{"uuid", c}}).json()["code"], 4001);
    EXPECT_EQ(daemon.post("/convert/listing/delete", {{"uuids", c}}).json()["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, d, 4); }, 15s)) << lumettest::describe(daemon);
    EXPECT_TRUE(finishedWith(daemon, b, 4));
    // The deleted item had not started, so it must not have reported anything.
    EXPECT_EQ(reportCount(daemon, c), 0u);
    // If b began with a total of 3, for b, c and d, then d must end with a total of 2 and an index
    // of 2. If the finished a was still counted, the numbers are 4 and 3.
    const json bFirst = eventsFor(daemon, "convert_process", b).front()["data"];
    const json dLast = eventsFor(daemon, "convert_process", d).back()["data"];
    EXPECT_EQ(dLast["total"], bFirst["total"].get<int>() - 1) << bFirst << dLast;
    EXPECT_EQ(dLast["current_index"], dLast["total"]);
    EXPECT_EQ(dLast["total_percent"], "100.00");

    // Cancelling the running item: no further report, no output, status 0.
    ASSERT_EQ(convert({e})["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return running(daemon, e); }, 10s));
    EXPECT_EQ(daemon.post("/convert/cancel_signal", {{"uuid", e}}).json()["code"], 0);
    ASSERT_TRUE(daemon.settle());
    const size_t atCancel = reportCount(daemon, e);
    // Five steps of 120 ms would fit into this wait if the engine had not stopped.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(reportCount(daemon, e), atCancel);
    EXPECT_EQ(statusInListing(daemon, e), 0);
    EXPECT_FALSE(std::filesystem::exists(save + "/e.mp4"));

    // Cancel-all empties the queue: both may be queued again at once.
    ASSERT_EQ(convert({e, a})["code"], 0);
    // running() is still true from the cancelled run, so a report beyond the count saved at that
    // cancel is what shows the new one.
    ASSERT_TRUE(pollUntil([&] { return reportCount(daemon, e) > atCancel; }, 10s));
    EXPECT_EQ(daemon.get("/convert/cancel_all").json()["code"], 0);
    ASSERT_TRUE(daemon.settle());
    const size_t eAtCancelAll = reportCount(daemon, e);
    const size_t aAtCancelAll = reportCount(daemon, a);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(reportCount(daemon, e), eAtCancelAll);
    EXPECT_EQ(reportCount(daemon, a), aAtCancelAll);
    EXPECT_EQ(statusInListing(daemon, e), 0);
    // This item had reached status 4 earlier. Being queued again and then cancelled leaves it at
    // 0, even though it was still waiting behind e.
    EXPECT_EQ(statusInListing(daemon, a), 0);

    // A merge cancelled while it runs: answered after its end, nothing more reported.
    ASSERT_EQ(daemon.post("/convert/merge", uuidsForm({b, d}, {{"save_path", save}})).json()["code"], 0);
    // This daemon has merged nothing before, so any event of the route belongs to this merge.
    ASSERT_TRUE(pollUntil([&] { return !daemon.eventsOf("convert_merge_process").empty(); }, 10s));
    EXPECT_EQ(daemon.get("/convert/merge/cancel").json()["code"], 0);
    ASSERT_TRUE(daemon.settle());
    const size_t merged = daemon.eventsOf("convert_merge_process").size();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(daemon.eventsOf("convert_merge_process").size(), merged);
    EXPECT_FALSE(std::filesystem::exists(save + "/b_Merged.mp4"));

    // Every route refuses what it cannot use, and changes nothing.
    const std::string unknown = "0f4c2b8e-1d3a-4a5b-9c6d-7e8f9a0b1c2d";
    lumettest::writeFile(save + "/file.txt", "x");
    struct Case {
        std::string method;
        std::string path;
        Form form;
        int code;
    };
    // "B.MP4" is refused as taken because of b.mp4, so names in the list are compared without
    // regard to case. "." and ".." exist as folders and are still refused as save paths. A known
    // uuid beside an unknown one refuses the whole request, so a is neither deleted nor queued.
    // The merge cancel gets 4001 because the merge above has already ended.
    const Case cases[] = {
        {"POST", "/convert/add_files", {{"cfg_id", kHd720}, {"task_type", "1"}}, 2001},
        {"POST", "/convert/add_files", {{"files", files[0]}, {"cfg_id", kHd720}, {"task_type", "5"}}, 2001},
        {"POST", "/convert/add_files", {{"files", files[0]}, {"cfg_id", kHd720}, {"task_type", "x"}}, 2001},
        {"POST", "/convert/add_files", {{"files", files[0]}, {"cfg_id", "0xNOPE"}, {"task_type", "1"}}, 2008},
        {"POST", "/convert/listing", {{"task_type", "1.5"}}, 2001},
        {"POST", "/convert/listing/delete", {}, 2001},
        {"POST", "/convert/listing/delete", {{"uuids", a}, {"uuids", unknown}}, 2006},
        {"POST", "/convert/listing/rename", {{"uuid", a}, {"new_file_name", "../up.mp4"}}, 2001},
        {"POST", "/convert/listing/rename", {{"uuid", a}, {"new_file_name", ".."}}, 2001},
        {"POST", "/convert/listing/rename", {{"uuid", a}, {"new_file_name", "B.MP4"}}, 3005},
        {"POST", "/convert/listing/rename", {{"uuid", unknown}, {"new_file_name", "x.mp4"}}, 2006},
        {"POST", "/convert/change_convert_setting", {{"uuids", unknown}, {"cfg_id", kHd720}}, 2006},
        {"POST", "/convert/change_convert_setting", {{"uuids", a}, {"cfg_id", "0xNOPE"}}, 2008},
        {"POST", "/convert/change_convert_setting", {{"uuids", a}}, 2001},
        {"POST", "/convert/set_speed_gpu", {{"uuids", a}, {"gpu", "yes"}}, 2001},
        {"POST", "/convert/set_speed_gpu", {{"uuids", unknown}}, 2006},
        {"POST", "/convert/convert", {{"save_path", save}}, 2001},
        {"POST", "/convert/convert", {{"uuids", a}, {"uuids", unknown}, {"save_path", save}}, 2006},
        {"POST", "/convert/convert", {{"uuids", a}, {"save_path", save + "/file.txt"}}, 3004},
        {"POST", "/convert/convert", {{"uuids", a}, {"save_path", save + "/missing"}}, 3004},
        {"POST", "/convert/convert", {{"uuids", a}, {"save_path", "."}}, 3004},
        {"POST", "/convert/convert", {{"uuids", a}, {"save_path", ".."}}, 3004},
        {"POST", "/convert/convert", {{"uuids", a}, {"save_path", save}, {"speed", "yes"}}, 2001},
        {"POST", "/convert/pause", {{"uuid", unknown}}, 2006},
        {"POST", "/convert/pause", {{"uuid", ""}}, 2006},
        {"POST", "/convert/restore", {{"uuid", a}}, 2006},
        {"POST", "/convert/cancel_signal", {{"uuid", unknown}}, 2006},
        {"POST", "/convert/merge", {}, 2001},
        {"POST", "/convert/merge", {{"uuids", unknown}, {"save_path", save}}, 2006},
        {"POST", "/convert/merge", {{"uuids", a}, {"save_path", save + "/missing"}}, 3004},
        {"POST", "/convert/merge", {{"uuids", a}, {"save_path", "."}}, 3004},
        {"GET", "/convert/merge/cancel", {}, 4001},
        {"POST", "/convert/listed", {{"task_type", "5"}}, 2001},
        {"POST", "/convert/converted/delete", {}, 2001},
        {"POST", "/convert/converted/delete", {{"ids", "x"}}, 2001},
        {"POST", "/convert/converted/delete", {{"ids", "999"}}, 2004},
        {"POST", "/convert/converted/rename", {{"id", "999"}, {"new_file_name", "x.mp4"}}, 2004},
        {"GET", "/convert/converted/media_info/999", {}, 2004},
        {"GET", "/convert/converting/media_info/" + unknown, {}, 2006},
    };
    for (const Case& c : cases) {
        HttpReply reply = c.method == "GET" ? daemon.get(c.path, c.form) : daemon.post(c.path, c.form);
        // Every expected code is nonzero, so a reply without a code reads as 0 and fails.
        EXPECT_EQ(reply.json().value("code", 0), c.code) << c.path << " " << reply.body;
    }
    // A name without an extension keeps the target's: the container follows it.
    EXPECT_EQ(daemon.post("/convert/listing/rename", {{"uuid", a}, {"new_file_name", "renamed"}}).json()["code"], 0);
    EXPECT_EQ(listingItem(daemon, 1, a)["target_file"]["file_name"], "renamed.mp4");
    // The queue still runs after all that.
    ASSERT_EQ(convert({a})["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return std::filesystem::exists(save + "/renamed.mp4"); }, 10s))
        << lumettest::describe(daemon);
    // The file can appear before the task counts as finished, so both are awaited before the same
    // item is queued again below.
    ASSERT_TRUE(pollUntil([&] { return statusInListing(daemon, a) == 4; }, 10s));

    // Deleting the running item stops its job: it writes nothing more, and
    // the next item runs in its place.
    const size_t aReports = reportCount(daemon, a);
    ASSERT_EQ(convert({a, e})["code"], 0);
    ASSERT_TRUE(pollUntil([&] { return reportCount(daemon, a) > aReports; }, 10s));
    EXPECT_EQ(daemon.post("/convert/listing/delete", {{"uuids", a}}).json()["code"], 0);
    // A report written just before the answer may still be on its way.
    ASSERT_TRUE(daemon.settle());
    const size_t aAtDelete = reportCount(daemon, a);
    // Both earlier runs of e were cancelled, so the history holds no status 4 for it and this
    // waits for the present run.
    ASSERT_TRUE(pollUntil([&] { return finishedWith(daemon, e, 4); }, 15s)) << lumettest::describe(daemon);
    EXPECT_EQ(reportCount(daemon, a), aAtDelete);
    // renamed.mp4 is already on disk, so this is the name the deleted job would have written.
    EXPECT_FALSE(std::filesystem::exists(save + "/renamed(1).mp4"));
    EXPECT_TRUE(listingItem(daemon, 1, a).is_null());
}

}  // namespace

namespace {

// A few runs of garbage inside the media data: the file stays whole.
void damage(const std::string& from, const std::string& to)
{
    std::string bytes = lumettest::readFile(from);
    // All three places lie past the middle of the file. The clip is made with its index at the
    // front, so they hit media data and leave the index alone, and the length does not change.
    for (double at : {0.55, 0.7, 0.85}) {
        const size_t place = static_cast<size_t>(static_cast<double>(bytes.size()) * at);
        // The second condition keeps the write inside the file. It matters below 320 bytes, where
        // 0.85 of the size plus 48 goes past the end.
        for (size_t i = place; i < place + 48 && i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(0xA5 ^ i);
        }
    }
    lumettest::writeFile(to, bytes);
}

// Returns the data of the task's first failure report, or null when it has none, so callers check
// for null before they read the reason.
json failureOf(Daemon& daemon, const std::string& uuid)
{
    for (const json& event : eventsFor(daemon, "convert_process", uuid)) {
        if (event["data"].value("status", -1) == 5) {
            return event["data"];
        }
    }
    return nullptr;
}

}  // namespace

// A source cut short converts to nothing that passes for it: the job fails
// and says where the source's data ends. A whole file and one with a few
// damaged packets still convert; a merge with the cut file finishes nothing.
TEST(ConvertRoad, ASourceCutShortFailsSayingWhereItsDataEnds)
{
    DaemonHome home;
    seedPresets(home);
    const std::string sources = lumettest::makeTempDir("cutshort");
    const std::string save = lumettest::makeTempDir("cutshortsave");
    const std::string mergeSave = lumettest::makeTempDir("cutshortmerge");
    makeFaststartClip(sources + "/whole.mp4", 8);
    // The index at the front survives the cut, so the half file still opens and the add accepts
    // it. The lack of data is found out only when it is converted.
    cutTo(sources + "/whole.mp4", sources + "/half.mp4", 0.5);
    damage(sources + "/whole.mp4", sources + "/damaged.mp4");
    auto daemon = std::make_unique<Daemon>(home);
    ASSERT_FALSE(daemon->waitForUrl().empty()) << lumettest::describe(*daemon);

    std::map<std::string, std::string> ids = addFiles(
        *daemon, {sources + "/whole.mp4", sources + "/half.mp4", sources + "/damaged.mp4"}, kMine, 1, 3);
    ASSERT_EQ(ids.size(), 3u) << lumettest::describe(*daemon);
    ASSERT_EQ(daemon
                  ->post("/convert/convert",
                         uuidsForm({ids["whole.mp4"], ids["half.mp4"], ids["damaged.mp4"]}, {{"save_path", save}}))
                  .json()["code"],
              0);
    for (const auto& [name, id] : ids) {
        // A copy is needed because a lambda cannot capture a structured binding before C++20.
        const std::string uuid = id;
        // The map goes by file name and not by queue order. That does no harm, since a status
        // reported earlier is still found in the history.
        ASSERT_TRUE(pollUntil([&] { return finishedWith(*daemon, uuid, 4) || finishedWith(*daemon, uuid, 5); }, 300s))
            << name << "\n" << lumettest::describe(*daemon);
    }
    EXPECT_TRUE(finishedWith(*daemon, ids["whole.mp4"], 4));
    EXPECT_TRUE(finishedWith(*daemon, ids["damaged.mp4"], 4)) << lumettest::describe(*daemon);
    EXPECT_FALSE(finishedWith(*daemon, ids["half.mp4"], 4));
    const json failed = failureOf(*daemon, ids["half.mp4"]);
    ASSERT_FALSE(failed.is_null()) << lumettest::describe(*daemon);
    EXPECT_EQ(failed.value("reason", ""), "source_truncated") << failed.dump();
    EXPECT_EQ(failed.value("reason_file", ""), sources + "/half.mp4") << failed.dump();
    // Half of the bytes hold about half of the 8 s.
    const int64_t dataEnd = failed.value("reason_data_end_ms", int64_t{-1});
    // Half of 8 s is 4 s. The bounds leave 2 s on either side because the bytes are not spread
    // evenly over time, and a missing value reads as -1 and fails.
    EXPECT_GT(dataEnd, 2000) << failed.dump();
    EXPECT_LT(dataEnd, 6000) << failed.dump();
    // Rows for the whole and the damaged file only; the failed one leaves none.
    EXPECT_EQ(daemon->post("/convert/listed", {{"task_type", "1"}}).json()["data"]["list"].size(), 2u);

    // The files are added again under the merge's task type. The cut one is accepted here too and
    // stands first in the merge.
    std::map<std::string, std::string> merged =
        addFiles(*daemon, {sources + "/half.mp4", sources + "/whole.mp4"}, kMine, 4, 2);
    ASSERT_EQ(merged.size(), 2u) << lumettest::describe(*daemon);
    ASSERT_EQ(daemon
                  ->post("/convert/merge",
                         uuidsForm({merged["half.mp4"], merged["whole.mp4"]}, {{"save_path", mergeSave}}))
                  .json()["code"],
              0);
    ASSERT_TRUE(pollUntil([&] { return mergeEnded(*daemon); }, 300s)) << lumettest::describe(*daemon);
    const std::vector<json> events = daemon->eventsOf("convert_merge_process");
    for (const json& event : events) {
        EXPECT_NE(event["data"].value("status", -1), 4) << event.dump();
    }
    // The event that ends the merge carries the reason, under the same key as the failure report
    // of a conversion.
    EXPECT_EQ(events.back()["data"].value("reason", ""), "source_truncated") << events.back().dump();
    EXPECT_EQ(lumettest::run({"ls", "-A", mergeSave}).out, "");
}
