/*
 * Checks how a free file name is chosen in a target folder and how a file is copied under such a
 * name, on real temporary folders. GetRealTargetName returns a name without creating the file, and
 * an empty string refuses the request. CopyFile returns an empty string on success and otherwise a
 * text with the operation, the path and the system's reason.
 */
#include "service/app/common/targetname.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iterator>

#include <filesystem>

#include "support/testsupport.h"

namespace {

using common::CopyFile;
using common::GetRealTargetName;

TEST(GetRealTargetName, NumbersTakenNamesBeforeTheirExtension)
{
    std::string dir = lumettest::makeTempDir("target");
    for (const char* name : {"clip.mp4", "clip(1).mp4", "notes", "archive.tar.gz", "clip(2)(x).mp4", "taken(2).mp4"}) {
        lumettest::writeFile(dir + "/" + name, "x");
    }
    std::filesystem::create_directories(dir + "/folder.mp4");
    struct Case {
        const char* asked;
        const char* expected;
    };
    // The number goes before the last extension and counts up to a free one: clip.mp4 and
    // clip(1).mp4 exist, so clip(2).mp4 is next. A folder of the same name does not count as
    // taken.
    const Case cases[] = {
        {"clip.mp4", "clip(2).mp4"},     {"other.mp4", "other.mp4"},   {"notes", "notes(1)"},
        {"archive.tar.gz", "archive.tar(1).gz"}, {"folder.mp4", "folder.mp4"}, {"taken(2).mp4", "taken(2)(1).mp4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRealTargetName(dir, c.asked), c.expected) << c.asked;
    }
    for (const char* unsafe : {"../escape.mp4", "a/b.mp4", "..", ""}) {
        EXPECT_EQ(GetRealTargetName(dir, unsafe), "") << unsafe;
    }
}

TEST(GetRealTargetName, LongNamesAreCutToFitTheFolder)
{
    std::string dir = lumettest::makeTempDir("target");
    // 251 letters and ".mp4" make 255 bytes, the usual longest file name on Linux.
    const std::string longest = std::string(251, 'v') + ".mp4";
    lumettest::writeFile(dir + "/" + longest, "x");
    EXPECT_EQ(GetRealTargetName(dir, std::string(260, 'v') + ".srt"), std::string(251, 'v') + ".srt");
    const std::string numbered = GetRealTargetName(dir, longest);
    // A numbered long name is cut further: 230 letters, "(1)" and ".mp4" make 237 bytes.
    EXPECT_EQ(numbered, std::string(230, 'v') + "(1).mp4");
    lumettest::writeFile(dir + "/" + numbered, "x");
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + numbered));
}

TEST(GetRealTargetName, CreatesAMissingFolderOpenToAll)
{
    std::string parent = lumettest::makeTempDir("target");
    // This mask would reduce a plain mkdir to 0700, so 0755 below shows that the mode does not
    // depend on it. The mask belongs to the whole process and is put back right after the call.
    mode_t old = umask(077);
    EXPECT_EQ(GetRealTargetName(parent + "/made", "a.mp4"), "a.mp4");
    umask(old);
    struct stat status {};
    ASSERT_EQ(stat((parent + "/made").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0755u);
    // One missing level is created, not several; the name is returned all the same.
    EXPECT_EQ(GetRealTargetName(parent + "/no/such/levels", "a.mp4"), "a.mp4");
    EXPECT_FALSE(std::filesystem::exists(parent + "/no"));
}

TEST(CopyFile, CopiesExactlyTheSourceNeverOverAFileThere)
{
    std::string dir = lumettest::makeTempDir("copy");
    std::string source(200000, '\0');
    // 7 is odd, so the pattern runs through all 256 byte values, zero included, before it repeats.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>(i * 7);
    lumettest::writeFile(dir + "/src", source);
    EXPECT_EQ(CopyFile(dir + "/dst", dir + "/src"), "");
    EXPECT_EQ(lumettest::readFile(dir + "/dst"), source);

    // A file found under the name stays as it is.
    lumettest::writeFile(dir + "/taken", std::string(300000, 'z'));
    EXPECT_EQ(CopyFile(dir + "/taken", dir + "/src"), "name " + dir + "/taken: File exists");
    EXPECT_EQ(lumettest::readFile(dir + "/taken"), std::string(300000, 'z'));

    EXPECT_NE(CopyFile(dir + "/new", dir + "/missing"), "");
    EXPECT_FALSE(std::filesystem::exists(dir + "/new")) << "a failed open created the destination";
    EXPECT_NE(CopyFile(dir + "/no/such/dst", dir + "/src"), "");
    // The three entries are src, dst and taken; a leftover temporary file would make a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 3);
}

// A copy that fails midway (here the file-size limit stops the writes after
// the first block) leaves nothing in the folder, under its name or hidden;
// a source that cannot be read neither.
TEST(CopyFile, ACopyThatFailsMidwayLeavesNothing)
{
    std::string dir = lumettest::makeTempDir("copyfail");
    lumettest::writeFile(dir + "/src", std::string(200000, 's'));
    std::filesystem::create_directory(dir + "/folder");
    std::string out = lumettest::makeTempDir("copyfailout");

    struct sigaction ignore {};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with "File too large"
    // instead.
    ignore.sa_handler = SIG_IGN;
    struct sigaction old {};
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string cut = CopyFile(out + "/cut", dir + "/src");
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(cut, "write " + out + "/cut: File too large");

    // Linux opens a folder for reading, so the failure comes at the first read and not at the
    // open.
    EXPECT_EQ(CopyFile(out + "/unread", dir + "/folder"), "read " + dir + "/folder: Is a directory");
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

}  // namespace
