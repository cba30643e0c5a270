#include <gtest/gtest.h>

#include "multimedia/view/framegenerator.h"
#include "support/boundedwait.h"
#include "support/pipelineframes.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"
#include "view/wavcapture.h"

#include <QElapsedTimer>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using lumettest::fixture;
using lumettest::spin;
using lumettest::waitUntil;
using multimedia::FrameGenerator;
using nlohmann::json;

// What a generator reports, collected on the test's thread.
class GeneratorRecorder : public QObject {
public:
    explicit GeneratorRecorder(FrameGenerator& generator)
    {
        connect(&generator, &FrameGenerator::statusChanged, this, [this](int state) { states.push_back(state); },
                Qt::QueuedConnection);
        connect(&generator, &FrameGenerator::updatePairFrameSig, this,
                [this](const QImage& source, const QImage& effect) {
                    sources.push_back(source);
                    effects.push_back(effect);
                },
                Qt::QueuedConnection);
        connect(&generator, &FrameGenerator::updateCurrentTimeSig, this, [this](int ms) { positions.push_back(ms); },
                Qt::QueuedConnection);
        connect(&generator, &FrameGenerator::errorNotifySig, this, [this](int error) { errors.push_back(error); },
                Qt::QueuedConnection);
    }

    // Waits for the next report of `state` after the one this last found.
    bool waitForState(int state, int timeoutMs) { return lumettest::waitForNext(states, matched_, state, timeoutMs); }

    std::vector<int> states;
    std::vector<QImage> sources;
    std::vector<QImage> effects;
    std::vector<int> positions;
    std::vector<int> errors;

private:
    size_t matched_ = 0;
};

std::string useCapture()
{
    std::string path = lumettest::makeTempDir("capture") + "/out.wav";
    setenv("LUMET_AUDIO_SINK_CAPTURE", path.c_str(), 1);
    return path;
}

QString source() { return QString::fromStdString(fixture("h264_aac_600hz_160x120_5s.mp4")); }

// The source's 600 Hz cut to 3 s, two tones mixed in, played at speed 2.
json mixConfig()
{
    return {{"cut", json::array({{{"begin", 0}, {"end", 1500}}, {{"begin", 2500}, {"end", 4000}}})},
            {"speed", 2},
            {"audio",
             {{"mixers",
               json::array({{{"volume", 100}},
                            {{"file_path", fixture("tone_1000hz_44100_mono_5s.wav")}, {"volume", 50}},
                            {{"file_path", fixture("tone_1700hz_48000_stereo_5s.wav")}, {"volume", 100}}})}}}};
}

TEST(Generator, MixesTheTracksAtTheirVolumesOverTheCutAtItsSpeed)
{
    const std::string capture = useCapture();
    {
        FrameGenerator audio(FrameGenerator::kAudio);
        GeneratorRecorder recorder(audio);
        audio.setStartPointTime(std::chrono::steady_clock::now());
        audio.play(source(), false, QString::fromStdString(mixConfig().dump()), 0);
        EXPECT_EQ(audio.getDuration(), 3000);
        ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPlaying, 5000));
        // The end of the media stops the generator by itself.
        ASSERT_TRUE(recorder.waitForState(FrameGenerator::kStopped, 10000));
        EXPECT_TRUE(recorder.errors.empty());
    }
    lumettest::WavCapture sound = lumettest::readWavCapture(capture);
    ASSERT_GT(sound.sampleRate, 0);
    EXPECT_NEAR(sound.seconds(), 1.5, 0.1);
    // Away from the edges: each tone at its volume (the sources' sines all
    // have the same amplitude). The tempo change of speed 2 costs the higher
    // tones up to a fifth of their amplitude.
    const double source600 = sound.amplitudeAt(600, 0.2, 1.2);
    const double tone1000 = sound.amplitudeAt(1000, 0.2, 1.2);
    const double tone1700 = sound.amplitudeAt(1700, 0.2, 1.2);
    EXPECT_GT(source600, 0.05);
    EXPECT_NEAR(tone1000 / source600, 0.5, 0.1);
    EXPECT_NEAR(tone1700 / source600, 0.9, 0.15);
    EXPECT_LT(sound.amplitudeAt(800, 0.2, 1.2), source600 / 10);
}

