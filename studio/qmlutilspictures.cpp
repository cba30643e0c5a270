// The utility object's pictures of text and SVG, its colour choice and its
// size estimate.

#include "studio/qmlutils.h"

#include <QColorDialog>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTextOption>

#include "studio/supportfolder.h"

namespace {

// The picture's path in the application-support "tmp" folder; empty for a
// name that is more than one path component.
QString picturePath(const QString& imgName, const char* suffix)
{
    // Calls without a name share "tmp_image", so a later picture replaces an earlier one with the
    // same suffix.
    const QString name = imgName.isEmpty() ? QStringLiteral("tmp_image") : imgName;
    // These names would lead out of the "tmp" folder or cut the file name short. "logo" with
    // ".png" gives "tmp/logo.png", while "a/b" gives an empty path, which the callers take as
    // refusal.
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QChar(0))) {
        return QString();
    }
    return studio::supportPath(QStringLiteral("tmp/")) + name + QLatin1String(suffix);
}

// "#" removed, the rest read as hexadecimal, its low 24 bits; black for any
// other text.
QColor colourOf(QString text)
{
    text.remove(QLatin1Char('#'));
    bool ok = false;
    // "#ff8000" gives 0xff8000. Of "#80ff0000" the mask keeps ff0000, so the alpha part is dropped
    // and the colour is opaque. A colour name such as "red" is no hexadecimal number and gives
    // black.
    const qulonglong value = text.toULongLong(&ok, 16);
    return ok ? QColor::fromRgb(static_cast<QRgb>(value & 0xffffff)) : QColor(Qt::black);
}

QFont fontOf(const QString& family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Pixels, not points, so the text keeps its size in the picture whatever the screen's
    // resolution. The size must be above 0, or Qt ignores it.
    font.setPixelSize(pixelSize);
    return font;
}

QImage transparentPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so without the fill leftover memory would show around
    // the text. With a width or height of 0 the image is null and saving it fails.
    picture.fill(Qt::transparent);
    return picture;
}

qint64 kilobitsPerSecond(const QString& size)
{
    // The text must match exactly, with "*" between the numbers: "1920x1080" falls through to the
    // 1000 at the end.
    if (size == QLatin1String("3840*2160")) {
        return 4000;
    }
    if (size == QLatin1String("1920*1080")) {
        return 2200;
    }
    if (size == QLatin1String("1280*720")) {
        return 1000;
    }
    if (size == QLatin1String("720*480")) {
        return 800;
    }
    return 1000;
}

}  // namespace

QString QmlUtils::textToImage(const QString& text, int pix_size, bool bold, bool italic, bool underline,
                              const QString& color, const QString& fontName, int width, int height,
                              const QString& imgName) const
{
    const QString path = picturePath(imgName, ".png");
    if (path.isEmpty()) {
        return QString();
    }
    QImage picture = transparentPicture(width, height);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setPen(colourOf(color));
        painter.setFont(fontOf(fontName, pix_size, bold, italic, underline));
        painter.setClipRect(QRect(0, 0, width, height));
        // Ten pixels beyond the picture: a line a little too long is cut, not
        // wrapped.
        painter.drawText(QRectF(0, 0, width + 10, height), text, QTextOption());
    }
    return picture.save(path, "PNG") ? path : QString();
}

QString QmlUtils::textToImageVector(const QString& text, int pix_size, bool bold, bool italic, bool underline,
                                    const QString& color, const QString& fontName, int width, int height,
                                    const QString& imgName) const
{
    const QString path = picturePath(imgName, ".svg");
    if (path.isEmpty()) {
        return QString();
    }
    // Declared before the painter, so that it is destroyed after it; a painter must not outlive
    // its device.
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setDescription(QStringLiteral("heheh"));
    generator.setSize(QSize(width, height));
    // The view box equals the size, so one unit in the drawing is one pixel of the picture.
    generator.setViewBox(QRect(0, 0, width, height));
    QPainter painter;
    if (painter.begin(&generator)) {
        painter.setPen(colourOf(color));
        painter.setClipRect(QRect(0, 0, width, height));
        painter.setWindow(QRect(0, 0, width, height));
        painter.setFont(fontOf(fontName, pix_size, bold, italic, underline));
        // Here the text box is exactly as wide as the picture, so a line that is too long wraps at
        // the edge.
        painter.drawText(QRectF(0, 0, width, height), text, QTextOption());
        // Ending the painter completes the SVG document, so the file is whole before its path is
        // returned.
        painter.end();
    }
    return path;
}

QString QmlUtils::svg2png(const QString& svgPath, int width, int height, const QString& imgName) const
{
    const QString path = picturePath(imgName, ".png");
    if (path.isEmpty()) {
        return QString();
    }
    QSvgRenderer renderer(svgPath);
    // A size of 0 or less is replaced by 10 for that side alone: 0 by 50 gives a picture of 10 by
    // 50.
    QImage picture = transparentPicture(width > 0 ? width : 10, height > 0 ? height : 10);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // An SVG that cannot be read draws nothing; the transparent picture is still saved and its
        // path returned.
        if (renderer.isValid()) {
            renderer.render(&painter);
        }
    }
    return picture.save(path, "PNG") ? path : QString();
}

QString QmlUtils::selectColor(const QString& curColor, const QString& selTitle) const
{
    const QColor chosen = QColorDialog::getColor(QColor(curColor), nullptr, selTitle);
    // A cancelled dialog returns an invalid colour, and curColor then goes back in the caller's
    // own spelling.
    return chosen.isValid() ? chosen.name(QColor::HexRgb) : curColor;
}

qint64 QmlUtils::getEstimatedBitrateForEdit(const QString& size, const QString& type, qint64 duration) const
{
    double rate = static_cast<double>(kilobitsPerSecond(size));
    // HEVC is counted at four fifths of the rate, for example 1760 in place of 2200.
    if (type == QLatin1String("HEVC")) {
        rate *= 0.8;
    }
    // Whole seconds: a part of a second is dropped, and anything under 1000 ms is estimated as 0
    // bytes.
    const qint64 seconds = duration / 1000;
    // Kilobits times 1024 are bits, and 0.125 turns bits into bytes. "1920*1080" in HEVC for 90500
    // ms gives 90 * 1760 * 1024 * 0.125 = 20275200.
    return static_cast<qint64>(static_cast<double>(seconds) * rate * 1024 * 0.125);
}
