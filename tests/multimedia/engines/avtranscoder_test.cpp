// The compression engine through its C++ handle: what the output file holds
// after a re-encode or a stream copy, the settings it refuses, and the
// report sequence of finished, stopped, paused and failed jobs.
#include "multimedia/capi/settingsfaultcode.h"
#include "multimedia/base/paths.h"
#include "multimedia/engines/avtranscoder.h"

#include "support/boundedwait.h"
#include "support/testmediasettings.h"
#include "support/reportrecorder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using lumettest::durationOf;
using lumettest::streamKinds;
using namespace multimedia;

namespace {

struct Report {
    enum Kind { kState, kCommonState, kNotify, kError, kProgress };
    Kind kind = kState;
    int value = 0;  // state, notify value or error number
    int subState = 0;
    float progress = 0;
    std::string name;
    int userData = 0;

    bool isFinal() const { return kind == kError || (kind == kCommonState && value == 0 && subState >= 100); }
};

class Reports : public lumettest::ReportRecorder<Report> {
public:
    void attach(AVTranscoder& engine) const
    {
        engine.setCallback(&onState, &onNotify, &onError, &onProgress, userData());
        engine.setCallback2(&onCommonState, &onNotify, &onError, &onProgress, userData());
    }

    bool waitForProgress() const
    {
        return waitFor([](const Report& report) { return report.kind == Report::kProgress; });
    }

    // (state, subState) of every common state report.
    std::vector<std::pair<int, int>> states() const
    {
        std::vector<std::pair<int, int>> sequence;
        for (const Report& report : of(Report::kCommonState)) {
            sequence.emplace_back(report.value, report.subState);
        }
        return sequence;
    }

private:
    static void file(int userData, Report made)
    {
        made.userData = userData;
        record(userData, 0, [&](Report& r) { r = std::move(made); });
    }

    static void onState(int state, int userData) { file(userData, {Report::kState, state}); }
    static void onCommonState(int state, int subState, int userData)
    {
        file(userData, {Report::kCommonState, state, subState});
    }
    static void onNotify(int value, int userData) { file(userData, {Report::kNotify, value}); }
    static void onError(int errorNo, char* name, int userData)
    {
        file(userData, {Report::kError, errorNo, 0, 0, name ? name : ""});
    }
    static void onProgress(float percent, int userData) { file(userData, {Report::kProgress, 0, 0, percent}); }
};

struct Job {
    AVTranscoder::Config config;
    VideoMediaInfo video;
    AudioMediaInfo audio;
};

Job jobOf(const std::string& source, const std::string& destination)
{
    Job job;
    job.config.source = source;
    job.config.destination = destination;
    job.config.hasVideo = true;
    job.config.hasAudio = true;
    job.video = lumettest::h264TestVideo(320, 180);
    job.audio = lumettest::aacTestAudio();
    return job;
}

int startJob(AVTranscoder& engine, const Job& job)
{
    return multimedia::settingsFaultCode(engine.start(job.config, job.video, job.audio));
}

std::string keyframeSource()
{
    return lumettest::fixture("h264_aac_keyframe_every_1s_4s.mp4");
}

std::string longSource()
{
    return lumettest::fixture("h264_aac_640x360_10s.mp4");
}

// Runs the job to its final report.
void runToEnd(const Job& job, Reports& reports)
{
    AVTranscoder engine;
    reports.attach(engine);
    ASSERT_EQ(startJob(engine, job), 0);
    ASSERT_TRUE(reports.waitForFinal());
}

// Runs the job to its final report and reads back the file it wrote.
void runAndProbe(const Job& job, Reports& reports, nlohmann::json& probe)
{
    ASSERT_NO_FATAL_FAILURE(runToEnd(job, reports));
    probe = lumettest::ffprobe(job.config.destination);
    ASSERT_FALSE(probe.is_null());
}

}  // namespace

