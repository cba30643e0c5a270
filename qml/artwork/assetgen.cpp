// Makes the application's pictures at build time from the manifest: icons of
// the system's icon set recoloured for the theme, pictures of our own
// rendered to PNG, animated GIFs, the ICNS window icon, and font files
// copied under the names the interface loads them by.
//
//   lumet_assetgen MANIFEST ARTWORK_DIR ICON_THEME_DIR FONT_DIR FFMPEG OUT_DIR
//
// Manifest lines: OUTPUT KIND SOURCE [COLOUR|-] [WxH]; KIND is svg, png,
// gif, icns or copy; SOURCE is "icon:NAME" (the icon set), "font:PATH"
// (under FONT_DIR) or a file of ARTWORK_DIR.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <cstdio>

namespace {

// The directories and the ffmpeg program from the command line. `main` fills this by position, so
// the order of the fields must follow the order of the arguments.
struct Paths {
    QString artwork;
    QString iconTheme;
    QString fonts;
    QString ffmpeg;
    QString out;
};

// One manifest line. An empty `colour` keeps an icon's own colours, and `size` stays invalid when
// the line gives none. `line` counts from 1 and serves the error messages.
struct Entry {
    QString output;
    QString kind;
    QString source;
    QString colour;
    QSize size;
    int line = 0;
};

// Ends the run with status 1 at the first error; outputs already written stay. Callers rely on it
// not returning and have no path for going on. `std::exit` unwinds no stack, so destructors of the
// callers' locals do not run.
[[noreturn]] void die(const QString& message)
{
    std::fprintf(stderr, "lumet_assetgen: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readFile(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        die(QStringLiteral("cannot read %1: %2").arg(path, in.errorString()));
    }
    return in.readAll();
}

void writeFile(const QString& path, const QByteArray& data)
{
    // OUTPUT may name subdirectories, which are made on demand. The result is not looked at here:
    // without the directory, the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // `QSaveFile` writes to a temporary file and puts it in place on `commit`, so a failed write
    // leaves an earlier target as it was instead of half a file.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        die(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    }
}

QString iconPath(const Paths& paths, const QString& name)
{
    // Icon sets sort their files into subdirectories, so the whole tree is searched. The first
    // match wins, in whatever order the iterator meets them.
    QDirIterator it(paths.iconTheme, {name + QStringLiteral(".svg")}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) {
        die(QStringLiteral("no icon %1 under %2").arg(name, paths.iconTheme));
    }
    return it.next();
}

// A symbolic icon is drawn in one colour: every fill and stroke colour
// becomes the given one, opacities stay.
QByteArray recoloured(const QByteArray& svg, const QString& colour)
{
    // Matches the attribute form `fill="#232629"` and the style form `fill: rgb(1,2,3)`. The value
    // `none`, named colours and references to gradients do not match and stay, so shapes without a
    // fill do not get one.
    static const QRegularExpression colours(
        QStringLiteral(R"(((?:fill|stroke)(?:="|:\s*))(#[0-9a-fA-F]{3,8}|rgb\([^)]*\)))"));
    QString text = QString::fromUtf8(svg);
    // Group 1 puts back the property name with its `="` or colon, so `fill="#232629"` with #ffffff
    // becomes `fill="#ffffff"`. The closing quote lies outside the match.
    text.replace(colours, QStringLiteral("\\1") + colour);
    return text.toUtf8();
}

// Only sources from the icon set are recoloured; for a file of the artwork directory the colour
// column has no effect.
QByteArray sourceSvg(const Paths& paths, const Entry& entry)
{
    if (entry.source.startsWith(QLatin1String("icon:"))) {
        const QByteArray svg = readFile(iconPath(paths, entry.source.mid(5)));
        return entry.colour.isEmpty() ? svg : recoloured(svg, entry.colour);
    }
    return readFile(paths.artwork + QLatin1Char('/') + entry.source);
}

// Draws the SVG over the whole of `size`, turned clockwise about the centre by `turns`, a fraction
// of a full circle: 0.25 is 90 degrees.
QImage render(const QByteArray& svg, const QSize& size, qreal turns = 0)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        die(QStringLiteral("not a picture the SVG renderer reads"));
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new `QImage` are uninitialised; without this, whatever the drawing leaves
    // uncovered would be noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (turns != 0) {
        // Painter transforms reach the drawing in reverse order of the calls: its centre moves to
        // the origin, it turns there and moves back. Without the two shifts it would swing about
        // the top left corner.
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.rotate(360.0 * turns);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    }
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Encodes in memory, so that the bytes can go to a file through `writeFile` or into an ICNS entry.
QByteArray png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        die(QStringLiteral("cannot encode a PNG"));
    }
    return data;
}

