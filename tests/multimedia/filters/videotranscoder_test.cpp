/*
 * Feeds VideoTranscoder pictures whose left half is white and right half black, and checks that
 * its output has the target's size and format with both halves in place. One converter is given
 * pictures of changing size and format, which exercises how it keeps or replaces its internal
 * scaler between transcode calls. Other tests follow that scaler through close, move and
 * assignment, and compare the stderr text when a conversion fails. The pts of the input is
 * expected on the output.
 */
#include "multimedia/filters/videotranscoder.h"

#include "multimedia/base/frame.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using multimedia::FramePtr;
using multimedia::VideoInfo;
using multimedia::VideoTranscoder;

namespace {

// Pixel format and size are what conversions are checked against; the codec, frame rate and time
// base are there so that getInfo can be shown to return them unchanged.
VideoInfo target(AVPixelFormat format, int width, int height)
{
    VideoInfo info;
    info.codecId = AV_CODEC_ID_H264;
    info.frameRate = AVRational{30000, 1001};
    info.timeBase = AVRational{1, 90000};
    info.pixelFormat = format;
    info.width = width;
    info.height = height;
    return info;
}

// A picture whose left half is white and right half black, in a YUV 4:2:0
// or packed RGB format, so that a converted picture can be checked by eye.
FramePtr makeHalvesPicture(AVPixelFormat format, int width, int height, int64_t pts)
{
    FramePtr frame = multimedia::makeFrame();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    frame->pts = pts;
    // Format, width and height must be set before this call, as FFmpeg derives the plane sizes
    // from them. EXPECT is used because the ASSERT macros cannot appear in a function that returns
    // a value.
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            if (format == AV_PIX_FMT_RGB24) {
                uint8_t* pixel = frame->data[0] + y * frame->linesize[0] + x * 3;
                pixel[0] = pixel[1] = pixel[2] = left ? 255 : 0;
            } else {
                // 235 and 16 are white and black luma in limited range; the matching RGB values
                // are 255 and 0.
                frame->data[0][y * frame->linesize[0] + x] = left ? 235 : 16;
            }
        }
    }
    if (format != AV_PIX_FMT_RGB24) {
        // Expects three separate planes, so a format with interleaved chroma such as NV12 cannot
        // be built here.
        for (int plane = 1; plane < 3; ++plane) {
            // Chroma has half the rows and columns, rounded up so that an odd size is fully
            // covered: 45 luma rows would need 23 chroma rows.
            for (int y = 0; y < (height + 1) / 2; ++y) {
                // 128 is neutral chroma; any other value would tint the halves and shift their
                // grey level after conversion to RGB.
                std::fill_n(frame->data[plane] + y * frame->linesize[plane], (width + 1) / 2, 128);
            }
        }
    }
    return frame;
}

// Grey level of a pixel of an RGB24 or 4:2:0 picture (luma for the latter).
int greyAt(const AVFrame* frame, int x, int y)
{
    if (frame->format == AV_PIX_FMT_RGB24) {
        // Reads the green byte. The test pictures are grey, so the three channels should agree and
        // one is enough.
        return frame->data[0][y * frame->linesize[0] + x * 3 + 1];
    }
    return frame->data[0][y * frame->linesize[0] + x];
}

// Probes the middle of each half, for example columns 160 and 480 at width 640, well away from the
// border that scaling blurs. The tolerance of 3 absorbs rounding in the colour conversion.
void expectHalves(const AVFrame* frame, int white, int black)
{
    const int quarter = frame->width / 4;
    // The first and last rows are included to catch a picture that was filled only in part.
    for (int y : {0, frame->height / 2, frame->height - 1}) {
        EXPECT_NEAR(greyAt(frame, quarter, y), white, 3) << "row " << y;
        EXPECT_NEAR(greyAt(frame, frame->width - quarter, y), black, 3) << "row " << y;
    }
}

}  // namespace

