// Edit export jobs driven through the C header only, as the daemon drives
// them: documents in, CallbackEditInfo reports out.
#include "multimedia/capi/cmediainterface.h"

#include "editjobtests.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Report = lumettest::EditInfoReport<3, 4, 10>;
using Reports = lumettest::EditInfoReports<Report, 300>;
using lumettest::durationOf;

// EditJob takes this table as a reference template argument, so it needs static storage and cannot
// be a local variable.
constexpr lumettest::EditJobExports kExports{&EditTranscoder_create, &EditTranscoder_destroy,
                                             &EditTranscoder_addSrcConfig, &EditTranscoder_setDstConfig,
                                             &EditTranscoder_setCallback};
using Job = lumettest::EditJob<Reports, kExports>;

// Builds the JSON by joining text, with no escaping: a quote or backslash in the path or uuid
// would break the document. `config` must itself be JSON, as it is inserted without quotes.
std::string sourceDocument(const std::string& path, const std::string& uuid, const std::string& config = "{}")
{
    return R"({"filename":")" + path + R"(","uuid":")" + uuid + R"(","config":)" + config + "}";
}

// Bounds are in milliseconds: cutConfig(500, 1500) gives {"cut":[{"begin":500,"end":1500}]}, one
// second of the source.
std::string cutConfig(int begin, int end)
{
    return R"({"cut":[{"begin":)" + std::to_string(begin) + R"(,"end":)" + std::to_string(end) + "}]}";
}

// H.264 (scene 100) 320x240 at 25 fps with AAC (scene 201) stereo 44.1 kHz.
std::string destinationDocument(const std::string& path)
{
    return R"({"filename":")" + path + R"(","bitrate_mode":0,"compress_profile":0,)"
           R"("video_config":{"codec_type":100,"width":320,"height":240,"framerate":25,"bitrate":400000},)"
           R"("audio_config":{"codec_type":201,"sample_rate":44100,"channels":2,"bitrate":128000}})";
}

// Two seconds long, so cuts made from it must stay within 0 to 2000.
std::string shortSource()
{
    return lumettest::fixture("h264_aac_2s.mp4");
}

// Keeps the reports that end a job, in order of arrival. Tests use it to show that a job ended
// exactly once, which waitForFinal alone cannot tell.
std::vector<Report> finalsOf(const std::vector<Report>& reports)
{
    std::vector<Report> finals;
    for (const Report& report : reports) {
        if (report.isFinal()) {
            finals.push_back(report);
        }
    }
    return finals;
}

TEST(EditTranscoderExports, TwoSourcesReportTheirIndexAndUuidAndEndFinished)
{
    const std::string out = lumettest::makeTempDir("edit_two") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(shortSource(), "first-uuid", cutConfig(0, 1000)),
             sourceDocument(shortSource(), "second-uuid", cutConfig(500, 1500))},
            destinationDocument(out), reports);
    ASSERT_EQ(EditTranscoder_start(job.id()), 0);
    ASSERT_TRUE(reports.waitForFinal());
    // Time for a report that wrongly follows the end; it would then be the last entry and break
    // the checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::vector<Report> all = reports.all();
    ASSERT_GE(all.size(), 3u);
    bool sawSecond = false;
    // Covers all but the last report. Each must be progress, so a second final report or any other
    // state in between stops the test.
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        SCOPED_TRACE(i);
        const Report& report = all[i];
        ASSERT_EQ(report.state, 1);
        EXPECT_EQ(report.total, 2);
        ASSERT_TRUE(report.index == 1 || report.index == 2);
        EXPECT_TRUE(report.hasUuid);
        // The index counts from 1 in the order the sources were added, and the uuid must belong to
        // that same source.
        EXPECT_EQ(report.uuid, report.index == 1 ? "first-uuid" : "second-uuid");
        EXPECT_FALSE(report.hasMsg);
        EXPECT_EQ(report.reserve, 0.0f);
        EXPECT_EQ(report.sdkId, reports.userData());
        sawSecond = sawSecond || report.index == 2;
    }
    // The loop would also pass if every report named source 1; this makes sure the job moved on to
    // the second.
    EXPECT_TRUE(sawSecond);

    // The engine's end names no source: it carries the job's last progress.
    const Report& finished = all.back();
    EXPECT_EQ(finished.state, 3);
    EXPECT_EQ(finished.total, 2);
    EXPECT_EQ(finished.index, 2);
    EXPECT_EQ(finished.uuid, "second-uuid");
    EXPECT_EQ(finished.single, 100.0f);
    EXPECT_EQ(finished.totalProgress, 100.0f);
    EXPECT_FALSE(finished.hasMsg);
    EXPECT_EQ(finished.sdkId, reports.userData());
    // Each cut keeps 1000 ms, from 0 to 1000 and from 500 to 1500, so the joined output lasts
    // about two seconds.
    EXPECT_NEAR(durationOf(out), 2.0, 0.2);
}

