// The multi-source transcoder through its C++ handle: sources one after
// another on the output's timeline, its checks, stream copy, and how a job
// ends.
#include "multimedia/capi/settingsfaultcode.h"
#include "multimedia/engines/avtranscoder2.h"

#include "support/boundedwait.h"
#include "support/testmediasettings.h"
#include "support/reportrecorder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using lumettest::durationOf;
using namespace multimedia;

namespace {

// One record for all five callbacks, so that a single list keeps their common order. Which fields
// count depends on kind: percent belongs to the two progress kinds and name to errors.
struct JobReport {
    enum Kind { kState, kNotify, kError, kProgress, kSingleProgress };
    Kind kind = kState;
    int value = 0;  // state, notify value, error number or source index
    float percent = 0;
    std::string name;

    // Both parts are needed, because the value 0 also appears in the notify of a stopped job and
    // in an error report.
    bool isFinal() const { return kind == kState && value == 0; }
};

// Turns the engine's five plain function pointers into recorded JobReports. The callbacks are
// static and carry no object, so the user data has to tell record() where a report belongs.
class JobReports : public lumettest::ReportRecorder<JobReport> {
public:
    void attach(AVTranscoder2& engine) const
    {
        // The user data is a slot number and not an address. It is widened to intptr_t before the
        // cast to a pointer, and nothing may dereference it.
        engine.setCallback(&onState, &onNotify, &onError, &onProgress, &onSingleProgress,
                           reinterpret_cast<void*>(static_cast<intptr_t>(userData())));
    }

    // Reports other than progress, as kind and value.
    std::vector<std::pair<JobReport::Kind, int>> sequence() const
    {
        // Progress reports come in varying numbers, so they are left out here and the rest can be
        // compared as a whole with kFinished or kStopped.
        std::vector<std::pair<JobReport::Kind, int>> kinds;
        for (const JobReport& report : all()) {
            if (report.kind != JobReport::kProgress && report.kind != JobReport::kSingleProgress) {
                kinds.emplace_back(report.kind, report.value);
            }
        }
        return kinds;
    }

private:
    // Reverses the cast made in attach(). Both must go through the same integer type for the slot
    // number to survive.
    static int slotOf(void* userData) { return static_cast<int>(reinterpret_cast<intptr_t>(userData)); }

    static void onState(int state, void* userData)
    {
        record(slotOf(userData), 0, [&](JobReport& r) {
            r.kind = JobReport::kState;
            r.value = state;
        });
    }
    static void onNotify(int value, void* userData)
    {
        record(slotOf(userData), 0, [&](JobReport& r) {
            r.kind = JobReport::kNotify;
            r.value = value;
        });
    }
    static void onError(int errorNo, char* name, void* userData)
    {
        record(slotOf(userData), 0, [&](JobReport& r) {
            r.kind = JobReport::kError;
            r.value = errorNo;
            // Building a std::string from a null pointer is undefined, so a missing name is stored
            // as empty.
            r.name = name ? name : "";
        });
    }
    static void onProgress(float percent, void* userData)
    {
        record(slotOf(userData), 0, [&](JobReport& r) {
            r.kind = JobReport::kProgress;
            r.percent = percent;
        });
    }
    // The only callback that fills both value and percent. The index counts sources from 1, so the
    // last of three reports 3.
    static void onSingleProgress(int index, float percent, void* userData)
    {
        record(slotOf(userData), 0, [&](JobReport& r) {
            r.kind = JobReport::kSingleProgress;
            r.value = index;
            r.percent = percent;
        });
    }
};

using Sequence = std::vector<std::pair<JobReport::Kind, int>>;
// The two regular endings differ only in the notify value, 1 for a job that ran to its end and 0
// for a stopped one. In both the state 0 comes last.
const Sequence kFinished = {{JobReport::kState, 1}, {JobReport::kNotify, 1}, {JobReport::kState, 0}};
const Sequence kStopped = {{JobReport::kState, 1}, {JobReport::kNotify, 0}, {JobReport::kState, 0}};

AudioMediaInfo flacAudio(int channels, int sampleRate)
{
    return AudioMediaInfo{AV_CODEC_ID_FLAC, channels, sampleRate, 100000};
}

VideoMediaInfo h264Video()
{
    // The small picture size differs from the sources, so a test can tell encoded output from
    // copied pictures.
    return lumettest::h264TestVideo(160, 120, 300000);
}

// Base for the jobs in these tests: audio is switched on and the fields not set here keep the
// defaults of Config. Tests with pictures set hasVideo themselves, and picture-only ones also
// clear hasAudio.
AVTranscoder2::Config audioJob(std::vector<std::string> sources, std::string destination)
{
    AVTranscoder2::Config config;
    config.sourceList = std::move(sources);
    config.destination = std::move(destination);
    config.hasAudio = true;
    return config;
}

class AVTranscoder2Test : public testing::Test {
protected:
    std::string output(const std::string& name) const { return dir_ + "/" + name; }