TEST(AVTranscoderTest, ReencodedClipHasTheClipsLengthSizeAndCodecs)
{
    std::string out = lumettest::makeTempDir("clip") + "/out.mp4";
    Job job = jobOf(keyframeSource(), out);
    job.config.clip = true;
    job.config.startTime = 1500;  // the seek lands on the key frame at 1 s
    job.config.endTime = 3000;
    Reports reports;
    runToEnd(job, reports);

    EXPECT_EQ(reports.states(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 100}}));
    std::vector<Report> all = reports.all();
    ASSERT_GE(all.size(), 5u);
    // The end: progress 100, notify 1, then the state (plain and common).
    EXPECT_EQ(all[all.size() - 4].kind, Report::kProgress);
    EXPECT_FLOAT_EQ(all[all.size() - 4].progress, 100.0f);
    EXPECT_EQ(all[all.size() - 3].kind, Report::kNotify);
    EXPECT_EQ(all[all.size() - 3].value, 1);
    EXPECT_EQ(all[all.size() - 2].kind, Report::kState);
    EXPECT_EQ(all[all.size() - 1].kind, Report::kCommonState);
    for (const Report& progress : reports.of(Report::kProgress)) {
        EXPECT_LE(progress.progress, 100.0f);
    }

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 180);
    EXPECT_EQ(probe["streams"][1]["channels"], 2);
    EXPECT_EQ(probe["streams"][1]["sample_rate"], "44100");
    // From the clip's start, not from the key frame before it.
    EXPECT_NEAR(durationOf(probe), 1.5, 0.15);
    for (double start : lumettest::startTimes(probe)) {
        EXPECT_NEAR(start, 0.0, 0.1);
    }
}

