#include <gtest/gtest.h>

#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/view/editviewitem.h"
#include "multimedia/view/framegenerator.h"
#include "multimedia/view/registertypes.h"
#include "support/boundedwait.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"
#include "view/wavcapture.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using lumettest::fixture;
using lumettest::spin;
using lumettest::waitUntil;
using multimedia::FrameGenerator;
using nlohmann::json;

QString clip5s() { return QString::fromStdString(fixture("h264_aac_600hz_160x120_5s.mp4")); }

// An offscreen scene with one preview item and one source-frame view.
class EditItem : public testing::Test {
protected:
    static void SetUpTestSuite() { multimedia::registerQmlTypes(); }

    void SetUp() override
    {
        capture = lumettest::makeTempDir("capture") + "/out.wav";
        setenv("LUMET_AUDIO_SINK_CAPTURE", capture.c_str(), 1);
        std::string qml = lumettest::makeTempDir("qml") + "/scene.qml";
        lumettest::writeFile(qml, R"(
import QtQuick 2.15
import Multimedia 1.0
Rectangle {
    width: 200; height: 100
    color: "black"
    EditVideoItem { objectName: "preview"; width: 100; height: 100 }
    EditViewItem { objectName: "original"; x: 100; width: 100; height: 100 }
}
)");
        view = std::make_unique<QQuickView>();
        view->setSource(QUrl::fromLocalFile(QString::fromStdString(qml)));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        preview = view->rootObject()->findChild<EditVideoPlayerItem*>("preview");
        original = view->rootObject()->findChild<EditViewItem*>("original");
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(original, nullptr);
        preview->setWindowsSize(100, 100);
    }

    std::string capture;
    std::unique_ptr<QQuickView> view;
    EditVideoPlayerItem* preview = nullptr;
    EditViewItem* original = nullptr;
};

// The last value of an int signal recorded by a spy, -1 when none.
int lastInt(const QSignalSpy& spy) { return spy.isEmpty() ? -1 : spy.last().at(0).toInt(); }

// Whether the state QML sees has settled in 3 (paused), in the reports from
// index `from` on, after a step that takes each generator through 4 back to
// 3 (a start paused, a seek or a clip edit while paused). The item shows a
// state only when both generators agree, so the last generator's return to
// 3 shows either as a 3 after a 4, or as a second 3 (the other generator
// stood at 3 before its own step).
bool pausedAgain(const QSignalSpy& states, int from)
{
    int threes = 0;
    bool afterFour = false;
    bool settled = false;
    for (int i = from; i < states.count(); ++i) {
        const int state = states.at(i).at(0).toInt();
        afterFour = afterFour || state == 4;
        threes += state == 3;
        settled = state == 3 && (afterFour || threes >= 2);
    }
    return settled;
}

bool settlesPaused(const QSignalSpy& states, int from, int timeoutMs)
{
    return waitUntil([&] { return pausedAgain(states, from); }, timeoutMs);
}

TEST_F(EditItem, ClipListTextsFollowTheEditsOnBothGenerators)
{
    EXPECT_EQ(preview->timeRangeGetAll(), "[]");
    EXPECT_EQ(preview->timeRangeGetTotalDuration(), 0);
    EXPECT_EQ(preview->setAudioEffect("{}"), -1);
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    preview->play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), true);
    ASSERT_TRUE(settlesPaused(states, 0, 10000));
    const int cut = states.count();
    EXPECT_EQ(preview->setCut(R"([{"begin":0,"end":5000},{"begin":6000,"end":10000}])"), 0);
    EXPECT_EQ(preview->timeRangeGetAll(),
              R"({"time_ranges":[{"end":5000,"start":0},{"end":10000,"start":6000}]})");
    EXPECT_EQ(preview->timeRangeGetTotalDuration(), 9000);
    EXPECT_EQ(preview->timeRangeGet(1), R"({"end":10000,"start":6000})");
    EXPECT_EQ(preview->timeRangeGet(9), "");
    ASSERT_TRUE(settlesPaused(states, cut, 5000));
    EXPECT_EQ(preview->timeRangeRemove(0), 0);
    EXPECT_EQ(preview->timeRangeGetAll(), R"({"time_ranges":[{"end":10000,"start":6000}]})");
    EXPECT_EQ(preview->setAudioEffect("{}"), 0);
    preview->stop();
}

