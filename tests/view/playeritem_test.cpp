/*
 * Drives the QML player items through an offscreen window and checks their states, positions,
 * drawing and teardown. The Scene fixture writes a QML file, loads it and finds the two items by
 * object name; the tests then call methods and watch signals by name, since they hold the items
 * only as QQuickItem. Reports arrive while the event loop runs, so the tests wait with waitUntil
 * rather than sleep. A started clip reports state 1 and then 2; 3 stands for paused and 0 for
 * stopped.
 */
#include <gtest/gtest.h>

#include "multimedia/view/playeritem.h"
#include "multimedia/view/registertypes.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

using lumettest::fixture;
using lumettest::waitUntil;

TEST(PlayerItem, FitRectKeepsTheAspectRatioInsideThePaintRectangle)
{
    struct Case {
        QRect paint;
        QSize picture;
        QRect fitted;
    };
    // The tighter side decides the scale, and the rest is split evenly and rounded down: 1920x1080
    // in 400x400 becomes 400 wide and 400 x 1080 / 1920 = 225 high, with (400 - 225) / 2 = 87
    // above it. The paint rectangle's own offset is added, as in 20 + (400 - 300) / 2 = 70. A
    // picture or rectangle with a zero side gives the paint rectangle back unchanged, which keeps
    // the division away from zero.
    const Case cases[] = {
        {{0, 0, 400, 400}, {1920, 1080}, {0, 87, 400, 225}},
        {{0, 0, 400, 400}, {1080, 1920}, {87, 0, 225, 400}},
        {{10, 20, 400, 300}, {320, 240}, {10, 20, 400, 300}},
        {{10, 20, 400, 400}, {320, 240}, {10, 70, 400, 300}},
        {{0, 0, 400, 400}, {0, 240}, {0, 0, 400, 400}},
        {{5, 5, 0, 400}, {320, 240}, {5, 5, 0, 400}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerItem::fitRect(c.paint, c.picture), c.fitted) << c.picture.width();
}

// A QML scene with the module's types, shown offscreen.
class Scene : public testing::Test {
protected:
    // Runs once before the suite's first test; without the registration the scene's import of
    // Multimedia would fail.
    static void SetUpTestSuite() { multimedia::registerQmlTypes(); }

    void SetUp() override
    {
        // Set before the scene exists, as the item in it starts playing without a call from the
        // test. Each test gets a folder of its own, so captures don't overwrite each other.
        setenv("LUMET_AUDIO_SINK_CAPTURE", (lumettest::makeTempDir("capture") + "/out.wav").c_str(), 1);
        std::string qml = lumettest::makeTempDir("qml") + "/scene.qml";
        lumettest::writeFile(qml, R"(
import QtQuick 2.15
import Multimedia 1.0
Rectangle {
    width: 400; height: 400
    color: "black"
    property string clip: ")" + fixture("h264_aac_2s.mp4") + R"("
    VideoItem2 { objectName: "player2"; anchors.fill: parent; filename: parent.clip }
    VideoItem { objectName: "player"; width: 10; height: 10; filename: "0123456789" }
    MediaTools { id: tools }
    SrtTool { id: srt }
    FileDownloader { objectName: "downloader" }
    property string info: tools.getFileInfo(clip)
    property string subtitles: srt.srt2json("1\n00:00:01,000 --> 00:00:02,000\nHi")
}
)");
        view = std::make_unique<QQuickView>();
        view->setSource(QUrl::fromLocalFile(QString::fromStdString(qml)));
        // A local file is loaded at once, so the status is final here. Anything but Ready means a
        // QML error, and the root object used below would be missing.
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        player2 = view->rootObject()->findChild<QQuickItem*>("player2");
        player = view->rootObject()->findChild<QQuickItem*>("player");
        ASSERT_NE(player2, nullptr);
        ASSERT_NE(player, nullptr);
    }

    // Owns the window and, through it, the root object and both items; the two raw pointers below
    // dangle once it is reset.
    std::unique_ptr<QQuickView> view;
    QQuickItem* player2 = nullptr;
    QQuickItem* player = nullptr;
};

TEST_F(Scene, ToolsAnswerFromQml)
{
    QObject* root = view->rootObject();
    EXPECT_NE(root->property("info").toString().indexOf(R"("format":3)"), -1);
    EXPECT_EQ(root->property("subtitles").toString().toStdString(),
              R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"Hi\n"}]})");
    EXPECT_NE(root->findChild<QObject*>("downloader"), nullptr);
}

