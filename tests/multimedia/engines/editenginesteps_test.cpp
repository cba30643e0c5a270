// The steps both edit engines share: the length a source adds to the
// timeline, the audio encoder and the silence that keeps audio in step.
#include "multimedia/base/frame.h"
#include "multimedia/engines/editenginesteps.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <string>

using namespace multimedia;

// The length is the sum of the cut ranges divided by the speed: 500 ms plus 800 ms at speed 1 give
// 1300. The ranges are not limited to the real length of the file, so a 10000 ms range at speed 2
// counts as 5000 although the fixture lasts 2 s.
TEST(EditEngineSteps, SourceDurationFollowsCutRangesAndSpeed)
{
    struct Case {
        const char* name;
        std::string cut;
        std::string speed;
        int64_t expected;
        // Near 10^15 neighbouring single precision values lie 67108864 apart, which is why the two
        // extreme cases bring a tolerance of 100000000 of their own. One of them divides by 1e-30,
        // the other has a range whose length does not fit in 64 signed bits.
        int64_t tolerance = 30;  // the length is divided in single precision
    };
    // The fixture is 2 s long; without a usable cut list it plays whole.
    const Case cases[] = {
        {"cut at double speed", R"([{"begin":0,"end":10000}])", R"({"speed":2.0})", 5000},
        {"two ranges", R"([{"begin":0,"end":500},{"begin":1000,"end":1800}])", R"({"speed":1})", 1300},
        {"speed 0 counts as 1", R"([{"begin":0,"end":1000}])", R"({"speed":0})", 1000},
        {"unreadable speed counts as 1", R"([{"begin":0,"end":1000}])", "", 1000},
        {"half speed", R"([{"begin":0,"end":1000}])", R"({"speed":0.5})", 2000},
        {"no cut list", "", R"({"speed":2.0})", 1000},
        {"empty cut list", "[]", "", 2000},
        {"range without an end", R"([{"begin":0}])", "", 2000},
        // The caller's extremes are held at a length no media reaches.
        {"tiny speed", R"([{"begin":0,"end":1000}])", R"({"speed":1e-30})", 1000000000000000, 100000000},
        {"range over the whole number line", R"([{"begin":-9223372036854775807,"end":9223372036854775807}])", "",
         1000000000000000, 100000000},
    };
    const std::string path = lumettest::fixture("h264_aac_2s.mp4");
    // One opened input serves all the cases; what differs is the cut and speed text.
    FileInput input(path, {});
    ASSERT_TRUE(input.isOpened());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSourceConfig source;
        source.filename = path;
        source.cut = c.cut;
        source.speed = c.speed;
        EXPECT_NEAR(editSourceDuration(source, input, 1, 2), c.expected, c.tolerance);
    }
}

TEST(EditEngineSteps, SilenceFillsWholeEncoderFramesUpToTheTime)
{
    AudioMediaInfo wanted;
    wanted.codecId = AV_CODEC_ID_AAC;
    wanted.channels = 2;
    wanted.sampleRate = 44100;
    wanted.bitRate = 128000;
    Encoder encoder;
    AudioInfo info;
    ASSERT_TRUE(openEditAudioEncoder(wanted, "[test]", encoder, info));
    // The counts below rest on this frame size, so another value here would explain their failure.
    EXPECT_EQ(info.frameSize, 1024);
    EXPECT_EQ(info.sampleRate, 44100);

    // The caller owns the running position and passes it to every call. It advances by whole
    // frames only: a fifth frame would end at 5120, past 4410, so the last 314 samples stay
    // unfilled.
    int64_t samples = 0;
    int writes = 0;
    auto write = [&writes](PacketList) { ++writes; };
    // 100 ms are 4410 samples: four whole frames fit.
    encodeSilenceUntil(encoder, info, 100, samples, write);
    EXPECT_EQ(samples, 4096);
    EXPECT_EQ(writes, 4);
    // Asking again for the same time must add nothing, because the position already stands at the
    // last frame that fits.
    encodeSilenceUntil(encoder, info, 100, samples, write);
    EXPECT_EQ(samples, 4096);
    EXPECT_EQ(writes, 4);

    AudioMediaInfo refused = wanted;
    refused.codecId = AV_CODEC_ID_NONE;
    Encoder none;
    // The message starts with the tag passed in, and it is searched for instead of compared whole,
    // so other output on stderr does not disturb the test.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(openEditAudioEncoder(refused, "[test]", none, info));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[test]the audio encoder could not be opened."),
              std::string::npos);
}

TEST(EditEngineSteps, AFrameWithoutLayoutGetsTheDefaultOfItsOwnChannels)
{
    for (int channels : {1, 2, 6}) {
        SCOPED_TRACE(channels);
        FramePtr frame = makeFrame();
        // The frame states how many channels it has but not which ones, the state in which the
        // default must be filled in.
        frame->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
        frame->ch_layout.nb_channels = channels;
        giveDefaultChannelLayout(*frame);
        AVChannelLayout expected{};
        av_channel_layout_default(&expected, channels);
        EXPECT_EQ(av_channel_layout_compare(&frame->ch_layout, &expected), 0);
        av_channel_layout_uninit(&expected);
    }
    // This layout has three channels, stereo and a back centre, and is not what FFmpeg picks by
    // default for three. Had the known layout been replaced, the mask would differ.
    FramePtr surround = makeFrame();
    av_channel_layout_from_mask(&surround->ch_layout, AV_CH_LAYOUT_2_1);
    giveDefaultChannelLayout(*surround);
    EXPECT_EQ(surround->ch_layout.u.mask, static_cast<uint64_t>(AV_CH_LAYOUT_2_1));
}
