// The AI audio routes of the real lumetd on the real engine and the real
// stand-in tools: one daemon per tool, one real run per road.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/audiolevels.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using namespace std::chrono_literals;
using lumettest::Daemon;
using lumettest::DaemonHome;
using lumettest::HttpReply;
namespace fs = std::filesystem;

using Params = std::multimap<std::string, std::string>;

// The first event after `from` (an index into the daemon's events) on
// `route` that `match` accepts; null on timeout.
nlohmann::json waitEvent(Daemon& daemon, const std::string& route,
                         const std::function<bool(const nlohmann::json&)>& match, size_t from = 0,
                         std::chrono::milliseconds timeout = 90s)
{
    // Each pass searches the events before it looks at the clock, so a timeout of 0s still makes
    // one full search. The tests use that to state that an event has not come, or must already be
    // there.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::vector<nlohmann::json> events = daemon.events();
        for (size_t i = from; i < events.size(); ++i) {
            // An event without data is skipped before `match` sees it: the matchers call value(),
            // which throws on a JSON null.
            if (events[i].value("route_name", "") == route && events[i].contains("data") &&
                match(events[i]["data"])) {
                return events[i];
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return nullptr;
        }
        std::this_thread::sleep_for(20ms);
    }
}

// An empty uuid accepts the event of any job. In these tests status 2 is a running job, 4 a
// finished one and 5 a failed one; an event without a status reads as -1 and matches none of them.
std::function<bool(const nlohmann::json&)> withStatus(int status, const std::string& uuid = "")
{
    return [status, uuid](const nlohmann::json& data) {
        return data.value("status", -1) == status && (uuid.empty() || data.value("uuid", "") == uuid);
    };
}

// Picks out a new job while the events of the previous one are still in the list. The reply to an
// add carries no uuid, so the first running event with an unfamiliar one is how a test learns it.
std::function<bool(const nlohmann::json&)> runningOtherThan(const std::string& uuid)
{
    return [uuid](const nlohmann::json& data) { return data.value("status", -1) == 2 && data.value("uuid", "") != uuid; };
}

// Children of the daemon whose program name starts with `name`.
std::vector<pid_t> childPids(pid_t parent, const std::string& name)
{
    std::vector<pid_t> pids;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        // Not every entry of /proc is a process, and a process may end between the listing and the
        // opening. In both cases no line can be read and the entry is skipped.
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) {
            continue;
        }
        // The line reads "pid (name) state parent ...", and the name may itself hold spaces and
        // parentheses. Taking the first "(" and the last ")" keeps "812 (a) b) S 700" right: the
        // name is "a) b", the state S and the parent 700.
        size_t open = text.find('(');
        size_t close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos) {
            continue;
        }
        std::string comm = text.substr(open + 1, close - open - 1);
        long ppid = 0;
        char state = 0;
        // A zombie is left out: it has ended and only waits for its parent to collect it.
        // Searching backwards from position 0 can match at the start only, which makes it a prefix
        // test.
        if (std::sscanf(text.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && ppid == parent &&
            state != 'Z' && comm.rfind(name, 0) == 0) {
            pids.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
        }
    }
    return pids;
}

int childrenNamed(pid_t parent, const std::string& name)
{
    return static_cast<int>(childPids(parent, name).size());
}

// Whether the process runs (a zombie does not).
bool alive(pid_t pid)
{
    // Looks the process up by its own pid, so it also works after the parent has died. When the
    // process has been collected its file is gone, and that counts as not running.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) {
        return false;
    }
    size_t close = text.rfind(')');
    // The state letter stands two places after the last ")". In "812 (stemsep) Z 1" the
    // parenthesis is at index 12 and the Z at 14.
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// For effects that follow a reply instead of preceding it, such as a tool ending or a folder being
// removed. The condition is tried before the clock is read, so it runs at least once whatever the
// timeout.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The daemon names its results after the source, so `as` decides what the tests look for later:
// "song.flac" leads to "song_music.wav". Returns the full path of the copy.
std::string copyFixture(const std::string& name, const std::string& folder, const std::string& as)
{
    fs::create_directories(folder);
    fs::copy_file(lumettest::fixture(name), folder + "/" + as, fs::copy_options::overwrite_existing);
    return folder + "/" + as;
}