// Pictures go out at their own times, one frame apart: a frame less than
// 50 ms early used to go out at once, and at 25 frames a second every second
// picture came right behind the one before it (a scene paints one of them).
TEST(Generator, PicturesAreHandedOutAFrameApart)
{
    useCapture();
    FrameGenerator video(FrameGenerator::kVideo);
    std::mutex lock;
    std::vector<std::chrono::steady_clock::time_point> times;
    QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video,
        [&](const QImage&, const QImage&) {
            std::lock_guard<std::mutex> guard(lock);
            times.push_back(std::chrono::steady_clock::now());
        },
        Qt::DirectConnection);
    video.play(source(), false, "", 0);
    ASSERT_TRUE(waitUntil(
        [&] {
            std::lock_guard<std::mutex> guard(lock);
            return times.size() > 40;
        },
        15000));
    video.stop(true);
    std::lock_guard<std::mutex> guard(lock);
    size_t bunched = 0;
    for (size_t i = 1; i < times.size(); ++i) bunched += times[i] - times[i - 1] < std::chrono::milliseconds(20);
    // A stall on a loaded machine lets a few late ones catch up together.
    EXPECT_LT(bunched * 5, times.size()) << bunched << " of " << times.size() << " within 20 ms of the one before";
}

// Plays until the first picture pair has gone out (the picture path is then
// built, its filter included) and stops.
void showOnePictureAndStop(FrameGenerator& video)
{
    std::atomic<int> shown{0};
    QMetaObject::Connection counting = QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video, [&](const QImage&, const QImage&) { ++shown; },
        Qt::DirectConnection);
    video.play(source(), false, "", 0);
    EXPECT_TRUE(waitUntil([&] { return shown > 0; }, 5000)) << "no picture";
    video.stop(true);
    QObject::disconnect(counting);
}

// A stop lets go of the playback's thread pools (the decoder's, and the
// picture filter's, made with the first picture), not only the next play or
// the generator's end: a preview left stopped holds no threads.
TEST(Generator, AStopLeavesNoThreadsOfThePlaybackBehind)
{
    useCapture();
    {
        // What the process makes once, for any generator.
        FrameGenerator first(FrameGenerator::kVideo);
        showOnePictureAndStop(first);
    }
    // A generator hosts its sound outputs' thread from its construction on.
    FrameGenerator video(FrameGenerator::kVideo);
    const int before = lumettest::settledThreads();
    ASSERT_GT(before, 0);
    showOnePictureAndStop(video);
    EXPECT_TRUE(waitUntil([&] { return lumettest::processThreads() <= before; }, 3000))
        << lumettest::processThreads() << " threads after the stop, " << before << " before the play";
    EXPECT_EQ(video.state(), FrameGenerator::kStopped);
}

TEST(Generator, StartedPausedShowsOneFrameAndSeeksWhilePaused)
{
    FrameGenerator video(FrameGenerator::kVideo);
    GeneratorRecorder recorder(video);
    video.play(source(), true, "", 0);
    ASSERT_TRUE(waitUntil([&] { return recorder.states.size() >= 4 && !recorder.effects.empty(); }, 5000));
    ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPaused, 5000));
    spin(300);
    // One picture, shown again while paused so that settings show at once.
    ASSERT_GE(recorder.effects.size(), 1u);
    for (const QImage& shown : recorder.effects) EXPECT_EQ(shown, recorder.effects[0]);
    EXPECT_EQ(recorder.states, (std::vector<int>{1, 3, 4, 3}));
    EXPECT_EQ(recorder.effects[0].size(), QSize(160, 120));
    EXPECT_EQ(recorder.sources[0].size(), QSize(160, 120));

    std::promise<int> done;
    std::future<int> seeked = done.get_future();
    video.seekPos(2000, &done);
    ASSERT_TRUE(waitUntil([&] { return seeked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                          5000));
    EXPECT_EQ(seeked.get(), 1);
    ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPaused, 2000));
    EXPECT_NEAR(video.position(), 2000, 1);

    // Paused for a while, it continues from where it was paused. The clock
    // runs from the resume to the pause, which the calls bracket.
    QElapsedTimer clock;
    clock.start();
    video.pause(false);
    const qint64 resumed = clock.elapsed();
    spin(500);
    const qint64 pausing = clock.elapsed();
    video.pause(true);
    const qint64 pausedAt = clock.elapsed();
    const int64_t paused = video.position();
    EXPECT_GE(paused - 2000, pausing - resumed - 2);
    EXPECT_LE(paused - 2000, pausedAt + 2);
    spin(600);
    clock.restart();
    video.pause(false);
    const qint64 resumedAgain = clock.elapsed();
    spin(100);
    const qint64 asking = clock.elapsed();
    const int64_t position = video.position();
    const qint64 asked = clock.elapsed();
    EXPECT_GE(position - paused, asking - resumedAgain - 2);
    EXPECT_LE(position - paused, asked + 2);
    video.stop(true);
    EXPECT_EQ(video.state(), FrameGenerator::kStopped);
    EXPECT_EQ(video.position(), 0);
}