TEST_F(EditItem, PausedSeekEndsWithOneCallbackAndThePictureAtThePosition)
{
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    QSignalSpy seeks(preview, &EditVideoPlayerItem::seekCallbackSig);
    QSignalSpy originals(preview, &EditVideoPlayerItem::updateOrgFrameSig);
    QSignalSpy stops(preview, &EditVideoPlayerItem::stopCallbackSig);
    original->start(preview);
    preview->play(clip5s(), true);
    ASSERT_TRUE(settlesPaused(states, 0, 10000));
    preview->seekPosByMS(3000, 3);
    ASSERT_TRUE(waitUntil([&] { return seeks.count() == 1; }, 5000));
    EXPECT_EQ(seeks.last().at(0).toInt(), 3);
    spin(200);
    EXPECT_EQ(seeks.count(), 1);
    // While playing a seek has no state steps to wait for: its callback
    // still comes, once.
    preview->pause(false);
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 2; }, 3000));
    preview->seekPosByMS(1000, 4);
    ASSERT_TRUE(waitUntil([&] { return seeks.count() == 2; }, 3000));
    EXPECT_EQ(seeks.last().at(0).toInt(), 4);
    EXPECT_GT(originals.count(), 0);
    preview->stop2(7);
    ASSERT_TRUE(waitUntil([&] { return stops.count() == 1; }, 5000));
    EXPECT_EQ(stops.last().at(0).toInt(), 7);
    // The black picture follows the stop.
    const QImage last = originals.last().at(0).value<QImage>();
    EXPECT_EQ(last.size(), QSize(1000, 1000));
    EXPECT_EQ(last.pixel(500, 500), qRgb(0, 0, 0));
    // And the item plays again.
    const int again = states.count();
    preview->play(clip5s(), true);
    ASSERT_TRUE(settlesPaused(states, again, 10000));
    preview->stop();
}

// A pause and a seek asked in one go while playing, as the subtitle page's
// pencil does: the picture and the time both stand at the target. A frame
// either stream took before the seek was performed once ended the seek
// there, or set the picture's clock back to it: a race, so several rounds.
TEST_F(EditItem, ASeekRightAfterAPauseWhilePlayingShowsAndTellsTheTarget)
{
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
        QSignalSpy times(preview, &EditVideoPlayerItem::updateCurrentTimeSig);
        QSignalSpy originals(preview, &EditVideoPlayerItem::updateOrgFrameSig);
        preview->play(QString::fromStdString(fixture("luma_16_plus_twice_frame_number_tone_64x64_4s.mp4")), false);
        ASSERT_TRUE(waitUntil([&] { return lastInt(times) > 1000; }, 10000));
        const int from = states.count();
        preview->pause(true);
        preview->seekPosByMS(300);
        ASSERT_TRUE(settlesPaused(states, from, 5000));
        // The two streams' steps may settle before the video's seek ran.
        ASSERT_TRUE(waitUntil([&] { return lastInt(times) == 300; }, 5000)) << lastInt(times);
        const int shown = originals.count();
        ASSERT_TRUE(waitUntil([&] { return originals.count() > shown + 2; }, 5000));
        EXPECT_EQ(lastInt(times), 300);
        // The first picture after 300 ms is frame 8, of luma 16 + 2 * 8.
        const QImage picture = originals.last().at(0).value<QImage>();
        EXPECT_NEAR(qRed(picture.pixel(picture.width() / 2, picture.height() / 2)), 2 * 8 * 255.0 / 219, 4);
        preview->stop();
        ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 0; }, 5000));
    }
}