// GoogleTest builds the fixture anew for each test, so no test sees another's jobs, models or
// events. When the daemon gives no URL, the fatal failure in SetUp keeps the test body from
// running.
class AiRoutes : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon); }

    // Missing at first. The tests create what a tool needs in here partway through, to see the
    // refusal before it and the accepted job after it.
    std::string modelDir() const { return home.supportDir() + "/model"; }
    // Each tool has its own folder below this one, and each job a folder named by its uuid inside
    // that.
    std::string tempRoot() const { return home.supportDir() + "/lumetd/Temp/TarvioVeloment"; }

    // A refused request is also answered with HTTP status 200; the refusal is in the "code" of the
    // body. The helper therefore checks the status once, and the tests compare the JSON alone.
    nlohmann::json post(const std::string& path, const Params& params)
    {
        HttpReply reply = daemon.post(path, params);
        EXPECT_EQ(reply.status, 200) << path;
        return reply.json();
    }
    nlohmann::json get(const std::string& path)
    {
        HttpReply reply = daemon.get(path);
        EXPECT_EQ(reply.status, 200) << path;
        return reply.json();
    }

    // Files a bad request may leave in a folder.
    static size_t entriesOf(const std::string& folder)
    {
        // Counts the direct entries only, files and folders alike, without going into subfolders.
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // The home must stay declared before the daemon that is built from it. Members are destroyed
    // in reverse order, so the daemon goes first and its home after it.
    DaemonHome home;
    Daemon daemon{home};
};

// The reply is compared as a whole, so an additional or missing key fails the test as well as a
// wrong code.
struct BadFile {
    std::string file;
    nlohmann::json reply;
};

// The replies to files a tool cannot take.
std::vector<BadFile> badFiles(const std::string& dir, bool speech)
{
    // A file that exists and can be read but holds no media, for the case that is answered with
    // "format" instead of "file".
    lumettest::writeFile(dir + "/notes.txt", "not media");
    std::vector<BadFile> cases = {
        {dir, {{"code", 3002}, {"data", {{"file", dir}}}, {"message", "File add error"}}},
        {dir + "/missing.wav", {{"code", 3002}, {"data", {{"file", dir + "/missing.wav"}}}, {"message", "File add error"}}},
        {"../../etc/passwd/x", {{"code", 3002}, {"data", {{"file", "../../etc/passwd/x"}}}, {"message", "File add error"}}},
        {dir + "/notes.txt", {{"code", 3002}, {"data", {{"format", 0}}}, {"message", "File add error"}}},
        {lumettest::fixture("video_only_1s.mp4"),
         {{"code", 3009}, {"data", {{"has_audio", 0}}}, {"message", "File not found audio stream"}}},
    };
    // Speech to text burns its subtitles into a picture, so it refuses a file with sound alone.
    // The other two tools accept such files, and for them this case is left out.
    if (speech) {
        cases.push_back({lumettest::fixture("speech_hello_world.flac"),
                         {{"code", 3003}, {"data", {{"has_video", 0}}}, {"message", "File not found video stream"}}});
    }
    return cases;
}