TEST(EditTranscoderExports, StateReportsCarryTheirOwnJobsLastProgress)
{
    const std::string dir = lumettest::makeTempDir("edit_own");
    // Declared before its job on purpose: locals are destroyed in reverse order, so the job is
    // gone before the recorder its callback writes to.
    Reports first;
    Job two({sourceDocument(shortSource(), "a1", cutConfig(0, 500)), sourceDocument(shortSource(), "a2", cutConfig(0, 500))},
            destinationDocument(dir + "/two.mp4"), first);
    ASSERT_EQ(EditTranscoder_start(two.id()), 0);
    ASSERT_TRUE(first.waitForFinal());
    // Sets up the comparison: the first job has left 2 as its last index, the value that must not
    // appear in the second job's report.
    ASSERT_EQ(first.all().back().index, 2);

    // Another job's end: its own source or none, never the first job's 2.
    Reports second;
    Job one({sourceDocument(lumettest::fixture("h264_aac_640x360_10s.mp4"), "b1")}, destinationDocument(dir + "/one.mp4"),
            second);
    ASSERT_EQ(EditTranscoder_start(one.id()), 0);
    // Stopped right after the start, and with a ten-second source, so that the job ends early and
    // perhaps before any progress.
    EXPECT_EQ(EditTranscoder_stop(one.id()), 0);
    ASSERT_TRUE(second.waitForFinal());
    const Report stopped = second.all().back();
    EXPECT_EQ(stopped.state, 4);
    EXPECT_LE(stopped.index, 1);
    // Both outcomes are valid: stopped before any progress, the report has index 0 and no uuid;
    // after progress it has index 1 and the uuid of the source.
    EXPECT_EQ(stopped.hasUuid, stopped.index == 1);
}

TEST(EditTranscoderExports, EngineErrorsReachTheCallbackAsFailedWithZeros)
{
    const std::string dir = lumettest::makeTempDir("edit_error");
    struct Case {
        const char* name;
        std::vector<std::string> sources;
        std::string destination;
    } cases[] = {
        {"first source cannot be read",
         {sourceDocument(dir + "/missing.mp4", "m1"), sourceDocument(shortSource(), "m2")},
         dir + "/a.mp4"},
        {"output cannot be opened", {sourceDocument(shortSource(), "o1")}, dir + "/no/such/folder/b.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        Job job(c.sources, destinationDocument(c.destination), reports);
        // The start accepts both jobs, although a source is missing or the output folder does not
        // exist. The files are opened later, so the failure comes through the callback.
        ASSERT_EQ(EditTranscoder_start(job.id()), 0);
        ASSERT_TRUE(reports.waitForFinal());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<Report> all = reports.all();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].state, 10);
        // A failed report is zero throughout: the total is 0 even for the case that has two
        // sources.
        EXPECT_EQ(all[0].total, 0);
        EXPECT_EQ(all[0].index, 0);
        EXPECT_FALSE(all[0].hasUuid);
        EXPECT_EQ(all[0].single, 0.0f);
        EXPECT_EQ(all[0].totalProgress, 0.0f);
        EXPECT_EQ(all[0].sdkId, reports.userData());
    }
}

TEST(EditTranscoderExports, DestinationDocuments)
{
    const int id = EditTranscoder_create();
    struct Case {
        const char* name;
        std::string document;
        int result;
    } cases[] = {
        {"complete", destinationDocument("/tmp/x.mp4"), 0},
        {"conversion keys are not read",
         R"({"filename":"/tmp/x.mp4","bitrate_mode":0,"compress_profile":0,"mode":1,"b_has_video":"no",)"
         R"("video_config":{"codec_type":100,"width":320,"height":240,"framerate":25,"bitrate":400000},)"
         R"("audio_config":{"codec_type":201,"sample_rate":44100,"channels":2,"bitrate":128000}})",
         0},
        {"not JSON", "{filename", -1},
        {"no filename", R"({"bitrate_mode":0})", -1},
        {"no video_config", R"({"filename":"/tmp/x.mp4","bitrate_mode":0,"compress_profile":0})", -1},
        {"framerate as text",
         R"({"filename":"/tmp/x.mp4","bitrate_mode":0,"compress_profile":0,)"
         R"("video_config":{"codec_type":100,"width":320,"height":240,"framerate":"25","bitrate":1}})",
         -1},
        {"no audio_config",
         R"({"filename":"/tmp/x.mp4","bitrate_mode":0,"compress_profile":0,)"
         R"("video_config":{"codec_type":100,"width":320,"height":240,"framerate":25,"bitrate":400000}})",
         -1},
    };
    // All documents go to one job, and the first is complete. The later ones must still be
    // refused, so settings stored earlier do not make up for a key missing from the document at
    // hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditTranscoder_setDstConfig(id, c.document.c_str()), c.result);
    }
    EXPECT_EQ(EditTranscoder_setDstConfig(id, nullptr), -1);
    EditTranscoder_destroy(id);
}

