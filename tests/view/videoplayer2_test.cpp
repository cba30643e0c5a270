#include <gtest/gtest.h>

#include <regex>

#include "multimedia/view/videoplayer2.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"
#include "view/wavcapture.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>

namespace {

using lumettest::fixture;
using lumettest::PlayerRecorder;
using lumettest::waitUntil;
using multimedia::PlayerEngine;
using multimedia::VideoPlayer2;

TEST(VideoPlayer2, LargePicturesAreScaledToAtMost777600Pixels)
{
    struct Case {
        QSize source;
        QSize scaled;
    };
    for (Case c : {Case{{1920, 1080}, {1174, 660}}, Case{{1080, 720}, {1080, 720}}, Case{{1280, 720}, {1174, 660}},
                   Case{{641, 360}, {641, 360}}, Case{{3840, 2160}, {1174, 660}}}) {
        EXPECT_EQ(VideoPlayer2::scaledSize(c.source.width(), c.source.height()), c.scaled) << c.source.width();
    }

    setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
    VideoPlayer2 player;
    PlayerRecorder recorder(player);
    player.play(QString::fromStdString(fixture("h264_1920x1080_5frames.mp4")), -1);
    ASSERT_TRUE(recorder.waitFor(PlayerEngine::kStopped, 10000));
    ASSERT_FALSE(recorder.frames.empty());
    EXPECT_EQ(recorder.frames.front().size(), QSize(1174, 660));
    EXPECT_EQ(player.getSize(), QSize(0, 0));
}

// The luma clip's frame n is shown at n × 40 ms; its grey level is n.
class LumaClip : public testing::Test {
protected:
    void SetUp() override
    {
        player.play(QString::fromStdString(fixture("luma_16_plus_twice_frame_number_64x64_25fps_4s.mp4")), -1);
        ASSERT_TRUE(waitUntil([&] { return !recorder.frames.empty(); }, 10000));
    }

    void pause()
    {
        player.pause(true);
        // No picture goes out after the report of the pause.
        ASSERT_TRUE(recorder.waitFor(PlayerEngine::kPaused, 6000));
    }

    // Seeks while paused and returns the frame number then shown.
    int seekWhilePaused(qint64 ms)
    {
        size_t frames = recorder.frames.size();
        player.seekPos(ms);
        EXPECT_TRUE(recorder.waitFor(PlayerEngine::kSeeking, 6000));
        EXPECT_TRUE(recorder.waitFor(PlayerEngine::kPaused, 6000));
        EXPECT_TRUE(waitUntil([&] { return recorder.frames.size() > frames; }, 6000));
        lumettest::spin(100);
        EXPECT_EQ(recorder.frames.size(), frames + 1);
        return recorder.frames.size() > frames ? lumettest::lumaFrameNumber(recorder.frames.back()) : -1;
    }