// A play pressed while a paused start or a paused seek still settles (a
// generator in 4, or the two generators not yet agreeing) is kept, not
// dropped: both generators play once their seeks end. Dropped, it left the
// picture playing beside paused sound, an item no pause could reach.
TEST_F(EditItem, AResumeAskedWhileAPausedStepSettlesPlaysBothStreams)
{
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    QSignalSpy seeks(preview, &EditVideoPlayerItem::seekCallbackSig);
    const struct {
        const char* step;
        std::function<void()> settle;
    } cases[] = {
        {"at once after a paused start", [&] { preview->play(clip5s(), true); }},
        {"at once after a paused start, the reports taken first",
         [&] {
             preview->play(clip5s(), true);
             // Let the generators' first reports in, so the item holds
             // disagreeing or premature states when the resume comes.
             QCoreApplication::processEvents();
         }},
        {"at once after a paused seek",
         [&] {
             preview->play(clip5s(), true);
             ASSERT_TRUE(settlesPaused(states, 0, 10000));
             preview->seekPosByMS(2500, 5);
         }},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.step);
        states.clear();
        step.settle();
        preview->pause(false);
        ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 2; }, 5000));
        // Both stay playing: nothing pending brings one back to 3.
        spin(300);
        EXPECT_EQ(lastInt(states), 2);
        // And the item answers a pause again.
        preview->pause(true);
        EXPECT_TRUE(waitUntil([&] { return lastInt(states) == 3; }, 5000));
        preview->stop();
        ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 0; }, 5000));
    }
}

TEST_F(EditItem, AFileWithoutStreamsReportsAnErrorAndThenAnotherFilePlays)
{
    const std::string folder = lumettest::makeTempDir("nostream");
    lumettest::writeFile(folder + "/notes.mp4", "not a media file");
    QSignalSpy errors(preview, &EditVideoPlayerItem::errorNotifySig);
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    preview->play(QString::fromStdString(folder + "/notes.mp4"));
    ASSERT_TRUE(waitUntil([&] { return errors.count() == 1; }, 3000));
    EXPECT_EQ(errors.last().at(0).toInt(), 0);
    EXPECT_EQ(preview->getDuration(), 0);
    const int next = states.count();
    preview->play(clip5s(), true);
    ASSERT_TRUE(settlesPaused(states, next, 10000));
    EXPECT_EQ(preview->getDuration(), 5000);
    preview->stop();
}

// Pictures that cannot be decoded beside sound that can: the error stops the
// whole item, its sound too (none is heard), and the next file plays at once.
TEST_F(EditItem, AFileWhosePicturesCannotBeDecodedEndsInTheErrorWithoutSound)
{
    QSignalSpy errors(preview, &EditVideoPlayerItem::errorNotifySig);
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    preview->play(QString::fromStdString(fixture("unknown_video_codec_600hz_3s.avi")));
    ASSERT_TRUE(waitUntil([&] { return errors.count() == 1; }, 5000));
    EXPECT_EQ(errors.last().at(0).toInt(), 0);
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 0; }, 5000));
    const int next = states.count();
    preview->play(clip5s(), true);
    ASSERT_TRUE(settlesPaused(states, next, 10000));
    EXPECT_EQ(errors.count(), 1);
    // Started paused, the clip has played nothing either.
    EXPECT_EQ(lumettest::readWavCapture(capture).seconds(), 0);
    preview->stop();
}

// A copy of an MP4 clip whose H.264 parameter sets (in its avcC box) are
// scrambled: the stream and its size are still declared, the decoder opens,
// and no picture ever decodes.
std::string scrambledParameterSets(const std::string& source, const std::string& folder)
{
    std::string bytes = lumettest::readFile(source);
    const size_t box = bytes.find("avcC");
    if (box == std::string::npos || box + 12 > bytes.size()) return "";
    auto length = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) << 8 | static_cast<unsigned char>(bytes[at + 1]);
    };
    // version, profile, compatibility, level, length size, SPS count
    const size_t sps = box + 4 + 6;
    const size_t pps = sps + 2 + length(sps) + 1;
    if (pps + 2 > bytes.size()) return "";
    // Each set's payload after its NAL header byte.
    for (size_t set : {sps, pps}) {
        for (size_t at = set + 3; at < set + 2 + length(set) && at < bytes.size(); ++at) bytes[at] ^= 0x5A;
    }
    const std::string path = folder + "/scrambled_parameter_sets.mp4";
    lumettest::writeFile(path, bytes);
    return path;
}