TEST(EditTranscoderExports, KeysBeforeAMissingOneStayStored)
{
    // The second document stops at "video_config": its file name is kept and
    // the codecs of the first document still apply.
    const std::string dir = lumettest::makeTempDir("edit_partial");
    Reports reports;
    Job job({sourceDocument(shortSource(), "p1", cutConfig(0, 500))}, destinationDocument(dir + "/first.mp4"),
            reports);
    const std::string partial = R"({"filename":")" + dir + R"(/second.mp4","bitrate_mode":0,"compress_profile":0})";
    // The call reports failure but has already taken over the file name. The start below succeeds
    // because the job now joins the new name with the earlier codec settings.
    ASSERT_EQ(EditTranscoder_setDstConfig(job.id(), partial.c_str()), -1);
    ASSERT_EQ(EditTranscoder_start(job.id()), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(reports.all().back().state, 3);
    // The cut keeps half a second; the bound of 0.3 allows for rounding to whole frames.
    EXPECT_GT(durationOf(dir + "/second.mp4"), 0.3);
    // A negative duration means there is no readable file: the first name was replaced before the
    // start and nothing was written to it.
    EXPECT_LT(durationOf(dir + "/first.mp4"), 0);
}

TEST(EditTranscoderExports, JobIdsAndUnknownJobs)
{
    const int first = EditTranscoder_create();
    const int second = EditTranscoder_create();
    // Frees an id before the third is created, so reuse would show as a third id not above the
    // second.
    EXPECT_EQ(EditTranscoder_destroy(first), 0);
    const int third = EditTranscoder_create();
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // Clearing a job that has no sources yet is a success, not an error.
    EXPECT_EQ(EditTranscoder_clearSrcConfig(second), 0);

    const std::string source = sourceDocument(shortSource(), "u");
    // Two kinds of unknown id: one that was destroyed and one far above those handed out. Both
    // must be refused alike.
    for (int id : {first, third + 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(EditTranscoder_addSrcConfig(id, source.c_str()), -1);
        EXPECT_EQ(EditTranscoder_clearSrcConfig(id), -1);
        EXPECT_EQ(EditTranscoder_setDstConfig(id, destinationDocument("/tmp/x.mp4").c_str()), -1);
        EXPECT_EQ(EditTranscoder_setCallback(id, &Reports::callback, 1), -1);
        EXPECT_EQ(EditTranscoder_start(id), -1);
        EXPECT_EQ(EditTranscoder_stop(id), -1);
        EXPECT_EQ(EditTranscoder_pause(id), -1);
        EXPECT_EQ(EditTranscoder_resume(id), -1);
        // Destroy is the exception among these calls: it gives 0 for an id without a job, so
        // cleanup code can call it without checking.
        EXPECT_EQ(EditTranscoder_destroy(id), 0);
    }
    // Null is refused outright, unlike unreadable text, which the next call accepts.
    EXPECT_EQ(EditTranscoder_addSrcConfig(second, nullptr), -1);
    // A source document that is not JSON still adds a source.
    EXPECT_EQ(EditTranscoder_addSrcConfig(second, "not json"), 0);
    // An idle job: stop, pause and resume change nothing.
    EXPECT_EQ(EditTranscoder_stop(second), 0);
    EXPECT_EQ(EditTranscoder_pause(second), 0);
    EXPECT_EQ(EditTranscoder_resume(second), 0);
    EditTranscoder_destroy(second);
    EditTranscoder_destroy(third);
}

TEST(EditTranscoderExports, PauseHoldsAJobUntilResume)
{
    const std::string out = lumettest::makeTempDir("edit_pause") + "/out.mp4";
    Reports reports;
    Job job({sourceDocument(lumettest::fixture("h264_aac_640x360_10s.mp4"), "long")}, destinationDocument(out),
            reports);
    ASSERT_EQ(EditTranscoder_start(job.id()), 0);
    // Waits for progress so that the pause catches a job that has begun, and so that a last source
    // is known for the paused report.
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.state == 1; }));
    EXPECT_EQ(EditTranscoder_pause(job.id()), 0);
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.state == 2; }));
    // The count is taken after the paused report. If it is the same 400 ms later, the job is
    // really held and not just marked as paused.
    const size_t held = reports.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(reports.all().size(), held);
    EXPECT_EQ(reports.all().back().state, 2);
    // The engine names no source when it pauses; the uuid comes from the job's last progress.
    EXPECT_EQ(reports.all().back().uuid, "long");
    EXPECT_EQ(EditTranscoder_resume(job.id()), 0);
    EXPECT_EQ(EditTranscoder_stop(job.id()), 0);
    // Read without waiting, so the final report must have been delivered by the time
    // EditTranscoder_stop returns.
    std::vector<Report> finals = finalsOf(reports.all());
    ASSERT_EQ(finals.size(), 1u);
    // Stopped is expected, but the job may reach its end between the resume and the stop, so
    // finished is accepted too.
    EXPECT_TRUE(finals[0].state == 4 || finals[0].state == 3);
}

