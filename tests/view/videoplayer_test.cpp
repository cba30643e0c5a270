#include <gtest/gtest.h>

#include "multimedia/view/videoplayer.h"
#include "multimedia/view/videoplayer2.h"
#include "support/boundedwait.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"
#include "view/wavcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumettest::fixture;
using lumettest::PlayerRecorder;
using lumettest::waitUntil;
using multimedia::PlayerEngine;
using multimedia::VideoPlayer;

std::string useCapture()
{
    std::string path = lumettest::makeTempDir("capture") + "/out.wav";
    setenv("LUMET_AUDIO_SINK_CAPTURE", path.c_str(), 1);
    return path;
}

bool waitForState(PlayerRecorder& recorder, int state, int timeoutMs) { return recorder.waitFor(state, timeoutMs); }

TEST(VideoPlayer, PlaysAClipToTheEndWithItsFramesPositionsAndSound)
{
    std::string capture = useCapture();
    VideoPlayer player;
    PlayerRecorder recorder(player);
    player.play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), -1);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(player.getDuration(), 10000);
    EXPECT_EQ(player.getSize(), QSize(640, 360));
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopping, 20000));
    qint64 wall = clock.elapsed();
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 10000));
    lumettest::spin(100);

    EXPECT_EQ(recorder.states, (std::vector<int>{1, 2, 5, 0}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_NEAR(wall, 10000, 1500);
    // Every picture shown, or left out as late on a machine too busy to
    // convert it in time.
    EXPECT_GE(recorder.frames.size() + player.droppedPictures(), 248u);
    EXPECT_LE(recorder.frames.size() + player.droppedPictures(), 250u);
    EXPECT_EQ(recorder.frames.front().size(), QSize(640, 360));
    EXPECT_EQ(recorder.frames.front().format(), QImage::Format_RGB32);
    EXPECT_TRUE(std::is_sorted(recorder.positions.begin(), recorder.positions.end() - 1));
    EXPECT_NEAR(recorder.positions[recorder.positions.size() - 2], 10000, 1000);
    EXPECT_EQ(recorder.positions.back(), 10000);  // the stopping read loop reports the duration

    lumettest::WavCapture sound = lumettest::readWavCapture(capture);
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_NEAR(sound.seconds(), 10.0, 0.1);
    EXPECT_NEAR(sound.frequency(1, 9), 440, 2);
    // The level of the clip's own sound, decoded by ffmpeg.
    std::string reference = lumettest::makeTempDir("reference") + "/clip.wav";
    ASSERT_EQ(lumettest::run({lumettest::binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error", "-i", fixture("h264_aac_640x360_10s.mp4"), "-vn",
                              "-c:a", "pcm_s16le", reference})
                  .status,
              0);
    EXPECT_NEAR(sound.rms(1, 9), lumettest::readWavCapture(reference).rms(1, 9), 0.003);
}

// Both players play a file whose pictures cannot be decoded as sound only,
// to its end, without an error.
TEST(VideoPlayer, BothPlayersPlayAFileWhosePicturesCannotBeDecodedAsSound)
{
    std::vector<std::unique_ptr<PlayerEngine>> players;
    players.push_back(std::make_unique<VideoPlayer>());
    players.push_back(std::make_unique<multimedia::VideoPlayer2>());
    for (size_t i = 0; i < players.size(); ++i) {
        std::string capture = useCapture();
        PlayerRecorder recorder(*players[i]);
        players[i]->play(QString::fromStdString(fixture("unknown_video_codec_600hz_3s.avi")), -1);
        ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 15000)) << "player " << i;
        EXPECT_EQ(recorder.states, (std::vector<int>{1, 2, 5, 0})) << "player " << i;
        EXPECT_TRUE(recorder.errors.empty()) << "player " << i;
        EXPECT_TRUE(recorder.frames.empty()) << "player " << i;
        lumettest::WavCapture sound = lumettest::readWavCapture(capture);
        EXPECT_NEAR(sound.seconds(), 3.0, 0.1) << "player " << i;
        EXPECT_NEAR(sound.frequency(0.5, 2.5), 600, 5) << "player " << i;
    }
}

