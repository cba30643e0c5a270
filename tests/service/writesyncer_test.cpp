/*
 * Checks which entries of a log folder are deleted when a logger is opened on it. The test ages
 * files by setting their modification times, opens the writer, and looks at what is left.
 */
#include "service/utils/writesyncer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "support/testsupport.h"

namespace {

namespace fs = std::filesystem;

// The time is set after writing, since writing would reset it to now.
void writtenDaysAgo(const std::string& path, int days)
{
    lumettest::writeFile(path, "old line\n");
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
}

TEST(WriteSyncer, FilesOlderThanSevenDaysGoWhenAProcessStartsLogging)
{
    const std::string folder = lumettest::makeTempDir("logs");
    writtenDaysAgo(folder + "/2000-01-01.log", 10);
    writtenDaysAgo(folder + "/2000-01-02.log", 8);
    writtenDaysAgo(folder + "/2000-01-08.log", 3);
    // Not a file of the writer: left alone whatever its age.
    writtenDaysAgo(folder + "/notes.txt", 30);
    writtenDaysAgo(folder + "/2000-01-01.log.bak", 30);
    // A folder with a matching name and a sufficient age must stay, so the type of the entry
    // counts too.
    fs::create_directory(folder + "/1999-12-31.log");
    fs::last_write_time(folder + "/1999-12-31.log", fs::file_time_type::clock::now() - std::chrono::hours(24 * 30));

    std::string error;
    std::shared_ptr<spdlog::logger> writer = utils::GetWriteSyncer(folder, error);
    ASSERT_NE(writer, nullptr) << error;
    // A line is logged before the checks, so the opened writer has also been used by then.
    writer->info("today");

    EXPECT_FALSE(fs::exists(folder + "/2000-01-01.log"));
    EXPECT_FALSE(fs::exists(folder + "/2000-01-02.log"));
    EXPECT_TRUE(fs::exists(folder + "/2000-01-08.log"));
    EXPECT_TRUE(fs::exists(folder + "/notes.txt"));
    EXPECT_TRUE(fs::exists(folder + "/2000-01-01.log.bak"));
    EXPECT_TRUE(fs::is_directory(folder + "/1999-12-31.log"));
}

}  // namespace
