// The conversion engine through its C++ handle: the report sequence of a
// job, its failures, stop and pause, and what the output file holds.
#include "multimedia/base/paths.h"
#include "multimedia/engines/edittranscoder2.h"

#include "support/boundedwait.h"
#include "support/editenginetests.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace multimedia;
using lumettest::durationOf;
using lumettest::EngineReport;
using lumettest::streamKinds;
using EngineReports = lumettest::EngineReportsOf<EditTranscoder2>;

namespace {

// Builds a job that the tests then alter. It leaves cut, speed and mode alone, so a job plays its
// sources whole and is re-encoded unless a test says otherwise.
EditTranscoder2::EditConfig jobOf(const std::vector<std::string>& sources, const std::string& destination)
{
    EditTranscoder2::EditConfig config;
    for (const std::string& path : sources) {
        EditTranscoder2::SrcConfig source;
        source.filename = path;
        // The size is taken before the source is added, so the numbering starts at uuid-1.
        source.uuid = "uuid-" + std::to_string(config.src_configs.size() + 1);
        config.src_configs.push_back(source);
    }
    lumettest::setTestDestination(config, destination);
    // Both streams are wanted by default; tests that want just one switch the other off
    // afterwards.
    config.b_has_video = 1;
    config.b_has_audio = 1;
    return config;
}

// An empty file counts as no file.
bool hasFile(const std::string& path)
{
    return !lumettest::readFile(path).empty();
}

// Ten seconds of media give the stop and pause tests a job that is still running when their calls
// arrive.
std::string longSource()
{
    return lumettest::fixture("h264_aac_640x360_10s.mp4");
}

}  // namespace

// Fixes the order of reports in a successful job: state 1 for source 1, then progress, then notify
// 1, and state 0 with sub-state 100 as the very last. Callers may take that last report as the
// sign that nothing more follows.
TEST(EditTranscoder2Test, TwoSourcesPlayOneAfterAnotherWithOneFinalReport)
{
    std::string out = lumettest::makeTempDir("two") + "/out.mp4";
    std::string source = lumettest::fixture("h264_aac_2s.mp4");
    EditTranscoder2 engine;
    EngineReports reports;
    // The callbacks are attached before the start, since the job begins to report on its own and
    // its first report would otherwise be missed.
    reports.attach(engine);

    ASSERT_EQ(engine.start(jobOf({source, source}, out)), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::vector<EngineReport> all = reports.all();

    // The first state, progress, the notify and the final state need at least four reports. The
    // check also keeps the index size() - 2 below within the list.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all.front().kind, EngineReport::kState);
    EXPECT_EQ(all.front().value, 1);
    EXPECT_EQ(all.front().index, 1);
    const EngineReport& last = all.back();
    EXPECT_EQ(last.kind, EngineReport::kState);
    EXPECT_EQ(last.value, 0);
    EXPECT_EQ(last.subState, 100);
    EXPECT_EQ(last.index, 2);
    EXPECT_EQ(last.userData, reports.userData());
    const EngineReport& notify = all[all.size() - 2];
    EXPECT_EQ(notify.kind, EngineReport::kNotify);
    EXPECT_EQ(notify.value, 1);

    std::vector<EngineReport> progress = lumettest::reportsOf(all, EngineReport::kProgress);
    // The last progress report is checked apart from the others, so a second one is needed for the
    // loop below to look at anything.
    ASSERT_GE(progress.size(), 2u);
    const EngineReport& final = progress.back();
    EXPECT_EQ(final.index, 2);
    EXPECT_FLOAT_EQ(final.single, 100.0f);
    EXPECT_FLOAT_EQ(final.total, 100.0f);
    // Source indexes in reports count from 1.
    int lastIndex = 1;
    float lastTotal = 0;
    bool firstEnded = false;
    // The loop leaves out the last report, the only one that may show a total of 100. Among the
    // others neither the source index nor the total may go back.
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(progress[i].count, 2);
        EXPECT_GE(progress[i].index, lastIndex);
        EXPECT_LT(progress[i].total, 100.0f);
        EXPECT_GE(progress[i].total, lastTotal);
        lastIndex = progress[i].index;
        lastTotal = progress[i].total;
        if (progress[i].index == 1 && progress[i].single == 100.0f) {
            // The end of the first source is always reported: half the job.
            firstEnded = true;
            // The first source brings 2 s of the job's 4 s, hence 50. The margin of 3 allows for a
            // source whose streams do not end exactly at 2 s.
            EXPECT_NEAR(progress[i].total, 50.0f, 3.0f);
        }
    }
    EXPECT_TRUE(firstEnded);
    EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kError).size(), 0u);

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 240);
    EXPECT_NEAR(durationOf(probe), 4.0, 0.2);
}

