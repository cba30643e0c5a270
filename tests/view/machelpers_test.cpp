/*
 * Checks platform helpers and picture conversions by their visible results. The version gate is
 * steered through an environment variable, and folder opening is observed by a handler that takes
 * the place of the desktop's own. The conversion tests compare pixels: matrices with known
 * colours, and patterned frames converted both directly and by way of a matrix, which must agree
 * exactly. Buffer addresses and deep copies tell whether a picture's memory was reused or left to
 * another holder.
 */
#include <gtest/gtest.h>

#include "multimedia/videoedit/imageprocess.h"
#include "multimedia/view/machelpers.h"
#include "support/testsupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>

#include <opencv2/core.hpp>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <cstdlib>

namespace {

TEST(PlatformHelpers, VersionGatesAnswerFromTheCompatibilitySetting)
{
    // The variable belongs to the whole process, so it is cleared first to get the default answers
    // and again after the last change. Unset, the gate passes 12.0 and refuses 12.1.
    unsetenv("LUMET_COMPAT_MACOS_VERSION");
    EXPECT_TRUE(multimedia::checkVersion(10, 14));
    EXPECT_TRUE(multimedia::checkVersion(12, 0));
    EXPECT_FALSE(multimedia::checkVersion(12, 1));
    // A change counts from the next call on. The minor number is compared too: 10.13 passes its
    // own version but not 10.14.
    setenv("LUMET_COMPAT_MACOS_VERSION", "10.13", 1);
    EXPECT_FALSE(multimedia::checkVersion(10, 14));
    EXPECT_TRUE(multimedia::checkVersion(10, 13));
    // A value that is no version does not close the gate: 11.0 passes, as it would with the
    // variable unset.
    setenv("LUMET_COMPAT_MACOS_VERSION", "garbage", 1);
    EXPECT_TRUE(multimedia::checkVersion(11, 0));
    unsetenv("LUMET_COMPAT_MACOS_VERSION");

    EXPECT_TRUE(multimedia::checkCapturePermission(true));
    EXPECT_TRUE(multimedia::requestAVCaptureDevicePermission(false));
    EXPECT_TRUE(multimedia::checkScreenCapturePermission());
    EXPECT_EQ(multimedia::getScreenIndex(QGuiApplication::primaryScreen()), 0);
    EXPECT_EQ(multimedia::getScreenIndex(nullptr), -1);
}

TEST(PlatformHelpers, ToLocalFileDecodesFileUrlsOnly)
{
    EXPECT_EQ(multimedia::toLocalFile("file:///tmp/a%20b.mp4").toStdString(), "/tmp/a b.mp4");
    // The two escaped bytes are the UTF-8 form of one letter, so they have to be decoded together.
    EXPECT_EQ(multimedia::toLocalFile("file:///tmp/vid%C3%A9o.mp4").toStdString(), "/tmp/vidéo.mp4");
    // Without the file scheme the text is taken as a path already, and its percent sign is part of
    // the name. The scheme is matched in lower case only, so the next input comes back unchanged
    // as well.
    EXPECT_EQ(multimedia::toLocalFile("/tmp/a%20b.mp4").toStdString(), "/tmp/a%20b.mp4");
    EXPECT_EQ(multimedia::toLocalFile("FILE:///tmp/x").toStdString(), "FILE:///tmp/x");
}

// Records what the desktop is asked to open, in place of a file manager.
class OpenedUrls : public QObject {
    Q_OBJECT
public slots:
    // Qt finds this slot by its name when a URL is opened, which is why the class needs the
    // meta-object that the moc include at the end brings in.
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

TEST(PlatformHelpers, OpenPathShowsTheFolderAndMakesItWhenAsked)
{
    OpenedUrls opened;
    // The handler holds for the whole process and points at a local object, so it has to be unset
    // before that object goes.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    std::string folder = lumettest::makeTempDir("open");
    QString made = QString::fromStdString(folder + "/new folder/inner");
    // Slashes stay unescaped so that the URL keeps its folders, while the space becomes %20 and
    // must be decoded again. Neither "new folder" nor "inner" exists yet.
    multimedia::openPath("file://" + QString(QUrl::toPercentEncoding(made, "/")), true);
    EXPECT_TRUE(QDir(made).exists());
    // An empty path opens nothing, so the list below still has one entry.
    multimedia::openPath("", true);
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opened.urls.size(), 1);
    // What gets opened is the folder that contains the requested path, not the path itself.
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), folder + "/new folder");
}

