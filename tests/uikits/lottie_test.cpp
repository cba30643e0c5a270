// The pictures LottieAnimation draws: every animation of the interface
// draws something in the theme's colours, and frames change along it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "studio/lottie/lottieanimation.h"
#include "studio/lottie/lottieqml.h"

namespace {

class LottiePictures : public testing::Test {
protected:
    LottiePictures() { LottieQml::InitCompat(&engine); }

    std::unique_ptr<LottieQml::LottieAnimation> make(const QString& source)
    {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import LottieCompat 1.0\n"
                                         "LottieAnimation { width: 240; height: 180; autoPlay: false; source: \"%1\" }")
                              .arg(source)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<LottieQml::LottieAnimation> item(
            qobject_cast<LottieQml::LottieAnimation*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        return item;
    }

    static QImage draw(LottieQml::LottieAnimation& item, int frame)
    {
        item.setCurrentFrame(frame);
        QImage picture(240, 180, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        item.paint(&painter);
        return picture;
    }

    // The share of the picture's pixels that are drawn.
    static double coverage(const QImage& picture)
    {
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        return static_cast<double>(drawn) / (picture.width() * picture.height());
    }

    QQmlEngine engine;
};

TEST_F(LottiePictures, EveryAnimationDrawsOnEveryThirdOfItsLength)
{
    for (const char* name : {"video_converter", "audio_converter", "audio_extract", "merge", "video_compress",
                             "subtitleGenerator", "vocal_remover", "noise_remover", "ai_ali"}) {
        auto item = make(QStringLiteral("qrc:/animations/%1.json").arg(name));
        ASSERT_EQ(item->status(), LottieQml::LottieAnimation::Ready) << name;
        for (int frame : {0, item->frameCount() / 3, 2 * item->frameCount() / 3}) {
            const double drawn = coverage(draw(*item, frame));
            EXPECT_GT(drawn, 0.01) << name << " frame " << frame;
            EXPECT_LT(drawn, 0.9) << name << " frame " << frame;
        }
    }
}

TEST_F(LottiePictures, FramesChangeAlongTheAnimation)
{
    auto item = make("qrc:/animations/merge.json");
    const QImage first = draw(*item, 0);
    const QImage middle = draw(*item, 30);
    // The two cards start apart and meet in the middle.
    EXPECT_EQ(qAlpha(first.pixel(120, 90)), 0);
    EXPECT_GT(qAlpha(middle.pixel(120, 90)), 0);
    // The right card is the theme's purple, #7965FF.
    const QColor purple = first.pixelColor(180, 90);
    EXPECT_NEAR(purple.red(), 0x79, 2);
    EXPECT_NEAR(purple.green(), 0x65, 2);
    EXPECT_NEAR(purple.blue(), 0xFF, 2);
    // Drawing the same frame again gives the same picture.
    EXPECT_EQ(draw(*item, 30), middle);
}

TEST_F(LottiePictures, AnItemWithoutAnAnimationDrawsNothing)
{
    auto item = make("qrc:/animations/no_such.json");
    EXPECT_EQ(item->status(), LottieQml::LottieAnimation::Error);
    EXPECT_EQ(coverage(draw(*item, 0)), 0.0);
}

// Where drawing a frame takes longer than the animation's beat (a software
// GL on a busy machine), the window pauses at least as long as the frame
// took before the next, so that input and other events are not kept
// waiting behind an endless run of frames.
TEST_F(LottiePictures, TheNextFrameWaitsAsLongAsTheLastOneTookToReachTheScreen)
{
    QQuickWindow window;
    window.resize(240, 180);
    auto item = make("qrc:/animations/merge.json");
    ASSERT_EQ(item->status(), LottieQml::LottieAnimation::Ready);
    item->setLoops(LottieQml::LottieAnimation::Infinite);
    item->setParentItem(window.contentItem());

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> starts;
    std::vector<qint64> swaps;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window,
                     [&] { starts.push_back(clock.elapsed()); }, Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, [] { QThread::msleep(60); },
                     Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swaps.push_back(clock.elapsed()); },
                     Qt::DirectConnection);
    window.show();
    item->setRunning(true);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (swaps.size() >= 12) loop.quit();
    });
    poll.start(5);
    // A hang bound: the loop ends with the twelfth frame.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_GE(swaps.size(), 12u);

    // The first frames show the window; from the fourth on, each frame was
    // asked no sooner after the one before had reached the screen than that
    // one took from its start to the screen (60 ms or more; a frame is not
    // waited on longer than a quarter second). How much later it came is
    // the machine's load, not the animation's.
    for (size_t i = 3; i < swaps.size(); ++i) {
        auto next = std::upper_bound(starts.begin(), starts.end(), swaps[i]);
        if (next == starts.end()) break;
        ASSERT_NE(next, starts.begin());
        const qint64 took = swaps[i] - *std::prev(next);
        const qint64 pause = *next - swaps[i];
        EXPECT_GE(took, 60) << "frame " << i;
        EXPECT_GE(pause, std::min<qint64>(took, 250) - 2) << "after frame " << i << ", which took " << took;
    }
}

}  // namespace