// The output's streams are created as the sources supply them, not with video always in front.
// With the WAV file first, audio becomes stream 0 and the video of the second source stream 1.
TEST(EditTranscoder2Test, StreamsAreNumberedInTheOrderTheSourcesBringThem)
{
    struct Case {
        const char* name;
        std::vector<std::string> sources;
        int hasVideo;
        std::vector<std::string> streams;
        double seconds;
    };
    const std::string wav = lumettest::fixture("mono_44100_1s.wav");
    const std::string videoOnly = lumettest::fixture("video_only_1s.mp4");
    const std::string both = lumettest::fixture("h264_aac_2s.mp4");
    const Case cases[] = {
        {"audio first", {wav, videoOnly}, 1, {"audio:aac", "video:h264"}, 2.0},
        {"video not wanted", {both}, 0, {"audio:aac"}, 2.0},
    };
    std::string dir = lumettest::makeTempDir("order");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference points into the array, so subtracting the array's start gives the case
        // number and with it a separate output name for each case.
        std::string out = dir + "/" + std::to_string(&c - cases) + ".mp4";
        EditTranscoder2::EditConfig config = jobOf(c.sources, out);
        config.b_has_video = c.hasVideo;
        EditTranscoder2 engine;
        EngineReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(config), 0);
        ASSERT_TRUE(reports.waitForFinal());
        EXPECT_EQ(reports.all().back().subState, 100);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(streamKinds(probe), c.streams);
        EXPECT_NEAR(durationOf(probe), c.seconds, 0.2);
    }
}

// The first source has pictures but no sound, so the engine must write silence for its length.
// Without that the tone of the second source would start at 0 s, a second ahead of its pictures.
TEST(EditTranscoder2Test, ASourceWithoutAudioKeepsTheLaterAudioInStep)
{
    std::string out = lumettest::makeTempDir("silent") + "/out.mkv";
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({lumettest::fixture("video_only_1s.mp4"), lumettest::fixture("h264_aac_2s.mp4")},
                                 out)),
              0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(reports.all().back().subState, 100);
    // The tone of the second source starts with its pictures, 1 s in.
    int status = -1;
    std::vector<std::pair<double, double>> levels = lumettest::audioLevels(out, &status);
    ASSERT_EQ(status, 0);
    // Stays at -1 when no level passes the threshold, which fails the comparison with 1.0 below
    // instead of passing by accident.
    double firstSound = -1;
    for (const auto& [time, level] : levels) {
        // Encoded silence need not decode to exact zero, so anything up to -40 still counts as
        // silent.
        if (level > -40.0) {
            firstSound = time;
            break;
        }
    }
    EXPECT_NEAR(firstSound, 1.0, 0.1);
    EXPECT_NEAR(durationOf(lumettest::ffprobe(out)), 3.0, 0.2);
}

