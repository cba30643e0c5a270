#pragma once

// A fresh database with the daemon's tables, and the ffmpeg programs in place
// of the engine's probe and capture, for the tests of the finished-work lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ffmpegengine.h"
#include "presetfixture.h"
#include "service/app/common/paths.h"
#include "service/app/services/compatible.h"
#include "service/app/services/sqlitedb.h"

class FinishedWorkTest : public testing::Test {
protected:
    void SetUp() override
    {
        databasePath_ = presetfixture::makePresetDatabase();
        services::SetSqliteDbPath(databasePath_);
        std::string error;
        ASSERT_TRUE(services::Compatible(error)) << error;
        std::filesystem::create_directories(common::ThumbnailDir());
        ortam_sdk::SetMediaInfoEngine(ffmpegengine::probeWithFfprobe);
        ortam_sdk::SetSnapshotEngine(ffmpegengine::captureWithFfmpeg);
        outputDir_ = lumettest::makeTempDir("out");
    }

    void TearDown() override
    {
        ortam_sdk::SetMediaInfoEngine(nullptr);
        ortam_sdk::SetSnapshotEngine(nullptr);
    }

    // A copy of a fixture in the output folder under the given name.
    std::string output(const std::string& fixture, const std::string& name) const
    {
        std::string path = outputDir_ + "/" + name;
        std::filesystem::copy_file(lumettest::fixture(fixture), path);
        return path;
    }

    // Points the daemon at a database whose folder does not exist.
    void loseTheDatabase() const { services::SetSqliteDbPath(outputDir_ + "/missing/nuvex.db"); }

    std::string databasePath_;
    std::string outputDir_;
};
