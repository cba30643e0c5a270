/*
 * Drives VideoFilter with synthetic frames and checks the pictures, the option strings and the log
 * lines it produces. The static builders each return a FilterInfo node, a list of nodes plus a
 * VideoInfo becomes a graph in the constructor, and frames then go in through process2 or process
 * and come out scaled, padded, retimed or drawn upon. Because graph building and failures report
 * on stderr, several tests capture that stream around the constructor or the calls and compare the
 * lines. The later tests cover filters that hold frames back, null input, invalid instances and
 * moved objects.
 */
#include "multimedia/filters/videofilter.h"

#include "multimedia/base/frame.h"

#include "support/filterframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using multimedia::FilterInfo;
using multimedia::FramePtr;
using multimedia::VideoFilter;
using multimedia::VideoInfo;

namespace {

// The time base is the inverse of the frame rate, so a pts step of one is exactly one frame of 40
// ms. Tests rely on this when they turn frame numbers into seconds, for example pts 150 * 1/25 = 6
// s.
VideoInfo yuvInfo(int width, int height)
{
    VideoInfo info;
    info.frameRate = AVRational{25, 1};
    info.timeBase = AVRational{1, 25};
    info.pixelFormat = AV_PIX_FMT_YUV420P;
    info.width = width;
    info.height = height;
    return info;
}

// Rows are found through linesize, not width, because FFmpeg may pad each row; multiplying by the
// width would drift into the wrong row on padded frames.
uint8_t lumaAt(const AVFrame* frame, int x, int y)
{
    return frame->data[0][y * frame->linesize[0] + x];
}

// Count of luma samples that differ from `y` by more than 40.
int lumaChanges(const AVFrame* frame, uint8_t y)
{
    int changed = 0;
    for (int row = 0; row < frame->height; ++row) {
        for (int col = 0; col < frame->width; ++col) {
            // Both samples are promoted to int before the subtraction, so the difference can go
            // negative and abs works as intended. With a base of 60, a sample of 100 is not
            // counted and 101 is; the comparison adds 0 or 1.
            changed += std::abs(lumaAt(frame, col, row) - y) > 40;
        }
    }
    return changed;
}

// Writes an SRT file with a single cue lasting from 0 to 5 s and returns its path. The text goes
// in verbatim, and the blank line after it ends the cue.
std::string writeSubtitles(const std::string& dir, const std::string& name, const std::string& text)
{
    std::string path = dir + "/" + name;
    lumettest::writeFile(path, "1\n00:00:00,000 --> 00:00:05,000\n" + text + "\n\n");
    return path;
}

// Compares the builders' nodes as plain data; no graph is made here, so the paths and sizes need
// not be usable.
TEST(VideoFilter, BuildersNameFiltersAndOptionsAsCallersExpect)
{
    struct Case {
        FilterInfo info;
        std::string filter;
        std::unordered_map<std::string, std::string> options;
    };
    // Numbers travel as text, and floats are printed with six decimals after being rounded to
    // single precision. That is why 29.97f is expected as 29.969999 while 30000/1001 gives
    // 29.970030, and why the angle 1.5707963 loses its last digit. The two blur rows show that the
    // level decides whether a gblur node is named at all.
    const std::vector<Case> cases = {
        {VideoFilter::getPadInfo("pad", 0, 140, 1920, 1080, "next"),
         "pad",
         {{"x", "0"}, {"y", "140"}, {"w", "1920"}, {"h", "1080"}, {"color", "black"}}},
        {VideoFilter::getRotateInfo("rotate", 1.5707963f, 1080, 1920, "next"),
         "rotate",
         {{"a", "1.570796"}, {"ow", "1080"}, {"oh", "1920"}}},
        {VideoFilter::getFpsInfo("fps", 30000.0f / 1001.0f, "next"), "fps", {{"fps", "29.970030"}}},
        {VideoFilter::getFpsInfo("fps", 29.97f, "next"), "fps", {{"fps", "29.969999"}}},
        {VideoFilter::getScaleInfo("scale", 640, 360, "next"), "scale", {{"w", "640"}, {"h", "360"}}},
        {VideoFilter::getFormatInfo("format", AV_PIX_FMT_NV12, "next"), "format", {{"pix_fmts", "nv12"}}},
        {VideoFilter::getYadifInfo("yadif", "next"), "yadif", {{"mode", "send_frame"}}},
        {VideoFilter::getCropFilterInfo("crop", 1, 2, 3, 4, "next"),
         "crop",
         {{"x", "1"}, {"y", "2"}, {"w", "3"}, {"h", "4"}}},
        {VideoFilter::getSubtitlesInfo("subtitles", "/tmp/a.srt", "FontSize=20", "next"),
         "subtitles",
         {{"filename", "/tmp/a.srt"}, {"force_style", "FontSize=20"}}},
        {VideoFilter::getBgBlurInfo("blur", 1, "next"), "gblur", {{"sigma", "5"}}},
        {VideoFilter::getBgBlurInfo("blur", 0, "next"), "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.filter, c.filter);
        EXPECT_EQ(c.info.options, c.options) << c.filter;
        // The link name must come through untouched from the last builder argument, whichever
        // filter is built.
        EXPECT_EQ(c.info.link, "next");
        EXPECT_EQ(c.info.inputCount, 0);
    }
}

// With no filters in the list the graph has just its two ends, so the options logged first are
// those of the source.
TEST(VideoFilter, SourceIsDescribedByTheVideoInfo)
{
    // The option strings are logged while the graph is being built, so the capture has to start
    // before the constructor runs.
    testing::internal::CaptureStderr();
    VideoFilter filter(yuvInfo(1920, 1080), {});
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(filter.isValid()) << err;
    std::vector<std::string> options = lumettest::madeFilterOptions(err);
    ASSERT_EQ(options.size(), 2u);
    // A multiset ignores the order in which the options were joined, yet still notices a missing,
    // extra or repeated one.
    EXPECT_EQ(lumettest::optionPairs(options[0]),
              (std::multiset<std::string>{"width=1920", "height=1080", "pix_fmt=yuv420p", "time_base=1/25",
                                          "frame_rate=25/1", "sar=1"}));
    EXPECT_EQ(options[1], "");
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              std::vector<std::string>{"<multimedia>[video_filter]open success."});
}

// Runs each chain on the same 320x240 input and checks what comes out, so the expected size and
// format belong to the last node that changes them.
TEST(VideoFilter, ChainsGiveTheFormatAndSizeTheyDescribe)
{
    struct Case {
        std::string what;
        std::list<FilterInfo> filters;
        int width;
        int height;
        AVPixelFormat format;
    };
    // In the long chain 320x240 is scaled to 160x90, then padded to 160x120 with the picture 15
    // rows down, which leaves 15 rows below it (15 + 90 + 15 = 120), and the last node turns it
    // into NV12.
    const std::vector<Case> cases = {
        {"scale", {VideoFilter::getScaleInfo("scale", 160, 120, "")}, 160, 120, AV_PIX_FMT_YUV420P},
        {"pad", {VideoFilter::getPadInfo("pad", 20, 40, 360, 320, "")}, 360, 320, AV_PIX_FMT_YUV420P},
        {"rotate", {VideoFilter::getRotateInfo("rotate", static_cast<float>(lumettest::kPi / 2), 240, 320, "")},
         240, 320, AV_PIX_FMT_YUV420P},
        {"crop", {VideoFilter::getCropFilterInfo("crop", 10, 10, 100, 80, "")}, 100, 80, AV_PIX_FMT_YUV420P},
        {"format", {VideoFilter::getFormatInfo("format", AV_PIX_FMT_RGB24, "")}, 320, 240, AV_PIX_FMT_RGB24},
        {"blur", {VideoFilter::getBgBlurInfo("blur", 1, "")}, 320, 240, AV_PIX_FMT_YUV420P},
        {"all",
         {VideoFilter::getYadifInfo("yadif", ""), VideoFilter::getScaleInfo("scale", 160, 90, ""),
          VideoFilter::getPadInfo("pad", 0, 15, 160, 120, ""), VideoFilter::getFpsInfo("fps", 25.0f, ""),
          VideoFilter::getFormatInfo("format", AV_PIX_FMT_NV12, "")},
         160, 120, AV_PIX_FMT_NV12},
    };
    for (const Case& c : cases) {
        VideoFilter filter(yuvInfo(320, 240), c.filters);
        ASSERT_TRUE(filter.isValid()) << c.what;
        std::list<FramePtr> out;
        // Several frames are pushed because a chain with yadif or fps may return nothing for the
        // first one while it waits for the next.
        for (int64_t pts = 0; pts < 5; ++pts) {
            out.splice(out.end(), filter.process2(lumettest::makeYuvFrame(320, 240, 180, 128, 128, pts)));
        }
        // Without this check a chain that returned no frames would pass, since the loop below
        // would have nothing to look at.
        ASSERT_FALSE(out.empty()) << c.what;
        for (const FramePtr& frame : out) {
            EXPECT_EQ(frame->width, c.width) << c.what;
            EXPECT_EQ(frame->height, c.height) << c.what;
            EXPECT_EQ(frame->format, c.format) << c.what;
        }
    }
}

TEST(VideoFilter, PadPutsThePictureOnBlackAtItsPosition)
{
    // The picture covers columns 20 to 339 (20 + 320 - 1) and rows 40 to 279 (40 + 240 - 1). The
    // probes sit on both sides of these limits, so an offset wrong by a single pixel shows up.
    VideoFilter filter(yuvInfo(320, 240), {VideoFilter::getPadInfo("pad", 20, 40, 360, 320, "")});
    std::list<FramePtr> out = filter.process2(lumettest::makeYuvFrame(320, 240, 200, 128, 128, 0));
    ASSERT_EQ(out.size(), 1u);
    const AVFrame* frame = out.front().get();
    EXPECT_EQ(lumaAt(frame, 5, 5), 16);      // black in limited range
    EXPECT_EQ(lumaAt(frame, 19, 100), 16);
    EXPECT_EQ(lumaAt(frame, 20, 40), 200);   // picture's top-left corner
    EXPECT_EQ(lumaAt(frame, 339, 279), 200);
    EXPECT_EQ(lumaAt(frame, 340, 280), 16);
}

TEST(VideoFilter, FrameRateChainReturnsSeveralFramesInOneCall)
{
    // Going from 25 to 50 frames per second, each input frame lasts two output frames, so a single
    // call has to be able to return more than one.
    VideoFilter filter(yuvInfo(64, 48), {VideoFilter::getFpsInfo("fps", 50.0f, "")});
    ASSERT_TRUE(filter.isValid());
    size_t most = 0;
    size_t total = 0;
    for (int64_t pts = 0; pts < 10; ++pts) {
        size_t count = filter.process2(lumettest::makeYuvFrame(64, 48, 100, 128, 128, pts)).size();
        most = std::max(most, count);
        total += count;
    }
    EXPECT_EQ(most, 2u);
    // Ten inputs have nine complete intervals between them, worth 18 output frames; the last input
    // may still be waiting in the filter. The bound leaves room for one frame less.
    EXPECT_GE(total, 17u);
    AVRational outBase = filter.getOutTimeBase();
    // av_cmp_q compares values, not fields, so an equal fraction such as 2/100 would be accepted
    // too.
    EXPECT_EQ(av_cmp_q(outBase, AVRational{1, 50}), 0) << outBase.num << "/" << outBase.den;
}

// Yadif looks at the following frame before it can finish the current one, so output runs one call
// behind input.
TEST(VideoFilter, DeinterlaceHoldsOneFrameBackAndNullNeverEndsTheStream)
{
    VideoFilter filter(yuvInfo(64, 48), {VideoFilter::getYadifInfo("yadif", "")});
    std::vector<size_t> counts;
    for (int64_t pts = 0; pts < 4; ++pts) {
        counts.push_back(filter.process2(lumettest::makeYuvFrame(64, 48, 100, 128, 128, pts)).size());
        // The null goes in between two real frames, since only frames sent afterwards can show
        // whether the stream is still open.
        if (pts == 1) {
            EXPECT_TRUE(filter.process2(nullptr).empty());
        }
    }
    // Had the null been taken as the end of the stream, the held frame would have been flushed and
    // the last two calls would not have returned one frame each.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 1}));
    EXPECT_TRUE(filter.isValid());
}

TEST(VideoFilter, SubtitlesAreBurntInWithLibass)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = writeSubtitles(dir, "hello.srt", "HELLO WORLD");
    // The style holds a comma and a font name with a space, so it also checks that such characters
    // survive on their way into the filter.
    VideoFilter filter(yuvInfo(320, 240),
                       {VideoFilter::getSubtitlesInfo("subtitles", srt, "FontName=DejaVu Sans,FontSize=28", "")});
    ASSERT_TRUE(filter.isValid());
    std::list<FramePtr> out = filter.process2(lumettest::makeYuvFrame(320, 240, 60, 128, 128, 0));
    ASSERT_EQ(out.size(), 1u);
    // The input is a flat luma of 60, so samples more than 40 away from it can only be drawn text
    // and its outline.
    EXPECT_GT(lumaChanges(out.front().get(), 60), 200);
    // After the cue ends (6 s at 1/25) the picture is left alone.
    out = filter.process2(lumettest::makeYuvFrame(320, 240, 60, 128, 128, 150));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(lumaChanges(out.front().get(), 60), 0);
}

