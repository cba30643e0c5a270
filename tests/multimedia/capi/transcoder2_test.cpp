// Conversion jobs driven through the C header only, as the daemon drives
// them: documents in, CallbackEditInfo reports out.
#include "multimedia/capi/cmediainterface.h"

#include "editjobtests.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Report = lumettest::EditInfoReport<3, 4, 10, 99>;
using Reports = lumettest::EditInfoReports<Report, 100>;
using lumettest::durationOf;

// Only the calls that set up and tear down a job are handed to the wrapper. Start, stop, pause and
// resume are called by the tests themselves, because their results and timing are what is tested.
// It must stay constexpr, since it is a template argument of Job below.
constexpr lumettest::EditJobExports kExports{&Transcoder2_create, &Transcoder2_destroy, &Transcoder2_addSrcConfig,
                                             &Transcoder2_setDstConfig, &Transcoder2_setCallback};
using Job = lumettest::EditJob<Reports, kExports>;

// `config` goes in as raw JSON without added quotes, so a caller can pass an object such as
// {"speed":2}; the default is a pair of quotes, an empty JSON string. Nothing is escaped, so path
// and uuid must hold no quotes or backslashes.
std::string sourceDocument(const std::string& path, const std::string& uuid, const std::string& config = "\"\"")
{
    return R"({"filename":")" + path + R"(","uuid":")" + uuid + R"(","config":)" + config + "}";
}

// H.264 (scene 100) 320x240 at 25 fps with AAC (scene 201) stereo 44.1 kHz.
std::string destinationDocument(const std::string& path, int mode = 0)
{
    // The stream copy test searches for the exact text "codec_type":100 and replaces its 16
    // characters. A space added after the colon here would make that search fail.
    return R"({"filename":")" + path + R"(","bitrate_mode":0,"compress_profile":0,"b_has_video":1,)"
           R"("b_has_audio":1,"mode":)" + std::to_string(mode) +
           R"(,"video_config":{"codec_type":100,"width":320,"height":240,"framerate":25,"bitrate":400000},)"
           R"("audio_config":{"codec_type":201,"sample_rate":44100,"channels":2,"bitrate":128000}})";
}

// Ten seconds of media, so that a job is still running when a test pauses, stops or destroys it
// after its first progress reports.
std::string longSource()
{
    return lumettest::fixture("h264_aac_640x360_10s.mp4");
}

// Whether this process still holds a descriptor on the file.
bool isOpenHere(const std::string& path)
{
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and the answer is then false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        // The link target is compared as the kernel spells it, so the caller must pass an absolute
        // path without symbolic links. A descriptor closed between the listing and this read gives
        // an empty path, which matches nothing.
        if (std::filesystem::read_symlink(entry.path(), linkError) == path) {
            return true;
        }
    }
    return false;
}