// The order of the steps matters: the refusals for a missing model need a home without the model
// folder, the exports need the finished job, and the second job at the end removes the first one's
// files.
TEST_F(AiRoutes, SeparationRunsExportsAndCancelsThroughTheDaemon)
{
    const std::string work = lumettest::makeTempDir("sep");
    // The model folder does not exist yet, and still the replies name the fault of the file: the
    // file is judged before the model.
    for (const BadFile& bad : badFiles(work, false)) {
        EXPECT_EQ(post("/spleeter/add_file", {{"file", bad.file}}), bad.reply) << bad.file;
    }
    const std::string song = copyFixture("centre_voice_left_tone_4s.flac", work + "/music", "song.flac");

    // No model folder: refused before any temporary folder is made.
    nlohmann::json refused = post("/spleeter/add_file", {{"file", song}});
    EXPECT_EQ(refused["code"], 3002);
    EXPECT_EQ(refused["data"]["model_dir"], "model dir error: " + modelDir() + "/2stems");
    EXPECT_FALSE(fs::exists(tempRoot() + "/Spleeter"));
    // Cancelling with no job running is answered as a success, not as an error.
    EXPECT_EQ(get("/spleeter/cancel_add_file")["code"], 0);
    EXPECT_EQ(post("/spleeter/export", {{"uuid", "nope"}, {"save_path", work}})["code"], 2006);

    // The empty folder is enough for the same request to be accepted now.
    fs::create_directories(modelDir() + "/2stems");
    EXPECT_EQ(post("/spleeter/add_file", {{"file", song}}),
              nlohmann::json({{"code", 0}, {"data", nlohmann::json::object()}, {"message", "Success"}}));
    // The reply above only says that the job was taken. Its outcome comes as an event, and the
    // uuid needed for the exports is read from there.
    nlohmann::json done = waitEvent(daemon, "spleeter_process", withStatus(4));
    ASSERT_TRUE(done.is_object()) << lumettest::describe(daemon);
    EXPECT_EQ(waitEvent(daemon, "spleeter_process", withStatus(5), 0, 0s), nullptr);
    const std::string uuid = done["data"]["uuid"];
    const std::string taskDir = tempRoot() + "/Spleeter/" + uuid;
    EXPECT_EQ(done["data"]["percent"], "100.00");
    // Besides the two stems the job keeps the source as a wave file, so song.flac appears here as
    // song.wav.
    EXPECT_EQ(done["data"]["target_file"],
              nlohmann::json({{"dst_music", taskDir + "/song_music.wav"},
                              {"dst_voice", taskDir + "/song_vocal.wav"},
                              {"src_voice", taskDir + "/song.wav"}}));
    for (const char* key : {"dst_music", "dst_voice", "src_voice"}) {
        EXPECT_TRUE(fs::is_regular_file(done["data"]["target_file"][key].get<std::string>())) << key;
    }
    // Running events come before the final one, so they are already in the list: the search starts
    // at 0 and does not wait.
    nlohmann::json progress = waitEvent(daemon, "spleeter_process", withStatus(2, uuid), 0, 0s);
    ASSERT_TRUE(progress.is_object());
    // The names of the results stay empty until the job has finished, so a client cannot open a
    // half-written file by them.
    EXPECT_EQ(progress["data"]["target_file"]["dst_music"], "");
    // Exactly two digits follow the point: in "37.50" it is at index 2, and 2 + 3 is the length 5.
    EXPECT_EQ(progress["data"]["percent"].get<std::string>().find('.') + 3,
              progress["data"]["percent"].get<std::string>().size());

    // A folder of its own, so that the count at the end of the exports sees nothing but what they
    // wrote.
    const std::string out = lumettest::makeTempDir("sepout");
    nlohmann::json exported = post("/spleeter/export", {{"uuid", uuid}, {"save_path", out}, {"type", "0"}});
    EXPECT_EQ(exported["code"], 0) << exported;
    EXPECT_EQ(exported["data"], nlohmann::json({{"dst_music", out + "/song_music.wav"},
                                                {"dst_voice", out + "/song_vocal.wav"},
                                                {"type", 0},
                                                {"uuid", uuid}}));
    // The stems are compared with each other, so the loudness of the source does not matter: the
    // 440 Hz tone has to be at least 15 dB weaker in the voice than in the music.
    auto voice = lumettest::channelsOf(out + "/song_vocal.wav");
    auto music = lumettest::channelsOf(out + "/song_music.wav");
    ASSERT_FALSE(voice.first.empty());
    EXPECT_LT(lumettest::decibels(lumettest::toneLevel(voice.first, 440.0) /
                                  lumettest::toneLevel(music.first, 440.0)),
              -15.0);

    // Taken names get "(1)"; the other stem is named empty.
    exported = post("/spleeter/export", {{"uuid", uuid}, {"save_path", out}, {"type", "1"}});
    EXPECT_EQ(exported["data"]["dst_music"], out + "/song_music(1).wav");
    EXPECT_EQ(exported["data"]["dst_voice"], "");
    EXPECT_TRUE(fs::is_regular_file(out + "/song_music(1).wav"));
    EXPECT_EQ(post("/spleeter/export", {{"uuid", uuid}, {"save_path", out}, {"type", "3"}}),
              nlohmann::json({{"code", 2002}, {"data", {{"type", 3}}}, {"message", "Parameter is mismatch"}}));
    // A negative type gets another code than a number above the range: 2001 here, 2002 for the 3
    // above.
    EXPECT_EQ(post("/spleeter/export", {{"uuid", uuid}, {"save_path", out}, {"type", "-1"}})["code"], 2001);
    refused = post("/spleeter/export", {{"uuid", uuid}, {"save_path", out + "/none"}});
    EXPECT_EQ(refused["code"], 3004);
    EXPECT_EQ(refused["data"]["reason"], "output_folder_missing") << refused;
    // A folder nothing can be made in: the copy fails and says why.
    refused = post("/spleeter/export", {{"uuid", uuid}, {"save_path", "/proc"}, {"type", "2"}});
    EXPECT_EQ(refused["code"], -1);
    EXPECT_EQ(refused["data"]["reason"], "output_folder_read_only") << refused;
    // The folder "." does exist for the daemon, yet it is answered like a missing one: a relative
    // path is not taken as a destination.
    EXPECT_EQ(post("/spleeter/export", {{"uuid", uuid}, {"save_path", "."}, {"type", "0"}})["code"], 3004);
    // The uuid has to match in full; one character too many makes it unknown.
    EXPECT_EQ(post("/spleeter/export", {{"uuid", uuid + "x"}, {"save_path", out}})["code"], 2006);
    // Type 0 wrote song_music.wav and song_vocal.wav, type 1 added song_music(1).wav. The refused
    // exports left nothing behind.
    EXPECT_EQ(entriesOf(out), 3u);

    // A long run stopped midway: the tool goes, the files go, the export
    // has nothing to copy; the finished task's folder went with it.
    const std::string story = copyFixture("speech_28s.mp3", work + "/long", "story.mp3");
    ASSERT_EQ(post("/spleeter/add_file", {{"file", story}})["code"], 0);
    nlohmann::json running = waitEvent(daemon, "spleeter_process", runningOtherThan(uuid));
    ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
    const std::string second = running["data"]["uuid"];
    EXPECT_FALSE(fs::exists(taskDir));
    // Finding the tool here also gives the later wait for a count of zero its meaning: the name
    // searched for is the right one.
    EXPECT_EQ(childrenNamed(daemon.pid(), "stemsep"), 1);
    // Taken before the cancel, so that a final event sent at any moment after it falls into the
    // range searched below.
    size_t before = daemon.events().size();
    EXPECT_EQ(get("/spleeter/cancel_add_file")["code"], 0);
    // The tool ends by itself once told; a sanitized tool's leak check at its
    // exit takes seconds on a loaded machine.
    EXPECT_TRUE(eventually([&] { return childrenNamed(daemon.pid(), "stemsep") == 0; }, 20s));
    EXPECT_TRUE(eventually([&] { return !fs::exists(tempRoot() + "/Spleeter/" + second); }));
    // The answer is -1 and not 2006: the daemon still knows the uuid of the cancelled job, but
    // there are no files left to copy.
    EXPECT_EQ(post("/spleeter/export", {{"uuid", second}, {"save_path", out}, {"type", "2"}})["code"], -1);
    // That an event does not come can only be seen by giving it time to arrive.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(waitEvent(daemon, "spleeter_process", withStatus(4, second), before, 0s), nullptr);
    EXPECT_EQ(waitEvent(daemon, "spleeter_process", withStatus(5, second), before, 0s), nullptr);
}