TEST(EditTranscoder2Test, DestinationCodecsAndContainers)
{
    // Each container is paired with codecs it can hold. The sample rate is part of the case
    // because AC-3 is tested at 48000 while the others use 44100.
    struct Case {
        const char* destination;
        AVCodecID video;
        AVCodecID audio;
        int sampleRate;
        int mode;
        std::vector<std::string> streams;
    };
    const Case cases[] = {
        {"out.mkv", AV_CODEC_ID_H264, AV_CODEC_ID_AC3, 48000, 0, {"video:h264", "audio:ac3"}},
        {"out.avi", AV_CODEC_ID_MPEG4, AV_CODEC_ID_MP3, 44100, 0, {"video:mpeg4", "audio:mp3"}},
        {"out.wmv", AV_CODEC_ID_WMV2, AV_CODEC_ID_WMAV2, 44100, 0, {"video:wmv2", "audio:wmav2"}},
        // The graphics processor's encoder is asked for; without one the
        // software encoder runs and the output keeps its video.
        {"gpu.mp4", AV_CODEC_ID_H264, AV_CODEC_ID_AAC, 44100, 2, {"video:h264", "audio:aac"}},
    };
    std::string dir = lumettest::makeTempDir("codecs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        std::string out = dir + "/" + c.destination;
        EditTranscoder2::EditConfig config = jobOf({lumettest::fixture("h264_aac_2s.mp4")}, out);
        config.video_config.codecId = c.video;
        config.audio_config.codecId = c.audio;
        config.audio_config.sampleRate = c.sampleRate;
        // Modes 0 and 2 both re-encode here; mode 1, the stream copy, has its own tests further
        // down.
        config.mode = c.mode;
        EditTranscoder2 engine;
        EngineReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(config), 0);
        ASSERT_TRUE(reports.waitForFinal());
        EXPECT_EQ(reports.all().back().subState, 100);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(streamKinds(probe), c.streams);
        EXPECT_NEAR(durationOf(probe), 2.0, 0.25);
    }
}

TEST(EditTranscoder2Test, CutListAndSpeedSetTheOutputLength)
{
    struct Case {
        const char* cut;
        const char* speed;
        double seconds;
    };
    // The ranges add up to 4 s and 3 s, so 7 s at normal speed and 3.5 s at double speed. Without
    // a cut list the whole 10 s play, in 5 s at double speed.
    const Case cases[] = {
        {R"([{"begin":0,"end":4000},{"begin":6000,"end":9000}])", "", 7.0},
        {R"([{"begin":0,"end":4000},{"begin":6000,"end":9000}])", R"({"speed":2})", 3.5},
        {"", R"({"speed":2})", 5.0},
    };
    std::string dir = lumettest::makeTempDir("cut");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cut) + c.speed);
        std::string out = dir + "/" + std::to_string(&c - cases) + ".mp4";
        EditTranscoder2::EditConfig config = jobOf({longSource()}, out);
        config.src_configs[0].cut = c.cut;
        config.src_configs[0].speed = c.speed;
        EditTranscoder2 engine;
        EngineReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(config), 0);
        ASSERT_TRUE(reports.waitForFinal());
        EXPECT_EQ(reports.all().back().subState, 100);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_FALSE(probe.is_null());
        EXPECT_NEAR(durationOf(probe), c.seconds, 0.25);
        // The job's expected length follows the same rule: with one source
        // the total progress equals the source's.
        std::vector<EngineReport> progress = lumettest::reportsOf(reports.all(), EngineReport::kProgress);
        ASSERT_GE(progress.size(), 2u);
        for (const EngineReport& report : progress) {
            // If the expected length left out the speed or the cut list, the two figures would
            // drift apart: at speed 2 the total would stand near 50 when the source is at 100.
            EXPECT_NEAR(report.total, report.single, 0.5f);
        }
    }
}

