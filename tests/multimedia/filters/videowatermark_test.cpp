/*
 * Lays a small red picture over flat gray frames with VideoWatermark and checks, pixel by pixel,
 * where it lands. The constructor turns a VideoInfo plus a path and position into an FFmpeg graph
 * description, and process or process2 then returns each frame with the picture on it. File names
 * full of graph syntax characters are used both as text and as real files, so the escaping is
 * tested from either end. The remaining tests cover a missing picture, null input, the separate
 * init_filters route and moves.
 */
#include "multimedia/filters/videowatermark.h"

#include "multimedia/base/frame.h"

#include "support/filterframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using multimedia::FramePtr;
using multimedia::VideoInfo;
using multimedia::VideoWatermark;

namespace {

// The fixture picture: 32x16, opaque red (Y 81, V 240 in limited range).
const int kMarkWidth = 32;
const int kMarkHeight = 16;
// Far enough from the mark's luma of 81 that no pixel can count as both red and gray.
const uint8_t kGrayY = 128;

// Sets just the format and size; the other fields keep the values VideoInfo starts with.
VideoInfo frameInfo(int width, int height, AVPixelFormat format = AV_PIX_FMT_YUV420P)
{
    VideoInfo info;
    info.pixelFormat = format;
    info.width = width;
    info.height = height;
    return info;
}

// A copy of the fixture picture under `name` in a fresh folder.
std::string copyPicture(const std::string& name)
{
    // Each call gets its own folder, so equal names in different tests do not collide, and the
    // name may hold characters that are special in a filter graph.
    std::string path = lumettest::makeTempDir("mark") + "/" + name;
    lumettest::writeFile(path, lumettest::readFile(lumettest::fixture("watermark_red_32x16.png")));
    return path;
}

bool isRed(const AVFrame* frame, int x, int y)
{
    int luma = frame->data[0][y * frame->linesize[0] + x];
    // One V sample covers 2x2 pixels, hence the halved coordinates: pixel (151, 111) reads V
    // sample (75, 55).
    int v = frame->data[2][(y / 2) * frame->linesize[2] + x / 2];
    return std::abs(luma - 81) < 8 && v > 220;
}

bool isGray(const AVFrame* frame, int x, int y)
{
    // An exact match is wanted, because pixels outside the mark must not change at all.
    return frame->data[0][y * frame->linesize[0] + x] == kGrayY;
}

// Checks the picture lies exactly at (x, y) on a gray frame, clipped by its edges.
void expectMarkAt(const AVFrame* frame, int x, int y, const std::string& what)
{
    int inside = 0;
    for (int row = 0; row < frame->height; ++row) {
        for (int col = 0; col < frame->width; ++col) {
            bool covered = col >= x && col < x + kMarkWidth && row >= y && row < y + kMarkHeight;
            if (covered) {
                // Misses within the mark are counted and show up in the total below, while a stray
                // pixel outside it stops the check at once.
                inside += isRed(frame, col, row);
            } else {
                ASSERT_TRUE(isGray(frame, col, row)) << what << " at " << col << "," << row;
            }
        }
    }
    // Size of the part inside the frame. For a 160x120 frame and a mark at (150, 110) it is 160 -
    // 150 = 10 by 120 - 110 = 10; at (-10, -4) it is 22 by 12. The mark has to overlap the frame
    // for this to hold.
    int visibleWidth = std::min(x + kMarkWidth, frame->width) - std::max(x, 0);
    int visibleHeight = std::min(y + kMarkHeight, frame->height) - std::max(y, 0);
    EXPECT_EQ(inside, visibleWidth * visibleHeight) << what;
}

TEST(VideoWatermark, DescriptionAndSourceOptionsCarryPathPositionAndSize)
{
    VideoWatermark plain(frameInfo(480, 270), {"/tmp/logo.png", 10, 20});
    // The movie source gives the picture the label wm, and overlay takes the frame as its first
    // input and the picture as its second, so the picture ends up on top.
    EXPECT_EQ(plain.graphDescription(), "movie=/tmp/logo.png[wm];[in][wm]overlay=10:20[out]");
    EXPECT_EQ(plain.sourceOptions(), "video_size=480x270:pix_fmt=0:time_base=1/24:pixel_aspect=1/1");

    // The path passes through two parsers, option and graph, so some characters are escaped twice.
    // A colon becomes \: and then \\:, a quote becomes \' and then \\\', while a comma matters to
    // the graph alone and gets a single backslash.
    VideoWatermark special(frameInfo(480, 270), {"/tmp/a:b,c[1];it's=x.png", 0, 0});
    EXPECT_EQ(special.graphDescription(),
              "movie=/tmp/a\\\\:b\\,c\\[1\\]\\;it\\\\\\'s\\\\=x.png[wm];[in][wm]overlay=0:0[out]");
}

TEST(VideoWatermark, PictureShowsOnEveryFrameAtItsPosition)
{
    struct Case {
        std::string fileName;
        int x;
        int y;
    };
    // All positions are even, so the mark's edges fall on chroma sample borders and its outer
    // pixels keep their full red.
    const std::vector<Case> cases = {
        {"logo.png", 40, 30},
        {"logo:with,colon and comma.png", 8, 100},
        {"it's [a];b=c.png", 0, 0},
        {"edge.png", 150, 110},   // partly outside: clipped
        {"before.png", -10, -4},  // partly before the top-left corner
    };
    for (const Case& c : cases) {
        VideoWatermark mark(frameInfo(160, 120), {copyPicture(c.fileName), c.x, c.y});
        ASSERT_TRUE(mark.isValid()) << c.fileName;
        // The PNG supplies a single picture, so the second and third frames show that it stays on
        // after its source has ended.
        for (int64_t pts = 0; pts < 3; ++pts) {
            FramePtr out = mark.process2(lumettest::makeYuvFrame(160, 120, kGrayY, 128, 128, pts));
            ASSERT_NE(out, nullptr) << c.fileName;
            EXPECT_EQ(out->width, 160);
            EXPECT_EQ(out->height, 120);
            EXPECT_EQ(out->format, AV_PIX_FMT_YUV420P);
            EXPECT_EQ(out->pts, pts);
            expectMarkAt(out.get(), c.x, c.y, c.fileName);
        }
    }
}

TEST(VideoWatermark, FramesOfAnotherPixelFormatComeBackInYuv420p)
{
    VideoWatermark mark(frameInfo(64, 48, AV_PIX_FMT_RGB24), {copyPicture("logo.png"), 4, 4});
    ASSERT_TRUE(mark.isValid());
    FramePtr frame = multimedia::makeFrame();
    frame->format = AV_PIX_FMT_RGB24;
    frame->width = 64;
    frame->height = 48;
    frame->pts = 0;
    ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    for (int row = 0; row < 48; ++row) {
        // Clears 64 * 3 = 192 bytes per row, which makes the picture black and leaves any row
        // padding alone.
        std::memset(frame->data[0] + row * frame->linesize[0], 0, 64 * 3);
    }
    FramePtr out = mark.process(std::move(frame));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->format, AV_PIX_FMT_YUV420P);
    // With the mark at (4, 4), pixel (10, 10) lies inside it and (60, 40) outside.
    EXPECT_TRUE(isRed(out.get(), 10, 10));
    EXPECT_EQ(out->data[0][40 * out->linesize[0] + 60], 16);  // black stays black
}