// The end of the media stops a player, with its last picture shown. A seek
// then shows the picture at the target, paused there (the screens' clock and
// slider already stand at the target), and playing goes on from it. After a
// stop of the owner's a seek is still ignored.
TEST(VideoPlayer, BothPlayersShowThePictureAtASeekAfterTheEnd)
{
    const QString clip = QString::fromStdString(fixture("luma_16_plus_twice_frame_number_tone_64x64_4s.mp4"));
    std::vector<std::unique_ptr<PlayerEngine>> players;
    players.push_back(std::make_unique<VideoPlayer>());
    players.push_back(std::make_unique<multimedia::VideoPlayer2>());
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        PlayerEngine& player = *players[i];
        useCapture();
        PlayerRecorder recorder(player);
        player.play(clip, -1);
        ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 15000));
        ASSERT_FALSE(recorder.frames.empty());
        EXPECT_GE(lumettest::lumaFrameNumber(recorder.frames.back()), 97);
        // The first from the stopped player, the next from the paused one.
        for (int target : {2000, 400}) {
            SCOPED_TRACE(target);
            const size_t frames = recorder.frames.size();
            player.seekPos(target);
            ASSERT_TRUE(waitUntil(
                [&] { return recorder.frames.size() > frames && player.state() == PlayerEngine::kPaused; }, 10000));
            lumettest::spin(200);
            EXPECT_EQ(player.state(), PlayerEngine::kPaused);
            EXPECT_NEAR(lumettest::lumaFrameNumber(recorder.frames.back()), target / 40, 1);
        }
        const size_t frames = recorder.frames.size();
        player.pause(false);
        ASSERT_TRUE(waitUntil([&] { return recorder.frames.size() > frames + 3; }, 10000));
        const int resumed = lumettest::lumaFrameNumber(recorder.frames[frames]);
        EXPECT_GE(resumed, 10);
        EXPECT_LE(resumed, 30);

        player.stop();
        lumettest::spin(100);
        const size_t stopped = recorder.frames.size();
        player.seekPos(1000);
        lumettest::spin(300);
        EXPECT_EQ(player.state(), PlayerEngine::kStopped);
        EXPECT_EQ(recorder.frames.size(), stopped);
    }
}

TEST(VideoPlayer, PauseHoldsThePositionAndStopReturnsAtOnceFromEveryState)
{
    useCapture();
    VideoPlayer player;
    PlayerRecorder recorder(player);
    QString clip = QString::fromStdString(fixture("h264_aac_640x360_10s.mp4"));

    player.play(clip, -1);
    QElapsedTimer clock;
    clock.start();
    // While opening: waits for the file to open (longer on a busy machine),
    // not for the clip to play, and starts no playback.
    player.stop();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(player.state(), PlayerEngine::kStopped);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 1000));
    EXPECT_EQ(recorder.states, (std::vector<int>{1, 5, 0}));

    player.play(clip, -1);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
    ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() > 300; }, 6000));
    player.pause(true);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPaused, 2000));
    // A position or a picture on its way when the pause came may still
    // arrive (one read pass, one decoded packet); then nothing moves.
    const size_t positions = recorder.positions.size();
    const size_t frames = recorder.frames.size();
    lumettest::spin(600);
    EXPECT_LE(recorder.positions.size(), positions + 1);
    EXPECT_LE(recorder.frames.size(), frames + 1);
    const int paused = recorder.lastPosition();
    // Resumed, the clock goes on from where it stood, as far as the time since
    // the resume was asked.
    QElapsedTimer resumed;
    resumed.start();
    player.pause(false);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 2000));
    ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() >= paused + 150; }, 6000));
    EXPECT_LE(recorder.lastPosition(), paused + resumed.elapsed() + 50);

    // A seek while playing goes on playing from the target.
    QElapsedTimer sought;
    sought.start();
    player.seekPos(6000);
    ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() >= 6000; }, 6000));
    EXPECT_LE(recorder.lastPosition(), 6000 + sought.elapsed() + 50);
    EXPECT_EQ(player.state(), PlayerEngine::kPlaying);

    player.pause(true);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPaused, 2000));
    player.seekPos(2000);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kSeeking, 6000));
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPaused, 6000));
    clock.restart();
    player.stop();  // while paused
    EXPECT_LT(clock.elapsed(), 1000);
    player.stop();  // while stopped: nothing
    EXPECT_EQ(player.state(), PlayerEngine::kStopped);

    QElapsedTimer started;
    started.start();
    // The stopped read loop's last report (the duration) was sent before the
    // stop returned: taken in before counting.
    QCoreApplication::processEvents();
    const size_t reported = recorder.positions.size();
    player.play(clip, 9000);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
    ASSERT_TRUE(
        waitUntil([&] { return recorder.positions.size() > reported && recorder.lastPosition() >= 9000; }, 6000));
    EXPECT_LE(recorder.lastPosition(), 9000 + started.elapsed() + 50);
    clock.restart();
    player.stop();  // while playing: the sound buffered plays out, for a second at most
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 1000));
}