    VideoPlayer2 player;
    PlayerRecorder recorder{player};
};

TEST_F(LumaClip, TheFirstDecodedFrameIsShown)
{
    EXPECT_EQ(lumettest::lumaFrameNumber(recorder.frames.front()), 0);
    pause();
    EXPECT_EQ(seekWhilePaused(0), 1);
    // Playback resumes with the frame after the one shown.
    size_t frames = recorder.frames.size();
    player.pause(false);
    ASSERT_TRUE(waitUntil([&] { return recorder.frames.size() > frames; }, 6000));
    EXPECT_EQ(lumettest::lumaFrameNumber(recorder.frames[frames]), 2);
}

TEST_F(LumaClip, SeekWhilePausedShowsTheFirstFrameAfterTheTarget)
{
    pause();
    testing::internal::CaptureStderr();
    // Each seek lands on the first frame after its target, give or take one.
    EXPECT_NEAR(seekWhilePaused(2000), 51, 1);
    EXPECT_EQ(recorder.lastPosition(), 2000);
    lumettest::spin(300);  // the paused read loop decodes a few frames ahead
    EXPECT_NEAR(seekWhilePaused(2120), 54, 1);
    EXPECT_NEAR(seekWhilePaused(2040), 52, 1);
    EXPECT_NEAR(seekWhilePaused(400), 11, 1);
    // Whether a seek is served from the cache or the file depends on how far
    // the paused read loop got; each one says which it took.
    std::string log = testing::internal::GetCapturedStderr();
    for (const char* target : {"2000", "2120", "2040", "400"}) {
        EXPECT_TRUE(std::regex_search(log, std::regex(std::string(R"(\[=== mode ===\]seek (file|cache):)") + target + "\n")))
            << target << " in:\n" << log;
    }

    // Playback goes on after the frame shown, as far as the time since the
    // resume was asked.
    QElapsedTimer clock;
    clock.start();
    size_t frames = recorder.frames.size();
    player.pause(false);
    ASSERT_TRUE(recorder.waitFor(PlayerEngine::kPlaying, 6000));
    ASSERT_TRUE(waitUntil([&] { return recorder.frames.size() > frames + 5; }, 6000));
    int shown = lumettest::lumaFrameNumber(recorder.frames.back());
    EXPECT_GE(lumettest::lumaFrameNumber(recorder.frames[frames]), 11);
    EXPECT_GT(shown, 11);
    EXPECT_LE(shown, 11 + clock.elapsed() / 40 + 2);
}

TEST_F(LumaClip, StopWhileSeekingReturnsAtOnceAndThePlayerPlaysAgain)
{
    pause();
    // The stop comes while the seek is queued or running: a short seek may
    // be over before a poll could see its state.
    player.seekPos(3900);
    QElapsedTimer clock;
    clock.start();
    player.stop();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(player.state(), PlayerEngine::kStopped);
    player.play(QString::fromStdString(fixture("luma_16_plus_twice_frame_number_64x64_25fps_4s.mp4")), 6000);
    ASSERT_TRUE(recorder.waitFor(PlayerEngine::kPlaying, 10000));
    size_t frames = recorder.frames.size();
    ASSERT_TRUE(waitUntil([&] { return recorder.frames.size() > frames; }, 6000));
    EXPECT_NEAR(lumettest::lumaFrameNumber(recorder.frames[frames]), 75, 1);
}

// How many of the pictures come in time is the machine's: a loaded one
// leaves most of them out as late. The sound is never left out.
TEST(VideoPlayer2, PlaysAClipWithSoundToTheEnd)
{
    const std::string capture = lumettest::makeTempDir("capture") + "/out.wav";
    setenv("LUMET_AUDIO_SINK_CAPTURE", capture.c_str(), 1);
    VideoPlayer2 player;
    PlayerRecorder recorder(player);
    player.play(QString::fromStdString(fixture("h264_aac_2s.mp4")), -1);
    ASSERT_TRUE(recorder.waitFor(PlayerEngine::kPlaying, 10000));
    ASSERT_TRUE(recorder.waitFor(PlayerEngine::kStopped, 30000));
    EXPECT_EQ(recorder.states, (std::vector<int>{1, 2, 5, 0}));
    lumettest::WavCapture sound = lumettest::readWavCapture(capture);
    EXPECT_NEAR(sound.seconds(), 2.0, 0.1);
    EXPECT_NEAR(sound.frequency(0.1, 1.9), 440, 10);
    // Frames that fall due while the decoders start up (or while the
    // machine is busy) are dropped: with those, the clip's 50; the first
    // is shown however late.
    ASSERT_FALSE(recorder.frames.empty());
    EXPECT_GE(recorder.frames.size() + player.droppedPictures(), 48u);
    EXPECT_LE(recorder.frames.size() + player.droppedPictures(), 50u);
    EXPECT_EQ(recorder.frames.front().size(), QSize(320, 240));
    EXPECT_EQ(recorder.positions.back(), 2000);
}

// Every speed plays the whole sound, at that speed: the capture lasts the
// clip's sound divided by the speed, at the clip's pitch. Sound that comes
// late (after a speed change, on a busy machine) is played, not dropped, and
// what the speed change holds back plays at the end.
TEST(VideoPlayer2, EverySpeedPlaysTheWholeSoundAtThatSpeed)
{
    for (const char* file : {"h264_aac_2s.mp4", "aac_44100_stereo_2s.m4a"}) {
        // The clip's own sound, decoded by ffmpeg.
        std::string reference = lumettest::makeTempDir("reference") + "/clip.wav";
        ASSERT_EQ(lumettest::run({lumettest::binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error", "-i", fixture(file),
                                  "-vn", "-c:a", "pcm_s16le", reference})
                      .status,
                  0);
        const double seconds = lumettest::readWavCapture(reference).seconds();
        for (double speed : {0.5, 1.5, 2.0}) {
            std::string capture = lumettest::makeTempDir("capture") + "/out.wav";
            setenv("LUMET_AUDIO_SINK_CAPTURE", capture.c_str(), 1);
            VideoPlayer2 player;
            PlayerRecorder recorder(player);
            // Changed right after the start, as a user changes it while
            // playing: the first frame or two (1024 samples each) may still
            // play at speed 1. A few milliseconds of the end stay in the
            // sound device, as on a card.
            player.play(QString::fromStdString(fixture(file)), -1);
            player.setSpeed(static_cast<float>(speed));
            ASSERT_TRUE(recorder.waitFor(PlayerEngine::kStopped, 20000)) << file << " at " << speed;
            auto lasting = [&](double atSpeedOne) { return atSpeedOne + (seconds - atSpeedOne) / speed; };
            const double early = lasting(0);
            const double late = lasting(2 * 1024.0 / 44100);
            lumettest::WavCapture sound = lumettest::readWavCapture(capture);
            EXPECT_GE(sound.seconds(), std::min(early, late) - 0.025) << file << " at " << speed;
            EXPECT_LE(sound.seconds(), std::max(early, late) + 0.025) << file << " at " << speed;
            EXPECT_NEAR(sound.frequency(0.1, sound.seconds() - 0.1), 440, 10) << file << " at " << speed;
        }
    }
}

// HD pictures take a busy machine longer to decode than they last; the sound
// never waits for them. While the clock runs from a third of the clip to its
// end, the sound plays on at its own pace (on a loaded machine VideoPlayer's
// plays 98 % of that time, the sound waiting for the pictures 5 to 40 %);
// in the end the whole sound has played, and each picture was shown or left
// out as late.
TEST(VideoPlayer2, HdClipsPlayTheirSoundOnTimeWhilePicturesFallBehind)
{
    struct Case {
        const char* file;
        double speed;
        size_t pictures;
    };
    for (Case c : {Case{"h264_aac_1280x720_30fps_3s.mp4", 2.0, 90}, Case{"h264_aac_1920x1080_30fps_3s.mp4", 1.0, 90},
                   Case{"h264_aac_3840x2160_30fps_1s.mp4", 0.5, 30}}) {
        std::string reference = lumettest::makeTempDir("reference") + "/clip.wav";
        ASSERT_EQ(lumettest::run({lumettest::binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error", "-i",
                                  fixture(c.file), "-vn", "-c:a", "pcm_s16le", reference})
                      .status,
                  0);
        const double seconds = lumettest::readWavCapture(reference).seconds() / c.speed;
        std::string capture = lumettest::makeTempDir("capture") + "/out.wav";
        setenv("LUMET_AUDIO_SINK_CAPTURE", capture.c_str(), 1);
        VideoPlayer2 player;
        PlayerRecorder recorder(player);
        player.setSpeed(static_cast<float>(c.speed));
        player.play(QString::fromStdString(fixture(c.file)), -1);
        ASSERT_TRUE(recorder.waitFor(PlayerEngine::kPlaying, 20000)) << c.file;
        const int end = player.getDuration();
        ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() >= end / 3; }, 60000)) << c.file;
        const double atThird = lumettest::readWavCapture(capture).seconds();
        ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() >= end; }, 60000)) << c.file;
        const double atEnd = lumettest::readWavCapture(capture).seconds();
        EXPECT_GE((atEnd - atThird) / ((end - end / 3) / 1000.0 / c.speed), 0.8) << c.file << " at " << c.speed;
        ASSERT_TRUE(recorder.waitFor(PlayerEngine::kStopped, 60000)) << c.file;
        lumettest::WavCapture sound = lumettest::readWavCapture(capture);
        EXPECT_NEAR(sound.seconds(), seconds, 0.05) << c.file << " at " << c.speed;
        EXPECT_NEAR(sound.frequency(0.1, sound.seconds() - 0.1), 440, 10) << c.file << " at " << c.speed;
        EXPECT_EQ(recorder.frames.size() + player.droppedPictures(), c.pictures) << c.file << " at " << c.speed;
        EXPECT_EQ(recorder.states, (std::vector<int>{1, 2, 5, 0})) << c.file;
    }
}

}  // namespace