// The pictures of this clip never decode: a seek asked while paused still
// ends (the picture side finds the end of its input), the item plays the
// sound on, and the end of the clip is reported.
TEST_F(EditItem, APausedSeekEndsOnAClipWhosePicturesNeverDecode)
{
    const std::string clip = scrambledParameterSets(fixture("h264_aac_600hz_160x120_5s.mp4"),
                                                    lumettest::makeTempDir("scrambled"));
    ASSERT_FALSE(clip.empty());
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    QSignalSpy seeks(preview, &EditVideoPlayerItem::seekCallbackSig);
    preview->play(QString::fromStdString(clip));
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 2; }, 10000));
    preview->pause(true);
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 3; }, 5000));
    const int seek = states.count();
    preview->seekPosByMS(2500, 9);
    ASSERT_TRUE(waitUntil([&] { return seeks.count() == 1; }, 10000));
    EXPECT_EQ(seeks.last().at(0).toInt(), 9);
    EXPECT_TRUE(settlesPaused(states, seek, 5000));
    const double before = lumettest::readWavCapture(capture).seconds();
    preview->pause(false);
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 0; }, 10000));
    // The sound from the seek's target to the end.
    EXPECT_NEAR(lumettest::readWavCapture(capture).seconds() - before, 2.5, 0.2);
}

TEST_F(EditItem, ThumbnailCapturesAreAnsweredInOrder)
{
    QSignalSpy all(preview, &EditVideoPlayerItem::pushAllThumbnail);
    QSignalSpy levels(preview, &EditVideoPlayerItem::pushPcmInfo2);
    preview->setFilename(clip5s().left(10));
    preview->play(clip5s(), true);
    preview->thumbnailCapture(0, 10000, 5, 1, "first");
    preview->thumbnailCapture(0, 4000, 3, 1, "second");
    preview->pcmOriginalCapture(0, 1000, 10, 1, "levels");
    ASSERT_TRUE(waitUntil([&] { return all.count() == 2 && levels.count() == 1; }, 20000));
    EXPECT_EQ(all[0].at(4).toString(), "first");
    EXPECT_EQ(all[1].at(4).toString(), "second");
    const QList<QString> first = all[0].at(0).value<QList<QString>>();
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(json::parse(first[4].toStdString())["timestamp"], 4000);
    QImage thumbnail(QString::fromStdString(json::parse(first[1].toStdString())["filepath"].get<std::string>()));
    EXPECT_EQ(thumbnail.height(), 46);
    EXPECT_EQ(levels[0].at(0).value<QList<int>>().size(), 10);
    preview->stop();
}

TEST_F(EditItem, TheSourceViewFitsFramesOnlyOnceTheSourceRuns)
{
    QImage red(1920, 1080, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Each change is drawn by the next frame the window renders.
    auto drawn = [&](const std::function<void()>& change) {
        QSignalSpy swapped(view.get(), &QQuickWindow::frameSwapped);
        change();
        EXPECT_TRUE(waitUntil([&] { return !swapped.isEmpty(); }, 5000));
        return view->screen()->grabWindow(view->winId()).toImage();
    };
    QImage shot = drawn([&] { original->updateOrgFrameSlot(red); });
    EXPECT_NE(shot.pixel(150, 50), qRgb(255, 0, 0));
    shot = drawn([&] { original->stateChangedSlot(2); });
    // Fitted to (0, 21) 100 x 56 inside the view's own 100 x 100.
    EXPECT_EQ(shot.pixel(150, 50), qRgb(255, 0, 0));
    EXPECT_NE(shot.pixel(150, 10), qRgb(255, 0, 0));
    EXPECT_NE(shot.pixel(150, 90), qRgb(255, 0, 0));
}

TEST_F(EditItem, AnEditedPreviewPlaysItsMixAtSpeedForTheCutLength)
{
    json config = {
        {"cut", json::array({{{"begin", 0}, {"end", 1500}}, {{"begin", 2500}, {"end", 4000}}})},
        {"speed", 2},
        {"cut_out",
         {{"crop_src", {{"rotate", 0}, {"x", 0}, {"y", 0}, {"width", 80}, {"height", 60}}},
          {"crop_dst",
           {{"scaling_mode", 0}, {"bg_w", 160}, {"bg_h", 120}, {"x", 0}, {"y", 0}, {"width", 160}, {"height", 120},
            {"bg_type", 0}, {"bg_color", "#000000"}, {"bg_img_path", ""}, {"bg_blur", 0}}}}},
        {"special_effect", {{"brightness", 30}}},
        {"audio",
         {{"mixers",
           json::array({{{"volume", 100}},
                        {{"file_path", fixture("tone_1000hz_44100_mono_5s.wav")}, {"volume", 50}},
                        {{"file_path", fixture("tone_1700hz_48000_stereo_5s.wav")}, {"volume", 100}}})}}}};
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    QSignalSpy frames(preview, &EditVideoPlayerItem::updateOrgFrameSig);
    preview->play(clip5s(), false, QString::fromStdString(config.dump()));
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 0; }, 15000));
    // Pictures came through the edit pipeline (late ones are dropped, so how
    // many depends on the machine), then the black one of the stop.
    int pictures = 0;
    for (const QList<QVariant>& frame : frames) pictures += frame.at(0).value<QImage>().size() == QSize(160, 120);
    EXPECT_GT(pictures, 0);
    lumettest::WavCapture sound = lumettest::readWavCapture(capture);
    EXPECT_NEAR(sound.seconds(), 1.5, 0.1);
    const double source600 = sound.amplitudeAt(600, 0.2, 1.2);
    EXPECT_GT(source600, 0.05);
    EXPECT_NEAR(sound.amplitudeAt(1000, 0.2, 1.2) / source600, 0.5, 0.1);
    EXPECT_NEAR(sound.amplitudeAt(1700, 0.2, 1.2) / source600, 0.9, 0.15);
}

