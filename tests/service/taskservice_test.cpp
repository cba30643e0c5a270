/*
 * Checks that removing temporary folders deletes only what lies strictly below an allowed root,
 * which is either the home or a separate data root. Each test builds real folder trees in fresh
 * temporary directories, passes their paths to removeTempFolders, and then reads both the returned
 * flag and the disk.
 */
#include "service/app/services/taskservice/taskservice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/testsupport.h"

namespace {

// Puts a file two levels down in each folder, so a removal that handles only empty folders would
// fail.
std::vector<std::string> makeFolders(const std::string& base)
{
    std::vector<std::string> folders;
    for (const char* tool : {"Spleeter", "VoiceDenoise", "Voice2Text"}) {
        std::string folder = base + "/TarvioVeloment/" + tool;
        std::filesystem::create_directories(folder + "/inner");
        lumettest::writeFile(folder + "/inner/a.wav", "x");
        folders.push_back(folder);
    }
    return folders;
}

TEST(ClearTempDir, RemovesTheFoldersBelowTheHome)
{
    std::string home = lumettest::makeTempDir("home");
    std::vector<std::string> folders = makeFolders(home + "/temp");
    // A folder that does not exist is no failure: the call still returns true.
    folders.push_back(home + "/temp/never-made");
    EXPECT_TRUE(taskservice::removeTempFolders(home, "", folders));
    for (const std::string& folder : folders) {
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
    }
    // The shared parent must survive, since only the listed folders go.
    EXPECT_TRUE(std::filesystem::exists(home + "/temp/TarvioVeloment"));
}

TEST(ClearTempDir, RefusesWithoutAnAbsoluteHomeOrOutsideIt)
{
    std::string home = lumettest::makeTempDir("home");
    std::string data = lumettest::makeTempDir("data");
    std::vector<std::string> folders = makeFolders(data);
    struct Case {
        std::string home;
        std::string dataRoot;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"", data, folders},
        {"relative/home", data, folders},
        {home, "", folders},                                   // not below the home
        {home, data, {folders[0], data + "/../outside"}},     // climbs out
        {home, data, {folders[0], "TarvioVeloment/Spleeter"}}, // relative
        {home, data, {folders[0], data}},                       // the root itself
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(taskservice::removeTempFolders(c.home, c.dataRoot, c.folders)) << c.home;
        // Several cases list the valid folders[0] before a bad path, so its survival shows that
        // one bad entry stops the whole removal.
        EXPECT_TRUE(std::filesystem::exists(folders[0] + "/inner/a.wav")) << c.home;
    }
    // The same folders go once the data root is given, although they lie outside the home.
    EXPECT_TRUE(taskservice::removeTempFolders(home, data, folders));
    EXPECT_FALSE(std::filesystem::exists(folders[0]));
}

}  // namespace
