/*
 * Checks the path helpers in common: reading and restoring file extensions, finding the folder of
 * the database file, and building the temporary folders. The extension tests work on plain text,
 * while the database test needs a real folder on disk.
 */
#include "service/app/common/paths.h"

#include <gtest/gtest.h>

#include "multimedia/base/platform.h"
#include "support/testsupport.h"

namespace {

TEST(Paths, FileExtension)
{
    // The extension comes back in lower case and is read from the last path component, so the dot
    // in /a.b/c belongs to the folder and gives nothing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/a/b.tar.GZ", "gz"}, {"/a.b/c", ""}, {"clip.MP4", "mp4"}, {"/x/..hidden", "hidden"},
        {"name.", ""},         {"/a/b/", ""},  {"", ""},            {"/m/Movie.Final.MKV", "mkv"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(common::GetFileExt(path), expected) << path;
    }
}

TEST(Paths, ATargetRenamedWithoutAnExtensionKeepsItsOwn)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"holiday", "holiday.mp4"}, {"holiday.", "holiday.mp4"}, {"holiday.mkv", "holiday.mkv"},
        {"Holiday.MP4", "Holiday.MP4"},
    };
    for (const auto& [name, expected] : cases) {
        // A trailing dot counts as no extension, and "holiday." becomes "holiday.mp4" without a
        // second dot.
        EXPECT_EQ(common::KeepTargetExtension(name, "clip(1).mp4"), expected) << name;
    }
    EXPECT_EQ(common::KeepTargetExtension("holiday", "noextension"), "holiday");
}

TEST(Paths, DatabaseFolderMustExist)
{
    const std::string dir = lumettest::makeTempDir("dbdir");
    EXPECT_EQ(common::GetSqliteDbDir(dir + "/nuvex.db").error, "");
    EXPECT_EQ(common::GetSqliteDbDir(dir + "/nuvex.db").folder, dir);

    common::DbDirStatus missing = common::GetSqliteDbDir(dir + "/data/nuvex.db");
    EXPECT_NE(missing.error.find(dir + "/data"), std::string::npos) << missing.error;
    EXPECT_NE(common::GetSqliteDbDir("").error, "");

    // A regular file where the folder should be is refused too, so existing is not enough.
    lumettest::writeFile(dir + "/plain", "x");
    EXPECT_NE(common::GetSqliteDbDir(dir + "/plain/nuvex.db").error, "");
}

TEST(Paths, FoldersUnderTheApplicationSupportFolder)
{
    const std::string support = multimedia::applicationSupportDir();
    // This path ends in a slash and the three below do not, which matters to code that appends a
    // file name.
    EXPECT_EQ(common::ThumbnailDir(), support + "/tmp/");
    EXPECT_EQ(common::GetSpleeterLocalTempDirectorPath(), support + "/lumetd/Temp/TarvioVeloment/Spleeter");
    EXPECT_EQ(common::GetVoiceDenoiseLocalTempDirectorPath(), support + "/lumetd/Temp/TarvioVeloment/VoiceDenoise");
    EXPECT_EQ(common::GetVoice2TextLocalTempDirectorPath(), support + "/lumetd/Temp/TarvioVeloment/Voice2Text");
}

}  // namespace
