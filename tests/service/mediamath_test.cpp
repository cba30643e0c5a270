/*
 * Checks the aspect ratio text and the size estimates against tables that include zero and
 * truncating inputs.
 */
#include "service/app/common/mediamath.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaMath, AspectRatioIsReduced)
{
    // Both sides are divided by their greatest common divisor: 1920 and 1080 share 120, which
    // gives 16 : 9. A zero on either side gives 0.
    const std::vector<std::tuple<int64_t, int64_t, std::string>> cases = {
        {1920, 1080, "16 : 9"}, {720, 480, "3 : 2"}, {1080, 1920, "9 : 16"}, {7, 13, "7 : 13"},
        {100, 100, "1 : 1"},    {1280, 0, "0"},      {0, 720, "0"},          {0, 0, "0"},
    };
    for (const auto& [width, height, expected] : cases) {
        EXPECT_EQ(common::CaculAsepectRate(width, height), expected) << width << "x" << height;
    }
}

TEST(MediaMath, TargetSize)
{
    struct Case {
        int fileType;
        int64_t durationMs, audioBitrate, videoBitrate;
        double expected;
    };
    // Type 1 counts just the audio and type 2 adds the video: (16000 + 125000) × 1.234 s = 173994.
    // Types 3 and 0 give 0.
    const std::vector<Case> cases = {
        {1, 1234, 128000, 999999, 19744.0},
        {2, 1234, 128000, 1000000, 173994.0},
        // Each bitrate / 8 is a whole-number division before the product.
        {2, 1001, 9, 17, 3.003},
        {2, 1, 15, 15, 0.002},
        {1, 1, 8, 0, 0.001},
        {1, 7200000, 320000, 0, 288000000.0},
        {2, 86400000, 320000, 50000000, 543456000000.0},
        {3, 5000, 128000, 1000000, 0.0},
        {0, 5000, 128000, 1000000, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::GetTargetSize(c.fileType, c.durationMs, c.audioBitrate, c.videoBitrate), c.expected)
            << c.fileType << " " << c.durationMs;
    }
    // The first argument is multiplied as given, without a division by 8.
    EXPECT_EQ(common::estimateSizeByBitrate(16000, 10), 160000);
}

}  // namespace
