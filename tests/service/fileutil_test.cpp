/*
 * Tests the path helpers on real temporary folders: what a path is, which files a folder lists,
 * and which free name a new output gets. ChangeTargetFileName takes a folder and a wanted name and
 * returns a bare name, not a path; an empty string means it found none. A name it returns is taken
 * only once the file is made, so tests that ask repeatedly create each one in between.
 */
#include "service/utils/fileutil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/testsupport.h"

namespace {

// The helpers under test look at names and kinds, so one byte of content will do.
void touch(const std::string& path)
{
    lumettest::writeFile(path, "x");
}

TEST(FileUtil, PathTests)
{
    const std::string dir = lumettest::makeTempDir("paths");
    touch(dir + "/file.txt");

    EXPECT_TRUE(utils::PathExists(dir).exists);
    EXPECT_TRUE(utils::PathExists(dir + "/file.txt").exists);
    // Absence is an answer, not a failure: exists is false and error stays empty. A caller has to
    // look at both fields to tell it from a check that went wrong.
    utils::PathStatus missing = utils::PathExists(dir + "/none");
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.error, "");
    // A file in place of a folder is an error, not absence.
    utils::PathStatus broken = utils::PathExists(dir + "/file.txt/below");
    EXPECT_FALSE(broken.exists);
    EXPECT_NE(broken.error, "");

    EXPECT_TRUE(utils::IsDir(dir));
    EXPECT_FALSE(utils::IsDir(dir + "/file.txt"));
    EXPECT_FALSE(utils::IsDir(dir + "/none"));
    EXPECT_TRUE(utils::IsFile(dir + "/file.txt"));
    EXPECT_FALSE(utils::IsFile(dir));
    EXPECT_FALSE(utils::IsFile(dir + "/none"));
}

TEST(FileUtil, AllFilesAreTheNonFoldersInNameOrder)
{
    const std::string dir = lumettest::makeTempDir("list");
    // Order is by byte value: "B" is 66 and "a" is 97, so B.mp4 comes first.
    for (const char* name : {"b.mp4", "a.mp4", "B.mp4", "c(1).mp4"}) {
        touch(dir + "/" + name);
    }
    std::filesystem::create_directory(dir + "/folder.mp4");
    // The entry itself is judged, not its target: the folder is left out of the list, but a link
    // to it is kept.
    std::filesystem::create_symlink(dir + "/folder.mp4", dir + "/link");

    utils::FileNames files = utils::getAllFile(dir);
    EXPECT_EQ(files.error, "");
    EXPECT_EQ(files.names, (std::vector<std::string>{"B.mp4", "a.mp4", "b.mp4", "c(1).mp4", "link"}));

    utils::FileNames none = utils::getAllFile(dir + "/missing");
    EXPECT_TRUE(none.names.empty());
    EXPECT_NE(none.error, "");
}

TEST(FileUtil, ChangeTargetFileNameFindsAFreeName)
{
    struct Case {
        std::vector<std::string> present;
        std::string name;
        std::string expected;
    };
    // The new number is one above the highest in use, not the first gap: with 1 and 4 present the
    // answer is 5. "clip(4).MP4" counts for that, so extensions match in either case. The number
    // goes before the last extension only, as x.tar(2).gz shows.
    const std::vector<Case> cases = {
        {{}, "clip.mp4", "clip.mp4"},
        {{"clip.mp4"}, "clip.mp4", "clip(1).mp4"},
        {{"clip.mp4", "clip(1).mp4", "clip(4).MP4"}, "clip.mp4", "clip(5).mp4"},
        {{"a.avi", "a(1).avi"}, "a.avi", "a(2).avi"},
        // Other extensions and stems that merely start alike do not count.
        {{"a.avi", "a(1).avi", "a(9).mkv", "ab(7).avi"}, "a.avi", "a(2).avi"},
        {{"noext", "noext(1)", "noext(3)"}, "noext", "noext(4)"},
        {{"x.tar.gz", "x.tar(1).gz"}, "x.tar.gz", "x.tar(2).gz"},
    };
    for (const Case& c : cases) {
        const std::string dir = lumettest::makeTempDir("names");
        for (const std::string& name : c.present) {
            touch(dir + "/" + name);
        }
        EXPECT_EQ(utils::ChangeTargetFileName(dir, c.name), c.expected) << c.name;
    }
}