// A failure found after the start is not returned by start, which still gives 0, but arrives as
// one error report. That error is the last report, with no notify and no final state, so a caller
// waiting for state 0 alone would wait for ever.
TEST(EditTranscoder2Test, AFailedJobEndsWithItsErrorAlone)
{
    const std::string good = lumettest::fixture("h264_aac_2s.mp4");
    const std::string missing = lumettest::makeTempDir("missing") + "/nothing.mp4";
    const std::string dir = lumettest::makeTempDir("failed");
    struct Case {
        const char* name;
        std::vector<std::string> sources;
        std::string destination;
        // A source that cannot be loaded gives 3 with the number of that source, counted from 1. A
        // failure of the output gives 0 with index 0, as it belongs to no source.
        int errorNo;
        int index;
        bool ranFirst;   // the first source was converted before the error
    };
    const Case cases[] = {
        {"first source missing", {missing, good}, dir + "/a.mp4", 3, 1, false},
        {"second source missing", {good, missing}, dir + "/b.mp4", 3, 2, true},
        {"no stream wanted", {lumettest::fixture("mono_44100_1s.wav")}, dir + "/c.mp4", 0, 0, false},
        {"output folder missing", {good}, dir + "/no/such/folder/d.mp4", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTranscoder2::EditConfig config = jobOf(c.sources, c.destination);
        // A WAV file has no video, so switching audio off leaves the output without any stream.
        // The other cases keep both flags.
        if (c.sources.front().find(".wav") != std::string::npos) {
            config.b_has_audio = 0;
        }
        EditTranscoder2 engine;
        EngineReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(config), 0);
        ASSERT_TRUE(reports.waitForFinal());
        engine.stop();  // returns at once: the job is over
        std::vector<EngineReport> all = reports.all();
        const EngineReport& last = all.back();
        EXPECT_EQ(last.kind, EngineReport::kError);
        EXPECT_EQ(last.value, c.errorNo);
        EXPECT_EQ(last.message, c.errorNo == 3 ? "errLoadNext_" : "errFileOpen_");
        EXPECT_EQ(last.index, c.index);
        EXPECT_LT(last.total, 100.0f);
        EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kError).size(), 1u);
        EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kNotify).size(), 0u);
        // State 1 is reported once the first source has been loaded, so a job that fails earlier
        // reports no state at all. After a later failure that one state remains and no state 0
        // joins it.
        EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kState).size(), c.ranFirst ? 1u : 0u);
        if (c.ranFirst) {
            // The total still counts the source that was converted before the failure.
            EXPECT_GT(last.total, 0.0f);
        }
        // A failed job leaves nothing, under the output's name or hidden,
        // however much of it was written whole.
        EXPECT_FALSE(std::filesystem::exists(c.destination));
        EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(c.destination)));
    }
}

// Settings the check refuses are returned by start as -1 and give no report, unlike a source that
// turns out to be missing. Without a job, stop and pause are harmless and return 0.
TEST(EditTranscoder2Test, RefusedSettingsReportNothing)
{
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    EXPECT_EQ(engine.start(jobOf({}, lumettest::makeTempDir("refused") + "/out.mp4")), -1);
    EXPECT_EQ(engine.stop(), 0);
    EXPECT_EQ(engine.pause(true), 0);
    // Gives a report sent from another thread time to arrive before the list is taken to be empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(reports.all().empty());
}

TEST(EditTranscoder2Test, StartDuringAJobChangesNothing)
{
    std::string dir = lumettest::makeTempDir("busy");
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({lumettest::fixture("h264_aac_2s.mp4")}, dir + "/first.mp4")), 0);
    // Returns 0 although the job is not taken, so the return value does not tell a caller whether
    // its job was accepted. The missing second.mp4 below is the proof that it was ignored.
    EXPECT_EQ(engine.start(jobOf({longSource()}, dir + "/second.mp4")), 0);
    ASSERT_TRUE(reports.waitForFinal());
    engine.stop();
    std::vector<EngineReport> all = reports.all();
    // A stop after the end adds no stopped report: the last sub-state is still the 100 of a
    // finished job.
    EXPECT_EQ(all.back().subState, 100);
    EXPECT_TRUE(hasFile(dir + "/first.mp4"));
    EXPECT_FALSE(hasFile(dir + "/second.mp4"));
    // The engine takes the next job once the first has ended.
    ASSERT_EQ(engine.start(jobOf({lumettest::fixture("h264_aac_2s.mp4")}, dir + "/third.mp4")), 0);
    // The list still ends with the first job's final report, so waiting for a final report alone
    // would return at once. The wait therefore also asks for more reports than before.
    ASSERT_TRUE(lumettest::waitUntil(
        [&] { return reports.all().size() > all.size() && reports.all().back().isFinal(); },
        std::chrono::seconds(120)));
    EXPECT_EQ(reports.all().back().subState, 100);
    EXPECT_TRUE(hasFile(dir + "/third.mp4"));
}