// A seek asked at once after a pause shows the target's picture, not one
// that was waiting for its time when the seek came, and its states are heard
// in the order they were taken, also when the report of the seek is held up
// (here by a receiver called directly; on a busy machine, by a thread that
// lost its core between the change and the report).
TEST(VideoPlayer, ASeekRightAfterAPauseShowsTheTargetAndIsHeardInOrder)
{
    useCapture();
    struct Case {
        const char* player;
        bool slowReport;
        // The first frame a seek to t shows: frame t / 40, or the one after.
        int frameAfterTarget;
    };
    for (Case c : {Case{"VideoPlayer", false, 0}, Case{"VideoPlayer", true, 0}, Case{"VideoPlayer2", false, 1},
                   Case{"VideoPlayer2", true, 1}}) {
        SCOPED_TRACE(std::string(c.player) + (c.slowReport ? ", slow report" : ""));
        std::unique_ptr<PlayerEngine> player;
        if (std::string(c.player) == "VideoPlayer") {
            player = std::make_unique<VideoPlayer>();
        } else {
            player = std::make_unique<multimedia::VideoPlayer2>();
        }
        // Connected before the recorder, so it holds up each report of a seek
        // before the recorder is told.
        if (c.slowReport) {
            QObject::connect(
                player.get(), &PlayerEngine::statusChanged, player.get(),
                [](int state) {
                    if (state == PlayerEngine::kSeeking) std::this_thread::sleep_for(std::chrono::milliseconds(400));
                },
                Qt::DirectConnection);
        }
        PlayerRecorder recorder(*player);
        player->play(QString::fromStdString(fixture("luma_16_plus_twice_frame_number_64x64_25fps_4s.mp4")), -1);
        ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
        ASSERT_TRUE(waitUntil([&] { return recorder.lastPosition() > 1500; }, 10000));
        for (int target : {1000, 600, 1400}) {
            SCOPED_TRACE(target);
            player->pause(true);
            ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPaused, 6000));
            const size_t frames = recorder.frames.size();
            player->seekPos(target);
            ASSERT_TRUE(waitForState(recorder, PlayerEngine::kSeeking, 6000));
            ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPaused, 6000));
            lumettest::spin(200);
            EXPECT_EQ(recorder.lastState(), player->state());
            ASSERT_GT(recorder.frames.size(), frames);
            // The pictures decoded with the target's in one call (a busy
            // decoder's threads hand over several) may follow it; none from
            // where the pause came, at least ten frames away.
            const int shown = lumettest::lumaFrameNumber(recorder.frames.back());
            const int first = target / 40 + c.frameAfterTarget;
            EXPECT_GE(shown, first - 1);
            EXPECT_LE(shown, first + 4);
            player->pause(false);
            ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 6000));
            lumettest::spin(100);
        }
        player->stop();
    }
}

// A stop lets go of the playback's thread pools (the decoders', and those of
// the picture conversion made with the first picture), not only the next
// play or the player's end.
TEST(VideoPlayer, AStopLeavesNoThreadsOfThePlaybackBehind)
{
    useCapture();
    const QString clip = QString::fromStdString(fixture("h264_aac_640x360_10s.mp4"));
    auto showPicturesAndStop = [&clip](PlayerEngine& player) {
        PlayerRecorder recorder(player);
        player.play(clip, -1);
        EXPECT_TRUE(waitUntil([&] { return recorder.frames.size() > 2; }, 10000)) << "no pictures";
        player.stop();
        EXPECT_EQ(player.state(), PlayerEngine::kStopped);
    };
    const std::function<std::unique_ptr<PlayerEngine>()> makers[] = {
        [] { return std::make_unique<VideoPlayer>(); },
        [] { return std::make_unique<multimedia::VideoPlayer2>(); },
    };
    for (size_t i = 0; i < std::size(makers); ++i) {
        // What the process makes once, for any player.
        showPicturesAndStop(*makers[i]());
        // A player hosts its sound output's thread from its construction on.
        std::unique_ptr<PlayerEngine> player = makers[i]();
        const int before = lumettest::settledThreads();
        ASSERT_GT(before, 0) << "player " << i;
        showPicturesAndStop(*player);
        EXPECT_TRUE(waitUntil([&] { return lumettest::processThreads() <= before; }, 3000))
            << "player " << i << ": " << lumettest::processThreads() << " threads after the stop, " << before
            << " before the play";
    }
}