TEST(AVTranscoderTest, TheStreamsWrittenFollowTheSelectionAndTheSource)
{
    struct Case {
        const char* what;
        std::string source;
        bool hasVideo;
        bool hasAudio;
        std::vector<std::string> kinds;
        long pictures;  // every picture of the source, the last one included
        int32_t mode = 0;
    };
    const std::vector<Case> cases = {
        {"video only", lumettest::fixture("h264_aac_2s.mp4"), true, false, {"video:h264"}, 50},
        // No hardware encoder here: the software one keeps the video.
        {"hardware mode", lumettest::fixture("h264_aac_2s.mp4"), true, true, {"video:h264", "audio:aac"}, 50, 2},
        {"audio only", lumettest::fixture("h264_aac_2s.mp4"), false, true, {"audio:aac"}, 0},
        {"source without audio", lumettest::fixture("video_only_1s.mp4"), true, true, {"video:h264"}, 25},
        {"source with B-frames", lumettest::fixture("luma_is_frame_number_64x64_25fps_10s.mp4"), true, true,
         {"video:h264"}, 250},
        // An audio file's cover picture is no video.
        {"audio file with a picture", lumettest::fixture("mp3_red_cover_1s.mp3"), true, true, {"audio:aac"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = lumettest::makeTempDir("select") + "/out.mp4";
        Job job = jobOf(c.source, out);
        job.config.hasVideo = c.hasVideo;
        job.config.hasAudio = c.hasAudio;
        job.config.mode = c.mode;
        Reports reports;
        nlohmann::json probe;
        ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
        EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
        EXPECT_EQ(streamKinds(probe), c.kinds);
        if (c.pictures != 0) {
            EXPECT_EQ(lumettest::packetCounts(out).at(0), c.pictures);
        }
    }
}

TEST(AVTranscoderTest, AnMxfWithoutADnxhdRowGetsHighH264At24Fps)
{
    std::string out = lumettest::makeTempDir("mxf") + "/out.mxf";
    Job job = jobOf(lumettest::fixture("h264_aac_2s.mp4"), out);
    job.config.mode = 2;  // no hardware encoder here: the software one runs
    job.audio.codecId = AV_CODEC_ID_PCM_S16LE;
    job.audio.sampleRate = 48000;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:pcm_s16le"}));
    EXPECT_EQ(probe["streams"][0]["pix_fmt"], "yuv422p");
    EXPECT_EQ(probe["streams"][0]["avg_frame_rate"], "24/1");
    EXPECT_EQ(probe["streams"][0]["width"], 320);
}

TEST(AVTranscoderTest, AnMxfSourceIsCopiedOnlyIntoMxfAndKeepsItsAudioFormat)
{
    std::string out = lumettest::makeTempDir("frommxf") + "/out.mp4";
    Job job = jobOf(lumettest::fixture("mpeg2_pcm_48000_mono_1s.mxf"), out);
    job.config.mode = 1;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    EXPECT_EQ(probe["streams"][1]["channels"], 1);
    EXPECT_EQ(probe["streams"][1]["sample_rate"], "48000");
}

TEST(AVTranscoderTest, NothingToWriteEndsWithTheOpenErrorAlone)
{
    struct Case {
        const char* what;
        std::string source;
        std::string destination;
        bool hasVideo;
        bool hasAudio;
        int32_t mode = 0;
    };
    std::string dir = lumettest::makeTempDir("nothing");
    lumettest::writeFile(dir + "/notmedia.mp4", "this is no media file");
    const std::vector<Case> cases = {
        {"unreadable source", dir + "/notmedia.mp4", dir + "/a.mp4", true, true},
        {"missing source", dir + "/missing.mp4", dir + "/b.mp4", true, true},
        {"audio file without its audio", lumettest::fixture("mp3_red_cover_1s.mp3"), dir + "/c.mp4", true, false},
        {"mxf without a picture", lumettest::fixture("mono_44100_1s.wav"), dir + "/d.mxf", true, true},
        {"output folder missing", lumettest::fixture("h264_aac_2s.mp4"), dir + "/no/such/dir/e.mp4", true, true},
        {"copy of a codec the container refuses", lumettest::fixture("adpcm_ima_wav_1s.wav"), dir + "/f.mp4", true,
         true, 1},
        {"copy of a missing source", dir + "/missing.mp4", dir + "/g.mp4", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Job job = jobOf(c.source, c.destination);
        job.config.hasVideo = c.hasVideo;
        job.config.hasAudio = c.hasAudio;
        job.config.mode = c.mode;
        Reports reports;
        AVTranscoder engine;
        reports.attach(engine);
        ASSERT_EQ(startJob(engine, job), 0);
        ASSERT_TRUE(reports.waitForFinal());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<Report> all = reports.all();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].kind, Report::kError);
        EXPECT_EQ(all[0].value, 0);
        EXPECT_EQ(all[0].name, "errFileOpen_");
    }
}

TEST(AVTranscoderTest, RefusedSettingsReportNothing)
{
    std::string dir = lumettest::makeTempDir("refused");
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    std::filesystem::create_symlink(source, dir + "/link.mp4");
    struct Case {
        const char* what;
        int code;
        void (*change)(Job&);
    };
    const std::vector<Case> cases = {
        {"short destination", -1, [](Job& j) { j.config.destination = "a.mp"; }},
        {"destination is the source", -1, [](Job& j) { j.config.destination = j.config.source; }},
        {"mode 3", -2, [](Job& j) { j.config.mode = 3; }},
        {"mode -1", -2, [](Job& j) { j.config.mode = -1; }},
        {"neither stream", -3, [](Job& j) { j.config.hasVideo = j.config.hasAudio = false; }},
        {"negative clip start", -4, [](Job& j) { j.config.clip = true; j.config.startTime = -1; }},
        {"negative clip end", -4, [](Job& j) { j.config.clip = true; j.config.endTime = -5; }},
        {"no video bit rate", -5, [](Job& j) { j.video.bitRate = 0; }},
        {"no frame rate", -5, [](Job& j) { j.video.frameRate = 0.0f; }},
        {"no audio channels", -7, [](Job& j) { j.audio.channels = 0; }},
        // A container the table does not limit lets the codec table decide.
        {"video codec without a number", -6,
         [](Job& j) {
             j.config.destination += ".unknown";
             j.video.codecId = AV_CODEC_ID_PRORES;
         }},
        {"audio codec without a number", -8,
         [](Job& j) {
             j.config.destination += ".unknown";
             j.audio.codecId = AV_CODEC_ID_ALAC;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Job job = jobOf(source, dir + "/out.mp4");
        c.change(job);
        AVTranscoder engine;
        Reports reports;
        reports.attach(engine);
        EXPECT_EQ(startJob(engine, job), c.code);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(reports.all().empty());
    }
    // The same file under another name: the writer would remove the source.
    Job job = jobOf(source, dir + "/link.mp4");
    AVTranscoder engine;
    EXPECT_EQ(startJob(engine, job), -1);
    EXPECT_FALSE(lumettest::ffprobe(source).is_null());
}

TEST(AVTranscoderTest, PauseHoldsTheJobUntilResumed)
{
    std::string out = lumettest::makeTempDir("pause") + "/out.mp4";
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    ASSERT_EQ(startJob(engine, jobOf(longSource(), out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.pause(false), 0);  // not paused: no effect
    EXPECT_EQ(engine.pause(true), 0);
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.kind == Report::kCommonState && r.value == 2; }));
    const size_t heldAt = reports.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(reports.all().size(), heldAt) << "progress while paused";

    EXPECT_EQ(engine.pause(false), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(reports.states(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 0}, {0, 100}}));
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_NEAR(durationOf(probe), 10.0, 0.2);
}

TEST(AVTranscoderTest, StopEndsTheJobWithOneStoppedReport)
{
    std::string out = lumettest::makeTempDir("stop") + "/out.mp4";
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    ASSERT_EQ(startJob(engine, jobOf(longSource(), out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.stop(), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::vector<Report> all = reports.all();
    EXPECT_EQ(reports.finalCount(), 1u);
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 101));
    std::vector<Report> notify = reports.of(Report::kNotify);
    ASSERT_EQ(notify.size(), 1u);
    EXPECT_EQ(notify[0].value, 0);
    // A stopped job leaves nothing, under the output's name or hidden.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(out)));
    EXPECT_EQ(engine.stop(), 0);  // idle: nothing more
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reports.all().size(), all.size());
}

TEST(AVTranscoderTest, StopRightAfterStartEndsAsStoppedOnce)
{
    std::string out = lumettest::makeTempDir("early") + "/out.mp4";
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    ASSERT_EQ(startJob(engine, jobOf(longSource(), out)), 0);
    // A second start while the first is set up changes nothing.
    EXPECT_EQ(startJob(engine, jobOf(keyframeSource(), out)), 0);
    EXPECT_EQ(engine.stop(), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(reports.finalCount(), 1u);
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 101));
}