TEST(EditTranscoder2Test, StopReturnsAfterTheStoppedReport)
{
    std::string out = lumettest::makeTempDir("stop") + "/out.mp4";
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({longSource()}, out)), 0);
    // Waits until media is being written, so the stop meets a job in the middle of its work.
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.stop(), 0);

    // The list is read directly after stop, without waiting. This holds the engine to its rule
    // that the stopped report has been delivered before stop returns.
    std::vector<EngineReport> all = reports.all();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.back().kind, EngineReport::kState);
    EXPECT_EQ(all.back().value, 0);
    // The final state has the same value 0 as a finished job; sub-state 101 instead of 100, and
    // notify 0 instead of 1, tell a stop from a success.
    EXPECT_EQ(all.back().subState, 101);
    EXPECT_EQ(all[all.size() - 2].kind, EngineReport::kNotify);
    EXPECT_EQ(all[all.size() - 2].value, 0);
    // A stopped job leaves nothing, under the output's name or hidden.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(out)));

    // Gives a straggling report time to show up, since a caller may drop its callback data once
    // stop has returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(reports.all().size(), all.size()) << "a report after the end";
    EXPECT_EQ(engine.stop(), 0);
}

TEST(EditTranscoder2Test, StopBeforeTheJobRunsEndsItAsStopped)
{
    std::string out = lumettest::makeTempDir("early") + "/out.mp4";
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    // Four sources to open and probe: the set-up takes far longer than the
    // call that follows the start.
    ASSERT_EQ(engine.start(jobOf({longSource(), longSource(), longSource(), longSource()}, out)), 0);
    EXPECT_EQ(engine.stop(), 0);
    std::vector<EngineReport> all = reports.all();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().subState, 101);
    EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kProgress).size(), 0u);
    // The single state is the final one. State 1 is missing because the stop was noticed before
    // the first source began to play.
    EXPECT_EQ(lumettest::reportsOf(all, EngineReport::kState).size(), 1u) << "the job ran";
}