// Goes from the refusals to one measured result, then uses a long job to show how two kinds of job
// share one runner. The long job has to be still running while the other requests are made.
TEST_F(AiRoutes, NoiseRemovalLowersTheNoiseFloorAndKeepsTheRunnerUntilItsOwnEnd)
{
    const std::string work = lumettest::makeTempDir("den");
    for (const BadFile& bad : badFiles(work, false)) {
        EXPECT_EQ(post("/voice_denoise/add_file", {{"file", bad.file}}), bad.reply) << bad.file;
    }
    const std::string noisy = copyFixture("speech_in_noise_4s.wav", work + "/rec", "talk.wav");
    // Noise removal needs the same model folder as the separation: the request is refused until
    // "2stems" exists.
    EXPECT_EQ(post("/voice_denoise/add_file", {{"file", noisy}})["code"], 3002);
    fs::create_directories(modelDir() + "/2stems");

    ASSERT_EQ(post("/voice_denoise/add_file", {{"file", noisy}})["code"], 0);
    nlohmann::json done = waitEvent(daemon, "voice_denoise_process", withStatus(4));
    ASSERT_TRUE(done.is_object()) << lumettest::describe(daemon);
    const std::string uuid = done["data"]["uuid"];
    const std::string taskDir = tempRoot() + "/VoiceDenoise/" + uuid;
    EXPECT_EQ(done["data"]["target_file"],
              nlohmann::json({{"dst_voice", taskDir + "/talk_vocal.wav"}, {"src_voice", taskDir + "/talk.wav"}}));
    // The cleaned copy would fall on the wave copy: it is talk(1).wav.
    EXPECT_TRUE(fs::is_regular_file(taskDir + "/talk(1).wav"));

    // Exported beside its source, under a free name.
    nlohmann::json exported = post("/voice_denoise/export", {{"uuid", uuid}, {"save_path", work + "/rec"}});
    // The folder already holds talk.wav, the source itself, so the export must not take that name.
    EXPECT_EQ(exported, nlohmann::json({{"code", 0},
                                        {"data", {{"dst", work + "/rec/talk(1).wav"}, {"uuid", uuid}}},
                                        {"message", "Success"}}));
    auto source = lumettest::channelsOf(noisy);
    auto cleaned = lumettest::channelsOf(work + "/rec/talk(1).wav");
    // Equal lengths are required before the levels are compared; otherwise the last second of one
    // file would be another moment than that of the other.
    ASSERT_EQ(cleaned.first.size(), source.first.size());
    // The last second is a speech pause: only noise.
    auto pause = [](const std::vector<float>& samples) {
        // At 44.1 kHz, 44100 samples are one second.
        return std::vector<float>(samples.end() - 44100, samples.end());
    };
    // A drop of 6 dB is about half the amplitude.
    EXPECT_LT(lumettest::decibels(lumettest::rms(pause(cleaned.first)) / lumettest::rms(pause(source.first))), -6.0);
    EXPECT_EQ(post("/voice_denoise/export", {{"uuid", "x"}, {"save_path", work}})["code"], 2006);
    EXPECT_EQ(post("/voice_denoise/export", {{"uuid", uuid}, {"save_path", work + "/none"}})["code"], 3004);
    EXPECT_EQ(post("/voice_denoise/export", {{"uuid", uuid}, {"save_path", ".."}})["code"], 3004);
    // This folder exists, so the request passes the check for a missing one. The failure comes
    // from the copying itself, with -1 and a reason instead of 3004.
    nlohmann::json refused = post("/voice_denoise/export", {{"uuid", uuid}, {"save_path", "/sys"}});
    EXPECT_EQ(refused["code"], -1);
    EXPECT_EQ(refused["data"]["reason"], "output_folder_read_only") << refused;

    // While a noise removal runs, a second noise removal and a separation
    // (the same runner) are refused; the running job goes on to its own end,
    // and its output can be exported.
    const std::string story = copyFixture("speech_28s.mp3", work + "/long", "story.mp3");
    ASSERT_EQ(post("/voice_denoise/add_file", {{"file", story}})["code"], 0);
    nlohmann::json running = waitEvent(daemon, "voice_denoise_process", runningOtherThan(uuid));
    ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
    const std::string longUuid = running["data"]["uuid"];
    // A separation cancel does not stop the noise removal.
    EXPECT_EQ(get("/spleeter/cancel_add_file")["code"], 0);
    EXPECT_EQ(childrenNamed(daemon.pid(), "stemsep"), 1);

    const std::string song = copyFixture("centre_voice_left_tone_4s.flac", work + "/music", "song.flac");
    // Both routes have to give this same answer, so a refused separation also names the uuid of
    // the noise removal that holds the runner.
    const nlohmann::json busy = {{"code", 4003}, {"data", {{"uuid", longUuid}}}, {"message", "Task is running"}};
    EXPECT_EQ(post("/spleeter/add_file", {{"file", song}}), busy);
    EXPECT_EQ(post("/voice_denoise/add_file", {{"file", noisy}}), busy);
    // Still a single tool: the refused requests neither started another nor ended the running one.
    EXPECT_EQ(childrenNamed(daemon.pid(), "stemsep"), 1);
    // The long recording gets twice the usual time to finish, as it is not stopped here.
    nlohmann::json longDone = waitEvent(daemon, "voice_denoise_process", withStatus(4, longUuid), 0, 180s);
    ASSERT_TRUE(longDone.is_object()) << lumettest::describe(daemon);
    // Every status from 4 up is an end, finished or failed. Exactly one such event for this job
    // shows that neither the separation's cancel nor the refused requests produced another.
    size_t ends = 0;
    for (const nlohmann::json& event : daemon.events()) {
        if (event.value("route_name", "") == "voice_denoise_process" && event["data"].value("uuid", "") == longUuid &&
            event["data"].value("status", 0) >= 4) {
            ++ends;
        }
    }
    EXPECT_EQ(ends, 1u);
    nlohmann::json longExport = post("/voice_denoise/export", {{"uuid", longUuid}, {"save_path", work}});
    EXPECT_EQ(longExport["code"], 0) << longExport;
    // The source is in the subfolder "long", so the name is free in this folder and the export
    // keeps it without a number.
    EXPECT_TRUE(fs::is_regular_file(work + "/story.mp3"));
    // The finished noise removal task was replaced: its folder is gone.
    EXPECT_FALSE(fs::exists(taskDir));

    // Once it ended, the runner takes the next job at once.
    ASSERT_EQ(post("/spleeter/add_file", {{"file", song}})["code"], 0);
    // The search may start at 0: the earlier separation request was refused, so the only finished
    // job on this route is this one.
    ASSERT_TRUE(waitEvent(daemon, "spleeter_process", withStatus(4)).is_object()) << lumettest::describe(daemon);

    // Its own cancel, midway.
    size_t before = daemon.events().size();
    ASSERT_EQ(post("/voice_denoise/add_file", {{"file", story}})["code"], 0);
    // Two earlier noise removals left running events in the list. Starting from `before` passes
    // over them, so no uuid has to be excluded.
    running = waitEvent(daemon, "voice_denoise_process", withStatus(2), before);
    ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
    const std::string cancelled = running["data"]["uuid"];
    EXPECT_EQ(get("/voice_denoise/cancel_add_file")["code"], 0);
    EXPECT_TRUE(eventually([&] { return childrenNamed(daemon.pid(), "stemsep") == 0; }, 20s));
    EXPECT_TRUE(eventually([&] { return !fs::exists(tempRoot() + "/VoiceDenoise/" + cancelled); }));
    EXPECT_EQ(post("/voice_denoise/export", {{"uuid", cancelled}, {"save_path", work}})["code"], -1);
}