TEST(AVTranscoderTest, StopFromInsideAReportEndsTheJob)
{
    std::string out = lumettest::makeTempDir("inside") + "/out.mp4";
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    std::atomic<bool> stopped{false};
    reports.onReport([&](const Report& report) {
        if (report.kind == Report::kProgress && !stopped.exchange(true)) {
            engine.stop();
        }
    });
    ASSERT_EQ(startJob(engine, jobOf(longSource(), out)), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 101));
}

TEST(AVTranscoderTest, DestroyingARunningEngineStopsTheJob)
{
    std::string out = lumettest::makeTempDir("destroy") + "/out.mp4";
    auto engine = std::make_unique<AVTranscoder>();
    Reports reports;
    reports.attach(*engine);
    ASSERT_EQ(startJob(*engine, jobOf(longSource(), out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.reset(); }));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 101));
}

TEST(AVTranscoderTest, OneEngineRunsJobsOneAfterAnother)
{
    std::string dir = lumettest::makeTempDir("twice");
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    ASSERT_EQ(startJob(engine, jobOf(lumettest::fixture("h264_aac_2s.mp4"), dir + "/first.mkv")), 0);
    ASSERT_TRUE(reports.waitForFinal());
    Job second = jobOf(lumettest::fixture("h264_aac_2s.mp4"), dir + "/second.mp4");
    second.config.mode = 1;
    second.config.hasVideo = false;
    ASSERT_EQ(startJob(engine, second), 0);
    ASSERT_TRUE(reports.waitForFinals(2));
    EXPECT_EQ(reports.finalCount(), 2u);
    EXPECT_EQ(streamKinds(lumettest::ffprobe(dir + "/first.mkv")),
              (std::vector<std::string>{"video:h264", "audio:aac"}));
    EXPECT_EQ(streamKinds(lumettest::ffprobe(dir + "/second.mp4")), (std::vector<std::string>{"audio:aac"}));
}