// Reports are delivered on the thread that runs the job. A stop called from there must not wait
// for that thread to end, or it would wait for itself and the job would hang.
TEST(EditTranscoder2Test, StopFromInsideAReportDoesNotWaitForItself)
{
    std::string out = lumettest::makeTempDir("inside") + "/out.mp4";
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    // Atomic because the callback sets it on the engine's thread while the test reads it on its
    // own.
    std::atomic<bool> stopped{false};
    reports.onReport([&](const EngineReport& report) {
        // The exchange lets only the first progress report call stop; later ones find the flag
        // set.
        if (report.kind == EngineReport::kProgress && !stopped.exchange(true)) {
            engine.stop();
        }
    });
    ASSERT_EQ(engine.start(jobOf({longSource()}, out)), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(reports.all().back().subState, 101);
}

TEST(EditTranscoder2Test, DestroyingARunningEngineStopsTheJob)
{
    std::string out = lumettest::makeTempDir("destroy") + "/out.mp4";
    // Held by pointer so that the test can destroy the engine at a chosen moment while the reports
    // object still lives to receive the last report.
    auto engine = std::make_unique<EditTranscoder2>();
    EngineReports reports;
    reports.attach(*engine);
    ASSERT_EQ(engine->start(jobOf({longSource()}, out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    // The time limit turns a destructor that never returns into a failed test instead of a test
    // run that hangs.
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.reset(); }));
    ASSERT_FALSE(reports.all().empty());
    // Destruction behaves like stop: the stopped report is delivered before the engine is gone.
    EXPECT_EQ(reports.all().back().subState, 101);
}

TEST(EditTranscoder2Test, PauseHoldsTheJobUntilResumed)
{
    std::string out = lumettest::makeTempDir("pause") + "/out.mp4";
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({longSource()}, out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.pause(false), 0);  // not paused: no effect
    EXPECT_EQ(engine.pause(true), 0);
    // The job is held once it has reported state 2. Counting reports directly after the call could
    // still catch some that were on their way.
    ASSERT_TRUE(reports.waitFor([](const EngineReport& r) { return r.kind == EngineReport::kState && r.value == 2; }));
    EXPECT_EQ(engine.pause(true), 0);  // already paused: no effect
    size_t heldAt = reports.all().size();
    // Long enough for a running job to send further progress, so an unchanged count means that it
    // really stands still.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(reports.all().size(), heldAt) << "a report while paused";

    EXPECT_EQ(engine.pause(false), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::vector<EngineReport> states = lumettest::reportsOf(reports.all(), EngineReport::kState);
    std::vector<std::pair<int, int>> sequence;
    for (const EngineReport& state : states) {
        sequence.emplace_back(state.value, state.subState);
    }
    // The pause and the resume each add one state, and the final state follows. The two calls
    // without effect must not appear, so a repeated state 1 or 2 would fail here.
    EXPECT_EQ(sequence, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 0}, {0, 100}}));
    // Nothing was lost while paused.
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_NEAR(durationOf(probe), 10.0, 0.2);
}

TEST(EditTranscoder2Test, NoCallbacksRunsSilently)
{
    std::string out = lumettest::makeTempDir("silent") + "/out.mp4";
    EditTranscoder2 engine;
    // No report can tell when this job is over, so the test below asks again and again until the
    // output can be probed.
    ASSERT_EQ(engine.start(jobOf({lumettest::fixture("h264_aac_2s.mp4")}, out)), 0);
    EXPECT_TRUE(lumettest::waitUntil([&] { return lumettest::ffprobe(out).is_object(); }, std::chrono::seconds(60)));
}

// ---------------------------------------------------------------- stream copy

TEST(EditTranscoder2Test, StreamCopyKeepsEveryPacket)
{
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    std::string out = lumettest::makeTempDir("copy") + "/out.mkv";
    EditTranscoder2::EditConfig config = jobOf({source}, out);
    // Mode 1 asks for a copy of the packets instead of decoding and encoding. Reports keep the
    // same order as in a re-encoding job.
    config.mode = 1;
    config.video_config.codecId = AV_CODEC_ID_MPEG4;  // not used by a copy
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(config), 0);
    ASSERT_TRUE(reports.waitForFinal());

    std::vector<EngineReport> all = reports.all();
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all.front().kind, EngineReport::kState);
    EXPECT_EQ(all.front().value, 1);
    EXPECT_EQ(all.back().subState, 100);
    EXPECT_EQ(all.back().index, 1);
    std::vector<EngineReport> progress = lumettest::reportsOf(all, EngineReport::kProgress);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back().total, 100.0f);
    EXPECT_EQ(progress.back().count, 1);

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    // The video comes out as H.264 although MPEG-4 was asked for, so it was not encoded anew.
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    // Equal counts for the streams of both files show that no packet was dropped or added, which
    // the length check with its margin of 0.1 s could miss.
    EXPECT_EQ(lumettest::packetCounts(out), lumettest::packetCounts(source));
    EXPECT_NEAR(durationOf(probe), 2.0, 0.1);
}