TEST(VideoTranscoderTest, ScalesAndConvertsToTheTarget)
{
    VideoTranscoder converter(target(AV_PIX_FMT_RGB24, 640, 360));
    ASSERT_TRUE(converter.isValid());
    FramePtr out = converter.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 1920, 1080, 4242));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->width, 640);
    EXPECT_EQ(out->height, 360);
    EXPECT_EQ(out->format, AV_PIX_FMT_RGB24);
    EXPECT_EQ(out->pts, 4242);
    // The expected values also prove the range conversion: luma 235 has to become 255, and 16 has
    // to become 0.
    expectHalves(out.get(), 255, 0);
}

TEST(VideoTranscoderTest, SameSizeAndFormatStillGivesANewPicture)
{
    VideoTranscoder converter(target(AV_PIX_FMT_YUV420P, 320, 240));
    FramePtr in = makeHalvesPicture(AV_PIX_FMT_YUV420P, 320, 240, 7);
    // The input is given away below, so its pixels are copied first for the later comparison.
    FramePtr reference = multimedia::copyFrame(in.get());
    // Kept just to compare addresses; once the frame has been moved from, the pointer must not be
    // read through.
    const uint8_t* inputPixels = in->data[0];
    FramePtr out = converter.transcode(std::move(in));
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out->data[0], inputPixels);
    for (int plane = 0; plane < 3; ++plane) {
        // In 4:2:0 a 320x240 picture has chroma planes of 160x120, at one byte per sample, so
        // columns is also the number of bytes to compare.
        const int rows = plane == 0 ? 240 : 120;
        const int columns = plane == 0 ? 320 : 160;
        for (int y = 0; y < rows; ++y) {
            // Compared row by row because the two frames may have different line sizes, and the
            // padding after each row has no defined content.
            ASSERT_EQ(0, std::memcmp(out->data[plane] + y * out->linesize[plane],
                                     reference->data[plane] + y * reference->linesize[plane],
                                     columns))
                << "plane " << plane << " row " << y;
        }
    }
    EXPECT_EQ(out->pts, 7);
}

TEST(VideoTranscoderTest, PictureOfAnotherSizeOrFormatIsConvertedToo)
{
    struct Case {
        AVPixelFormat format;
        int width;
        int height;
    };
    // The order matters: the source grows, shrinks, changes format and then returns to the first
    // size, so each picture differs from the one before and the scaler has to follow every time.
    const std::vector<Case> pictures = {
        {AV_PIX_FMT_YUV420P, 320, 240},
        {AV_PIX_FMT_YUV420P, 1280, 720},  // larger: a stale scaler would read past the picture
        {AV_PIX_FMT_YUV420P, 160, 90},
        {AV_PIX_FMT_RGB24, 640, 480},
        {AV_PIX_FMT_YUV420P, 320, 240},
    };
    // One converter serves the whole list; making a new one per picture would never meet a scaler
    // left from an earlier size.
    VideoTranscoder converter(target(AV_PIX_FMT_YUV420P, 400, 300));
    int64_t pts = 0;
    for (const Case& c : pictures) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " format " +
                     std::to_string(c.format));
        testing::internal::CaptureStderr();
        FramePtr out = converter.transcode(makeHalvesPicture(c.format, c.width, c.height, pts));
        // Adapting to a new source is normal work and must not be logged as a failure.
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("<multimedia>"), std::string::npos);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->width, 400);
        EXPECT_EQ(out->height, 300);
        EXPECT_EQ(out->format, AV_PIX_FMT_YUV420P);
        EXPECT_EQ(out->pts, pts);
        expectHalves(out.get(), 235, 16);
        // Each picture gets its own pts, so a result left over from the previous round would be
        // noticed.
        ++pts;
    }
}

TEST(VideoTranscoderTest, InfoIsTheTargetAsGiven)
{
    const VideoTranscoder converter(target(AV_PIX_FMT_NV12, 1280, 720));
    const VideoInfo info = converter.getInfo();
    EXPECT_EQ(info.codecId, AV_CODEC_ID_H264);
    EXPECT_EQ(info.frameRate.num, 30000);
    EXPECT_EQ(info.frameRate.den, 1001);
    EXPECT_EQ(info.timeBase.num, 1);
    EXPECT_EQ(info.timeBase.den, 90000);
    EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_NV12);
    EXPECT_EQ(info.width, 1280);
    EXPECT_EQ(info.height, 720);

    // A default-made converter reports a placeholder whose rates have a zero denominator, so
    // callers must check isValid before dividing by them.
    const VideoInfo placeholder = VideoTranscoder().getInfo();
    EXPECT_FALSE(VideoTranscoder().isValid());
    EXPECT_EQ(placeholder.pixelFormat, AV_PIX_FMT_NONE);
    EXPECT_EQ(placeholder.frameRate.num, 1);
    EXPECT_EQ(placeholder.frameRate.den, 0);
    EXPECT_EQ(placeholder.timeBase.den, 0);
    EXPECT_EQ(placeholder.width, 0);
}