TEST(VideoPlayer, AudioFilesPlaySoundOnlyAndVideoWithoutSoundPlaysPictures)
{
    std::string capture = useCapture();
    {
        VideoPlayer player;
        PlayerRecorder recorder(player);
        player.play(QString::fromStdString(fixture("mp3_red_cover_1s.mp3")), -1);
        ASSERT_TRUE(waitUntil([&] { return recorder.states.size() >= 4 && recorder.lastState() == 0; }, 8000));
        EXPECT_TRUE(recorder.frames.empty());
        EXPECT_EQ(player.getSize(), QSize(0, 0));
    }
    EXPECT_NEAR(lumettest::readWavCapture(capture).seconds(), 1.0, 0.15);

    VideoPlayer player;
    PlayerRecorder recorder(player);
    player.play(QString::fromStdString(fixture("video_only_1s.mp4")), -1);
    ASSERT_TRUE(waitUntil([&] { return recorder.states.size() >= 4 && recorder.lastState() == 0; }, 8000));
    // Of its 25 pictures, those a busy machine made late are left out.
    EXPECT_GE(recorder.frames.size() + player.droppedPictures(), 24u);
    EXPECT_LE(recorder.frames.size() + player.droppedPictures(), 25u);
    EXPECT_EQ(recorder.frames.back().size(), QSize(160, 120));
}

TEST(VideoPlayer, FilesThatCannotPlayReportError0AndStop)
{
    std::string folder = lumettest::makeTempDir("bad");
    std::string broken = folder + "/broken.mp4";
    lumettest::writeFile(broken, std::string(4000, '\x42'));
    std::string truncated = folder + "/truncated.mp4";
    lumettest::writeFile(truncated, lumettest::readFile(fixture("h264_aac_2s.mp4")).substr(0, 6000));
    for (const std::string& path : {folder + "/missing.mp4", broken, truncated}) {
        VideoPlayer player;
        PlayerRecorder recorder(player);
        player.play(QString::fromStdString(path), -1);
        ASSERT_TRUE(waitUntil([&] { return !recorder.errors.empty(); }, 10000)) << path;
        lumettest::spin(50);
        EXPECT_EQ(recorder.errors, std::vector<int>{0}) << path;
        EXPECT_EQ(recorder.states, (std::vector<int>{1, 0})) << path;
        player.play(QString::fromStdString(fixture("h264_aac_2s.mp4")), -1);
        EXPECT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000)) << path;
    }
}

// The speed is measured in media time against the sound the player made of
// it, not against the wall clock, which a loaded machine stretches: the
// clip's 2 s at speed 2 are a second of sound at the clip's pitch. The
// bounds set after it are refused (0.2 would make 10 s of sound, 4 half a
// second).
TEST(VideoPlayer, SpeedRunsTheClockFasterAndRefusesTheBounds)
{
    std::string capture = useCapture();
    VideoPlayer player;
    PlayerRecorder recorder(player);
    player.setSpeed(2.0f);
    player.setSpeed(0.2f);
    player.setSpeed(4.0f);
    player.play(QString::fromStdString(fixture("h264_aac_2s.mp4")), -1);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopping, 30000));
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kStopped, 10000));
    int last = recorder.positions[recorder.positions.size() - 2];
    EXPECT_GT(last, 1700);
    lumettest::WavCapture sound = lumettest::readWavCapture(capture);
    EXPECT_NEAR(sound.seconds(), 1.0, 0.1);
    EXPECT_NEAR(sound.frequency(0.1, sound.seconds() - 0.1), 440, 10);
    // Every picture is shown or, on a machine too busy to keep the clock,
    // left out as late.
    EXPECT_GE(recorder.frames.size() + player.droppedPictures(), 45u);
    EXPECT_LE(recorder.frames.size() + player.droppedPictures(), 50u);
}

TEST(VideoPlayer, DestroyingAPlayingPlayerReturnsWithinASecond)
{
    useCapture();
    auto player = std::make_unique<VideoPlayer>();
    PlayerRecorder recorder(*player);
    player->play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), -1);
    ASSERT_TRUE(waitForState(recorder, PlayerEngine::kPlaying, 10000));
    lumettest::spin(300);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(VideoPlayer, QuarterTurnsAreAppliedToThePictures)
{
    std::string turned = lumettest::makeTempDir("turn") + "/turned.mp4";
    ASSERT_EQ(lumettest::writeTurnedCopy(fixture("video_only_1s.mp4"), turned, "90"), 0);
    VideoPlayer player;
    PlayerRecorder recorder(player);
    player.play(QString::fromStdString(turned), -1);
    ASSERT_TRUE(waitUntil([&] { return !recorder.frames.empty(); }, 10000));
    EXPECT_EQ(recorder.frames.front().size(), QSize(120, 160));
}

}  // namespace
