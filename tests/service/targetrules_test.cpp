/*
 * Checks the arithmetic that turns a wanted compression quality into bitrates, and the clamping of
 * target settings before a task runs. The functions take plain numbers, apart from
 * CompressionAutoHandle, which changes the TargetFile of the task passed to it. Tables hold inputs
 * beside exact expected results, so a change in rounding or in floating-point width shows up as a
 * failure.
 */
#include "service/app/services/compressionservice/targetrules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using compressionservice::CompressionAutoHandle;
using compressionservice::GetConstantBitrate;
using compressionservice::GetDynamicBitrate;
using compressionservice::GetMinQualityPercentage;

TEST(TargetRules, BitratesFromSizeQualityAndDuration)
{
    struct Case {
        int64_t size;
        int64_t quality;
        int64_t duration;
        int64_t dynamic;
        int64_t constant;
    };
    // Size in bytes, quality in percent, duration in milliseconds. In the first row half of 100
    // MiB over 60 seconds is 52428800 * 8 / 60 = 6990506 bits a second, fraction dropped; the
    // dynamic rate is three quarters of that, 5242880.
    const Case cases[] = {
        {104857600, 50, 60000, 5242880, 6990506},
        // The size in MiB passes through single precision: 0.95367431640625
        // becomes 0.9536743, so 179999 and not the exact 180000.
        {1000000, 30, 10000, 179999, 240000},
        {1, 1, 1000, 0, 0},
        {104857600, 100, 1, 629145600000, 838860800000},
        // Without a duration there is no bitrate to give.
        {104857600, 50, 0, 0, 0},
        {104857600, 50, -1000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDynamicBitrate(c.size, c.quality, c.duration), c.dynamic) << c.size << " " << c.duration;
        EXPECT_EQ(GetConstantBitrate(c.quality, c.size, c.duration), c.constant) << c.size << " " << c.duration;
    }
}

// The share of a constant-bitrate total that the video gets: the sound's
// bitrate and the container's bytes per packet come off.
TEST(TargetRules, ConstantVideoBitrateLeavesRoomForTheSoundAndTheContainer)
{
    struct Case {
        int64_t total;
        int64_t audio;
        int64_t sampleRate;
        double frameRate;
        const char* format;
        int64_t video;
    };
    // In the first row about 73.07 packets * 17 bytes * 8 bits take 9937 from the total and the
    // sound takes 128000, leaving 862063. Without a sound bitrate the sound packets are not
    // counted either: the MKV row loses 1800, which is 25 * 9 * 8. The format is matched without
    // regard to case, and an unknown one still has an overhead.
    const Case cases[] = {
        // 30 + 44100 / 1024 packets a second of 17 bytes.
        {1000000, 128000, 44100, 30, "MP4", 862063},
        {1000000, 128000, 44100, 30, "mp4", 862063},
        {1000000, 0, 44100, 25, "MKV", 998200},
        {1000000, 128000, 48000, 25, "AVI", 849575},
        {1000000, 0, 0, 30, "XYZ", 990400},
        // The sound alone is above the total: a tenth of it stays.
        {100000, 128000, 44100, 30, "MP4", 10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compressionservice::GetConstantVideoBitrate(c.total, c.audio, c.sampleRate, c.frameRate, c.format),
                  c.video)
            << c.total << " " << c.audio << " " << c.format;
    }
}

TEST(TargetRules, MinimumQualityPercentage)
{
    // The percentage is a tenth of the video bitrate plus the whole sound bitrate, over the sum of
    // both, rounded up: (500000 + 128000) / 5128000 is 12.2 percent, so 13. With both at zero the
    // result is 10.
    const std::array<int64_t, 3> cases[] = {
        {5000000, 128000, 13},
        // The double product is 14.000000000000002, so the ceiling is 15.
        {4300000, 200000, 15},
        {128000, 0, 10},
        {0, 128000, 100},
        {0, 0, 10},
    };
    for (const auto& [video, audio, expected] : cases) {
        EXPECT_EQ(GetMinQualityPercentage(video, audio), expected) << video << " " << audio;
    }
}

// The fields of TargetFile that the clamping reads or writes, so that one table row can hold them
// before and after.
struct Target {
    float VideoFrameRate;
    int64_t VideoBitrate;
    int64_t AudioBitrate;
    int64_t ResolutionWidth;
    int64_t ResolutionHeight;
    std::string Resolution;
};

TEST(TargetRules, AutoHandleClampsRatesAndWritesTheResolution)
{
    struct Case {
        Target in;
        Target out;
    };
    // Frame rate stays within 2 to 60, video bitrate within 65536 to 131072000 and audio bitrate
    // within 65536 to 524288, limits included. Width and height pass through unchanged, even zero,
    // and the resolution text is rebuilt from them, replacing what was there ("x" becomes "1*1").
    const Case cases[] = {
        {{75, 1000, 1000000, 8000, 4000, ""}, {60, 65536, 524288, 8000, 4000, "8000*4000"}},
        {{60, 131072000, 524288, 1, 1, "x"}, {60, 131072000, 524288, 1, 1, "1*1"}},
        {{2, 65536, 65536, 0, 0, ""}, {2, 65536, 65536, 0, 0, "0*0"}},
        {{1.5f, 200000000, 0, 1280, 720, ""}, {2, 131072000, 65536, 1280, 720, "1280*720"}},
        {{29.97f, 2000000, 128000, 640, 360, ""}, {29.97f, 2000000, 128000, 640, 360, "640*360"}},
    };
    for (const Case& c : cases) {
        handlemodel::CompressionInfo task;
        task.TargetFile.VideoFrameRate = c.in.VideoFrameRate;
        task.TargetFile.VideoBitrate = c.in.VideoBitrate;
        task.TargetFile.AudioBitrate = c.in.AudioBitrate;
        task.TargetFile.ResolutionWidth = c.in.ResolutionWidth;
        task.TargetFile.ResolutionHeight = c.in.ResolutionHeight;
        task.TargetFile.Resolution = c.in.Resolution;
        CompressionAutoHandle(task);
        const handlemodel::TargetFile& got = task.TargetFile;
        EXPECT_EQ(got.VideoFrameRate, c.out.VideoFrameRate) << c.in.VideoFrameRate;
        EXPECT_EQ(got.VideoBitrate, c.out.VideoBitrate) << c.in.VideoBitrate;
        EXPECT_EQ(got.AudioBitrate, c.out.AudioBitrate) << c.in.AudioBitrate;
        EXPECT_EQ(got.ResolutionWidth, c.out.ResolutionWidth);
        EXPECT_EQ(got.ResolutionHeight, c.out.ResolutionHeight);
        EXPECT_EQ(got.Resolution, c.out.Resolution);
    }
}

}  // namespace