TEST_F(Scene, AFileNameOfMoreThanTenCharactersPlaysAtTheFirstPaintAndIsDrawnFitted)
{
    // The signal is named as text because the item's static type here is QQuickItem, which does
    // not declare it.
    QSignalSpy states(player2, SIGNAL(stateChangedSig(int)));
    QSignalSpy shortStates(player, SIGNAL(stateChangedSig(int)));
    ASSERT_TRUE(waitUntil([&] { return states.count() >= 2; }, 10000));
    EXPECT_EQ(states.at(0).at(0).toInt(), 1);
    EXPECT_EQ(states.at(1).at(0).toInt(), 2);

    QMetaObject::invokeMethod(player2, "setWindowsSize", Q_ARG(int, 400), Q_ARG(int, 400));
    // The offscreen platform hands out its backing store: once a picture
    // has come and been drawn, it shows there.
    const QRgb black = qRgb(0, 0, 0);
    QImage shot;
    // The scene's background is black, so a centre pixel of another colour shows that a picture
    // has been drawn, not just the empty window.
    ASSERT_TRUE(waitUntil(
        [&] {
            shot = view->screen()->grabWindow(view->winId()).toImage();
            return shot.size() == QSize(400, 400) && shot.pixel(200, 200) != black;
        },
        10000));
    // 320x240 in 400x400: drawn at (0, 50, 400, 300).
    EXPECT_EQ(shot.pixel(200, 48), black);
    // The picture covers rows 50 to 349, so rows 48 and 352 lie just outside it and must still
    // show the background.
    EXPECT_EQ(shot.pixel(200, 352), black);
    shot.save(QString::fromStdString(lumettest::binDir() + "/../video_item2.png"));
    // The other item's file name has exactly ten characters, one too few to start playing, so it
    // has reported no state at all.
    EXPECT_EQ(shortStates.count(), 0);
}

TEST_F(Scene, Stop2ReportsItsCallbackInPlaceOfTheStoppedState)
{
    QSignalSpy states(player2, SIGNAL(stateChangedSig(int)));
    QSignalSpy callbacks(player2, SIGNAL(stopCallbackSig(int)));
    // The second state report is the 2 of a running clip, so the stop below meets real playback.
    ASSERT_TRUE(waitUntil([&] { return states.count() >= 2; }, 10000));
    QMetaObject::invokeMethod(player2, "stop2", Q_ARG(int, 7));
    ASSERT_TRUE(waitUntil([&] { return callbacks.count() == 1; }, 6000));
    EXPECT_EQ(callbacks.at(0).at(0).toInt(), 7);
    // Gives a late stopped state time to arrive; without this the check below could pass merely by
    // looking too early.
    lumettest::spin(100);
    for (const QList<QVariant>& state : states) EXPECT_NE(state.at(0).toInt(), 0);

    // A plain stop on the same item then has to report state 0 and leave the callback count at 1,
    // so the earlier stop2 has no lasting effect.
    QMetaObject::invokeMethod(player2, "play", Q_ARG(QString, QString::fromStdString(fixture("h264_aac_2s.mp4"))));
    ASSERT_TRUE(waitUntil([&] { return states.last().at(0).toInt() == 2; }, 10000));
    QMetaObject::invokeMethod(player2, "stop");
    ASSERT_TRUE(waitUntil([&] { return states.last().at(0).toInt() == 0; }, 6000));
    EXPECT_EQ(callbacks.count(), 1);
}

