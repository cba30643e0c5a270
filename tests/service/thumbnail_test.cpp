/*
 * Captures real pictures from a two-second clip to pin down where in a file the thumbnail is
 * taken, its default size and its failure result. The fixture installs the FFmpeg capture function
 * as the process-wide snapshot engine before each test and takes it out afterwards, so
 * GetThumbnail and GetThumbnailByTime run through it.
 */
#include "service/app/common/thumbnail.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ffmpegengine.h"
#include "service/app/common/paths.h"
#include "service/ortam_sdk/multimedia/snapshot.h"
#include "support/testsupport.h"

namespace {

using ffmpegengine::captureWithFfmpeg;

class ThumbnailTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(common::ThumbnailDir());
        ortam_sdk::SetSnapshotEngine(captureWithFfmpeg);
    }
    void TearDown() override { ortam_sdk::SetSnapshotEngine(nullptr); }

    const std::string source_ = lumettest::fixture("h264_aac_2s.mp4");
};

TEST_F(ThumbnailTest, ShortFilesAreCapturedAtTheStartInTheDefaultSize)
{
    // Width and height 0 select 480x360. A length of 10999 is the last one captured at the start;
    // 11000 moves the capture to ten seconds.
    std::string picture = common::GetThumbnail(source_, 0, 0, 10999);
    ASSERT_NE(picture, "");
    EXPECT_EQ(std::filesystem::path(picture).parent_path().string() + "/", common::ThumbnailDir());
    EXPECT_EQ(std::filesystem::path(picture).extension(), ".jpg");
    nlohmann::json probe = lumettest::ffprobe(picture);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["streams"][0]["width"], 480);
    EXPECT_EQ(probe["streams"][0]["height"], 360);

    std::string sized = common::GetThumbnail(source_, 160, 90, 2000);
    ASSERT_NE(sized, "");
    EXPECT_NE(sized, picture);
    EXPECT_EQ(lumettest::ffprobe(sized)["streams"][0]["width"], 160);
}

TEST_F(ThumbnailTest, LongFilesAreCapturedAtTenSeconds)
{
    // The 2 s fixture has no frame at 10 s, so the capture fails there.
    EXPECT_EQ(common::GetThumbnail(source_, 0, 0, 11000), "");
    EXPECT_NE(common::GetThumbnailByTime(source_, 0, 0, 10999, 1500), "");
    EXPECT_EQ(common::GetThumbnailByTime(source_, 0, 0, 10999, 5000), "");
    // The last argument shifts the default position: 10000 - 8500 = 1500 ms, which is inside the
    // clip again.
    EXPECT_NE(common::GetThumbnailByTime(source_, 0, 0, 11000, -8500), "");
}

TEST_F(ThumbnailTest, NoEngineNoPicture)
{
    ortam_sdk::SetSnapshotEngine(nullptr);
    EXPECT_EQ(common::GetThumbnail(source_, 0, 0, 2000), "");
}

}  // namespace
