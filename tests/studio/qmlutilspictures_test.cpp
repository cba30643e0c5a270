/*
 * Tests the text and SVG drawing of QmlUtils, its size estimate and its colour dialog. The drawing
 * calls return the path of a file in the support folder's tmp folder, which the fixture creates;
 * the tests load that file and judge its pixels through inkBox() and solidInk(), or search the SVG
 * text. The colour dialog blocks its caller, so its answer is arranged by a timer before the
 * dialog is opened.
 */
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include "studio/qmlutils.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

class Pictures : public StudioFolders {
protected:
    void SetUp() override
    {
        StudioFolders::SetUp();
        QDir().mkpath(supportFile("tmp"));
    }
    QmlUtils utils_;
};

// The box around every pixel that is not fully transparent.
QRect inkBox(const QImage& picture)
{
    // A null rectangle united with a pixel becomes that pixel's box, so the first hit needs no
    // special case. A picture without ink, or one that failed to load, gives a null box.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The colour of the fully covered pixels; invalid when none is.
QColor solidInk(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Smoothed letter edges are partly transparent and their stored colour may be rounded,
            // so they are passed over.
            if (qAlpha(picture.pixel(x, y)) == 255) {
                return QColor::fromRgba(picture.pixel(x, y));
            }
        }
    }
    return QColor();
}

TEST_F(Pictures, TextIsDrawnFromTheTopLeftOnATransparentPicture)
{
    const QString path = utils_.textToImage("ABC", 24, true, false, false, "#ff8800", "DejaVu Sans", 100, 40);
    EXPECT_EQ(path, supportFile("tmp/tmp_image.png"));
    const QImage picture(path);
    ASSERT_EQ(picture.size(), QSize(100, 40));
    EXPECT_TRUE(picture.hasAlphaChannel());
    const QRect ink = inkBox(picture);
    ASSERT_FALSE(ink.isNull());
    // The limits are loose because the exact position depends on the font's side bearing and
    // ascent.
    EXPECT_LE(ink.left(), 4);
    EXPECT_LE(ink.top(), 10);
    EXPECT_LT(ink.right(), 60);  // three letters, no more
    EXPECT_EQ(qAlpha(picture.pixel(99, 39)), 0);
    EXPECT_EQ(solidInk(picture), QColor(255, 136, 0));

    // The screens' default family: where it is not installed, the family
    // fontconfig gives for it draws the text.
    const QImage arial(utils_.textToImage("ABC", 24, false, false, false, "#000000", "Arial", 100, 40, "arial"));
    EXPECT_FALSE(inkBox(arial).isNull());
}

TEST_F(Pictures, ColourTextIsHexadecimalWithAlphaIgnored)
{
    struct Case {
        const char* text;
        QColor colour;
    };
    // The text is read as one hexadecimal number whose lowest 24 bits are the colour: "#80ff0000"
    // loses its 80 and is drawn opaque red, and "#12" is 18 in the blue part. Text that is no such
    // number, like "red", gives black.
    for (const Case& c : {Case{"#00aa33", QColor(0, 170, 51)}, Case{"2040ff", QColor(32, 64, 255)},
                          Case{"#80ff0000", QColor(255, 0, 0)}, Case{"#12", QColor(0, 0, 18)},
                          Case{"red", QColor(0, 0, 0)}, Case{"", QColor(0, 0, 0)}}) {
        SCOPED_TRACE(c.text);
        // A large bold W has strokes wide enough to contain fully covered pixels, without which
        // solidInk() would find no colour.
        const QImage picture(utils_.textToImage("W", 40, true, false, false, c.text, "DejaVu Sans", 60, 60, "c"));
        EXPECT_EQ(solidInk(picture), c.colour);
    }
}

TEST_F(Pictures, ALineJustTooWideIsCutNotWrappedButWrapsInTheVectorPicture)
{
    const QFont font("DejaVu Sans", -1, QFont::Normal);
    QFont sized(font);
    sized.setPixelSize(20);
    const QString text = "Wide words here";
    const int advance = QFontMetrics(sized).horizontalAdvance(text);
    // Five pixels less than the line needs: enough to force a break where wrapping is on, while
    // the last letters still reach the edge where it is off.
    const int width = advance - 5;
    const int height = 80;

    const QImage picture(utils_.textToImage(text, 20, false, false, false, "#000000", "DejaVu Sans", width, height, "cut"));
    ASSERT_EQ(picture.size(), QSize(width, height));
    const QRect ink = inkBox(picture);
    EXPECT_LT(ink.bottom(), 30) << "a second line was drawn";
    // Ink in the last column shows that the line ran on to the edge; a wrapped line would have
    // ended earlier, at a space.
    EXPECT_EQ(ink.right(), width - 1) << "the line is not cut at the edge";

    const QString svg = utils_.textToImageVector(text, 20, false, false, false, "#000000", "DejaVu Sans", width,
                                                 height, "cut");
    EXPECT_EQ(svg, supportFile("tmp/cut.svg"));
    const QString document = QString::fromUtf8(readBytes(svg));
    EXPECT_TRUE(document.contains("<desc>heheh</desc>"));
    // Captures the vertical position of each text element. The set keeps equal positions once, so
    // two or more entries mean that the text stands on different lines.
    QRegularExpression textY("<text[^>]* y=\"([0-9.]+)\"");
    QSet<QString> lines;
    for (auto match = textY.globalMatch(document); match.hasNext();) {
        lines.insert(match.next().captured(1));
    }
    EXPECT_GE(lines.size(), 2) << document.toStdString();
}