// A daemon killed mid-job takes its tool along, and the next start removes
// the folders the job left.
TEST_F(AiRoutes, AToolDiesWithItsDaemonAndTheNextStartClearsItsFolders)
{
    fs::create_directories(modelDir() + "/2stems");
    const std::string work = lumettest::makeTempDir("killed");
    const std::string story = copyFixture("speech_28s.mp3", work, "story.mp3");
    ASSERT_EQ(post("/spleeter/add_file", {{"file", story}})["code"], 0);
    nlohmann::json running = waitEvent(daemon, "spleeter_process", withStatus(2));
    ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
    const std::string taskDir = tempRoot() + "/Spleeter/" + running["data"]["uuid"].get<std::string>();
    // The pids are noted while the daemon lives. After its death the system gives its children
    // another parent, and a search by the daemon's pid would no longer find them.
    std::vector<pid_t> tools = childPids(daemon.pid(), "stemsep");
    ASSERT_EQ(tools.size(), 1u);
    std::vector<fs::path> privateFolders;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        // The dash after the pid belongs to the test: without it, pid 12 would also match the
        // folders of pid 123.
        if (entry.path().filename().string().rfind("lumet-" + std::to_string(daemon.pid()) + "-", 0) == 0) {
            privateFolders.push_back(entry.path());
        }
    }
    // With an empty list the loop at the end would check nothing and pass.
    ASSERT_FALSE(privateFolders.empty());
    EXPECT_TRUE(fs::exists(taskDir));

    // SIGKILL cannot be caught, so the daemon gets no chance to stop its tool or remove its
    // folders. What follows has to work without its help.
    daemon.signal(SIGKILL);
    ASSERT_EQ(daemon.waitExit(), -1);
    EXPECT_TRUE(eventually([&] { return !alive(tools[0]); }, 10s)) << "the tool outlived its daemon";

    // The same home gives the new daemon the same temporary root, which is how it meets the
    // folders of the killed one.
    Daemon next(home);
    ASSERT_FALSE(next.waitForUrl().empty()) << lumettest::describe(next);
    // Checked without waiting: the leftovers have to be gone by the time the new daemon has given
    // its URL.
    EXPECT_FALSE(fs::exists(taskDir));
    for (const fs::path& folder : privateFolders) {
        EXPECT_FALSE(fs::exists(folder)) << folder;
    }
}