// A copy does not touch the pictures, so the turn survives only if the rotation noted on the
// source's stream is carried over to the output's stream. Without it the video would play lying on
// its side.
TEST(EditTranscoder2Test, StreamCopyKeepsThePortraitOrientation)
{
    std::string dir = lumettest::makeTempDir("portrait");
    std::string source = dir + "/portrait.mp4";
    ASSERT_EQ(lumettest::writeTurnedCopy(lumettest::fixture("h264_aac_2s.mp4"), source, "90"), 0);
    std::string out = dir + "/out.mp4";
    EditTranscoder2::EditConfig config = jobOf({source}, out);
    config.mode = 1;
    // With audio off the output holds just the video stream, which makes index 0 below the right
    // one.
    config.b_has_audio = 0;
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(config), 0);
    ASSERT_TRUE(reports.waitForFinal());
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    ASSERT_EQ(probe["streams"].size(), 1u);
    EXPECT_EQ(lumettest::displayRotation(probe["streams"][0]), -90);
}

TEST(EditTranscoder2Test, StopAndPauseReachACopyInProgress)
{
    // A copy of a large file: long enough to be caught while it runs.
    std::string dir = lumettest::makeTempDir("copystop");
    std::string source = longSource();
    EditTranscoder2::EditConfig config = jobOf({source}, dir + "/out.mkv");
    config.mode = 1;
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    std::atomic<int> progressReports{0};
    std::atomic<bool> paused{false};
    reports.onReport([&](const EngineReport& report) {
        // Pausing from inside the first state 1 report holds the copy before it can finish. The
        // flag makes this happen once: the next job also reports state 1 and must not be paused by
        // it.
        if (report.kind == EngineReport::kState && report.value == 1 && !paused.exchange(true)) {
            engine.pause(true);
        }
        if (report.kind == EngineReport::kProgress) {
            ++progressReports;
        }
    });
    ASSERT_EQ(engine.start(config), 0);
    ASSERT_TRUE(reports.waitFor([](const EngineReport& r) { return r.kind == EngineReport::kState && r.value == 2; }));
    // Taken after state 2 was seen, so the count belongs to a job that is already held.
    int held = progressReports.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(progressReports.load(), held);
    // The job is still paused here. The stop has to wake it, because nobody resumes it and stop
    // would otherwise never return.
    EXPECT_EQ(engine.stop(), 0);
    std::vector<EngineReport> all = reports.all();
    EXPECT_EQ(all.back().subState, 101);
    EXPECT_EQ(all[all.size() - 2].kind, EngineReport::kNotify);
    EXPECT_EQ(all[all.size() - 2].value, 0);
    // A pause after the end leaves the engine free for the next job.
    EXPECT_EQ(engine.pause(true), 0);
    config.filename = dir + "/next.mkv";
    ASSERT_EQ(engine.start(config), 0);
    // Asks for more reports than the stopped job left, as the list already ends with a final
    // report.
    ASSERT_TRUE(lumettest::waitUntil([&] { return reports.all().back().isFinal() && reports.all().size() > all.size(); },
                                     std::chrono::seconds(60)));
    EXPECT_EQ(reports.all().back().subState, 100);
}