// A turning spinner: twelve frames of one turn, made into a looping GIF by
// ffmpeg with a palette that keeps the transparency.
void makeGif(const Paths& paths, const Entry& entry, const QString& target)
{
    const QByteArray svg = sourceSvg(paths, entry);
    // Removed with its frames and the GIF when this function returns, so the result must be copied
    // out before that.
    QTemporaryDir frames;
    constexpr int kFrames = 12;
    // Frame i is turned by i/12: frame 3 by 90 degrees, frame 11 by 330. No frame shows the full
    // 360, since it would repeat frame 0 and make the loop stutter.
    for (int i = 0; i < kFrames; ++i) {
        // The number is padded to two digits, f00 to f11, to fit the pattern f%02d.png that ffmpeg
        // reads below.
        writeFile(frames.filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0'))),
                  png(render(svg, entry.size, static_cast<qreal>(i) / kFrames)));
    }
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // Twelve frames at 12 a second make a turn last about one second, and `-loop 0` repeats it
    // without end. The filter splits the frames in two: one copy yields a palette of at most 32
    // colours with an entry kept for transparency, the other is drawn with it. GIF has no partial
    // opacity, so alpha below 64 becomes fully transparent.
    ffmpeg.start(paths.ffmpeg,
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                  QStringLiteral("-framerate"), QStringLiteral("12"), QStringLiteral("-i"),
                  frames.filePath(QStringLiteral("f%02d.png")), QStringLiteral("-filter_complex"),
                  QStringLiteral("split[a][b];[a]palettegen=reserve_transparent=1:max_colors=32[p];"
                                 "[b][p]paletteuse=alpha_threshold=64"),
                  QStringLiteral("-loop"), QStringLiteral("0"), frames.filePath(QStringLiteral("out.gif"))});
    // The wait also returns false when ffmpeg could not be started or takes over 60 seconds. With
    // the channels merged, `readAll` gives ffmpeg's own error text for the message.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        die(QStringLiteral("ffmpeg could not make %1: %2").arg(target, QString::fromLocal8Bit(ffmpeg.readAll())));
    }
    // Going through `writeFile` creates the target's directory and replaces the target only once
    // the GIF is complete.
    writeFile(target, readFile(frames.filePath(QStringLiteral("out.gif"))));
}

// An ICNS file holding PNG pictures of 128, 256 and 512 pixels.
QByteArray icns(const QByteArray& svg)
{
    QByteArray body;
    // Each type code stands for a fixed pixel size in the format, so code and size must be changed
    // together.
    const std::pair<const char*, int> kinds[] = {{"ic07", 128}, {"ic08", 256}, {"ic09", 512}};
    for (const auto& [type, side] : kinds) {
        const QByteArray picture = png(render(svg, QSize(side, side)));
        body += QByteArray(type, 4);
        // An entry is a four-byte type, a four-byte big-endian length and the PNG. The length
        // includes those eight bytes: a PNG of 1000 bytes is entered as 1008.
        quint32 length = qToBigEndian<quint32>(static_cast<quint32>(picture.size() + 8));
        body += QByteArray(reinterpret_cast<const char*>(&length), 4);
        body += picture;
    }
    // The file header has the same form and also counts itself: PNGs of 1000, 2000 and 3000 bytes
    // give a body of 6024 and a total of 6032.
    quint32 total = qToBigEndian<quint32>(static_cast<quint32>(body.size() + 8));
    return QByteArray("icns", 4) + QByteArray(reinterpret_cast<const char*>(&total), 4) + body;
}