// The "%s" is replaced by the path of the subtitle file. The "name" in here must not show up in
// the results, which are called after the video, and the exports have to succeed with this font
// name.
const char* kSubtitleStyle = R"({"name":"ignored.srt","file_path":"%s","text_attribute":{"font_name":"No Such Font 7q",
"font_word":"","font_size":40,"font_color":"#FFFFFF","italic":0,"under_line":0,"bold":1,"font_transparency":0},
"background_color":"#000000","background_transparency":50,"font_position":1})";

std::string subtitleOf(const std::string& path)
{
    // The path goes into the JSON as it is, without escaping, so it must not contain a quote or a
    // backslash.
    std::string text = kSubtitleStyle;
    text.replace(text.find("%s"), 2, path);
    return text;
}

// Reads the first stream of the type. The value comes back as JSON text, a string with its quotes
// and a number without, so it should be compared with another result of this function and not with
// plain text.
std::string streamValue(const nlohmann::json& probe, const std::string& type, const std::string& key)
{
    for (const auto& stream : probe["streams"]) {
        if (stream.value("codec_type", "") == type) {
            return stream.contains(key) ? stream[key].dump() : "";
        }
    }
    return "";
}

// One transcription feeds the exports, the refusals and the change of language. A second, longer
// one is then stopped midway, and a render of it as well.
TEST_F(AiRoutes, SpeechToTextWritesSubtitlesAndExportsThem)
{
    const std::string work = lumettest::makeTempDir("v2t");
    const std::string video = copyFixture("speech_sentence_160x120_3s.mp4", work + "/v", "clip.mp4");
    nlohmann::json refused = post("/voicetotext/add_file", {{"file", video}});
    // The video itself is good; what is missing is the model, which for this tool is a single file
    // and not a folder.
    EXPECT_EQ(refused, nlohmann::json({{"code", 3002},
                                       {"data", {{"model_file", "model file error: " + modelDir() + "/ggml-base.bin"}}},
                                       {"message", "File add error"}}));
    fs::create_directories(modelDir());
    lumettest::writeFile(modelDir() + "/ggml-base.bin", "model");
    // Here the model is in place before the bad files are sent, unlike in the two tests above; the
    // replies have to be the same.
    for (const BadFile& bad : badFiles(work, true)) {
        EXPECT_EQ(post("/voicetotext/add_file", {{"file", bad.file}}), bad.reply) << bad.file;
    }

    ASSERT_EQ(post("/voicetotext/add_file", {{"file", video}})["code"], 0);
    nlohmann::json done = waitEvent(daemon, "voice2text_process", withStatus(4));
    ASSERT_TRUE(done.is_object()) << lumettest::describe(daemon);
    const std::string uuid = done["data"]["uuid"];
    const std::string srt = done["data"]["target_file"]["dst"];
    EXPECT_EQ(srt, tempRoot() + "/Voice2Text/" + uuid + "/clip.srt");
    const std::string text = lumettest::readFile(srt);
    EXPECT_NE(text.find("hello"), std::string::npos) << text;
    EXPECT_NE(text.find("world"), std::string::npos) << text;
    // The user's subtitle file, as the user interface keeps it.
    const std::string subtitle = work + "/subs/clip.srt";
    // Kept outside the job's folder on purpose: the last export of this test still uses it after
    // that folder has been removed.
    fs::create_directories(work + "/subs");
    fs::copy_file(srt, subtitle);

    // Exports: the video with the subtitles burnt in, plus a text version
    // (srt_type 2) or a copy of the SRT (srt_type 1).
    const std::string out = lumettest::makeTempDir("v2tout");
    nlohmann::json source = lumettest::ffprobe(video);
    // The order decides the names. The first pass takes clip.mp4 and clip.txt; the second finds
    // the video's name taken and gets clip(1).mp4, while clip.srt is still free and has no number.
    for (int srtType : {2, 1}) {
        size_t before = daemon.events().size();
        nlohmann::json reply = post("/voicetotext/export", {{"uuid", uuid},
                                                             {"save_path", out},
                                                             {"srt_type", std::to_string(srtType)},
                                                             {"subtitle", subtitleOf(subtitle)}});
        ASSERT_EQ(reply["code"], 0) << reply;
        // Any end is accepted, so a failed render is reported at once instead of after the
        // timeout. The search from `before` keeps the second pass from reading the end of the
        // first.
        nlohmann::json exported = waitEvent(
            daemon, "voice2text_export_process",
            [](const nlohmann::json& data) { return data.value("status", 0) >= 4; }, before);
        ASSERT_TRUE(exported.is_object()) << lumettest::describe(daemon);
        EXPECT_EQ(exported["data"]["status"], 4) << exported;
        EXPECT_EQ(exported["data"]["srt_type"], srtType);
        const std::string rendered = exported["data"]["target_file"]["dst_file"];
        EXPECT_EQ(rendered, out + (srtType == 2 ? "/clip.mp4" : "/clip(1).mp4"));
        nlohmann::json probe = lumettest::ffprobe(rendered);
        ASSERT_FALSE(probe.is_null());
        // Burning in the subtitles means encoding the picture again, but codec and size have to
        // stay those of the source.
        for (const char* key : {"codec_name", "width", "height"}) {
            EXPECT_EQ(streamValue(probe, "video", key), streamValue(source, "video", key)) << key;
        }
        EXPECT_EQ(streamValue(probe, "audio", "codec_name"), streamValue(source, "audio", "codec_name"));
        EXPECT_NEAR(lumettest::durationOf(probe), lumettest::durationOf(source), 0.2);
        const std::string written = exported["data"]["target_file"]["srt_file"];
        if (srtType == 2) {
            EXPECT_EQ(written, out + "/clip.txt");
            std::string lines = lumettest::readFile(written);
            EXPECT_NE(lines.find("hello"), std::string::npos) << lines;
            // The arrow "-->" stands in the time line of each SRT entry, so its absence shows that
            // the text version has dropped the times.
            EXPECT_EQ(lines.find("-->"), std::string::npos) << lines;
        } else {
            EXPECT_EQ(written, out + "/clip.srt");
            EXPECT_EQ(lumettest::readFile(written), text);
        }
    }
    // The subtitles are in the picture: the frame at 1 s differs from the
    // source's by more than the re-encoding does.
    auto frameAt = [](const std::string& file) {
        // Decodes a single frame to gray, one byte per pixel, and takes it from the standard
        // output.
        return lumettest::run({lumettest::binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error", "-ss", "1", "-i",
                               file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                               "gray", "-"})
            .out;
    };
    std::string plain = frameAt(video);
    std::string burnt = frameAt(out + "/clip.mp4");
    // The same number of bytes is needed for index i to be the same pixel in both frames.
    ASSERT_EQ(plain.size(), burnt.size());
    size_t differing = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        // Without the casts a signed char would spoil the difference: 130 and 120 would read as
        // -126 and 120, 246 apart instead of 10.
        differing += std::abs(static_cast<unsigned char>(plain[i]) - static_cast<unsigned char>(burnt[i])) > 40 ? 1 : 0;
    }
    // More than one pixel in fifty has to differ; a 160x120 frame has 19200, so more than 384. Two
    // empty frames fail too, as 0 is not greater than 0.
    EXPECT_GT(differing, plain.size() / 50) << "no subtitle in the picture";

    struct BadExport {
        Params form;
        nlohmann::json reply;
    };
    // The requests with an unknown uuid or an unusable folder leave out the subtitle and its type,
    // and the replies still name the uuid or the folder: those two are judged first. A folder
    // given as the subtitle file is refused like a missing one.
    const BadExport badExports[] = {
        {{{"uuid", uuid}, {"save_path", out}, {"srt_type", "3"}, {"subtitle", subtitleOf(subtitle)}},
         {{"code", 2001}, {"data", {{"srt_type", 3}}}, {"message", "Parameter is missing"}}},
        {{{"uuid", uuid}, {"save_path", out}, {"srt_type", "1"}},
         {{"code", 2001}, {"data", {{"subtitle_file", ""}}}, {"message", "Parameter is missing"}}},
        {{{"uuid", uuid}, {"save_path", out}, {"srt_type", "1"}, {"subtitle", subtitleOf(work + "/subs")}},
         {{"code", 2001}, {"data", {{"subtitle_file", work + "/subs"}}}, {"message", "Parameter is missing"}}},
        {{{"uuid", "other"}, {"save_path", out}}, {{"code", 2006}, {"data", {{"uuid", "other"}}}, {"message", "Invalid uuid"}}},
        {{{"uuid", uuid}, {"save_path", out + "/none"}},
         {{"code", 3004}, {"data", {{"save_path", out + "/none"}}}, {"message", "File dir not found"}}},
        {{{"uuid", uuid}, {"save_path", "."}}, {{"code", 3004}, {"data", {{"save_path", "."}}}, {"message", "File dir not found"}}},
    };
    for (const BadExport& bad : badExports) {
        EXPECT_EQ(post("/voicetotext/export", bad.form), bad.reply) << bad.reply;
    }
    // An unclosed brace is not valid JSON. Only the code is compared.
    EXPECT_EQ(post("/voicetotext/export", {{"uuid", uuid}, {"subtitle", "{"}})["code"], 2001);
    // clip.mp4, clip.txt, clip(1).mp4 and clip.srt from the two exports; the refused ones added
    // nothing.
    EXPECT_EQ(entriesOf(out), 4u);

    // Languages: a code not in the list is refused; one the tool has no
    // model for ends its run as failed.
    EXPECT_EQ(post("/voicetotext/change_lang", {{"uuid", uuid}, {"lang", "english"}}),
              nlohmann::json({{"code", 2001}, {"data", {{"lang", "english"}}}, {"message", "Parameter is missing"}}));
    EXPECT_EQ(post("/voicetotext/change_lang", {{"uuid", "x"}, {"lang", "fr"}})["code"], 2006);
    // The code is accepted in capitals, so its case does not matter, and the request succeeds even
    // though the run then fails.
    ASSERT_EQ(post("/voicetotext/change_lang", {{"uuid", uuid}, {"lang", "FR"}})["code"], 0);
    nlohmann::json failed = waitEvent(daemon, "voice2text_change_lang_process",
                                      [](const nlohmann::json& data) { return data.value("status", 0) >= 4; });
    ASSERT_TRUE(failed.is_object()) << lumettest::describe(daemon);
    // A failed run also ends at 100.00 percent, so only the status tells it from a finished one.
    // The event still names the SRT of the first transcription.
    EXPECT_EQ(failed["data"], nlohmann::json({{"percent", "100.00"},
                                              {"status", 5},
                                              {"target_file", {{"dst", srt}}},
                                              {"uuid", uuid}}));

    // A transcription and a render stopped midway.
    const std::string longVideo = copyFixture("speech_story_320x240_28s.mp4", work + "/long", "story.mp4");
    ASSERT_EQ(post("/voicetotext/add_file", {{"file", longVideo}})["code"], 0);
    nlohmann::json running = waitEvent(daemon, "voice2text_process", runningOtherThan(uuid));
    ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
    const std::string longUuid = running["data"]["uuid"];
    EXPECT_FALSE(fs::exists(tempRoot() + "/Voice2Text/" + uuid));
    // A second transcription waits for the user to end this one.
    const nlohmann::json busy = {{"code", 4003}, {"data", {{"uuid", longUuid}}}, {"message", "Task is running"}};
    EXPECT_EQ(post("/voicetotext/add_file", {{"file", video}}), busy);
    // Even the running job itself cannot change its language before it has ended.
    EXPECT_EQ(post("/voicetotext/change_lang", {{"uuid", longUuid}, {"lang", "en"}}), busy);
    EXPECT_EQ(childrenNamed(daemon.pid(), "voxtext"), 1);
    EXPECT_EQ(get("/voicetotext/cancel_add_file")["code"], 0);
    EXPECT_TRUE(eventually([&] { return childrenNamed(daemon.pid(), "voxtext") == 0; }));
    EXPECT_TRUE(eventually([&] { return !fs::exists(tempRoot() + "/Voice2Text/" + longUuid); }));

    size_t before = daemon.events().size();
    // The transcription was cancelled and its folder is gone, yet this export is accepted, unlike
    // those of the two other tools: it renders from the video and the user's own subtitle file.
    ASSERT_EQ(post("/voicetotext/export", {{"uuid", longUuid},
                                           {"save_path", out},
                                           {"srt_type", "1"},
                                           {"subtitle", subtitleOf(subtitle)}})["code"],
              0);
    // The cancel should meet a render that is under way, so the test first waits for its running
    // event.
    ASSERT_TRUE(waitEvent(daemon, "voice2text_export_process", withStatus(2, longUuid), before).is_object());
    // A wrong uuid is refused and must not stop the render; the next request does.
    EXPECT_EQ(post("/voicetotext/export_cancel", {{"uuid", "x"}})["code"], 2006);
    EXPECT_EQ(post("/voicetotext/export_cancel", {{"uuid", longUuid}})["code"], 0);
    // The partly written video has to be removed, not left as a result that looks complete.
    EXPECT_TRUE(eventually([&] { return !fs::exists(out + "/story.mp4"); }));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(waitEvent(daemon, "voice2text_export_process", withStatus(4, longUuid), before, 0s), nullptr);
    // The same four files as before: the cancelled export left neither a video nor a copy of the
    // subtitles.
    EXPECT_EQ(entriesOf(out), 4u);
}

}  // namespace
