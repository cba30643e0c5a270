/*
 * Feeds theme text to ThemeFile::parse and paths to ThemeFile::read, then checks the groups, keys
 * and values the result answers with and the errors it lists. Error texts are compared in full,
 * except for a missing file, where the beginning is enough, so their wording and line numbers are
 * fixed here. The last test needs qrc:/themes/Light/main.ini among the process's resources.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "studio/toou2d/themefile.h"

namespace {

using Toou2D::ThemeFile;

TEST(ThemeFile, ReadsGroupsKeysAndValuesAsWritten)
{
    // Line ends are mixed on purpose: a carriage return left on b_button's colour would fail the
    // comparison. A # opens a comment only at the start of a line, not inside a value such as
    // #7965FF.
    const ThemeFile file = ThemeFile::parse("; a comment\n"
                                            "# another\n"
                                            "[a_button]\n"
                                            "textColor = #7965FF\n"
                                            "  hoverOpacity=0.15  \n"
                                            "label = \"  spaced  \"\n"
                                            "icon =\n"
                                            "\n"
                                            "[b_button]\r\n"
                                            "textColor = #FFFFFF\r\n",
                                            "EButton.ini");
    EXPECT_TRUE(file.errors().isEmpty()) << file.errors().join('\n').toStdString();
    const ThemeFile::Group a = file.group("a_button");
    EXPECT_EQ(a.value("textColor"), "#7965FF");
    EXPECT_EQ(a.value("hoverOpacity"), "0.15");
    EXPECT_EQ(a.value("label"), "  spaced  ");
    // contains() tells a key written with an empty value from a key that is absent.
    EXPECT_TRUE(a.contains("icon"));
    EXPECT_EQ(a.value("icon"), "");
    // Keys come in the order written; sorted, hoverOpacity would be first.
    EXPECT_EQ(file.keys("a_button"), QStringList({"textColor", "hoverOpacity", "label", "icon"}));
    EXPECT_EQ(file.group("b_button").value("textColor"), "#FFFFFF");
    EXPECT_FALSE(file.hasGroup("c_button"));
}

TEST(ThemeFile, ReportsEachDamagedLineAndKeepsTheRest)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text has one damaged line and still gives y = 2 in group a. After the broken "[a", the
    // first y = 2 belongs to no group, yet it adds no second error.
    const Case cases[] = {
        {"[a]\nx = 1\nnonsense\ny = 2\n", "t.ini:3: not a group, key or comment: nonsense"},
        {"x = 1\n[a]\ny = 2\n", "t.ini:1: a key outside any group: x = 1"},
        {"[a\ny = 2\n[a]\ny = 2\n", "t.ini:1: a broken group line: [a"},
        {"[]\ny = 2\n[a]\ny = 2\n", "t.ini:1: a broken group line: []"},
        {"[a]\n= 3\ny = 2\n", "t.ini:2: not a group, key or comment: = 3"},
    };
    for (const Case& c : cases) {
        const ThemeFile file = ThemeFile::parse(c.text, "t.ini");
        ASSERT_EQ(file.errors().size(), 1) << c.text;
        EXPECT_EQ(file.errors().front().toStdString(), c.message);
        EXPECT_EQ(file.group("a").value("y"), "2") << c.text;
    }
}

TEST(ThemeFile, BinaryDataIsNotReadAsATheme)
{
    static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    // The explicit size keeps the bytes after the embedded zeros, and the 1 taken off is the
    // literal's closing zero.
    const QByteArray garbage(png, sizeof png - 1);
    const ThemeFile file = ThemeFile::parse(garbage, "EButton.ini");
    ASSERT_EQ(file.errors().size(), 1);
    EXPECT_EQ(file.errors().front().toStdString(), "EButton.ini: not a text file");
    EXPECT_FALSE(file.hasGroup("a_button"));
}

TEST(ThemeFile, AMissingFileSaysSoAndIsUnreadable)
{
    QTemporaryDir dir;
    const ThemeFile file = ThemeFile::read(dir.filePath("main.ini"));
    EXPECT_FALSE(file.readable());
    ASSERT_EQ(file.errors().size(), 1);
    EXPECT_TRUE(file.errors().front().startsWith(dir.filePath("main.ini") + ": cannot be read"))
        << file.errors().front().toStdString();
}

TEST(ThemeFile, ReadsResourcesAndFileUrls)
{
    EXPECT_EQ(Toou2D::localThemePath("qrc:/themes/Light/main.ini"), ":/themes/Light/main.ini");
    EXPECT_EQ(Toou2D::localThemePath("file:///tmp/a b/main.ini"), "/tmp/a b/main.ini");
    EXPECT_EQ(Toou2D::localThemePath("/tmp/main.ini"), "/tmp/main.ini");
    const ThemeFile light = ThemeFile::read("qrc:/themes/Light/main.ini");
    EXPECT_TRUE(light.readable());
    EXPECT_TRUE(light.errors().isEmpty()) << light.errors().join('\n').toStdString();
    EXPECT_EQ(light.group("palette").value("c2_1"), "#7965FF");
}

}  // namespace