TEST(EditTranscoderExports, DestroyingARunningJobStopsItWithOneReport)
{
    const std::string out = lumettest::makeTempDir("edit_destroy") + "/out.mp4";
    Reports reports;
    // Made by hand and not with Job, because the destroy call and its result are what is being
    // tested.
    const int id = EditTranscoder_create();
    const std::string source = sourceDocument(lumettest::fixture("h264_aac_640x360_10s.mp4"), "long");
    ASSERT_EQ(EditTranscoder_addSrcConfig(id, source.c_str()), 0);
    ASSERT_EQ(EditTranscoder_setDstConfig(id, destinationDocument(out).c_str()), 0);
    ASSERT_EQ(EditTranscoder_setCallback(id, &Reports::callback, reports.userData()), 0);
    ASSERT_EQ(EditTranscoder_start(id), 0);
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.state == 1; }));

    EXPECT_EQ(EditTranscoder_destroy(id), 0);
    // Counted directly after destroy: the stopped report must already be in, and the check after
    // the wait shows that nothing follows it.
    const size_t afterDestroy = reports.all().size();
    std::vector<Report> finals = finalsOf(reports.all());
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals[0].state, 4);
    EXPECT_EQ(reports.all().back().state, 4);
    // The id is unknown as soon as destroy returns, so it gives -1 where an idle job would give 0.
    EXPECT_EQ(EditTranscoder_stop(id), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(reports.all().size(), afterDestroy);
}

// Standard error of this process goes to a file while the object lives.
class StderrToFile {
public:
    explicit StderrToFile(const std::string& path)
    {
        // Text still buffered belongs to the old target and has to leave before the descriptor
        // changes.
        std::fflush(stderr);
        // Keeps a second descriptor for the original target; without it the destructor would have
        // nothing to restore.
        saved_ = dup(STDERR_FILENO);
        const int file = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        dup2(file, STDERR_FILENO);
        // Descriptor 2 now refers to the file by itself, so the extra one can be closed.
        close(file);
    }
    ~StderrToFile()
    {
        // Flushed before switching back, or text written during the redirection would end up on
        // the original target and be missing from the file.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;

private:
    int saved_ = -1;
};

TEST(EditTranscoderTest2, RunsAJobThatPrintsItsReports)
{
    const std::string dir = lumettest::makeTempDir("edit_test2");
    const std::string out = dir + "/out.mp4";
    const std::string log = dir + "/stderr.txt";
    const std::string source = sourceDocument(shortSource(), "t2", cutConfig(0, 1000));
    // The exact line for the end of a job with one source: state 3 is finished, and size and index
    // are both 1. The line must match to the last character, its newline included.
    const std::string finished = "[common_state] - state:3,size:1,index:1,single:100.000000,total:100.000000,id:10\n";
    bool sawFinished = false;
    {
        // The inner block limits the redirection: stderr is back before the checks below print
        // anything, and also when the assertion inside leaves the test early.
        StderrToFile redirect(log);
        ASSERT_EQ(EditTranscoder_test2(source.c_str(), destinationDocument(out).c_str()), 0);
        // EditTranscoder_test2 returns only the start result and no job id, so the log is the one
        // place where the end can be seen. 1200 rounds of 100 ms allow two minutes.
        for (int i = 0; i < 1200 && !sawFinished; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            sawFinished = lumettest::readFile(log).find(finished) != std::string::npos;
        }
    }
    // Read again after the redirection has ended, so the failure text and the progress check see
    // everything that was flushed to the file.
    const std::string printed = lumettest::readFile(log);
    EXPECT_TRUE(sawFinished) << printed;
    EXPECT_NE(printed.find("[common_state] - state:1,size:1,index:1,"), std::string::npos);
    EXPECT_NEAR(durationOf(out), 1.0, 0.2);
}

TEST(EditTranscoderTest2, ReturnsTheStartResult)
{
    // In each of these calls one document is null and the other is valid JSON, so the null alone
    // is enough for the refusal.
    EXPECT_EQ(EditTranscoder_test2(nullptr, "{}"), -1);
    EXPECT_EQ(EditTranscoder_test2("{}", nullptr), -1);
    // No destination settings: the engine refuses the start.
    const std::string source = sourceDocument(shortSource(), "t2");
    EXPECT_EQ(EditTranscoder_test2(source.c_str(), "not json"), -1);
}

}  // namespace