TEST_F(Scene, SeekPosIsAPercentageOfTheDuration)
{
    QSignalSpy states(player2, SIGNAL(stateChangedSig(int)));
    QSignalSpy positions(player2, SIGNAL(updateCurrentTimeSig(int)));
    ASSERT_TRUE(waitUntil([&] { return states.count() >= 2; }, 10000));
    int duration = 0;
    QMetaObject::invokeMethod(player2, "getDuration", Q_RETURN_ARG(int, duration));
    EXPECT_EQ(duration, 2000);
    QMetaObject::invokeMethod(player2, "pause", Q_ARG(bool, true));
    ASSERT_TRUE(waitUntil([&] { return states.last().at(0).toInt() == 3; }, 6000));
    // Drops the positions of normal playback, so that what is waited for below comes after the
    // seek request.
    positions.clear();
    // 50 percent of the 2000 ms clip is position 1000.
    QMetaObject::invokeMethod(player2, "seekPos", Q_ARG(double, 50));
    // What was reported, for a failure: a late report from before the pause
    // reads differently from no report at all.
    auto reported = [&] {
        std::string text = "positions:";
        for (const QList<QVariant>& position : positions) text += " " + std::to_string(position.at(0).toInt());
        return text + ", last state " + (states.isEmpty() ? "none" : std::to_string(states.last().at(0).toInt()));
    };
    // Looks at the last position and not the first, so a late report from before the pause is
    // passed over instead of failing the test.
    ASSERT_TRUE(waitUntil([&] { return !positions.isEmpty() && positions.last().at(0).toInt() == 1000; }, 6000))
        << reported();
    ASSERT_TRUE(waitUntil([&] { return states.last().at(0).toInt() == 3; }, 6000)) << reported();
    QMetaObject::invokeMethod(player2, "seekNext");
    // One frame further: the clip runs at 25 frames a second, so 1000 + 40 ms.
    ASSERT_TRUE(waitUntil([&] { return positions.last().at(0).toInt() == 1040; }, 6000)) << reported();
}

// Stopped by the end of the clip, the item still seeks by a percentage of
// the clip's duration, and stands paused there.
TEST_F(Scene, SeekPosAfterTheEndGoesToItsPercentageAndPauses)
{
    QSignalSpy states(player2, SIGNAL(stateChangedSig(int)));
    QSignalSpy positions(player2, SIGNAL(updateCurrentTimeSig(int)));
    // Nothing stops the item here; state 0 comes from the clip running out.
    ASSERT_TRUE(waitUntil([&] { return !states.isEmpty() && states.last().at(0).toInt() == 0; }, 10000));
    positions.clear();
    QMetaObject::invokeMethod(player2, "seekPos", Q_ARG(double, 50));
    ASSERT_TRUE(waitUntil([&] { return !positions.isEmpty() && positions.last().at(0).toInt() == 1000; }, 6000));
    ASSERT_TRUE(waitUntil([&] { return states.last().at(0).toInt() == 3; }, 6000));
    QMetaObject::invokeMethod(player2, "seekNext");
    ASSERT_TRUE(waitUntil([&] { return positions.last().at(0).toInt() == 1040; }, 6000));
}

TEST_F(Scene, DestroyingAPlayingItemReturnsWithinASecond)
{
    QSignalSpy states(player2, SIGNAL(stateChangedSig(int)));
    ASSERT_TRUE(waitUntil([&] { return states.count() >= 2; }, 10000));
    // Lets playback get going, so that the teardown has a busy player to end.
    lumettest::spin(200);
    QElapsedTimer clock;
    clock.start();
    // Deletes the window together with the scene's items. The fixture's raw pointers must not be
    // used after this.
    view.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(PlayerItemErrors, AFileThatCannotPlayIsReportedAsError0)
{
    multimedia::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Multimedia 1.0\nVideoItem {}", QUrl());
    // Declared after the engine and the component, so it is destroyed before them.
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    QSignalSpy errors(item.get(), SIGNAL(errorNotifySig(int)));
    QSignalSpy states(item.get(), SIGNAL(stateChangedSig(int)));
    // No window is needed: play is called directly, so this error path does not wait for a paint.
    QMetaObject::invokeMethod(item.get(), "play", Q_ARG(QString, "/no/such/file.mp4"));
    ASSERT_TRUE(waitUntil([&] { return errors.count() == 1; }, 6000));
    EXPECT_EQ(errors.at(0).at(0).toInt(), 0);
    // The failed start still runs through two states and ends in 0, so a listener that follows
    // states alone also sees it stop.
    ASSERT_TRUE(waitUntil([&] { return states.count() == 2; }, 6000));
    EXPECT_EQ(states.at(1).at(0).toInt(), 0);
}

}  // namespace