TEST_F(EditItem, AFileNameOfElevenCharactersStartsPlayingAtTheFirstPaint)
{
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    QSignalSpy originals(preview, &EditVideoPlayerItem::updateOrgFrameSig);
    preview->setFilename(clip5s());
    preview->refresh();
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 2; }, 10000));
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QList<QVariant>& frame : originals) {
                if (frame.at(0).value<QImage>().size() == QSize(160, 120)) return true;
            }
            return false;
        },
        5000));
    preview->stop();
}

TEST_F(EditItem, DestroyingAPlayingPreviewReturnsWithinASecond)
{
    QSignalSpy states(preview, &EditVideoPlayerItem::stateChangedSig);
    preview->play(clip5s());
    ASSERT_TRUE(waitUntil([&] { return lastInt(states) == 2; }, 10000));
    spin(300);
    QElapsedTimer clock;
    clock.start();
    view.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

// Video position minus sound position, the two read at one moment: a read
// that the scheduler split is taken again.
int64_t apart(FrameGenerator& video, FrameGenerator& audio)
{
    for (;;) {
        const auto before = std::chrono::steady_clock::now();
        const int64_t difference = video.position() - audio.position();
        if (std::chrono::steady_clock::now() - before < std::chrono::milliseconds(2)) return difference;
    }
}

// A video and an audio generator wired as the preview item wires them: the
// pictures follow the sound's clock.
struct PlayingPair {
    FrameGenerator video{FrameGenerator::kVideo};
    FrameGenerator audio{FrameGenerator::kAudio};

    // Both play the 10-s clip; true once the sound has played a while.
    bool start()
    {
        setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
        const auto now = std::chrono::steady_clock::now();
        video.setStartPointTime(now);
        audio.setStartPointTime(now);
        video.setSyncMode(1, &audio);
        audio.setSyncMode(1, nullptr);
        video.play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), false, "", 0);
        audio.play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), false, "", 0);
        return waitUntil([&] { return audio.position() > 300; }, 10000);
    }
};

// The video generator follows the audio generator's clock, as the preview
// item wires them, through pause, resume, seek and speed changes.
TEST(GeneratorPair, VideoFollowsTheAudioClock)
{
    PlayingPair pair;
    FrameGenerator& video = pair.video;
    FrameGenerator& audio = pair.audio;
    ASSERT_TRUE(pair.start());
    auto expectTogether = [&](const char* when) {
        for (int i = 0; i < 5; ++i) {
            spin(100);
            EXPECT_NEAR(apart(video, audio), 0, 100) << when;
        }
    };
    expectTogether("playing");
    video.pause(true);
    audio.pause(true);
    expectTogether("paused");
    video.pause(false);
    audio.pause(false);
    expectTogether("resumed");
    video.seekPos(6000, nullptr);
    audio.seekPos(6000, nullptr);
    ASSERT_TRUE(waitUntil([&] { return audio.position() >= 5900 && audio.position() < 7000; }, 5000));
    expectTogether("after a seek");
    video.setSpeed(2, true);
    audio.setSpeed(2, true);
    expectTogether("at speed 2");
    video.stop(true);
    audio.stop(true);
}