// 4 s of 64x64 video at 25 frames a second, with B-frames and a key frame
// every second, whose luma is 16 + 2 n in frame n: frames a level and more
// apart however the picture's conversion rounds.
std::string lumaEveryOtherLevelClip()
{
    const std::string path = lumettest::makeTempDir("seekclip") + "/luma.mp4";
    lumettest::CommandResult made = lumettest::run(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "color=c=black:s=64x64:r=25:d=4,format=yuv420p,geq=lum=16+2*N:cb=128:cr=128", "-c:v", "libx264", "-qp",
         "1", "-g", "25", "-bf", "2", "-pix_fmt", "yuv420p", path});
    EXPECT_EQ(made.status, 0) << path;
    return path;
}

int frameOf(const QImage& picture)
{
    const int grey = qRed(picture.pixel(picture.width() / 2, picture.height() / 2));
    return static_cast<int>(std::lround(grey * 219.0 / 255 / 2));
}

// A seek shows the picture that plays at its time, the frame before the next
// one, not a frame or two after it: at frame times and between them, from
// the file and from the frames read ahead, forwards and back.
TEST(Generator, ASeekShowsThePictureOfItsTime)
{
    useCapture();
    const std::string clip = lumaEveryOtherLevelClip();
    FrameGenerator video(FrameGenerator::kVideo);
    std::mutex lock;
    std::vector<int> frames;
    QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video,
        [&](const QImage& source, const QImage&) {
            std::lock_guard<std::mutex> guard(lock);
            frames.push_back(frameOf(source));
        },
        Qt::DirectConnection);
    auto shown = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    };
    video.play(QString::fromStdString(clip), true, "", 0);
    ASSERT_TRUE(waitUntil([&] { return video.state() == FrameGenerator::kPaused && !shown().empty(); }, 5000));
    struct Case {
        qint64 target;
        int frame;
    };
    // 25 frames a second: frame n plays from 40 n ms on.
    for (const Case& c : {Case{1000, 25}, Case{1990, 49}, Case{2030, 50}, Case{2110, 52}, Case{3000, 75},
                          Case{3039, 75}, Case{3081, 77}, Case{1500, 37}, Case{1020, 25}, Case{0, 0}}) {
        SCOPED_TRACE(c.target);
        std::promise<int> done;
        std::future<int> seeked = done.get_future();
        video.seekPos(c.target, &done);
        ASSERT_TRUE(waitUntil(
            [&] { return seeked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
        // The seek ends before its picture goes out; paused, that picture is
        // then shown again and again.
        const size_t ended = shown().size();
        ASSERT_TRUE(waitUntil([&] { return shown().size() > ended + 1; }, 5000));
        EXPECT_EQ(shown().back(), c.frame);
        EXPECT_NEAR(video.position(), c.target, 1);
    }
    video.stop(true);
}

// A seek's end is reported on a loop's worker; a resume asked as soon as
// the seek is done reports on the control worker. Whichever worker is slower
// to report, the last state heard is the generator's state. The receiver
// called directly holds up the seek's report as a thread that lost its core
// would.
TEST(Generator, AResumeRightAfterASeekIsHeardAfterTheSeeksEnd)
{
    useCapture();
    FrameGenerator video(FrameGenerator::kVideo);
    QThread* owner = QThread::currentThread();
    std::atomic<bool> slowSeekEnd{false};
    // Connected before the recorder, so that it runs before the report is queued.
    QObject::connect(
        &video, &FrameGenerator::statusChanged, &video,
        [&](int state) {
            if (state == FrameGenerator::kPaused && slowSeekEnd && QThread::currentThread() != owner) {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
        },
        Qt::DirectConnection);
    GeneratorRecorder recorder(video);
    video.play(source(), true, "", 0);
    ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPaused, 5000));
    for (qint64 target : {2000, 1000, 3000}) {
        SCOPED_TRACE(target);
        slowSeekEnd = true;
        std::promise<int> done;
        std::future<int> seeked = done.get_future();
        video.seekPos(target, &done);
        ASSERT_EQ(seeked.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        video.pause(false);
        ASSERT_TRUE(waitUntil([&] { return video.state() == FrameGenerator::kPlaying; }, 5000));
        spin(800);
        slowSeekEnd = false;
        EXPECT_EQ(recorder.states.back(), FrameGenerator::kPlaying);
        video.pause(true);
        ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPaused, 5000));
        EXPECT_EQ(video.state(), FrameGenerator::kPaused);
    }
    video.stop(true);
}

