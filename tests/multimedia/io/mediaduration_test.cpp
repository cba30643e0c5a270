#include "multimedia/io/mediaduration.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace multimedia;

TEST(Durations, AacFromAdtsHeaders)
{
    EXPECT_EQ(getAACDuration(lumettest::fixture("aac_100frames_44100.aac")), 2321);
    // Packets that are not ADTS frames end the scan with nothing counted.
    EXPECT_EQ(getAACDuration(lumettest::fixture("h264_aac_2s.mp4")), 0);
    EXPECT_EQ(getAACDuration(lumettest::homeDir() + "/missing.aac"), 0);
}

TEST(Durations, MetadataDurationTag)
{
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("h264_2s.mkv"), 0), 2000);
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("h264_2s.mkv"), 1), 2000);
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("duration_tag_1h02m03.nut"), 1), 3723000);
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("duration_tag_one_digit_hour.nut"), 1), 0);
    // No tag, a kind without a stream, and an unknown kind.
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("h264_aac_2s.mp4"), 0), 0);
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("duration_tag_1h02m03.nut"), 0), 0);
    EXPECT_EQ(getMetadataDuration(lumettest::fixture("h264_2s.mkv"), 2), 0);
}
