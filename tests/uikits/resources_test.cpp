// The resources the screens reference: every "qrc:/" path written in the
// qml/ tree is there, every picture decodes, every font loads.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImageReader>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <map>

namespace {

// The qrc:/ paths of files that the sources under qml/ write out in full
// (a path that a script puts together is not one of them).
std::map<QString, QString> referencedPaths()
{
    static const QRegularExpression reference(QStringLiteral(
        R"(qrc:(/[A-Za-z0-9_./-]+\.(?:png|svg|gif|jpg|json|ttf|TTF|otf|ini|qml|qm|icns|js))(?![A-Za-z0-9_]))"));
    std::map<QString, QString> paths;
    QDirIterator it(LUMET_QML_SOURCE_DIR, {"*.qml", "*.js", "*.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        auto matches = reference.globalMatch(QString::fromUtf8(in.readAll()));
        while (matches.hasNext()) {
            paths.emplace(matches.next().captured(1), file);
        }
    }
    return paths;
}

TEST(Resources, EveryPathTheInterfaceWritesIsThere)
{
    const auto paths = referencedPaths();
    // The theme files alone name dozens of pictures.
    EXPECT_GT(paths.size(), 30u);
    for (const auto& [path, file] : paths) {
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + path)) << "qrc:" << path.toStdString() << " (written in "
                                                            << file.toStdString() << ")";
    }
}

// Pictures the screens name but the qml/ tree does not hold yet as text.
TEST(Resources, ThePicturesOfTheScreensAreThere)
{
    const char* pictures[] = {
        ":/images/main_page/main_bg.png",         ":/images/main_page/warning.png",
        ":/images/main_page/about_logo.svg",      ":/images/main_page/new.png",
        ":/images/main_page/free.png",            ":/images/main_page/ai.png",
        ":/images/common/splash_bg.png",          ":/images/common/close.png",
        ":/images/common/close_hover.png",        ":/images/common/video_thumbnail.png",
        ":/images/common/audio_thumbnail.png",    ":/images/compress/loading_preview.gif",
        ":/images/gif_maker/image2gif.png",       ":/images/gif_maker/video2gif.png",
        ":/images/logo_40x40.png",                ":/images/moreOptions/header.png",
        ":/images/moreOptions/recent_normal.svg", ":/images/moreOptions/webVideo_select.svg",
        ":/images/moreOptions/tag_device.svg",    ":/images/update/loading.gif",
        ":/images/update/update.svg",             ":/images/update/updated.png",
        ":/images/video_downloader/bg.png",       ":/images/video_downloader/plate.png",
        ":/images2/logo.icns",
    };
    for (const char* path : pictures) {
        EXPECT_TRUE(QFile::exists(path)) << path;
    }
}

TEST(Resources, EveryPictureDecodes)
{
    int count = 0;
    QDirIterator it(":/", {"*.png", "*.svg", "*.gif", "*.icns"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QImageReader reader(path);
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
        ++count;
    }
    EXPECT_GT(count, 60);
    // The loading pictures move.
    for (const char* gif : {":/images/update/loading.gif", ":/images/compress/loading_preview.gif"}) {
        QImageReader reader(gif);
        EXPECT_GT(reader.imageCount(), 1) << gif;
        EXPECT_EQ(reader.size(), QSize(120, 120)) << gif;
    }
}

TEST(Resources, EveryFontLoadsWithAFamily)
{
    const char* fonts[] = {
        ":/fonts/segoe_ui.ttf",           ":/fonts/segoe_ui_semibold.ttf",
        ":/fonts/segoe_ui_bold.ttf",      ":/fonts/segoe_ui_bold_italic.ttf",
        ":/fonts/HARMONYOS_SANS_REGULAR.TTF", ":/fonts/HARMONYOS_SANS_BOLD.TTF",
        ":/fonts/HARMONYOS_SANS_LIGHT.TTF",   ":/fonts/racing_sance_one_regular.ttf",
    };
    for (const char* font : fonts) {
        const int id = QFontDatabase::addApplicationFont(font);
        ASSERT_GE(id, 0) << font;
        EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty()) << font;
    }
}

// The system faces Japanese, Korean and Chinese text is drawn in are
// installed, each with the script of its language.
TEST(Resources, EachCjkLanguageHasItsFace)
{
    const struct {
        const char* family;
        QFontDatabase::WritingSystem script;
    } faces[] = {
        {"Noto Sans CJK JP", QFontDatabase::Japanese},
        {"Noto Sans CJK KR", QFontDatabase::Korean},
        {"Noto Sans CJK SC", QFontDatabase::SimplifiedChinese},
        {"Noto Sans CJK TC", QFontDatabase::TraditionalChinese},
    };
    const QFontDatabase database;
    for (const auto& face : faces) {
        EXPECT_TRUE(database.writingSystems(face.family).contains(face.script)) << face.family;
        EXPECT_TRUE(database.isSmoothlyScalable(face.family, QStringLiteral("Bold"))) << face.family;
    }
}

// The little faces of the add pages mix Thai, Korean, Arabic and combining
// marks with Latin: each character is drawn by the bundled face or a system
// font it falls back to, never as an empty box (glyph 0).
TEST(Resources, TheAddPagesFacesHaveAGlyphForEveryCharacter)
{
    const int id = QFontDatabase::addApplicationFont(":/fonts/HARMONYOS_SANS_REGULAR.TTF");
    ASSERT_GE(id, 0);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(14);
    for (const QString& text : {QStringLiteral("(\u0E51\u2022\u0301 \u2083\u2022\u0300\u0E51)"),
                                QStringLiteral("(\u0E51\u2022\u0300\u3142\u2022\u0301)\u0648")}) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0U) << text.toStdString() << " in " << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        EXPECT_GE(glyphs, text.size() - 2) << text.toStdString();
    }
}

}  // namespace