    // Runs one job to its end and keeps its reports.
    void run(AVTranscoder2::Config config, VideoMediaInfo video, AudioMediaInfo audio)
    {
        // The engine is local, so it is destroyed before the caller looks at the destination. The
        // recorder is a member and keeps the reports beyond that.
        AVTranscoder2 engine;
        reports_.attach(engine);
        // Settings are judged at once through the return value, where 0 means accepted. A failed
        // ASSERT leaves only this function, and the calling test carries on with its own checks.
        ASSERT_EQ(multimedia::settingsFaultCode(engine.start(std::move(config), video, audio)), 0);
        ASSERT_TRUE(reports_.waitForFinal());
    }

    std::string dir_ = lumettest::makeTempDir("transcode2");
    JobReports reports_;
};

// Runs the same source three times, so the output length and the source numbers in the progress
// reports both show whether each one was used, in order.
TEST_F(AVTranscoder2Test, SourcesFollowEachOtherAndEachReportsItsOwnProgress)
{
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    const std::string destination = output("three.flac");
    run(audioJob({source, source, source}, destination), {}, flacAudio(2, 44100));

    nlohmann::json probe = lumettest::ffprobe(destination);
    ASSERT_TRUE(probe.is_object());
    ASSERT_EQ(probe["streams"].size(), 1u);
    EXPECT_EQ(probe["streams"][0]["codec_name"], "flac");
    // The AAC decoder hands out each source's padded last frame whole:
    // 89088 samples a source.
    EXPECT_NEAR(durationOf(destination), 3 * 89088 / 44100.0, 0.01);
    EXPECT_EQ(reports_.sequence(), kFinished);

    std::vector<JobReport> single = reports_.of(JobReport::kSingleProgress);
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back().value, 3);
    EXPECT_EQ(single.back().percent, 100.0f);
    // The overall progress must reach 100 as well, not just that of the last source.
    EXPECT_EQ(reports_.of(JobReport::kProgress).back().percent, 100.0f);
    for (size_t i = 1; i < single.size(); ++i) {
        // Equal numbers are fine, since one source reports many times. A falling number would mean
        // that a source was reported after its successor.
        EXPECT_GE(single[i].value, single[i - 1].value);
    }
}

// The output is mono at 44100 and the sources last 1 s and 2 s, so only a length of 3 s shows that
// the second one was converted and kept.
TEST_F(AVTranscoder2Test, LaterSourceInAnotherAudioFormatKeepsItsAudio)
{
    const std::string destination = output("mixed.flac");
    run(audioJob({lumettest::fixture("mono_44100_1s.wav"), lumettest::fixture("flac_2s.flac")}, destination), {},
        flacAudio(1, 44100));
    EXPECT_NEAR(durationOf(destination), 3.0, 0.03);
    EXPECT_EQ(reports_.sequence(), kFinished);
}

TEST_F(AVTranscoder2Test, VideoAndAudioOfTwoSourcesOnOneTimeline)
{
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    const std::string destination = output("two.mp4");
    AVTranscoder2::Config config = audioJob({source, source}, destination);
    config.hasVideo = true;
    run(config, h264Video(), AudioMediaInfo{AV_CODEC_ID_AAC, 2, 44100, 128000});

    nlohmann::json probe = lumettest::ffprobe(destination);
    ASSERT_TRUE(probe.is_object());
    ASSERT_EQ(probe["streams"].size(), 2u);
    EXPECT_EQ(probe["streams"][0]["codec_name"], "h264");
    // The width comes from the requested settings, which shows that the pictures were really
    // encoded again.
    EXPECT_EQ(probe["streams"][0]["width"], 160);
    EXPECT_EQ(probe["streams"][1]["codec_name"], "aac");
    EXPECT_NEAR(durationOf(destination), 4.0, 0.15);
    // 25 fps over 4 s.
    EXPECT_NEAR(lumettest::packetCounts(destination)[0], 100, 2);
    EXPECT_EQ(reports_.sequence(), kFinished);
}

