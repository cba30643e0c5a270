#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QString>

#include "studio/splashpicture.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

// A picture with a see-through half, as the splash's rounded corners are:
// premultiplying shows in its colours.
QString writePicture(QImage* written)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 100, 50, 255));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 20; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgba(200, 100, 50, 128));
        }
    }
    const QString path = QString::fromStdString(lumettest::makeTempDir("splash")) + "/picture.png";
    EXPECT_TRUE(picture.save(path));
    *written = picture;
    return path;
}

TEST(SplashPicture, GivesThePictureReadyToUploadAndAtTheAskedSize)
{
    QImage written;
    SplashPicture provider(writePicture(&written));

    QSize size;
    const QImage picture = provider.requestImage(QStringLiteral("picture"), &size, QSize());
    EXPECT_EQ(size, written.size());
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture, written.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // Asked again (the splash can be made again), and at another size.
    const QImage half = provider.requestImage(QStringLiteral("picture"), &size, QSize(20, 10));
    EXPECT_EQ(size, QSize(20, 10));
    EXPECT_EQ(half.size(), QSize(20, 10));
    // A size of one side only is no size to scale to.
    EXPECT_EQ(provider.requestImage(QStringLiteral("picture"), &size, QSize(20, 0)).size(), written.size());
}

TEST(SplashPicture, AMissingPictureIsAnEmptyPictureAndNoFault)
{
    SplashPicture provider(QString::fromStdString(lumettest::makeTempDir("splash")) + "/none.png");
    QSize size(1, 1);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("picture"), &size, QSize(700, 490)).isNull());
    EXPECT_EQ(size, QSize(0, 0));
}

// The id the start registers it under is the one the splash names.
TEST(SplashPicture, AnImageOfTheSplashShowsIt)
{
    QImage written;
    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(SplashPicture::kProviderId), new SplashPicture(writePicture(&written)));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nImage { source: \"image://splash/picture\" }", QUrl());
    QScopedPointer<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    EXPECT_EQ(image->property("status").toInt(), 1);  // Image.Ready
    EXPECT_EQ(image->property("implicitWidth").toInt(), written.width());
}

}  // namespace
}  // namespace studiotest
