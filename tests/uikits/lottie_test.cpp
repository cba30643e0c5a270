// The pictures LottieAnimation draws: every animation of the interface
// draws something in the theme's colours, and frames change along it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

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

}  // namespace