// ---------------------------------------------------------------- stream copy

TEST(AVTranscoderTest, StreamCopyKeepsEveryPacket)
{
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    std::string out = lumettest::makeTempDir("copy") + "/out.mkv";
    Job job = jobOf(source, out);
    job.config.mode = 1;
    Reports reports;
    runToEnd(job, reports);
    EXPECT_EQ(reports.states(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 100}}));
    EXPECT_FLOAT_EQ(reports.of(Report::kProgress).back().progress, 100.0f);

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    EXPECT_EQ(lumettest::packetCounts(out), lumettest::packetCounts(source));
    EXPECT_NEAR(durationOf(probe), 2.0, 0.1);
}

TEST(AVTranscoderTest, StreamCopyLeavesOtherStreamsOut)
{
    const std::string source = lumettest::fixture("srt_and_ass_subtitles_2s.mkv");
    std::string out = lumettest::makeTempDir("copysubs") + "/out.mkv";
    Job job = jobOf(source, out);
    job.config.mode = 1;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264"}));
    EXPECT_EQ(lumettest::packetCounts(out).at(0), lumettest::packetCounts(source).at(0));
}

TEST(AVTranscoderTest, StreamCopyClipStartsAtTheKeyFrameBeforeItAndAtTimeZero)
{
    std::string out = lumettest::makeTempDir("copyclip") + "/out.mp4";
    Job job = jobOf(keyframeSource(), out);
    job.config.mode = 1;
    job.config.clip = true;
    job.config.startTime = 1500;
    job.config.endTime = 3000;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    // Copied from the key frame at 1 s up to 3 s; each stream from 0.
    EXPECT_NEAR(durationOf(probe), 2.0, 0.1);
    std::vector<long> packets = lumettest::packetCounts(out);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_NEAR(packets[0], 50, 2);
    for (double start : lumettest::startTimes(probe)) {
        EXPECT_NEAR(start, 0.0, 0.1);
    }
}

TEST(AVTranscoderTest, StreamCopyKeepsThePortraitOrientation)
{
    std::string dir = lumettest::makeTempDir("portrait");
    std::string source = dir + "/portrait.mp4";
    ASSERT_EQ(lumettest::writeTurnedCopy(lumettest::fixture("h264_aac_2s.mp4"), source, "90"), 0);
    std::string out = dir + "/out.mp4";
    Job job = jobOf(source, out);
    job.config.mode = 1;
    job.config.hasAudio = false;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    ASSERT_EQ(probe["streams"].size(), 1u);
    EXPECT_EQ(lumettest::displayRotation(probe["streams"][0]), -90);
}

TEST(AVTranscoderTest, APortraitVideoIsTurnedAndFittedWithBars)
{
    std::string dir = lumettest::makeTempDir("turn");
    std::string source = dir + "/portrait.mp4";
    ASSERT_EQ(lumettest::writeTurnedCopy(lumettest::fixture("h264_aac_2s.mp4"), source, "90"), 0);
    std::string out = dir + "/out.mp4";
    Job job = jobOf(source, out);
    job.video.width = 640;
    job.video.height = 360;
    Reports reports;
    nlohmann::json probe;
    ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
    EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
    EXPECT_EQ(probe["streams"][0]["width"], 640);
    EXPECT_EQ(probe["streams"][0]["height"], 360);
    EXPECT_FALSE(probe["streams"][0].contains("side_data_list")) << "the pictures are turned, not tagged";
}