TEST(VideoFilter, FontNameCannotChangeWhichFileTheSubtitlesFilterReads)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = writeSubtitles(dir, "real.srt", "REAL TEXT");
    // The other file has no cue at the start: reading it would burn nothing.
    std::string other = dir + "/other.srt";
    lumettest::writeFile(other, "1\n00:01:00,000 --> 00:01:05,000\nOTHER\n\n");
    // A colon separates options in a filter's argument string. If it reached the parser unescaped,
    // the text after Arial would be read as a second filename option and replace the first.
    std::string style = "FontSize=28,FontName=Arial:filename=" + other;
    testing::internal::CaptureStderr();
    VideoFilter filter(yuvInfo(320, 240), {VideoFilter::getSubtitlesInfo("subtitles", srt, style, "")});
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(filter.isValid()) << err;
    std::vector<std::string> options = lumettest::madeFilterOptions(err);
    // The three entries are the source, the subtitles filter and the sink, which is why the filter
    // is looked up at index 1.
    ASSERT_EQ(options.size(), 3u);
    // In the logged string the colon carries one backslash, so everything after it remains part of
    // the force_style value and a single filename pair is left.
    EXPECT_EQ(lumettest::optionPairs(options[1]),
              (std::multiset<std::string>{"filename=" + srt,
                                          "force_style=FontSize=28,FontName=Arial\\:filename=" + other}));
    std::list<FramePtr> out = filter.process2(lumettest::makeYuvFrame(320, 240, 60, 128, 128, 0));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_GT(lumaChanges(out.front().get(), 60), 200);
}