// Files this process writes stop growing at `bytes`, as on a full disk,
// until the object goes.
class FileSizeLimit {
public:
    // The limit holds for the whole process, every thread and every file written, so keep the
    // object's life as short as the job under test needs.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored,
        // it lets the write fail with an error the job can report. This has to come before the
        // limit is set.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order: the limit goes first, so there is no moment when
        // it is in force while the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy's destructor would lift the limit while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(Transcoder2Test, TwoSourcesBecomeOneMp4)
{
    std::string out = lumettest::makeTempDir("two") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(lumettest::fixture("h264_2s.mkv"), "first-uuid"),
             sourceDocument(lumettest::fixture("h264_aac_2s.mp4"), "second-uuid")},
            destinationDocument(out), reports);
    ASSERT_EQ(Transcoder2_start(job.id()), 0);
    ASSERT_TRUE(reports.waitForFinal());

    std::vector<Report> all = reports.all();
    // The smallest run that can pass has a progress report for each of the two sources and the
    // final one.
    ASSERT_GE(all.size(), 3u);
    int lastIndex = 1;
    // The last report is left out here and checked on its own below, as it carries the final
    // state.
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        SCOPED_TRACE(i);
        const Report& report = all[i];
        EXPECT_EQ(report.state, 1);
        EXPECT_EQ(report.total, 2);
        // Sources are numbered from 1 and taken in order: the index may stay or grow between
        // reports, but not fall back.
        EXPECT_GE(report.index, lastIndex);
        EXPECT_TRUE(report.hasUuid);
        EXPECT_EQ(report.uuid, report.index == 1 ? "first-uuid" : "second-uuid");
        EXPECT_FALSE(report.hasMsg);
        EXPECT_EQ(report.reserve, 0.0f);
        EXPECT_EQ(report.sdkId, reports.userData());
        lastIndex = report.index;
    }
    // Without this, a run whose progress reports all named the first source would pass the loop.
    EXPECT_EQ(lastIndex, 2);
    const Report& last = all.back();
    EXPECT_EQ(last.state, 3);
    EXPECT_EQ(last.index, 2);
    EXPECT_EQ(last.uuid, "second-uuid");
    EXPECT_FLOAT_EQ(last.single, 100.0f);
    EXPECT_FLOAT_EQ(last.totalProgress, 100.0f);

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_TRUE(probe.is_object());
    ASSERT_EQ(probe["streams"].size(), 2u);
    EXPECT_EQ(probe["streams"][0]["codec_name"], "h264");
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 240);
    EXPECT_EQ(probe["streams"][1]["codec_name"], "aac");
    // Two sources of 2 s each, one after the other.
    EXPECT_NEAR(durationOf(out), 4.0, 0.2);

    // The settings stay with the job: it runs again as it was.
    ASSERT_EQ(std::remove(out.c_str()), 0);
    // The first output was just removed, so the duration read below can only come from this second
    // run.
    ASSERT_EQ(Transcoder2_start(job.id()), 0);
    // The first run's final report is still in the collection, so waiting for a single one could
    // return before the second run has ended.
    ASSERT_TRUE(reports.waitForFinals(2));
    EXPECT_EQ(reports.all().back().state, 3);
    EXPECT_NEAR(durationOf(out), 4.0, 0.2);
}

TEST(Transcoder2Test, CutListAndSpeedChangeTheDuration)
{
    struct Case {
        const char* config;
        double seconds;
    };
    // The cut list names the parts to keep, in milliseconds: 1000 to 3000 and 5000 to 6000 make 2
    // s + 1 s = 3 s. Speed divides that: 3 s at 2 gives 1.5 s, and 2 s at 0.5 gives 4 s.
    const Case cases[] = {
        {R"({"cut":[{"begin":1000,"end":3000},{"begin":5000,"end":6000}]})", 3.0},
        {R"({"cut":[{"begin":1000,"end":3000},{"begin":5000,"end":6000}],"speed":2})", 1.5},
        {R"({"speed":0.5,"cut":[{"begin":0,"end":2000}]})", 4.0},
    };
    std::string dir = lumettest::makeTempDir("cut");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // The offset of `c` in the array names the file, 0.mp4 to 2.mp4. This needs `c` to be a
        // reference, not a copy.
        std::string out = dir + "/" + std::to_string(&c - cases) + ".mp4";
        Reports reports;
        Job job({sourceDocument(longSource(), "u", c.config)}, destinationDocument(out), reports);
        ASSERT_EQ(Transcoder2_start(job.id()), 0);
        ASSERT_TRUE(reports.waitForFinal());
        EXPECT_EQ(reports.all().back().state, 3);
        EXPECT_NEAR(durationOf(out), c.seconds, 0.2);
    }
}

TEST(Transcoder2Test, PauseHoldsProgressUntilResume)
{
    std::string out = lumettest::makeTempDir("pause") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(longSource(), "u")}, destinationDocument(out), reports);
    ASSERT_EQ(Transcoder2_start(job.id()), 0);
    ASSERT_TRUE(reports.waitForProgress());
    ASSERT_EQ(Transcoder2_pause(job.id()), 0);
    // The paused report is waited for, since progress reports may still arrive up to it. Only
    // after it must the collection stop growing.
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.state == 2; }));
    std::vector<Report> held = reports.all();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(reports.all().size(), held.size());

    ASSERT_EQ(Transcoder2_resume(job.id()), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::vector<Report> all = reports.all();
    EXPECT_EQ(all.back().state, 3);
    // Progress goes on from where it was held.
    ASSERT_GT(all.size(), held.size() + 1);
    // The last held report is the paused one, so the last progress stands one before it. With 5
    // reports held, held[3] is that progress, held[4] the pause and all[5] the first report after
    // the resume. The wait for progress above guarantees that held[size - 2] exists.
    const Report& lastBefore = held[held.size() - 2];
    const Report& firstAfter = all[held.size()];
    EXPECT_EQ(firstAfter.state, 1);
    EXPECT_GE(firstAfter.totalProgress, lastBefore.totalProgress);
    // The full length of the source: the pause neither dropped nor repeated any part.
    EXPECT_NEAR(durationOf(out), 10.0, 0.2);
}