TEST(AVTranscoderTest, TurnedPicturesShowTheirContentTheRightWayUp)
{
    // Left half black, right half white. Turned a quarter clockwise its black
    // half is on top; turned half, it is on the right.
    struct Case {
        const char* rotation;
        int darkX, darkY, brightX, brightY;
    };
    const std::vector<Case> cases = {
        {"90", 32, 8, 32, 24},
        {"180", 56, 16, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        std::string dir = lumettest::makeTempDir("turned");
        std::string source = dir + "/turned.mp4";
        ASSERT_EQ(lumettest::writeTurnedCopy(lumettest::fixture("left_black_right_white_64x32_1s.mp4"), source,
                                             c.rotation),
                  0);
        std::string out = dir + "/out.mp4";
        Job job = jobOf(source, out);
        job.config.hasAudio = false;
        job.video.width = 64;
        job.video.height = 32;
        Reports reports;
        runToEnd(job, reports);
        ASSERT_EQ(reports.states().back(), std::make_pair(0, 100));
        lumettest::CommandResult luma = lumettest::run({"/usr/bin/ffmpeg", "-nostdin", "-loglevel", "error", "-i", out,
                                                        "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
        ASSERT_EQ(luma.out.size(), 64u * 32u);
        auto at = [&](int x, int y) { return static_cast<unsigned char>(luma.out[static_cast<size_t>(y * 64 + x)]); };
        EXPECT_LT(at(c.darkX, c.darkY), 60);
        EXPECT_GT(at(c.brightX, c.brightY), 190);
    }
}

TEST(AVTranscoderTest, StopAndPauseReachACopyInProgress)
{
    std::string out = lumettest::makeTempDir("copystop") + "/out.mkv";
    Job job = jobOf(longSource(), out);
    job.config.mode = 1;
    AVTranscoder engine;
    Reports reports;
    reports.attach(engine);
    // Held as soon as it runs, so that it cannot end first.
    reports.onReport([&](const Report& report) {
        if (report.kind == Report::kCommonState && report.value == 1) {
            engine.pause(true);
        }
    });
    ASSERT_EQ(startJob(engine, job), 0);
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.kind == Report::kCommonState && r.value == 2; }));
    EXPECT_EQ(engine.stop(), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(reports.states(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {0, 101}}));
}

TEST(AVTranscoderTest, TheSourcesLastSamplesAreWritten)
{
    // 44100 samples: whole encoder frames and a part of one. An encoder that
    // takes only whole frames gets the last part filled up with silence.
    struct Case {
        const char* what;
        const char* destination;
        AVCodecID codec;
        const char* kind;
        double maxDuration;
    };
    const std::vector<Case> cases = {
        {"smaller last frame", "out.mp4", AV_CODEC_ID_AAC, "audio:aac", 1.005},
        {"whole frames only", "out.mkv", AV_CODEC_ID_AC3, "audio:ac3", 1.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = lumettest::makeTempDir("tail") + "/" + c.destination;
        Job job = jobOf(lumettest::fixture("mono_44100_1s.wav"), out);
        job.config.hasVideo = false;
        job.audio.codecId = c.codec;
        Reports reports;
        nlohmann::json probe;
        ASSERT_NO_FATAL_FAILURE(runAndProbe(job, reports, probe));
        EXPECT_EQ(reports.states().back(), std::make_pair(0, 100));
        ASSERT_EQ(streamKinds(probe), (std::vector<std::string>{c.kind}));
        EXPECT_GE(durationOf(probe), 0.995);
        EXPECT_LE(durationOf(probe), c.maxDuration);
    }
}