QSize parseSize(const QString& text, int line)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false;
    bool okH = false;
    // `value` gives an empty string for a missing part, so "64" fails in `toInt` instead of
    // reading past the list.
    const QSize size(parts.value(0).toInt(&okW), parts.value(1).toInt(&okH));
    // "64x64x64" fails on the number of parts, "0x32" and "-4x32" on `isEmpty`, which holds when
    // either side is below 1.
    if (parts.size() != 2 || !okW || !okH || size.isEmpty()) {
        die(QStringLiteral("manifest line %1: not a size: %2").arg(line).arg(text));
    }
    return size;
}

// Parses the whole manifest before any picture is made, so a malformed line stops the run with
// nothing written. An unknown kind is noticed only in `make`, after the entries before it.
QVector<Entry> readManifest(const QString& path)
{
    QVector<Entry> entries;
    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a CRLF file and leading blanks, which
        // would otherwise give an empty first field.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (fields.size() < 3) {
            die(QStringLiteral("manifest line %1: OUTPUT KIND SOURCE expected").arg(i + 1));
        }
        Entry entry;
        entry.line = i + 1;
        entry.output = fields[0];
        entry.kind = fields[1];
        entry.source = fields[2];
        // The "-" holds the colour's place, so that a size can follow without a colour.
        if (fields.size() > 3 && fields[3] != QLatin1String("-")) {
            entry.colour = fields[3];
        }
        if (fields.size() > 4) {
            entry.size = parseSize(fields[4], entry.line);
        }
        entries << entry;
    }
    return entries;
}

void make(const Paths& paths, const Entry& entry)
{
    const QString target = paths.out + QLatin1Char('/') + entry.output;
    if (entry.kind == QLatin1String("svg")) {
        writeFile(target, sourceSvg(paths, entry));
    } else if (entry.kind == QLatin1String("png")) {
        // This kind needs a size: without one the image is null, the PNG encoder refuses it and
        // the run ends in `die`. The same holds for gif.
        writeFile(target, png(render(sourceSvg(paths, entry), entry.size)));
    } else if (entry.kind == QLatin1String("gif")) {
        makeGif(paths, entry, target);
    } else if (entry.kind == QLatin1String("icns")) {
        // The size column is not used here; the three sizes are fixed in `icns`.
        writeFile(target, icns(sourceSvg(paths, entry)));
    } else if (entry.kind == QLatin1String("copy")) {
        const QString source = entry.source.startsWith(QLatin1String("font:"))
                                   ? paths.fonts + QLatin1Char('/') + entry.source.mid(5)
                                   : paths.artwork + QLatin1Char('/') + entry.source;
        writeFile(target, readFile(source));
    } else {
        die(QStringLiteral("manifest line %1: unknown kind %2").arg(entry.line).arg(entry.kind));
    }
}

}  // namespace

// Makes the entries in manifest order and returns 0 only when every one succeeded, as any error
// leaves through `die`.
int main(int argc, char* argv[])
{
    // Fonts for the text in our own pictures come from fontconfig; no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable above must be set before it.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name and six arguments.
    if (args.size() != 7) {
        die(QStringLiteral("usage: lumet_assetgen MANIFEST ARTWORK_DIR ICON_THEME_DIR FONT_DIR FFMPEG OUT_DIR"));
    }
    const Paths paths{args[2], args[3], args[4], args[5], args[6]};
    for (const Entry& entry : readManifest(args[1])) {
        make(paths, entry);
    }
    return 0;
}