TEST(VideoFilter, FailuresAndTheInvalidStateWriteTheirLines)
{
    testing::internal::CaptureStderr();
    // Blur level 0 yields a node whose filter cannot be found, which is a simple way to make graph
    // building fail.
    VideoFilter blur(yuvInfo(64, 48), {VideoFilter::getBgBlurInfo("blur", 0, "")});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(blur.isValid());
    // The failure is reported from the inside out: first the filter lookup, then the graph naming
    // the node, then the video filter itself.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              (std::vector<std::string>{"<multimedia>[make_filter]find filter failed: ",
                                        "<multimedia>[make_filter_graph]make filter failed: blur",
                                        "<multimedia>[video_filter]make failed."}));

    // The buffer source refuses a time base with a zero denominator.
    VideoInfo noTimeBase = yuvInfo(64, 48);
    noTimeBase.timeBase = AVRational{1, 0};
    testing::internal::CaptureStderr();
    VideoFilter refused(noTimeBase, {});
    err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(refused.isValid());
    // This prefix is narrower than the one above, so lines from the layers below are left out of
    // the comparison.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[video_filter]"),
              std::vector<std::string>{"<multimedia>[video_filter]make failed."});

    testing::internal::CaptureStderr();
    EXPECT_TRUE(blur.process2(lumettest::makeYuvFrame(64, 48, 1, 2, 3, 0)).empty());
    EXPECT_EQ(blur.process(lumettest::makeYuvFrame(64, 48, 1, 2, 3, 0)), nullptr);
    EXPECT_TRUE(blur.reset().empty());
    EXPECT_TRUE(blur.process2(nullptr).empty());
    err = testing::internal::GetCapturedStderr();
    // Four calls but three lines: each returns its empty result, yet they do not all report the
    // invalid state. A change to the logging must keep this total.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[video_filter]invalid instance.").size(), 3u);
}