TEST(PictureConversion, MatricesBecomePicturesInTheirOwnColours)
{
    // OpenCV's usual channel order is blue, green, red, so the first value is the blue one and has
    // to end up last in the RGB picture.
    cv::Mat blue(2, 2, CV_8UC3, cv::Scalar(255, 0, 0));
    QImage picture = multimedia::ImageProcess::cvMat2QImage(blue);
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(0, 0, 255));

    cv::Mat bgra(3, 5, CV_8UC4, cv::Scalar(10, 20, 30, 255));
    // The matrix has 3 rows and 5 columns, while pixel takes x first: (4, 2) is the last corner
    // and would be outside if the two were swapped.
    EXPECT_EQ(multimedia::ImageProcess::cvMat2QImage(bgra).pixel(4, 2), qRgba(30, 20, 10, 255));
    cv::Mat gray(4, 4, CV_8UC1, cv::Scalar(77));
    EXPECT_EQ(multimedia::ImageProcess::cvMat2QImage(gray).pixel(0, 3), qRgb(77, 77, 77));
    // A float matrix has no picture format here and gives a null image.
    EXPECT_TRUE(multimedia::ImageProcess::cvMat2QImage(cv::Mat(2, 2, CV_32FC1)).isNull());

    // A region of a wider matrix: each row starts one full row further on.
    cv::Mat wide(4, 8, CV_8UC3, cv::Scalar(0, 0, 0));
    wide(cv::Rect(4, 0, 4, 4)).setTo(cv::Scalar(0, 255, 0));
    // A region row is 12 bytes but the next starts 24 bytes on; reading the rows as if packed
    // would show the black left half in row 1.
    QImage region = multimedia::ImageProcess::cvMat2QImage(wide(cv::Rect(4, 0, 4, 4)));
    ASSERT_EQ(region.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(region.pixel(0, y), qRgb(0, 255, 0)) << y;

    cv::Mat copied;
    {
        cv::Mat source(2, 2, CV_8UC3, cv::Scalar(0, 0, 255));
        picture = multimedia::ImageProcess::cvMat2QImage(source);
    }
    // The matrix is gone by now, so the picture must hold pixels of its own to still show red.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
}

// A frame whose every byte differs from its neighbours, so that a swapped
// channel, plane or row shows.
multimedia::FramePtr patternFrame(AVPixelFormat format, int width, int height, int seed)
{
    multimedia::FramePtr frame = multimedia::makeFrame();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    // Unused plane pointers are null, which ends the loop after the format's last plane.
    for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
        // Planes 1 and 2 may hold fewer rows, rounded up: a 4:2:0 frame of height 36 has 18.
        // Planes 0 and 3 have the full height.
        const int rows = plane == 0 || plane == 3 ? height : AV_CEIL_RSHIFT(height, descriptor->log2_chroma_h);
        for (int y = 0; y < rows; ++y) {
            // The whole line size is filled, so padding beyond the width holds the pattern too.
            for (int x = 0; x < frame->linesize[plane]; ++x) {
                frame->data[plane][y * frame->linesize[plane] + x] =
                    static_cast<uint8_t>((x * 7 + y * 13 + plane * 61 + seed * 29) % 251);
            }
        }
    }
    return frame;
}