TEST(Transcoder2Test, StopReturnsAfterTheStoppedReport)
{
    std::string out = lumettest::makeTempDir("stop") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(longSource(), "the-uuid")}, destinationDocument(out), reports);
    ASSERT_EQ(Transcoder2_start(job.id()), 0);
    ASSERT_TRUE(reports.waitForProgress());
    ASSERT_EQ(Transcoder2_stop(job.id()), 0);
    // Read without waiting, on purpose: a stop from outside a report may return only once the
    // stopped report has been delivered.
    std::vector<Report> all = reports.all();
    EXPECT_EQ(all.back().state, 4);
    EXPECT_EQ(all.back().index, 1);
    EXPECT_EQ(all.back().uuid, "the-uuid");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(reports.all().size(), all.size());
    // Stopping a job that has already ended is no error.
    EXPECT_EQ(Transcoder2_stop(job.id()), 0);
}

TEST(Transcoder2Test, StopFromInsideAReportReturnsAtOnce)
{
    std::string out = lumettest::makeTempDir("inside") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(longSource(), "u")}, destinationDocument(out), reports);
    std::atomic<bool> asked{false};
    // Starts at 1, which is neither success (0) nor refusal (-1), so a call that was not made
    // cannot pass for one that succeeded.
    std::atomic<int> result{1};
    const int id = job.id();
    reports.onReport([&](const Report& report) {
        // The exchange lets only the first progress report make the call. A stop that waited here
        // for the running report to return would wait for itself and hang.
        if (report.state == 1 && !asked.exchange(true)) {
            result = Transcoder2_stop(id);
        }
    });
    ASSERT_EQ(Transcoder2_start(id), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(result.load(), 0);
    EXPECT_EQ(reports.all().back().state, 4);
}

TEST(Transcoder2Test, DestroyingARunningJobStopsItAndNoReportFollows)
{
    std::string out = lumettest::makeTempDir("destroy") + "/out.mp4";
    Reports reports;
    // The plain exports are used instead of Job, because the destroy call is itself under test.
    int id = Transcoder2_create();
    ASSERT_EQ(Transcoder2_addSrcConfig(id, sourceDocument(longSource(), "u").c_str()), 0);
    ASSERT_EQ(Transcoder2_setDstConfig(id, destinationDocument(out).c_str()), 0);
    ASSERT_EQ(Transcoder2_setCallback(id, &Reports::callback, reports.userData()), 0);
    ASSERT_EQ(Transcoder2_start(id), 0);
    // Past 20 percent the conversion is well under way, so the check for an empty folder below
    // says something about unfinished output.
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.state == 1 && r.totalProgress > 20.0f; }));
    EXPECT_EQ(Transcoder2_destroy(id), 0);
    // Destroying from outside a report waits for the job as a stop does, so the stopped report is
    // already in.
    EXPECT_EQ(reports.all().back().state, 4);
    size_t count = reports.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(reports.all().size(), count);
    // The id is unknown now; a job that was merely stopped would answer 0.
    EXPECT_EQ(Transcoder2_stop(id), -1);
    // A stopped job's output is not whole: nothing of it takes a name.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(out).parent_path()));
}

