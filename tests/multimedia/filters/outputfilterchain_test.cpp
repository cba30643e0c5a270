/*
 * Checks the chain of video filters that fits a source picture into an output size, and the
 * converter that prepares sound for an encoder. Most video tests only describe the chain: request
 * fills in the input, describeOutputVideoChain returns the nodes, and describe turns them into
 * short texts that can be compared as a list. One video test builds the real filter and sends
 * frames through it. The order of the nodes counts throughout: Rotate if needed, then Scale, Pad
 * and Fps, and Format at the end if needed.
 */
#include "multimedia/filters/outputfilterchain.h"

#include "multimedia/base/frame.h"

#include "support/filterframes.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <string>
#include <vector>

using namespace multimedia;
using lumettest::makeAudioFrame;
using lumettest::makeYuvFrame;

namespace {

// The defaults describe the simplest job, with the same pixel format on both sides, so no Format
// node appears unless a test asks for one.
OutputVideoChainRequest request(int sourceWidth, int sourceHeight, int width, int height,
                                const std::string& destination = "/out/a.mp4",
                                AVPixelFormat sourceFormat = AV_PIX_FMT_YUV420P,
                                AVPixelFormat encoderFormat = AV_PIX_FMT_YUV420P)
{
    OutputVideoChainRequest r;
    r.source.codecId = AV_CODEC_ID_H264;
    r.source.frameRate = AVRational{25, 1};
    // Differs on purpose from the 1/1000 that the tests expect as the time base of the chain's
    // input, so a chain that copied this value would be noticed.
    r.source.timeBase = AVRational{1, 25};
    r.source.pixelFormat = sourceFormat;
    r.source.width = sourceWidth;
    r.source.height = sourceHeight;
    r.width = width;
    r.height = height;
    r.frameRate = 25.0f;
    r.destination = destination;
    r.encoderFormat = encoderFormat;
    return r;
}

// "Name:filter k=v k=v" per node, options in a fixed order.
std::vector<std::string> describe(const OutputVideoChain& chain)
{
    // The keys are looked up in the order of the list below, whatever order the options are stored
    // in. A missing key is skipped. An option whose key is not in that list does not show up in
    // the text, so a test for a new option needs its key added there.
    std::vector<std::string> nodes;
    for (const FilterInfo& info : chain.filters) {
        std::string text = info.name + ":" + info.filter;
        for (const char* key : {"a", "ow", "oh", "w", "h", "x", "y", "color", "fps", "pix_fmts"}) {
            auto found = info.options.find(key);
            if (found != info.options.end()) {
                text += std::string(" ") + key + "=" + found->second;
            }
        }
        nodes.push_back(text);
    }
    return nodes;
}

// The source is scaled by the smaller of the two ratios and the rest is filled with bars. For
// 1920x800 in 1280x720 the width decides: 1280/1920 is 2/3, so the height becomes 533, and the bar
// above it is 94 of the 187 spare rows. For 1080x1920 the height decides: 720/1920 is 0.375, which
// gives 405 columns and a left bar of 437 out of 875 spare ones.
TEST(OutputVideoChain, FitsTheSourceIntoTheDestinationWithBars)
{
    struct Case {
        int sourceWidth, sourceHeight;
        std::string scale, pad;
    } cases[] = {
        {1920, 1080, "Scale:scale w=1280 h=720", "Pad:pad w=1280 h=720 x=0 y=0 color=black"},
        {1920, 800, "Scale:scale w=1280 h=533", "Pad:pad w=1280 h=720 x=0 y=94 color=black"},
        {1080, 1920, "Scale:scale w=405 h=720", "Pad:pad w=1280 h=720 x=437 y=0 color=black"},
        {640, 480, "Scale:scale w=960 h=720", "Pad:pad w=1280 h=720 x=160 y=0 color=black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sourceWidth) + "x" + std::to_string(c.sourceHeight));
        OutputVideoChain chain = describeOutputVideoChain(request(c.sourceWidth, c.sourceHeight, 1280, 720));
        // Pad is expected even when the picture fills the output, as with 1920x1080, where both
        // offsets are 0.
        EXPECT_EQ(describe(chain), (std::vector<std::string>{c.scale, c.pad, "Fps:fps fps=25.000000"}));
        // av_cmp_q gives 0 for equal fractions, also when they are not written in the same terms.
        EXPECT_EQ(av_cmp_q(chain.input.timeBase, AVRational{1, 1000}), 0);
        EXPECT_EQ(chain.input.width, c.sourceWidth);
        EXPECT_EQ(chain.input.pixelFormat, AV_PIX_FMT_YUV420P);
    }
}

// A Format node is expected when source and encoder formats differ, but also in two cases where
// they are equal: an MXF destination names its format anyway, and a hardware encoder gets nv12
// although yuv420p was requested. The MXF name is in capitals, so the match on the ending has to
// accept those too.
TEST(OutputVideoChain, FormatNodeByDestinationAndEncoder)
{
    struct Case {
        const char* name;
        std::string destination;
        AVPixelFormat source, encoder;
        bool hardware;
        const char* format;  // "" for no node
    } cases[] = {
        {"same format", "/o/a.mp4", AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P, false, ""},
        {"other format", "/o/a.mp4", AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV420P, false, "yuv420p"},
        {"mxf, already 4:2:2", "/o/a.MXF", AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV422P, false, "yuv422p"},
        {"hardware encoder", "/o/a.mp4", AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P, true, "nv12"},
        {"10-bit encoder", "/o/a.mp4", AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P10LE, false, "yuv420p10le"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Source and output have the same size, so scaling plays no part, and the three fixed
        // nodes Scale, Pad and Fps remain.
        OutputVideoChainRequest r = request(320, 240, 320, 240, c.destination, c.source, c.encoder);
        r.encoderIsHW = c.hardware;
        OutputVideoChain chain = describeOutputVideoChain(r);
        std::vector<std::string> nodes = describe(chain);
        ASSERT_GE(nodes.size(), 3u);
        // An empty text in the table means that the chain ends after those three nodes.
        if (*c.format == '\0') {
            EXPECT_EQ(nodes.size(), 3u);
        } else {
            ASSERT_EQ(nodes.size(), 4u);
            // Format has to be the last node, so that what leaves the chain is in the encoder's
            // format whatever the earlier filters put out.
            EXPECT_EQ(nodes.back(), std::string("Format:format pix_fmts=") + c.format);
        }
        EXPECT_EQ(chain.input.pixelFormat, c.source);  // the frames are declared as they are
    }
}

TEST(OutputVideoChain, RotationComesFirstAndTheFittingUsesTheTurnedSize)
{
    OutputVideoChainRequest r = request(1920, 1080, 1280, 720);
    r.rotate = 90;
    r.frameRate = 29.97f;
    // Describing a rotated chain writes the angle to stderr, and the whole text is compared, so no
    // other message may appear during the call.
    testing::internal::CaptureStderr();
    OutputVideoChain chain = describeOutputVideoChain(r);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "xxxxxxx:1.570000\n");
    // 90 degrees become 3.14 * 90 / 180 = 1.57. The rotated picture is 1080x1920, so the fitting
    // gives the same 405x720 and offset 437 as an upright source would. Fitting the unturned
    // 1920x1080 would give 1280x720 and squash the picture. The frame rate is a float, and 29.97f
    // prints as 29.969999.
    EXPECT_EQ(describe(chain), (std::vector<std::string>{
                                   "Rotate:rotate a=1.570000 ow=1080 oh=1920",
                                   "Scale:scale w=405 h=720",
                                   "Pad:pad w=1280 h=720 x=437 y=0 color=black",
                                   "Fps:fps fps=29.969999",
                               }));
}

TEST(OutputVideoChain, HalfTurnKeepsTheLandscapeBox)
{
    OutputVideoChainRequest r = request(1920, 1080, 1280, 720);
    r.rotate = 180;
    r.frameRate = 25.0f;
    testing::internal::CaptureStderr();
    OutputVideoChain chain = describeOutputVideoChain(r);
    // The text is dropped here; the capture just keeps the angle line out of the test output.
    testing::internal::GetCapturedStderr();
    // Half a turn leaves width and height as they were, so ow and oh must not be swapped. Treated
    // like a quarter turn, the picture would shrink to 405 columns.
    EXPECT_EQ(describe(chain), (std::vector<std::string>{
                                   "Rotate:rotate a=3.140000 ow=1920 oh=1080",
                                   "Scale:scale w=1280 h=720",
                                   "Pad:pad w=1280 h=720 x=0 y=0 color=black",
                                   "Fps:fps fps=25.000000",
                               }));
}

TEST(OutputVideoChain, BuiltChainDeliversTheDestinationPictureInTheEncoderFormat)
{
    struct Case {
        int sourceWidth, sourceHeight;
        AVPixelFormat encoder;
    } cases[] = {
        {1920, 800, AV_PIX_FMT_YUV420P},
        {240, 320, AV_PIX_FMT_YUV420P10LE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceWidth);
        VideoFilter filter = makeOutputVideoFilter(request(c.sourceWidth, c.sourceHeight, 320, 240, "/o/a.mp4",
                                                           AV_PIX_FMT_YUV420P, c.encoder));
        ASSERT_TRUE(filter.isValid());
        std::vector<FramePtr> out;
        // Six frames, 40 ms apart, match the 25 frames per second of the request. The filter may
        // hold some of them back, so the test below asks for at least one result and not for six.
        for (int64_t ms = 0; ms <= 200; ms += 40) {
            for (FramePtr& frame : filter.process2(makeYuvFrame(c.sourceWidth, c.sourceHeight, 200, 128, 128, ms))) {
                out.push_back(std::move(frame));
            }
        }
        ASSERT_FALSE(out.empty());
        // The two sources need their bars on different sides, 1920x800 above and below and 240x320
        // left and right, yet each result must have the full output size.
        for (const FramePtr& frame : out) {
            EXPECT_EQ(frame->width, 320);
            EXPECT_EQ(frame->height, 240);
            EXPECT_EQ(frame->format, c.encoder);
        }
        // The fps filter counts in whole frames, so the time base coming out is 1/25 and no longer
        // the 1/1000 of the input. Whoever takes the frames has to read their timestamps in this
        // unit.
        EXPECT_EQ(av_cmp_q(filter.getOutTimeBase(), AVRational{1, 25}), 0);
    }
}

TEST(OutputAudioConverter, DeliversWholeEncoderFramesInTheEncoderFormat)
{
    AudioInfo encoder{AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024};
    // The line is written while the converter is being made, before it has seen a frame, so the
    // capture covers just that call.
    testing::internal::CaptureStderr();
    AudioTranscoder converter = makeOutputAudioConverter(encoder, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lazyInitDstAudioFilter - 1195 inFormat 1\n");

    AudioInfo source{AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_MONO, 44100, 0};
    // 3000 samples hold two whole encoder frames of 1024, with 952 left over. The remainder must
    // not come out as a short frame, which is why each result below has to have exactly 1024
    // samples.
    FrameList frames = converter.transcode(makeAudioFrame(source, 3000, 0, lumettest::constantValue(0.25)));
    ASSERT_FALSE(frames.empty());
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->nb_samples, 1024);
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
        // The source is mono and packed 16-bit, so two channels here and planar floats above show
        // that layout and format were both converted.
        EXPECT_EQ(frame->ch_layout.nb_channels, 2);
        EXPECT_EQ(frame->sample_rate, 44100);
    }
}

}  // namespace