// The preview item changes the two generators' speeds one after the other,
// each on a worker of its own, so either may come first and the other a
// while later: the pictures keep to the sound's clock all the while. The
// video that changed first ran twice as far ahead of the sound, dropped its
// pictures as late up to the end of the clip and stopped there.
TEST(GeneratorPair, ThePicturesKeepToTheSoundWhicheverSpeedChangesFirst)
{
    PlayingPair pair;
    FrameGenerator& video = pair.video;
    FrameGenerator& audio = pair.audio;
    ASSERT_TRUE(pair.start());
    struct Change {
        FrameGenerator* first;
        FrameGenerator* second;
        float speed;
        const char* name;
    };
    for (const Change& change : {Change{&video, &audio, 2.0f, "to 2, the video first"},
                                 Change{&audio, &video, 1.0f, "back to 1, the sound first"}}) {
        change.first->setSpeed(change.speed, true);
        for (int i = 0; i < 3; ++i) {
            spin(100);
            EXPECT_NEAR(apart(video, audio), 0, 100) << change.name << ", the other not yet";
        }
        change.second->setSpeed(change.speed, true);
        for (int i = 0; i < 3; ++i) {
            spin(100);
            EXPECT_NEAR(apart(video, audio), 0, 100) << change.name << ", both";
        }
        EXPECT_EQ(video.state(), FrameGenerator::kPlaying) << change.name;
    }
    // Back at 1, the clock the pictures keep to runs at the wall clock's pace.
    const int64_t before = audio.position();
    spin(500);
    EXPECT_NEAR(audio.position() - before, 500, 150);
    video.stop(true);
    audio.stop(true);
}

// A paused seek puts the video, whose clock follows the sound's, at the
// target at once: its clock waited for the sound's own seek, so a seek that
// ran before it judged its pictures by the old time, showed the picture
// there and told that time, and nothing mended either while paused.
TEST(GeneratorPair, APausedSeekOfTheVideoShowsAndTellsItsTarget)
{
    setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
    FrameGenerator video(FrameGenerator::kVideo);
    FrameGenerator audio(FrameGenerator::kAudio);
    // The times told and the grey level of each picture shown: the clip's
    // luma is its frame number, so frame n reads (n - 16) * 255 / 219.
    std::mutex lock;
    std::vector<int> times;
    std::vector<int> greys;
    QObject::connect(
        &video, &FrameGenerator::updateCurrentTimeSig, &video,
        [&](int ms) {
            std::lock_guard<std::mutex> guard(lock);
            times.push_back(ms);
        },
        Qt::DirectConnection);
    QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video,
        [&](const QImage& source, const QImage&) {
            std::lock_guard<std::mutex> guard(lock);
            greys.push_back(qRed(source.pixel(source.width() / 2, source.height() / 2)));
        },
        Qt::DirectConnection);
    auto recorded = [&](const std::vector<int>& list) {
        std::lock_guard<std::mutex> guard(lock);
        return list;
    };
    const auto start = std::chrono::steady_clock::now();
    video.setStartPointTime(start);
    audio.setStartPointTime(start);
    video.setSyncMode(1, &audio);
    audio.setSyncMode(1, nullptr);
    video.play(QString::fromStdString(fixture("luma_is_frame_number_64x64_25fps_10s.mp4")), false, "", 0);
    audio.play(QString::fromStdString(fixture("tone_1000hz_44100_mono_5s.wav")), false, "", 0);
    ASSERT_TRUE(waitUntil([&] { return audio.position() > 3000; }, 10000));
    video.pause(true);
    audio.pause(true);
    spin(200);
    const size_t toldBefore = recorded(times).size();
    const size_t shownBefore = recorded(greys).size();
    // The sound's seek comes later, as it may when the two workers race.
    video.seekPos(1000, nullptr);
    ASSERT_TRUE(waitUntil([&] { return recorded(times).size() > toldBefore; }, 5000));
    EXPECT_EQ(recorded(times)[toldBefore], 1000);
    ASSERT_TRUE(waitUntil([&] { return recorded(greys).size() > shownBefore + 2; }, 5000));
    // The picture shown at 1000 ms is frame 25.
    EXPECT_NEAR(recorded(greys).back(), (25 - 16) * 255.0 / 219, 255.0 / 219 + 1);
    audio.seekPos(1000, nullptr);
    video.stop(true);
    audio.stop(true);
}