TEST(Transcoder2Test, DestroyFromInsideAReportReturnsAtOnce)
{
    std::string out = lumettest::makeTempDir("destroyinside") + "/out.mp4";
    Reports reports;
    int id = Transcoder2_create();
    ASSERT_EQ(Transcoder2_addSrcConfig(id, sourceDocument(longSource(), "u").c_str()), 0);
    ASSERT_EQ(Transcoder2_setDstConfig(id, destinationDocument(out).c_str()), 0);
    ASSERT_EQ(Transcoder2_setCallback(id, &Reports::callback, reports.userData()), 0);
    std::atomic<bool> asked{false};
    std::atomic<int> result{1};
    reports.onReport([&](const Report& report) {
        if (report.state == 1 && !asked.exchange(true)) {
            result = Transcoder2_destroy(id);
        }
    });
    ASSERT_EQ(Transcoder2_start(id), 0);
    ASSERT_TRUE(reports.waitForProgress());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The wait above can return while the report that calls destroy is still running. Polling
    // until `result` leaves 1 makes sure that call has returned, and the deadline turns a hang
    // into a failure.
    while (result.load() == 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(result.load(), 0);
    // The job went with its entry.
    EXPECT_EQ(Transcoder2_stop(id), -1);
    size_t count = reports.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(reports.all().size(), count);
}

TEST(Transcoder2Test, OneSourceIsStreamCopiedWhereTheContainersAllowIt)
{
    std::string source = lumettest::fixture("h264_aac_2s.mp4");
    std::string dir = lumettest::makeTempDir("copy");
    struct Case {
        const char* destination;
        bool copied;
    };
    // Both ask for a stream copy with mode 1. The .mov takes the source's packets as they are,
    // while the .m4v is re-encoded and still has to finish.
    const Case cases[] = {{"out.mov", true}, {"out.m4v", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        std::string out = dir + "/" + c.destination;
        Reports reports;
        // The codec asked for is changed to one that does not probe as h264, so the output's codec
        // tells which way was taken: h264 means copied.
        std::string document = destinationDocument(out, 1);
        // A copy keeps the source's codec and size; a re-encoding takes these.
        document.replace(document.find(R"("codec_type":100)"), 16, R"("codec_type":104)");
        Job job({sourceDocument(source, "u")}, document, reports);
        ASSERT_EQ(Transcoder2_start(job.id()), 0);
        ASSERT_TRUE(reports.waitForFinal());
        const Report last = reports.all().back();
        EXPECT_EQ(last.state, 3);
        EXPECT_EQ(last.index, 1);
        EXPECT_FLOAT_EQ(last.totalProgress, 100.0f);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_TRUE(probe.is_object());
        EXPECT_EQ(probe["streams"][0]["codec_name"] == "h264", c.copied);
        // Copied packets pass through unchanged, so each stream must have as many as in the
        // source. A re-encoding gives no such promise.
        if (c.copied) {
            EXPECT_EQ(lumettest::packetCounts(out), lumettest::packetCounts(source));
        }
    }
}

TEST(Transcoder2Test, FailuresEndWithOneReport)
{
    const std::string good = lumettest::fixture("h264_aac_2s.mp4");
    const std::string dir = lumettest::makeTempDir("fail");
    const std::string missing = dir + "/missing.mp4";
    struct Case {
        const char* name;
        std::vector<std::string> sources;
        std::string destination;
        int state;
        int index;
        const char* uuid;
    };
    // A source that fails is named by its index and uuid, here the second one, "b", with state 10.
    // An output that cannot be opened belongs to no source: state 99, index 0 and no uuid.
    const Case cases[] = {
        {"second source cannot be loaded", {sourceDocument(good, "a"), sourceDocument(missing, "b")},
         dir + "/one.mp4", 10, 2, "b"},
        {"output cannot be opened", {sourceDocument(good, "a")}, dir + "/no/folder/two.mp4", 99, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        Job job(c.sources, destinationDocument(c.destination), reports);
        // Neither fault is found by start, which still returns 0; the failure arrives as a report.
        ASSERT_EQ(Transcoder2_start(job.id()), 0);
        ASSERT_TRUE(reports.waitForFinal());
        // Stopping the failed job before its reports are read means that a second final report
        // caused by the stop would be counted below.
        Transcoder2_stop(job.id());
        std::vector<Report> all = reports.all();
        const Report& last = all.back();
        EXPECT_EQ(last.state, c.state);
        EXPECT_EQ(last.index, c.index);
        EXPECT_EQ(last.total, static_cast<int>(c.sources.size()));
        EXPECT_EQ(last.hasUuid, c.uuid != nullptr);
        if (c.uuid != nullptr) {
            EXPECT_EQ(last.uuid, c.uuid);
        }
        // A failed job must not look complete to a reader who only watches the progress.
        EXPECT_LT(last.totalProgress, 100.0f);
        int finals = 0;
        for (const Report& report : all) {
            finals += report.isFinal() ? 1 : 0;
        }
        EXPECT_EQ(finals, 1);
    }
}

TEST(Transcoder2Test, RefusedSettingsAreTheStartResult)
{
    const std::string dir = lumettest::makeTempDir("refused");
    const std::string source = dir + "/source.mp4";
    // A copy of the fixture is used, because the test names its source as the destination, and a
    // job that wrongly ran would overwrite it.
    lumettest::writeFile(source, lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
    Reports reports;
    {
        // The destination is the source: the writer would remove it first.
        Job job({sourceDocument(source, "u")}, destinationDocument(source), reports);
        EXPECT_EQ(Transcoder2_start(job.id()), -1);
    }
    {
        Job job({}, destinationDocument(dir + "/out.mp4"), reports);
        // Without a source there is nothing to convert, so start refuses and no report follows.
        EXPECT_EQ(Transcoder2_start(job.id()), -1);
    }
    // Time for a report that should not come; both refused jobs share this one collection.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(reports.all().empty());
    EXPECT_EQ(lumettest::readFile(source), lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
}

TEST(Transcoder2Test, JobIdsAndTheirExports)
{
    int first = Transcoder2_create();
    int second = Transcoder2_create();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Transcoder2_destroy(first), 0);
    int third = Transcoder2_create();
    // Ids count upwards and are not handed out again: with `first` at 1, `third` is 3 although 1
    // is free. This holds only while nothing else creates jobs between the calls.
    EXPECT_EQ(third, second + 1);

    // A destroyed id and one never made are unknown to every export.
    for (int id : {first, third + 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Transcoder2_addSrcConfig(id, "{}"), -1);
        EXPECT_EQ(Transcoder2_clearSrcConfig(id), -1);
        EXPECT_EQ(Transcoder2_setDstConfig(id, destinationDocument("/tmp/x.mp4").c_str()), -1);
        EXPECT_EQ(Transcoder2_setCallback(id, &Reports::callback, 0), -1);
        EXPECT_EQ(Transcoder2_start(id), -1);
        EXPECT_EQ(Transcoder2_stop(id), -1);
        EXPECT_EQ(Transcoder2_pause(id), -1);
        EXPECT_EQ(Transcoder2_resume(id), -1);
        // Destroy is the exception: an unknown id counts as already gone and gives 0.
        EXPECT_EQ(Transcoder2_destroy(id), 0);
    }
    // The second job is still reachable; null texts are refused.
    EXPECT_EQ(Transcoder2_addSrcConfig(second, nullptr), -1);
    EXPECT_EQ(Transcoder2_setDstConfig(second, nullptr), -1);
    // A source text is stored without being checked, so even this one is accepted. The destination
    // is parsed at once, and a broken or incomplete document is refused below.
    EXPECT_EQ(Transcoder2_addSrcConfig(second, "not json"), 0);
    EXPECT_EQ(Transcoder2_clearSrcConfig(second), 0);
    EXPECT_EQ(Transcoder2_setDstConfig(second, "{"), -1);
    EXPECT_EQ(Transcoder2_setDstConfig(second, R"({"filename":"/tmp/x.mp4"})"), -1);
    EXPECT_EQ(Transcoder2_setDstConfig(second, destinationDocument("/tmp/x.mp4").c_str()), 0);
    // Stop, pause and resume succeed on a job that exists but was never started.
    EXPECT_EQ(Transcoder2_stop(second), 0);
    EXPECT_EQ(Transcoder2_pause(second), 0);
    EXPECT_EQ(Transcoder2_resume(second), 0);
    EXPECT_EQ(Transcoder2_destroy(second), 0);
    EXPECT_EQ(Transcoder2_destroy(third), 0);
}

// Run twice: by the test program itself, and by the copy of it that the test
// starts with LUMET_EXIT_DURING_JOB naming the output, which leaves main
// while its conversion runs.
TEST(Transcoder2ExitTest, ARunningJobIsStoppedWhenTheProcessExits)
{
    // The child's branch; both of its ways out end the process, so it does not reach the parent's
    // code below.
    if (const char* out = std::getenv("LUMET_EXIT_DURING_JOB")) {
        Reports reports;
        int id = Transcoder2_create();
        Transcoder2_addSrcConfig(id, sourceDocument(longSource(), "u").c_str());
        Transcoder2_setDstConfig(id, destinationDocument(out).c_str());
        Transcoder2_setCallback(id, &Reports::callback, reports.userData());
        if (Transcoder2_start(id) != 0 ||
            !reports.waitFor([](const Report& r) { return r.state == 1 && r.totalProgress > 20.0f; })) {
            // Leaves at once, without exit handlers, with a status the parent sees as a failure.
            std::_Exit(3);
        }
        // Runs the exit handlers and the destructors of static objects while the conversion goes
        // on. The stack is not unwound, so `reports` stays valid for reports that arrive during
        // the shutdown.
        std::exit(0);
    }
    std::string out = lumettest::makeTempDir("exit") + "/out.mp4";
    ASSERT_EQ(setenv("LUMET_EXIT_DURING_JOB", out.c_str(), 1), 0);
    // The filter keeps the child to this suite, and the variable set above, which it inherits,
    // sends it into the first branch.
    lumettest::CommandResult child =
        lumettest::run({"/proc/self/exe", "--gtest_filter=Transcoder2ExitTest.*"});
    // Left set, the variable would send a repeated run of this test in the same process into the
    // child's branch and end the test program.
    unsetenv("LUMET_EXIT_DURING_JOB");
    EXPECT_EQ(child.status, 0) << child.out;
    // Stopped at the exit, not cut off: the unfinished output left nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(out).parent_path()));
}

TEST(Transcoder2Test, PacketsThatCannotBeWrittenFailTheJob)
{
    const std::string dir = lumettest::makeTempDir("unwritable");
    struct Case {
        const char* name;
        std::string source;
        std::string destination;
        int mode;
        rlim_t sizeLimit;  // 0: none
    };
    // The second case asks for 400 + 128 kbit/s, about 66,000 bytes a second. The limit of 65,536
    // bytes is therefore reached after roughly one of the ten seconds, with the output open and
    // partly written.
    const Case cases[] = {
        // The QuickTime muxer refuses every packet of this stream.
        {"stream copy the muxer refuses", lumettest::fixture("adpcm_ima_wav_1s.wav"), dir + "/copy.mov", 1, 0},
        {"re-encoding onto a full disk", longSource(), dir + "/full.mp4", 0, 64 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        Job job({sourceDocument(c.source, "the-uuid")}, destinationDocument(c.destination, c.mode), reports);
        {
            // The limit ends with this block, after the final report but before the checks, and
            // `job` outlives it.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit != 0) {
                limit.emplace(c.sizeLimit);
            }
            ASSERT_EQ(Transcoder2_start(job.id()), 0);
            ASSERT_TRUE(reports.waitForFinal());
        }
        // Gives a second final report time to arrive before they are counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<Report> all = reports.all();
        const Report& last = all.back();
        EXPECT_EQ(last.state, 99);
        EXPECT_EQ(last.index, 1);
        EXPECT_EQ(last.uuid, "the-uuid");
        EXPECT_LT(last.totalProgress, 100.0f);
        int finals = 0;
        for (const Report& report : all) {
            finals += report.isFinal() ? 1 : 0;
            // No report may reach 100, not even a progress report sent before the failure showed.
            EXPECT_LT(report.totalProgress, 100.0f);
        }
        EXPECT_EQ(finals, 1);
        // The job still exists here, so the output must have been closed by the failure itself and
        // not by the destroy that follows.
        EXPECT_FALSE(isOpenHere(c.destination));
    }
}
