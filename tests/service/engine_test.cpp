/*
 * Runs the media probe and the thumbnail maker through the engine hooks on a short clip. The
 * fixture installs both hooks before each test and clears them afterwards. The tests then go
 * through the public calls, which have to report a failure by a negative result or an empty
 * picture path.
 */
#include "service/ortam_sdk/multimedia/sdkmng.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "service/app/common/paths.h"
#include "service/app/common/thumbnail.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/snapshot.h"
#include "support/testsupport.h"

namespace {

class InstalledEngine : public testing::Test {
protected:
    void SetUp() override { ortam_sdk::UseEngineProbeAndSnapshot(); }
    // The hooks are set through free functions, not held by this object, so they are cleared here
    // lest a later test in the same process inherit them.
    void TearDown() override
    {
        ortam_sdk::SetMediaInfoEngine(nullptr);
        ortam_sdk::SetSnapshotEngine(nullptr);
    }
};

TEST_F(InstalledEngine, ProbeCopiesTheEnginesRecord)
{
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    ortam_sdk::MediaInfomation info;
    ASSERT_GE(ortam_sdk::MediaInfoGetInfo(clip, info), 0);
    EXPECT_EQ(info.HasVideo, 1);
    EXPECT_EQ(info.HasAudio, 1);
    EXPECT_EQ(info.Format, 2);
    EXPECT_EQ(info.FileSize, static_cast<int64_t>(std::filesystem::file_size(clip)));
    // Milliseconds: the two-second clip may come out between 1900 and 2100.
    EXPECT_NEAR(info.Duration, 2000, 100);
    EXPECT_EQ(info.VideoInfo.Width, 320);
    EXPECT_EQ(info.VideoInfo.Height, 240);
    EXPECT_FLOAT_EQ(info.VideoInfo.FrameRate, 25.0f);
    EXPECT_EQ(info.VideoInfo.CodeType, 303);  // the engine's H264
    EXPECT_GT(info.AudioInfo.SampleRate, 0);
    EXPECT_GT(info.AudioInfo.Channels, 0);
}

TEST_F(InstalledEngine, UnreadablePathsLeaveTheRecordZero)
{
    // The second path has a NUL byte after a valid file name. Read as a C string it would end at
    // the existing clip and succeed, so the whole length has to count.
    for (const std::string& path : {lumettest::homeDir() + "/missing.mp4", lumettest::fixture("h264_aac_2s.mp4") +
                                                                              std::string(1, '\0') + "x"}) {
        ortam_sdk::MediaInfomation info;
        EXPECT_LT(ortam_sdk::MediaInfoGetInfo(path, info), 0);
        EXPECT_EQ(info.HasVideo, 0);
        EXPECT_EQ(info.Duration, 0);
        EXPECT_EQ(info.VideoInfo.Width, 0);
    }
}

TEST_F(InstalledEngine, ThumbnailIsTheEnginesSnapshot)
{
    std::filesystem::create_directories(common::ThumbnailDir());
    std::string picture = common::GetThumbnail(lumettest::fixture("h264_aac_2s.mp4"), 0, 0, 2000);
    ASSERT_NE(picture, "");
    // ffprobe judges the picture independently of the engine; it reports a JPEG as a stream of
    // codec mjpeg.
    nlohmann::json probe = lumettest::ffprobe(picture);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["streams"][0]["codec_name"], "mjpeg");
    // Larger than the 320 by 240 clip, but of the same 4:3 shape.
    EXPECT_EQ(probe["streams"][0]["width"], 480);
    EXPECT_EQ(probe["streams"][0]["height"], 360);
    // Past the end of a short file there is no frame to take.
    EXPECT_EQ(common::GetThumbnail(lumettest::fixture("h264_aac_2s.mp4"), 0, 0, 11000), "");
}

}  // namespace