// As the preview item starts them: a start point for both, the video opened
// first, then the sound, which carries the clock. The sound here opens late:
// the clip's first picture stands until it plays (on the video's own clock
// the pictures would run on alone, then stand still while the sound catches
// up), and then the pictures go on in step with the sound.
TEST(GeneratorPair, PicturesWaitForTheSoundAndStartWithIt)
{
    setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
    FrameGenerator video(FrameGenerator::kVideo);
    FrameGenerator audio(FrameGenerator::kAudio);
    // The grey level of each picture shown: the clip's luma is its frame
    // number, so frames up to 16 read 0 and frame n reads (n - 16) * 255 / 219.
    std::mutex lock;
    std::vector<int> greys;
    QObject::connect(
        &video, &FrameGenerator::updatePairFrameSig, &video,
        [&](const QImage& source, const QImage&) {
            std::lock_guard<std::mutex> guard(lock);
            greys.push_back(qRed(source.pixel(source.width() / 2, source.height() / 2)));
        },
        Qt::DirectConnection);
    auto shown = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return greys;
    };
    const auto start = std::chrono::steady_clock::now();
    video.setStartPointTime(start);
    audio.setStartPointTime(start);
    video.setSyncMode(1, &audio);
    audio.setSyncMode(1, nullptr);
    video.play(QString::fromStdString(fixture("luma_is_frame_number_64x64_25fps_10s.mp4")), false, "", 0);
    ASSERT_TRUE(waitUntil([&] { return !shown().empty(); }, 3000));
    spin(800);
    ASSERT_EQ(shown().size(), 1U);
    EXPECT_LE(shown().front(), 2);
    audio.play(QString::fromStdString(fixture("tone_1000hz_44100_mono_5s.wav")), false, "", 0);
    ASSERT_TRUE(waitUntil([&] { return shown().size() > 1; }, 3000));
    spin(1200);
    const std::vector<int> later = shown();
    const double frame = static_cast<double>(audio.position()) / 40;
    EXPECT_NEAR(later.back(), (frame - 16) * 255 / 219, 5 * 255.0 / 219 + 1) << "sound at frame " << frame;
    video.stop(true);
    audio.stop(true);
}

// Play and stop again and again: threads come back to where they were (and
// the sanitizers find nothing left).
TEST(GeneratorPair, PlayStopCyclesLeaveNoThreadsBehind)
{
    using lumettest::processThreads;
    setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
    FrameGenerator video(FrameGenerator::kVideo);
    FrameGenerator audio(FrameGenerator::kAudio);
    video.setSyncMode(1, &audio);
    audio.setSyncMode(1, nullptr);
    video.play(clip5s(), false, "", 0);
    audio.play(clip5s(), false, "", 0);
    video.stop(true);
    audio.stop(true);
    ASSERT_TRUE(lumettest::poolIsIdle());
    const int before = processThreads();
    // Each start opens the source's readers (about a second under the
    // sanitizers): a few cycles here, LUMET_PLAY_STOP_CYCLES for a long run.
    const char* asked = std::getenv("LUMET_PLAY_STOP_CYCLES");
    const int cycles = asked ? std::atoi(asked) : 8;
    for (int i = 0; i < cycles; ++i) {
        video.play(clip5s(), false, "", 0);
        audio.play(clip5s(), false, "", 0);
        video.stop(true);
        audio.stop(true);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(lumettest::poolIsIdle());
    EXPECT_LE(processThreads(), before + 2);
    EXPECT_EQ(video.state(), FrameGenerator::kStopped);
    EXPECT_EQ(audio.state(), FrameGenerator::kStopped);
}

}  // namespace