TEST(PictureConversion, FramesConvertInOnePassToThePictureOfTheMatrixRoute)
{
    struct Case {
        AVPixelFormat format;
        int width;
        int height;
    };
    // Full-range YUV, a width that is no multiple of 16 (only the first 48
    // columns are converted), NV12 (which the scaler rounds otherwise on its
    // way to RGB than to BGR), packed RGB with alpha.
    for (const Case& c : {Case{AV_PIX_FMT_YUV420P, 64, 36}, Case{AV_PIX_FMT_YUVJ420P, 48, 20},
                          Case{AV_PIX_FMT_YUV420P, 50, 20}, Case{AV_PIX_FMT_NV12, 32, 8},
                          Case{AV_PIX_FMT_RGBA, 16, 6}}) {
        multimedia::FramePtr frame = patternFrame(c.format, c.width, c.height, 1);
        ASSERT_NE(frame, nullptr);
        // The matrix route gets a copy, so the frame itself is left for the direct conversion.
        const QImage expected =
            multimedia::ImageProcess::cvMat2QImage(multimedia::ImageProcess::frame2cvMat(multimedia::copyFrame(frame.get())));
        QImage image;
        ASSERT_TRUE(multimedia::ImageProcess::frame2QImage(*frame, image)) << av_get_pix_fmt_name(c.format);
        // Integer division drops the odd columns: 50 / 16 * 16 is 48.
        EXPECT_EQ(image.size(), QSize(c.width / 16 * 16, c.height)) << av_get_pix_fmt_name(c.format);
        EXPECT_TRUE(image == expected) << av_get_pix_fmt_name(c.format) << " " << c.width;
    }
}

TEST(PictureConversion, AFramePictureReusesOnlyABufferNoOtherPictureHolds)
{
    multimedia::FramePtr first = patternFrame(AV_PIX_FMT_YUV420P, 32, 16, 1);
    multimedia::FramePtr second = patternFrame(AV_PIX_FMT_YUV420P, 32, 16, 2);
    QImage image;
    ASSERT_TRUE(multimedia::ImageProcess::frame2QImage(*first, image));
    // This has to be a deep copy. A plain assignment would share the buffer, and the next
    // conversion could then not reuse it.
    const QImage firstPicture = image.copy();
    // constBits does not detach the image, so the address can be compared after the second
    // conversion.
    const uchar* buffer = image.constBits();
    ASSERT_TRUE(multimedia::ImageProcess::frame2QImage(*second, image));
    EXPECT_EQ(image.constBits(), buffer);
    EXPECT_FALSE(image == firstPicture);

    // A picture handed on keeps what it showed.
    const QImage handed = image;
    const QImage secondPicture = image.copy();
    // The buffer is shared with the picture handed on, so this conversion has to write elsewhere.
    ASSERT_TRUE(multimedia::ImageProcess::frame2QImage(*first, image));
    EXPECT_TRUE(handed == secondPicture);
    EXPECT_TRUE(image == firstPicture);

    // Another size, and a frame with nothing left to convert.
    ASSERT_TRUE(multimedia::ImageProcess::frame2QImage(*patternFrame(AV_PIX_FMT_YUV420P, 48, 8, 3), image));
    EXPECT_EQ(image.size(), QSize(48, 8));
    // A width of 14 leaves 14 / 16 * 16 = 0 columns. The call fails and clears the image, so the
    // earlier picture is not mistaken for a result.
    EXPECT_FALSE(multimedia::ImageProcess::frame2QImage(*patternFrame(AV_PIX_FMT_YUV420P, 14, 8, 3), image));
    EXPECT_TRUE(image.isNull());
}

TEST(PictureConversion, AddTextDrawsTheEntrysTextOnACopy)
{
    multimedia::ImageProcess process;
    multimedia::ImageProcess::Item item;
    cv::Mat black(120, 200, CV_8UC3, cv::Scalar(0, 0, 0));
    cv::Mat stamped = process.addText(black, R"({"text":"Hello"})", item);
    // countNonZero takes a single channel, so the three channels are laid out as one; the input
    // staying black shows that the text went onto a copy.
    EXPECT_EQ(cv::countNonZero(black.reshape(1)), 0);
    EXPECT_GT(cv::countNonZero(stamped.reshape(1)), 50);
    // An entry without a text draws nothing.
    cv::Mat untouched = process.addText(black, R"({"other":1})", item);
    EXPECT_EQ(cv::countNonZero(untouched.reshape(1)), 0);
}

}  // namespace

#include "machelpers_test.moc"
