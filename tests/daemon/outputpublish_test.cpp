/*
 * Runs real convert and compression jobs in a lumetd process and disturbs each one midway. The
 * helpers make the steps: a source is generated with ffmpeg, added to get its uuid, started into a
 * save folder, and followed through the events the daemon has sent. A test waits until the daemon
 * holds an unnamed file open in that folder, then empties the source, moves the link or kills the
 * process, and last compares the end status and the folder's names with what it expects. The
 * disturbance has to fall between the start of writing and the end of the job, so the sources are
 * long.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "daemon/compressiondaemon.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

// The name a user would open appears only for a whole, successful output: a
// job that fails, or a daemon that is killed, leaves nothing under it and no
// hidden part behind, also where the output folder is a link re-pointed
// while the job runs.
namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using lumettest::pollUntil;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using namespace std::chrono_literals;

const char* const kHd720 = "0x00100006";  // mp4, H.264 1280*720, AAC
const char* const kMp3 = "0x12200002";    // MP3 High Quality

// The last status lumetd told of a convert task, -1 before any.
int convertStatus(Daemon& daemon, const std::string& uuid)
{
    int status = -1;
    // The loop does not stop at the first match: a job sends many of these events, and a later one
    // has to override an earlier one.
    for (const json& event : daemon.eventsOf("convert_process")) {
        if (event["data"].value("uuid", "") == uuid) {
            status = event["data"].value("status", -1);
        }
    }
    return status;
}

// Status 4 is the end with a finished file and 5 the end by failure, as the tests below check
// them. A job without events yet has -1 and so counts as not ended.
bool ended(Daemon& daemon, const std::string& uuid)
{
    const int status = convertStatus(daemon, uuid);
    return status == 4 || status == 5;
}

std::string addOne(Daemon& daemon, const std::string& file, const std::string& cfgId, int taskType)
{
    // The new event is found by position: with 2 add events already there, the answer to this
    // request is events[2]. This holds only while one add runs at a time. A timeout or a code
    // other than 0 gives an empty uuid, which callers must check.
    const size_t before = daemon.eventsOf("convert_add_files").size();
    EXPECT_EQ(daemon.post("/convert/add_files", {{"files", file}, {"cfg_id", cfgId}, {"task_type", std::to_string(taskType)}})
                  .json()
                  .value("code", -9),
              0);
    EXPECT_TRUE(pollUntil([&] { return daemon.eventsOf("convert_add_files").size() > before; }, 60s));
    std::vector<json> events = daemon.eventsOf("convert_add_files");
    return events.size() > before && events[before].value("code", -1) == 0 ? events[before]["data"].value("uuid", "")
                                                                           : "";
}

bool convert(Daemon& daemon, const std::string& uuid, const std::string& folder)
{
    const Form form{{"uuids", uuid}, {"save_path", folder}, {"speed", "0"}, {"gpu", "0"}};
    return daemon.post("/convert/convert", form).json().value("code", -9) == 0;
}

// The names in a folder, hidden ones included.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, so the names are sorted to compare equal to a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

void ffmpeg(const std::vector<std::string>& args)
{
    // With -nostdin and -y ffmpeg can never stop to ask a question, which would hang the test.
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_EQ(lumettest::run(argv).status, 0) << args.back();
}

// A video long enough to be under way for a while on any machine.
void makeVideo(const std::string& path)
{
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=30", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=30", "-c:v", "libx264", "-preset", "ultrafast",
            "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
}

// Sound long enough for the same: 20 minutes, small.
void makeSound(const std::string& path, bool withPicture)
{
    std::vector<std::string> args;
    if (withPicture) {
        // One tiny frame a second makes 1,200 frames for the 20 minutes, so the picture costs
        // little to encode. Without it the sound is the sole input.
        args = {"-f", "lavfi", "-i", "color=size=64x48:rate=1:duration=1200"};
    }
    for (const char* arg : {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1200"}) {
        args.push_back(arg);
    }
    if (withPicture) {
        for (const char* arg : {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}) {
            args.push_back(arg);
        }
    }
    // At 24 kbit/s, 1,200 seconds of sound come to about 3.6 MB.
    for (const char* arg : {"-c:a", "aac", "-b:a", "24k", "-ac", "1", "-shortest"}) {
        args.push_back(arg);
    }
    // The output goes last, since ffmpeg applies options to the file that follows them; ffmpeg()
    // also names the last argument when it fails.
    args.push_back(path);
    ffmpeg(args);
}

// A source emptied while it is read fails its job; nothing of the output
// stays, under its name or hidden: the video converter, the audio converter
// and the audio extractor.
TEST(OutputPublish, ASourceEmptiedWhileReadLeavesNoOutput)
{
    struct Case {
        const char* name;
        std::string source;
        std::string cfgId;
        int taskType;
        std::string output;
    };
    DaemonHome home;
    std::filesystem::copy_file(std::string(LUMET_BIN_DIR) + "/nuvex.db", home.databasePath(),
                               std::filesystem::copy_options::overwrite_existing);
    const std::string sources = lumettest::makeTempDir("emptiedsrc");
    makeVideo(sources + "/video.mp4");
    makeSound(sources + "/sound.m4a", false);
    makeSound(sources + "/talk.mp4", true);
    const Case cases[] = {
        {"video converter", "video.mp4", kHd720, 1, "video.mp4"},
        {"audio converter", "sound.m4a", kMp3, 2, "sound.mp3"},
        {"audio extractor", "talk.mp4", kMp3, 3, "talk.mp3"},
    };
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so a leftover can only be its own. It is apart from the
        // sources, where video.mp4 already has the output's name.
        const std::string save = lumettest::makeTempDir("emptiedsave");
        const std::string source = sources + "/" + c.source;
        const std::string uuid = addOne(daemon, source, c.cfgId, c.taskType);
        ASSERT_FALSE(uuid.empty()) << lumettest::describe(daemon);
        ASSERT_TRUE(convert(daemon, uuid, save));
        // Also stops when the job ends, so that one too quick to disturb fails at the next check
        // instead of using up the 120 seconds.
        ASSERT_TRUE(pollUntil([&] { return lumettest::writesUnnamedFileIn(daemon.pid(), save) || ended(daemon, uuid); },
                              120s))
            << lumettest::describe(daemon);
        ASSERT_FALSE(ended(daemon, uuid)) << "ended before its source could be emptied";
        // Truncating works on the file the daemon already has open. Deleting it would not do: an
        // open descriptor could still read all the data.
        std::filesystem::resize_file(source, 0);
        ASSERT_TRUE(pollUntil([&] { return ended(daemon, uuid); }, 300s)) << lumettest::describe(daemon);
        EXPECT_EQ(convertStatus(daemon, uuid), 5) << lumettest::describe(daemon);
        EXPECT_EQ(namesIn(save), std::vector<std::string>{}) << lumettest::describe(daemon);
    }
}

// The compressor's own engine: the same.
TEST(OutputPublish, ACompressionWhoseSourceIsEmptiedLeavesNoOutput)
{
    const std::string folder = lumettest::makeTempDir("emptiedcompress");
    const std::string source = folder + "/clip.mp4";
    makeVideo(source);
    lumettest::CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    ASSERT_TRUE(lumetd.post("/compression/add_files", {{"files", source}, {"global_setting", lumettest::mp4Setting()}}));
    json added = lumetd.waitFor("add_files");
    ASSERT_EQ(added.value("code", -1), 0) << added.dump();
    const std::string id = added["data"]["compressionId"];
    const std::string save = lumettest::makeTempDir("emptiedcompresssave");
    ASSERT_TRUE(lumetd.post("/compression/compression", {{"compression_id", id}, {"save_path", save}}));
    ASSERT_TRUE(pollUntil([&] { return lumettest::writesUnnamedFileIn(lumetd.daemon().pid(), save); }, 120s))
        << lumettest::describe(lumetd.daemon());
    std::filesystem::resize_file(source, 0);
    const lumettest::EventTest finished = lumettest::forCompression(id, 4);
    const lumettest::EventTest failed = lumettest::forCompression(id, 5);
    // Waits for either end, so a job that wrongly succeeds is reported at once with its event and
    // not after 300 seconds of silence.
    json end = lumetd.waitFor("compression", [&](const json& e) { return finished(e) || failed(e); }, 1, 300s);
    ASSERT_FALSE(end.is_null()) << lumettest::describe(lumetd.daemon());
    EXPECT_TRUE(failed(end)) << end.dump();
    EXPECT_EQ(namesIn(save), std::vector<std::string>{}) << lumettest::describe(lumetd.daemon());
}

// An output folder that is a link re-pointed while the job runs: the part
// never stays where the link led at the start; the finished file is where
// the link leads at the end. A daemon killed after the re-pointing leaves
// nothing, and the next start says the job was lost.
TEST(OutputPublish, ALinkedFolderRepointedWhileTheJobRunsKeepsNoPart)
{
    DaemonHome home;
    std::filesystem::copy_file(std::string(LUMET_BIN_DIR) + "/nuvex.db", home.databasePath(),
                               std::filesystem::copy_options::overwrite_existing);
    const std::string root = lumettest::makeTempDir("relink");
    for (const char* folder : {"/first", "/second", "/src"}) {
        std::filesystem::create_directory(root + folder);
    }
    makeVideo(root + "/src/clip.mp4");
    const std::string link = root + "/out";
    auto pointTo = [&](const char* target) {
        // Removes the link itself, not the folder behind it, and does nothing on the first call,
        // when there is no link. The target is relative and resolves beside the link: "first"
        // means root + "/first".
        std::filesystem::remove(link);
        std::filesystem::create_directory_symlink(target, link);
    };
    pointTo("first");
    {
        // The inner block destroys this daemon before another is started on the same home.
        Daemon daemon(home);
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
        const std::string uuid = addOne(daemon, root + "/src/clip.mp4", kHd720, 1);
        ASSERT_FALSE(uuid.empty()) << lumettest::describe(daemon);
        ASSERT_TRUE(convert(daemon, uuid, link));
        // Looks in the real folder, not through the link, to prove that the part was opened there
        // before the link moves.
        ASSERT_TRUE(pollUntil(
            [&] { return lumettest::writesUnnamedFileIn(daemon.pid(), root + "/first") || ended(daemon, uuid); }, 120s));
        ASSERT_FALSE(ended(daemon, uuid));
        pointTo("second");
        ASSERT_TRUE(pollUntil([&] { return ended(daemon, uuid); }, 600s)) << lumettest::describe(daemon);
        EXPECT_EQ(convertStatus(daemon, uuid), 4) << lumettest::describe(daemon);
        EXPECT_EQ(namesIn(root + "/first"), std::vector<std::string>{});
        EXPECT_EQ(namesIn(root + "/second"), std::vector<std::string>{"clip.mp4"});
        EXPECT_EQ(lumettest::streamKinds(lumettest::ffprobe(root + "/second/clip.mp4")),
                  (std::vector<std::string>{"video:h264", "audio:aac"}));

        // Empties the second folder again, so that a file found there at the end could only come
        // from the killed job.
        std::filesystem::remove(root + "/second/clip.mp4");
        pointTo("first");
        const std::string again = addOne(daemon, root + "/src/clip.mp4", kHd720, 1);
        ASSERT_TRUE(convert(daemon, again, link));
        ASSERT_TRUE(pollUntil(
            [&] { return lumettest::writesUnnamedFileIn(daemon.pid(), root + "/first") || ended(daemon, again); },
            120s));
        ASSERT_FALSE(ended(daemon, again)) << lumettest::describe(daemon);
        pointTo("second");
        // SIGKILL cannot be caught, so no cleanup of the daemon's own can run: the folder has to
        // be empty without it.
        daemon.signal(SIGKILL);
        ASSERT_EQ(daemon.waitExit(), -1);
        EXPECT_EQ(namesIn(root + "/first"), std::vector<std::string>{});
    }
    Daemon restarted(home);
    ASSERT_FALSE(restarted.waitForUrl().empty()) << lumettest::describe(restarted);
    // Two jobs ran in this home, but the first had finished; exactly one event shows that only the
    // killed one is reported.
    EXPECT_EQ(restarted.eventsOf("job_lost").size(), 1u) << lumettest::describe(restarted);
    EXPECT_EQ(namesIn(root + "/first"), std::vector<std::string>{});
    EXPECT_EQ(namesIn(root + "/second"), std::vector<std::string>{});
}

}  // namespace