TEST(VideoWatermark, MissingPictureLeavesItInvalidForEveryFrame)
{
    VideoWatermark mark(frameInfo(64, 48), {lumettest::makeTempDir("mark") + "/missing.png", 0, 0});
    EXPECT_FALSE(mark.isValid());
    VideoWatermark unbuilt;
    EXPECT_FALSE(unbuilt.isValid());
    // Capturing begins after construction, so the lines about the missing picture are not mixed
    // with those of the three calls.
    testing::internal::CaptureStderr();
    EXPECT_EQ(mark.process2(lumettest::makeYuvFrame(64, 48, 1, 2, 3, 0)), nullptr);
    EXPECT_EQ(mark.process2(lumettest::makeYuvFrame(64, 48, 1, 2, 3, 1)), nullptr);
    EXPECT_EQ(unbuilt.process(lumettest::makeYuvFrame(64, 48, 1, 2, 3, 0)), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              std::vector<std::string>(3, "<multimedia>[video_watermark]invalid instance."));
}

TEST(VideoWatermark, FrameTheGraphRefusesGivesOneErrorLine)
{
    VideoWatermark mark(frameInfo(64, 48), {copyPicture("logo.png"), 0, 0});
    ASSERT_TRUE(mark.isValid());
    testing::internal::CaptureStderr();
    FramePtr out = mark.process2(nullptr);  // the end of the stream: nothing to return
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, nullptr);
    // Just this class's own lines are counted; messages from FFmpeg itself are ignored.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[video_watermark]").size(), 1u) << err;
}

TEST(VideoWatermark, HandBuiltSetUpLaysThePictureToo)
{
    VideoWatermark mark(frameInfo(160, 120), {copyPicture("logo:a,b.png"), 40, 30});
    testing::internal::CaptureStderr();
    // Sets the graph up again by a second route on an object whose constructor already ran; the
    // frame below must look the same as with the usual set-up.
    EXPECT_EQ(mark.init_filters(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "init_filters"), std::vector<std::string>{"init_filters - 232 ok"});
    FramePtr out = mark.process2(lumettest::makeYuvFrame(160, 120, kGrayY, 128, 128, 0));
    ASSERT_NE(out, nullptr);
    expectMarkAt(out.get(), 40, 30, "hand-built");

    VideoWatermark noPath(frameInfo(160, 120), {"", 0, 0});
    // Failure is reported by the return value and also leaves the object invalid.
    EXPECT_EQ(noPath.init_filters(), -1);
    EXPECT_FALSE(noPath.isValid());
}

TEST(VideoWatermark, MovedWatermarkKeepsWorking)
{
    VideoWatermark first(frameInfo(160, 120), {copyPicture("logo.png"), 40, 30});
    VideoWatermark second(std::move(first));
    EXPECT_FALSE(first.isValid());
    VideoWatermark third;
    // Assignment onto an empty object follows move construction, so the graph changes owner twice
    // before it is used.
    third = std::move(second);
    EXPECT_FALSE(second.isValid());
    FramePtr out = third.process2(lumettest::makeYuvFrame(160, 120, kGrayY, 128, 128, 0));
    ASSERT_NE(out, nullptr);
    expectMarkAt(out.get(), 40, 30, "moved");
}

}  // namespace