// Guards against a ceiling on the frame rate: 2 s at 120 pictures a second must give about 240
// packets, while a limit of 60 would leave 120.
TEST_F(AVTranscoder2Test, PicturesFasterThanSixtyASecondKeepEveryFrame)
{
    const std::string destination = output("fast.mp4");
    AVTranscoder2::Config config = audioJob({lumettest::fixture("h264_120fps_no_bframes_2s.mp4")}, destination);
    config.hasAudio = false;
    config.hasVideo = true;
    VideoMediaInfo video = h264Video();
    video.frameRate = 120.0f;
    // The rate is held twice, as a float and as a fraction. Both are changed together so that the
    // settings do not contradict each other.
    video.frameRateFraction = AVRational{120, 1};
    run(config, video, {});

    EXPECT_EQ(reports_.sequence(), kFinished);
    // at() throws when the probe finds no stream, which fails the test cleanly where an index
    // would be undefined.
    EXPECT_NEAR(lumettest::packetCounts(destination).at(0), 240, 2);
    EXPECT_NEAR(durationOf(destination), 2.0, 0.05);
}

// Clip times are in milliseconds: 5000 - 2000 leaves 3 s of the 10 s source. Taking the end for a
// length would give 5 s.
TEST_F(AVTranscoder2Test, ClipReadsFromItsStartToItsEnd)
{
    const std::string destination = output("clip.flac");
    AVTranscoder2::Config config = audioJob({lumettest::fixture("sample_is_millisecond_8k_10s.wav")}, destination);
    config.clip = true;
    config.startTime = 2000;
    config.endTime = 5000;
    run(config, {}, flacAudio(1, 8000));

    EXPECT_EQ(reports_.sequence(), kFinished);
    EXPECT_NEAR(durationOf(destination), 3.0, 0.1);
}

TEST_F(AVTranscoder2Test, StreamCopyCopiesTheOneSource)
{
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    const std::string destination = output("copy.mkv");
    // In stream copy the file is read from config.source, so this entry names nothing real. The
    // list still may not be empty, because start() refuses that in this mode too.
    AVTranscoder2::Config config = audioJob({"unused"}, destination);
    config.source = source;
    config.mode = 1;
    run(config, {}, AudioMediaInfo{AV_CODEC_ID_AAC, 2, 44100, 128000});

    // The counts of both streams must match, although the job only asked for audio: stream copy
    // takes the source as it is.
    EXPECT_EQ(lumettest::packetCounts(destination), lumettest::packetCounts(source));
    EXPECT_NEAR(durationOf(destination), 2.0, 0.1);
    EXPECT_EQ(reports_.sequence(), kFinished);
    // The one source counts as number 1, just as in a list.
    EXPECT_EQ(reports_.of(JobReport::kSingleProgress).back().value, 1);
}