// A name the folder cannot hold keeps the start of its stem; numbered
// names leave room for their number, and every one of them can be made.
TEST(FileUtil, ChangeTargetFileNameFitsLongNamesIntoTheFolder)
{
    const std::string dir = lumettest::makeTempDir("longnames");
    const std::string longest = std::string(251, 'a') + ".mp4";
    // The stem of a numbered name is cut to 230 bytes here, well below the 248 that "(1).mp4"
    // would allow, so longer numbers fit without another cut.
    const std::string numbered = std::string(230, 'a');
    // "é" is two bytes: a cut between them moves before the character.
    std::string accented;
    while (accented.size() < 260) {
        accented += "é";
    }
    struct Case {
        std::string name;
        std::string expected;
    };
    // The cases share one folder and build on each other: the first request for the longest name
    // gets it unchanged, the next two get (1) and (2). 251 + 5 for ".webm" is 256, one byte too
    // many, so one letter goes. For the accented name 255 - 4 leaves 251 bytes, which would split
    // an "é", so 250 are kept.
    const Case cases[] = {
        {std::string(251, 'a') + ".webm", std::string(250, 'a') + ".webm"},
        {longest, longest},
        {longest, numbered + "(1).mp4"},
        {longest, numbered + "(2).mp4"},
        {accented + ".mkv", accented.substr(0, 250) + ".mkv"},
    };
    for (const Case& c : cases) {
        const std::string name = utils::ChangeTargetFileName(dir, c.name);
        EXPECT_EQ(name, c.expected) << c.name.size();
        // Creating the file proves that the folder accepts the name and also makes it taken for
        // the next case.
        touch(dir + "/" + name);
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
    }
}

// A numbered name that would pass 255 bytes gives up the end of its stem,
// never a byte of its number or extension, and never half a character.
TEST(FileUtil, NumberedNameKeepsItsNumberAndExtensionWhole)
{
    std::string accented;  // "é" is two bytes
    while (accented.size() < 260) {
        accented += "é";
    }
    struct Case {
        std::string stem;
        long long number;
        std::string extension;
        std::string expected;
    };
    // The stem gets what the rest leaves of 255 bytes: "(1).mp4" takes 7 and leaves 248,
    // "(12).mp4" leaves 247, "(3)" alone leaves 252. In the last case the leading "a" shifts each
    // "é" to an odd offset, so a cut at 248 would halve one, and 247 bytes remain: 1 + 246.
    const Case cases[] = {
        {"clip", 1, ".mp4", "clip(1).mp4"},
        {std::string(248, 'n'), 1, ".mp4", std::string(248, 'n') + "(1).mp4"},
        {std::string(249, 'n'), 1, ".mp4", std::string(248, 'n') + "(1).mp4"},
        {std::string(250, 'n'), 1, ".mp4", std::string(248, 'n') + "(1).mp4"},
        {std::string(251, 'n'), 12, ".mp4", std::string(247, 'n') + "(12).mp4"},
        {std::string(255, 'n'), 3, "", std::string(252, 'n') + "(3)"},
        {std::string(252, 'n'), 1, ".", std::string(251, 'n') + "(1)."},
        {accented, 1, ".mkv", accented.substr(0, 248) + "(1).mkv"},
        {"a" + accented, 1, ".mkv", "a" + accented.substr(0, 246) + "(1).mkv"},
    };
    for (const Case& c : cases) {
        const std::string name = utils::NumberedName(c.stem, c.number, c.extension);
        EXPECT_EQ(name, c.expected) << c.stem.size() << " " << c.number;
        EXPECT_LE(name.size(), 255u);
    }
}

TEST(FileUtil, ChangeTargetFileNameRefusesNamesThatAreNotOneComponent)
{
    const std::string dir = lumettest::makeTempDir("refuse");
    // Names with a slash could lead out of the folder, and the last three are no file names at
    // all. They are refused, not trimmed to a usable part.
    for (const char* name : {"../x.mp4", "a/b.mp4", "/etc/passwd", "..", ".", ""}) {
        EXPECT_EQ(utils::ChangeTargetFileName(dir, name), "") << name;
    }
}

TEST(FileUtil, ChangeTargetFileNameMakesAMissingFolder)
{
    // Two levels are missing, so the parent has to be made as well.
    const std::string dir = lumettest::makeTempDir("make") + "/out/sub";
    EXPECT_EQ(utils::ChangeTargetFileName(dir, "clip.mp4"), "clip.mp4");
    struct stat info {};
    ASSERT_EQ(::stat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST(FileUtil, ChangeTargetFileNameGivesNothingWhenOnlyFoldersHoldTheNumbers)
{
    const std::string dir = lumettest::makeTempDir("folders");
    std::filesystem::create_directory(dir + "/clip.mp4");
    // Both names are taken by folders, and the answer is empty rather than clip(2).mp4. Callers
    // must expect an empty result even for a well-formed name.
    std::filesystem::create_directory(dir + "/clip(1).mp4");
    EXPECT_EQ(utils::ChangeTargetFileName(dir, "clip.mp4"), "");
}

}  // namespace