TEST(VideoTranscoderTest, FailuresReturnNullWithTheirLines)
{
    enum class Input { kNull, kUnsetPicture, kPicture };
    struct Case {
        const char* name;
        bool close;
        Input input;
        std::string lines;
    };
    // Both cases get as far as creating the scaler and fail there, which gives the cause first and
    // the refusal second.
    const std::string setUpFailed =
        "<multimedia>[video_transcoder]create context failed.\n"
        "<multimedia>[video_transcoder]invalid instance.\n";
    const std::vector<Case> cases = {
        {"null frame", false, Input::kNull, "<multimedia>[video_transcoder]invalid frame.\n"},
        {"closed", true, Input::kPicture, setUpFailed},
        {"frame without a picture", false, Input::kUnsetPicture, setUpFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoTranscoder converter(target(AV_PIX_FMT_RGB24, 64, 48));
        // One good conversion comes first, so each failure meets a converter that already owns a
        // scaler and cannot be passing merely because it was never used.
        ASSERT_NE(converter.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 64, 48, 0)), nullptr);
        if (c.close) {
            converter.close();
            EXPECT_FALSE(converter.isValid());
        }
        // Stays null for Input::kNull, which is the null-frame case.
        FramePtr in;
        if (c.input == Input::kUnsetPicture) {
            in = multimedia::makeFrame();
        } else if (c.input == Input::kPicture) {
            in = makeHalvesPicture(AV_PIX_FMT_YUV420P, 64, 48, 1);
        }
        // Starts after the successful conversion and the close, so that just the failing call's
        // output is collected.
        testing::internal::CaptureStderr();
        FramePtr out = converter.transcode(std::move(in));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, nullptr);
        // The whole text is compared, so an additional line from anywhere would fail the case.
        EXPECT_EQ(log, c.lines);
    }
}

TEST(VideoTranscoderTest, MovedConverterKeepsConverting)
{
    VideoTranscoder first(target(AV_PIX_FMT_RGB24, 64, 48));
    // Converting before the move makes sure there is a scaler to hand over.
    ASSERT_NE(first.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 64, 48, 0)), nullptr);
    VideoTranscoder second;
    second = std::move(first);
    ASSERT_TRUE(second.isValid());
    FramePtr out = second.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 64, 48, 1));
    ASSERT_NE(out, nullptr);
    expectHalves(out.get(), 255, 0);
    VideoTranscoder third(std::move(second));
    EXPECT_NE(third.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 64, 48, 2)), nullptr);
}

// Guards the link between a scaler and the source size remembered with it: move assignment has to
// replace both together.
TEST(VideoTranscoderTest, AssignedScalerIsUsedOnlyForThePicturesItWasMadeFor)
{
    VideoTranscoder converter(target(AV_PIX_FMT_RGB24, 64, 48));
    // Leaves this converter remembering 32x24. If that memory outlived the assignment, the next
    // 32x24 picture would be run through the scaler made for 128x96.
    ASSERT_NE(converter.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 32, 24, 0)), nullptr);
    VideoTranscoder large(target(AV_PIX_FMT_RGB24, 64, 48));
    ASSERT_NE(large.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 128, 96, 0)), nullptr);

    // The scaler taken over was made for 128x96: a 32x24 picture needs its own.
    converter = std::move(large);
    FramePtr out = converter.transcode(makeHalvesPicture(AV_PIX_FMT_YUV420P, 32, 24, 1));
    ASSERT_NE(out, nullptr);
    // Checking the halves matters here, since a wrong scaler could still return a frame of the
    // right size.
    expectHalves(out.get(), 255, 0);
}