// Each kind of fault has its own code, from -1 for the paths to -8 for the audio codec. A refused
// start must not send any report.
TEST_F(AVTranscoder2Test, CheckRefusesSettingsWithTheirCodes)
{
    const std::string source = lumettest::fixture("mono_44100_1s.wav");
    struct Case {
        const char* what;
        int code;
        AVTranscoder2::Config config;
        VideoMediaInfo video;
        AudioMediaInfo audio;
    };
    // Starts from a job that is valid except for the one change, so the returned code can be
    // traced to that change. The parameter is generic so that each case can pass its own small
    // lambda.
    auto with = [&](auto change) {
        AVTranscoder2::Config config = audioJob({source}, output("checked.flac"));
        change(config);
        return config;
    };
    // Only the width is cleared while the codec stays valid, so the size check must answer with -5
    // and not the codec check with -6.
    VideoMediaInfo noSize = h264Video();
    noSize.width = 0;
    // The reverse case: a proper size with a codec that the transcoder's table does not hold.
    VideoMediaInfo unknownVideo = h264Video();
    unknownVideo.codecId = AV_CODEC_ID_THEORA;
    const std::vector<Case> cases = {
        {"empty source list", -1, with([](auto& c) { c.sourceList.clear(); }), {}, flacAudio(1, 44100)},
        {"empty list in stream copy", -1, with([&](auto& c) { c.sourceList.clear(); c.mode = 1; c.source = source; }),
         {}, flacAudio(1, 44100)},
        {"destination of 2 characters", -1, with([](auto& c) { c.destination = "ab"; }), {}, flacAudio(1, 44100)},
        {"destination is a source", -1, with([&](auto& c) { c.destination = source; }), {}, flacAudio(1, 44100)},
        {"mode 3", -2, with([](auto& c) { c.mode = 3; }), {}, flacAudio(1, 44100)},
        {"negative mode", -2, with([](auto& c) { c.mode = -1; }), {}, flacAudio(1, 44100)},
        {"neither stream", -3, with([](auto& c) { c.hasAudio = false; }), {}, flacAudio(1, 44100)},
        {"negative clip", -4, with([](auto& c) { c.clip = true; c.startTime = -1; }), {}, flacAudio(1, 44100)},
        {"video without size", -5, with([](auto& c) { c.hasVideo = true; }), noSize, flacAudio(1, 44100)},
        {"video codec not in the table", -6, with([](auto& c) { c.hasVideo = true; }), unknownVideo,
         flacAudio(1, 44100)},
        {"audio without channels", -7, with([](auto&) {}), {}, flacAudio(0, 44100)},
        {"audio codec not in the table", -8, with([](auto&) {}), {}, AudioMediaInfo{AV_CODEC_ID_SPEEX, 1, 44100, 1}},
    };
    for (const Case& c : cases) {
        AVTranscoder2 engine;
        JobReports reports;
        reports.attach(engine);
        // The settings are copied from the const case, and each case has its own engine and
        // recorder, so nothing carries over from the one before.
        EXPECT_EQ(multimedia::settingsFaultCode(engine.start(c.config, c.video, c.audio)), c.code) << c.what;
        EXPECT_TRUE(reports.all().empty()) << c.what;
    }
    // One case names this source as its destination. Its length of about a second shows that the
    // file was not overwritten.
    EXPECT_GT(durationOf(source), 0.9);
}

TEST_F(AVTranscoder2Test, SourceThatCanNotBeLoadedFailsTheJobWithOneFinalReport)
{
    const std::string source = lumettest::fixture("mono_44100_1s.wav");
    const std::string missing = output("missing.wav");
    // The third list holds a file that exists but has only pictures. For an audio job that counts
    // as a source that cannot be loaded and ends with the same error name.
    for (const auto& sources : {std::vector<std::string>{missing, source}, std::vector<std::string>{source, missing},
                                std::vector<std::string>{source, lumettest::fixture("video_only_1s.mp4")}}) {
        // Declared outside the engine's block, so the reports can still be read after the engine
        // is gone.
        JobReports reports;
        {
            AVTranscoder2 engine;
            reports.attach(engine);
            ASSERT_EQ(multimedia::settingsFaultCode(engine.start(audioJob(sources, output("failed.flac")), {}, flacAudio(1, 44100))), 0);
            ASSERT_TRUE(reports.waitForFinal());
            // Its destructor waits for every step, so whatever would follow
            // the final report has arrived.
        }
        const Sequence sequence = reports.sequence();
        ASSERT_FALSE(sequence.empty());
        // Being last after the engine's destruction means that nothing followed the final state.
        EXPECT_EQ(sequence.back(), std::make_pair(JobReport::kState, 0));
        EXPECT_EQ(sequence[sequence.size() - 2], std::make_pair(JobReport::kError, 0));
        EXPECT_EQ(reports.of(JobReport::kError)[0].name, "errFileOpen_");
        // Failure is told by the error alone. A notify would make it look like a finished or
        // stopped job.
        EXPECT_TRUE(reports.of(JobReport::kNotify).empty());
    }
}

TEST_F(AVTranscoder2Test, StopEndsTheJobAsStopped)
{
    const std::string source = lumettest::fixture("h264_aac_640x360_10s.mp4");
    AVTranscoder2 engine;
    reports_.attach(engine);
    // Stops as soon as the job reports that it runs. With 20 s of sources still to encode, the job
    // cannot plausibly have finished by then.
    reports_.onReport([&engine](const JobReport& report) {
        if (report.kind == JobReport::kState && report.value == 1) {
            engine.stop();
        }
    });
    ASSERT_EQ(multimedia::settingsFaultCode(engine.start(audioJob({source, source}, output("stopped.flac")), {}, flacAudio(2, 44100))), 0);
    ASSERT_TRUE(reports_.waitForFinal());
    // The full comparison also rules out an error report or a second notify after the stop.
    EXPECT_EQ(reports_.sequence(), kStopped);
}