TEST(EditTranscoder2Test, StreamCopyOnlyWhereTheContainersAllowIt)
{
    // The video codec asked for is MPEG-4, so a copy shows as H.264 and a
    // re-encoding as MPEG-4.
    struct Case {
        const char* name;
        std::vector<std::string> sources;   // fixture names
        // A null name leaves the fixtures where they are, as in the case with two sources, which
        // is re-encoded whatever the containers are.
        const char* sourceName;             // the single source is copied to this name first
        const char* destination;
        bool copied;
    };
    // The decision needs both ends: 3GP is copied into MP4 but not into AVI, and Opus into MP4 but
    // not into MKV. Extensions count in upper case as well, as a.MXF shows.
    const Case cases[] = {
        {"one source", {"h264_aac_2s.mp4"}, "a.mp4", "out.mkv", true},
        {"two sources", {"h264_aac_2s.mp4", "h264_aac_2s.mp4"}, nullptr, "out.mp4", false},
        {"m4v destination", {"h264_aac_2s.mp4"}, "a.mp4", "out.m4v", false},
        {"3g2 source", {"h264_aac_2s.mp4"}, "a.3g2", "out.mp4", false},
        {"mxf source, upper case", {"h264_aac_2s.mp4"}, "a.MXF", "out.mp4", false},
        {"3gp into avi", {"h264_aac_2s.mp4"}, "a.3gp", "out.avi", false},
        {"3gp into mp4", {"h264_aac_2s.mp4"}, "a.3gp", "out.mp4", true},
        {"opus into mkv", {"h264_opus_2s.mkv"}, "a.mkv", "out.mkv", false},
        {"opus into mp4", {"h264_opus_2s.mkv"}, "a.mkv", "out.mp4", true},
        {"adpcm ima wav into mp4", {"adpcm_ima_wav_1s.wav"}, "a.wav", "out.mp4", false},
        // MOV would be copied too, but its muxer takes no IMA ADPCM packet.
        {"adpcm ima wav into mkv", {"adpcm_ima_wav_1s.wav"}, "a.wav", "out.mkv", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = lumettest::makeTempDir("decision");
        std::vector<std::string> sources;
        for (const std::string& name : c.sources) {
            sources.push_back(lumettest::fixture(name));
        }
        if (c.sourceName != nullptr) {
            // The container is read from the content, the decision from the name.
            std::string renamed = dir + "/" + c.sourceName;
            // Copies the bytes unchanged, so a.3g2 or a.MXF still holds MP4 data and only the
            // extension differs between the cases.
            lumettest::writeFile(renamed, lumettest::readFile(sources.front()));
            sources = {renamed};
        }
        std::string out = dir + "/" + c.destination;
        EditTranscoder2::EditConfig config = jobOf(sources, out);
        config.mode = 1;
        config.video_config.codecId = AV_CODEC_ID_MPEG4;
        config.audio_config.codecId = AV_CODEC_ID_AAC;
        EditTranscoder2 engine;
        EngineReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(config), 0);
        ASSERT_TRUE(reports.waitForFinal());
        // Where a copy is not possible the job must still succeed by re-encoding, so both outcomes
        // are expected to end with 100.
        ASSERT_EQ(reports.all().back().subState, 100);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_FALSE(probe.is_null());
        std::vector<std::string> kinds = streamKinds(probe);
        ASSERT_FALSE(kinds.empty());
        const std::string& first = kinds.front();
        // The WAV source has no video, so its audio codec has to show whether it was copied.
        if (c.sourceName != nullptr && std::string(c.sourceName) == "a.wav") {
            EXPECT_EQ(first == "audio:adpcm_ima_wav", c.copied) << first;
        } else {
            // Compares two truth values, so the test fails both when an expected copy was
            // re-encoded and when a copy was made where none is expected.
            EXPECT_EQ(first == "video:h264", c.copied) << first;
        }
    }
}

// Counts packets because the length alone is too coarse: the margin of 0.2 s used elsewhere would
// hide five missing pictures at 25 fps.
TEST(EditTranscoder2Test, EveryPictureOfEverySourceIsEncoded)
{
    std::string out = lumettest::makeTempDir("pictures") + "/out.mp4";
    std::string source = lumettest::fixture("h264_aac_2s.mp4");
    EditTranscoder2 engine;
    EngineReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({source, source}, out)), 0);
    ASSERT_TRUE(reports.waitForFinal());
    ASSERT_EQ(reports.all().back().subState, 100);
    // 50 pictures at 25 fps each, at 25 fps out: none may be held back at a
    // source's end or the job's end.
    std::vector<long> packets = lumettest::packetCounts(out);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], 100);
}