TEST_F(Pictures, ANameIsOneComponentAndALaterPictureReplacesTheEarlier)
{
    const QString first = utils_.textToImage("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, "same");
    const QString second = utils_.textToImage("B", 20, false, false, false, "#000000", "DejaVu Sans", 50, 20, "same");
    EXPECT_EQ(first, second);
    EXPECT_EQ(QImage(second).size(), QSize(50, 20));

    for (const char* name : {"../escape", "a/b", ".", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(utils_.textToImage("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, name), "");
        EXPECT_EQ(utils_.textToImageVector("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, name), "");
        // The path given here is a PNG, but that is not what makes the call fail: an unreadable
        // source still produces a blank picture, so the empty answer comes from the name.
        EXPECT_EQ(utils_.svg2png(second, 30, 30, name), "");
    }
    // From the tmp folder, "../escape" would have landed directly in the support folder, which is
    // why the file is looked for there.
    EXPECT_FALSE(QFileInfo::exists(studio::supportPath("escape.png")));
}

TEST_F(Pictures, WithoutTheTmpFolderNoPictureIsWritten)
{
    QDir(supportFile("tmp")).removeRecursively();
    EXPECT_EQ(utils_.textToImage("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, "x"), "");
    const QString svg = utils_.textToImageVector("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, "x");
    // Unlike textToImage(), the vector variant returns its path even when nothing could be
    // written, so its answer alone does not show that the file exists.
    EXPECT_EQ(svg, supportFile("tmp/x.svg"));
    EXPECT_FALSE(QFileInfo::exists(svg));
    EXPECT_EQ(utils_.svg2png(svg, 30, 30, "x"), "");
}

TEST_F(Pictures, SvgIsRenderedOverTheWholePicture)
{
    const QString svg = supportFile("tmp/square.svg");
    // The drawing is 4 units wide and high with its upper half blue. Scaled to 40 pixels, rows 0
    // to 19 are blue and the rest stays transparent, which the two sampled pixels confirm.
    writeBytes(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4">)"
                    R"(<rect x="0" y="0" width="4" height="2" fill="#0000ff"/></svg>)");
    const QImage picture(utils_.svg2png(svg, 40, 40, "square"));
    ASSERT_EQ(picture.size(), QSize(40, 40));
    EXPECT_EQ(QColor::fromRgba(picture.pixel(20, 5)), QColor(0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(20, 35)), 0);

    // A width or height of zero or less becomes 10, and an empty name is accepted. A missing
    // source, next, gives a transparent picture of the requested size and not an empty path.
    EXPECT_EQ(QImage(utils_.svg2png(svg, 0, -5, "")).size(), QSize(10, 10));
    const QImage unreadable(utils_.svg2png(supportFile("tmp/missing.svg"), 12, 7, "blank"));
    ASSERT_EQ(unreadable.size(), QSize(12, 7));
    EXPECT_TRUE(inkBox(unreadable).isNull());
}

TEST(SizeEstimate, BytesFollowTheResolutionsRateAndWholeSeconds)
{
    struct Case {
        const char* size;
        const char* codec;
        qint64 durationMs;
        qint64 bytes;
    };
    // Bytes are whole seconds times a rate times 128: 61500 ms count as 61 seconds, and 61 * 1760
    // * 128 is 13742080. Where both are listed for one size, HEVC has four fifths of the other
    // codec's rate. The codec name is case-sensitive, so "hevc" gets the ordinary rate, and 999 ms
    // round down to nothing.
    const Case cases[] = {
        {"1920*1080", "HEVC", 61500, 61LL * 1760 * 128},
        {"1920*1080", "H264", 61500, 61LL * 2200 * 128},
        {"3840*2160", "HEVC", 10000, 10LL * 3200 * 128},
        {"3840*2160", "VP9", 10000, 10LL * 4000 * 128},
        {"1280*720", "H264", 1999, 1LL * 1000 * 128},
        {"720*480", "HEVC", 5000, 5LL * 640 * 128},
        {"640*360", "H264", 3000, 3LL * 1000 * 128},
        {"1920*1080", "H264", 999, 0},
        {"1920*1080", "hevc", 1000, 2200LL * 128},
    };
    QmlUtils utils;
    for (const Case& c : cases) {
        EXPECT_EQ(utils.getEstimatedBitrateForEdit(c.size, c.codec, c.durationMs), c.bytes)
            << c.size << " " << c.codec << " " << c.durationMs;
    }
}

// Answers the colour dialog once it is shown: chooses `colour`, or cancels
// when it is invalid.
void answerColourDialog(const QColor& colour, QString* title)
{
    // The timer keeps trying every 5 ms because the dialog does not exist yet when this function
    // returns. The title pointer must stay valid until the dialog has been answered.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, colour, title] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        *title = dialog->windowTitle();
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
        // The timer cannot be destroyed inside its own signal, so its deletion is left to the
        // event loop.
        poll->deleteLater();
    });
    poll->start(5);
}

TEST(ColourChoice, ConfirmedColourIsLowerCaseHexAndCancelKeepsThePreset)
{
    QmlUtils utils;
    QString title;
    // This must come before selectColor(), which returns after the dialog has closed. A timer
    // answers one dialog, so each later call gets a new one.
    answerColourDialog(QColor(0xAB, 0xCD, 0xEF), &title);
    EXPECT_EQ(utils.selectColor("#FF0000", "Text colour"), "#abcdef");
    EXPECT_EQ(title, "Text colour");

    for (const char* preset : {"#FF0000", "not a colour", ""}) {
        answerColourDialog(QColor(), &title);
        // On cancel the preset comes back letter for letter, including its capitals, and even when
        // it is empty or names no colour.
        EXPECT_EQ(utils.selectColor(preset, "t"), preset);
    }
}

}  // namespace
}  // namespace studiotest