TEST_F(AVTranscoder2Test, PauseHoldsTheJobUntilResumed)
{
    const std::string source = lumettest::fixture("h264_aac_640x360_10s.mp4");
    const std::string destination = output("paused.flac");
    AVTranscoder2 engine;
    reports_.attach(engine);
    // Pausing on the first state 1 leaves nearly the whole job to be done after the resume, so the
    // silence tested below cannot come from a job that has ended.
    reports_.onReport([&engine](const JobReport& report) {
        if (report.kind == JobReport::kState && report.value == 1) {
            engine.pause(true);
        }
    });
    ASSERT_EQ(multimedia::settingsFaultCode(engine.start(audioJob({source}, destination), {}, flacAudio(2, 44100))), 0);
    // The pause takes hold only when state 2 is reported. Counting reports earlier would include
    // those still on their way.
    ASSERT_TRUE(reports_.waitFor([](const JobReport& r) { return r.kind == JobReport::kState && r.value == 2; }));
    // Must happen before the resume. That reports state 1 again, and the handler would answer with
    // another pause, so the job would never end.
    reports_.onReport(nullptr);
    const size_t whilePaused = reports_.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // All kinds are counted, progress included, so work that went on during the 300 ms would show
    // here.
    EXPECT_EQ(reports_.all().size(), whilePaused);
    engine.pause(false);
    ASSERT_TRUE(reports_.waitForFinal());
    // State 1 appears twice, once for the start and once for the resume. The ending is that of any
    // finished job.
    const Sequence expected = {{JobReport::kState, 1}, {JobReport::kState, 2}, {JobReport::kState, 1},
                               {JobReport::kNotify, 1}, {JobReport::kState, 0}};
    EXPECT_EQ(reports_.sequence(), expected);
    // The full 10 s show that the pause neither lost sound nor added silence.
    EXPECT_NEAR(durationOf(destination), 10.0, 0.03);
}

}  // namespace

// The count is exact here, where the test with sound allows two pictures of difference. A picture
// lost at the end of each source would give 72.
TEST_F(AVTranscoder2Test, EveryPictureOfEverySourceIsWritten)
{
    const std::string source = lumettest::fixture("video_only_1s.mp4");
    const std::string destination = output("pictures.mp4");
    AVTranscoder2::Config config = audioJob({source, source, source}, destination);
    config.hasAudio = false;
    config.hasVideo = true;
    run(config, h264Video(), {});

    EXPECT_EQ(reports_.sequence(), kFinished);
    // 25 pictures of each source, the last one of each included.
    EXPECT_EQ(lumettest::packetCounts(destination).at(0), 75);
    EXPECT_NEAR(durationOf(destination), 3.0, 0.05);
}

TEST_F(AVTranscoder2Test, ClipWithPicturesStartsBothStreamsAtTheClipStart)
{
    // The seek lands on the key frame at 1 s; what lies before 1.5 s is not
    // written, and the pictures start with the sound.
    const std::string destination = output("clip.mp4");
    AVTranscoder2::Config config = audioJob({lumettest::fixture("h264_aac_keyframe_every_1s_4s.mp4")}, destination);
    config.hasVideo = true;
    config.clip = true;
    config.startTime = 1500;
    config.endTime = 3000;
    run(config, h264Video(), AudioMediaInfo{AV_CODEC_ID_AAC, 2, 44100, 128000});

    EXPECT_EQ(reports_.sequence(), kFinished);
    nlohmann::json probe = lumettest::ffprobe(destination);
    ASSERT_TRUE(probe.is_object());
    // From 1500 to 3000 ms is 1.5 s. Starting at the key frame instead would give about 2 s and
    // miss the tolerance.
    EXPECT_NEAR(durationOf(probe), 1.5, 0.15);
    for (double start : lumettest::startTimes(probe)) {
        // Each stream is checked by itself. Pictures left at their offset from the key frame would
        // start about half a second away from the sound, far beyond 0.1 s.
        EXPECT_NEAR(start, 0.0, 0.1);
    }
}