TEST(VideoFilter, SingleFrameProcessAndResetTakeQueuedFrames)
{
    // At 100 frames per second from 25, one input interval of 40 ms becomes four output frames,
    // more than a single process call can hand back.
    VideoFilter filter(yuvInfo(64, 48), {VideoFilter::getFpsInfo("fps", 100.0f, "")});
    ASSERT_TRUE(filter.isValid());
    testing::internal::CaptureStderr();
    FramePtr first = filter.process(lumettest::makeYuvFrame(64, 48, 100, 128, 128, 0));
    FramePtr second = filter.process(lumettest::makeYuvFrame(64, 48, 100, 128, 128, 1));
    std::list<FramePtr> rest = filter.reset();
    std::string err = testing::internal::GetCapturedStderr();
    // The second input completes the first interval, so by then a frame has to be ready whatever
    // the first call returned.
    EXPECT_NE(second, nullptr);
    // 4 output frames for the first input interval; process took one or two of them.
    EXPECT_EQ((first ? 1u : 0u) + 1u + rest.size(), 4u);
    // One line is expected in either case, and a second when the first call had no frame to give.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[video_filter]").size(), first ? 1u : 2u) << err;
}

TEST(VideoFilter, MovedFilterKeepsWorkingAndTheSourceIsInvalid)
{
    VideoFilter first(yuvInfo(64, 48), {VideoFilter::getScaleInfo("scale", 32, 24, "")});
    VideoFilter second;
    // Covers move assignment onto an empty object, then move construction. Each step must leave
    // its source invalid and carry the working graph along, which the 32-pixel width confirms at
    // the end.
    second = std::move(first);
    EXPECT_FALSE(first.isValid());
    VideoFilter third(std::move(second));
    EXPECT_FALSE(second.isValid());
    std::list<FramePtr> out = third.process2(lumettest::makeYuvFrame(64, 48, 100, 128, 128, 0));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front()->width, 32);
    third.close();
    // Closing a second time is allowed and changes nothing.
    third.close();
    EXPECT_FALSE(third.isValid());
}

}  // namespace