// Pictures far from the grey background: the text of a subtitle and its
// outline.
int markedPixels(const QImage& picture)
{
    int marked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::abs(qGray(picture.pixel(x, y)) - 128) > 60) ++marked;
        }
    }
    return marked;
}

// A paused seek shows the picture that plays at its time with the subtitle
// of that time: a cue starting between two frames shows on the earlier one
// when the seek lands on the cue, not a frame later, and not before its
// start.
TEST(Generator, APausedSeekShowsTheSubtitleOfItsTime)
{
    useCapture();
    const std::string folder = lumettest::makeTempDir("seeksubtitle");
    const std::string clip = folder + "/grey_25fps.mp4";
    ASSERT_EQ(lumettest::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              "color=c=gray:s=160x120:r=25:d=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", clip})
                  .status,
              0);
    // 140 ms is inside the frame that plays from 120 ms.
    const std::string cue = folder + "/cue.srt";
    lumettest::writeFile(cue, "1\n00:00:00,140 --> 00:00:01,000\nHELLO\n");
    const std::string style = lumettest::subtitleDocument(cue);
    FrameGenerator video(FrameGenerator::kVideo);
    std::mutex lock;
    std::vector<int> marks;
    QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video,
        [&](const QImage&, const QImage& effect) {
            const int marked = markedPixels(effect);
            std::lock_guard<std::mutex> guard(lock);
            marks.push_back(marked);
        },
        Qt::DirectConnection);
    auto shown = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return marks;
    };
    video.play(QString::fromStdString(clip), true, "", 0);
    ASSERT_TRUE(waitUntil([&] { return video.state() == FrameGenerator::kPaused && !shown().empty(); }, 5000));
    ASSERT_EQ(video.setSubtitle(style, true), 0);
    struct Case {
        qint64 target;
        bool drawn;
    };
    for (const Case& c : {Case{140, true}, Case{130, false}, Case{159, true}, Case{139, false}, Case{600, true},
                          Case{1000, false}, Case{0, false}, Case{150, true}}) {
        SCOPED_TRACE(c.target);
        std::promise<int> done;
        std::future<int> seeked = done.get_future();
        video.seekPos(c.target, &done);
        ASSERT_TRUE(waitUntil(
            [&] { return seeked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
        const size_t ended = shown().size();
        ASSERT_TRUE(waitUntil([&] { return shown().size() > ended + 1; }, 5000));
        EXPECT_EQ(shown().back() > 100, c.drawn) << shown().back() << " pixels marked";
        EXPECT_NEAR(video.position(), c.target, 1);
    }
    video.stop(true);
}

TEST(Generator, ASourceThatDoesNotOpenReportsOpeningStoppedAndError)
{
    FrameGenerator video(FrameGenerator::kVideo);
    GeneratorRecorder recorder(video);
    video.play(QString::fromStdString(lumettest::makeTempDir("missing") + "/none.mp4"), false, "", 0);
    ASSERT_TRUE(waitUntil([&] { return !recorder.errors.empty(); }, 3000));
    EXPECT_EQ(recorder.states, (std::vector<int>{1, 0}));
    EXPECT_EQ(recorder.errors, std::vector<int>{0});
    EXPECT_EQ(video.getDuration(), 0);
}

TEST(Generator, SettingsAreRefusedWhileStoppedAndSpeedKeepsItsRange)
{
    FrameGenerator audio(FrameGenerator::kAudio);
    EXPECT_EQ(audio.setCut("[{\"begin\":0,\"end\":100}]", true, true), -1);
    EXPECT_EQ(audio.setAudioEffect("{}", true), -1);
    EXPECT_EQ(audio.setVideoCrop("{}", true), -1);
    EXPECT_EQ(audio.timeRangeAdd(0, 0, 100), -1);
    EXPECT_EQ(audio.timeRangeGet(0).first, -1);
    EXPECT_TRUE(audio.timeRangeGetAll().empty());
    for (float refused : {0.2f, 4.0f, -1.0f}) {
        audio.setSpeed(refused, true);
        EXPECT_EQ(audio.speed(), 1.0) << refused;
    }
    // Stored while stopped, for the next play.
    audio.setSpeed(0.25f, true);
    EXPECT_EQ(audio.speed(), 0.25);
}

TEST(Generator, TimelineOperationsEditTheClipsOfTheSource)
{
    FrameGenerator video(FrameGenerator::kVideo);
    GeneratorRecorder recorder(video);
    // A clip edit while paused passes through 4 back to 3; the edit has
    // taken the generator to 4 by the time it returns.
    auto settled = [&video] {
        return waitUntil([&video] { return video.state() == FrameGenerator::kPaused; }, 3000);
    };
    video.play(source(), true, "", 0);
    ASSERT_TRUE(recorder.waitForState(FrameGenerator::kPaused, 5000));
    EXPECT_EQ(video.getDuration(), 5000);
    EXPECT_EQ(video.setCut("[]", true, true), 0);
    EXPECT_EQ(video.timeRangeGetTotalDuration(), 5000);
    EXPECT_EQ(video.setCut("[{\"begin\":0,\"end\":2000},{\"begin\":3000,\"end\":5000}]", true, true), 0);
    EXPECT_EQ(video.timeRangeGetTotalDuration(), 4000);
    ASSERT_TRUE(settled());
    // Too close to the clip's start, then a real split.
    EXPECT_EQ(video.timeRangeSplit(0, 50), -1);
    EXPECT_EQ(video.timeRangeGetAll().size(), 2u);
    ASSERT_TRUE(settled());
    EXPECT_EQ(video.timeRangeSplit(qint64{1000}), 0);
    auto clips = video.timeRangeGetAll();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_NEAR(video.timeRangeGet(1).second.begin, 1000, 1);
    EXPECT_EQ(video.timeRangeGet(9).first, -1);
    int64_t total = 0;
    for (const auto& clip : clips) total += clip.end - clip.begin;
    EXPECT_EQ(video.timeRangeGetTotalDuration(), total);
    auto local = video.timeRangeGetLocalByGlobalPts(2500);
    EXPECT_EQ(local.first, 2);
    EXPECT_NEAR(local.second, 3500, 1);
    // A clip the reader refuses changes nothing.
    ASSERT_TRUE(settled());
    EXPECT_EQ(video.timeRangeAdd(0, 500, 100), 0);
    EXPECT_EQ(video.timeRangeGetAll().size(), 3u);
    EXPECT_EQ(video.timeRangeGetTotalDuration(), total);
    video.stop(true);
    EXPECT_EQ(video.timeRangeGetTotalDuration(), 0);
}

}  // namespace
