/*
 * Runs fixture clips through FrameProcess and checks the delivered frames, audio format and
 * duration against values worked out from the source. The picture tests build a pipeline from
 * settings in JSON text, pull frames from it and compare luma, either with the ramp of a synthetic
 * clip or with the frames a plain FrameReader yields for the same cut. That second comparison
 * looks frames up by stamp, so both sides need equal cuts. The remaining tests cover blank audio
 * frames, the trace line of a cut, and closing.
 */
#include "multimedia/videoedit/frameprocess.h"

#include "multimedia/base/frame.h"
#include "multimedia/readers/framereader.h"

#include "support/pipelineframes.h"
#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using multimedia::AudioInfo;
using multimedia::FramePtr;
using multimedia::FrameProcess;
using multimedia::FrameReader;
using multimedia::VideoInfo;

namespace {

const std::string kClip = "h264_aac_640x360_10s.mp4";
// Tests that compare with sourceFrames pass the same 2000 and 2200 there; changing only one side
// breaks the lookup by stamp.
const std::string kCut = R"([{"begin": 2000, "end": 2200}])";

FrameProcess videoPipeline(const std::string& fixture, const std::string& crop, const std::string& effect = "",
                           const std::string& cut = "")
{
    return lumettest::makeVideoPipeline<FrameProcess>(fixture, crop, effect, cut, "", "");
}

// The crop document of the edit jobs: the cut-out and its place on the
// background.
nlohmann::json cropDocument(int x, int y, int width, int height, int bgWidth, int bgHeight, int boxX, int boxY,
                            int boxWidth, int boxHeight)
{
    return {{"crop_src", {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"rotate", 0}, {"reversal", 0}}},
            {"crop_dst",
             {{"scaling_mode", 1},
              {"bg_w", bgWidth},
              {"bg_h", bgHeight},
              {"bg_type", 1},
              {"bg_color", "#000000"},
              {"bg_img_path", ""},
              {"bg_blur", 0},
              {"x", boxX},
              {"y", boxY},
              {"width", boxWidth},
              {"height", boxHeight}}}};
}

// The source's frames over the same cut, by their stamp.
std::map<int64_t, FramePtr> sourceFrames(const std::string& fixture, int64_t begin, int64_t end)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(fixture));
    reader.timeRangeUpdate(std::list<FrameReader::TimeRange>{{begin, end}});
    reader.seek(0);
    std::map<int64_t, FramePtr> frames;
    // getNext may return nothing before the end, so empty results are skipped. The limit of 10000
    // calls keeps a reader that never reports its end from hanging the test.
    for (size_t calls = 0; !reader.isAtEnd() && calls < 10000; ++calls) {
        if (FramePtr frame = reader.getNext()) {
            int64_t pts = frame->pts;
            // Frames are keyed by stamp, so a second frame with the same stamp would replace the
            // first.
            frames[pts] = std::move(frame);
        }
    }
    return frames;
}

}  // namespace

TEST(FrameProcess, EveryFrameGoesThroughTheEditorAndTheGraph)
{
    struct Case {
        std::string fixture;
        int width;
        int height;
    };
    // The second clip shows the size rule: 318 columns come out as 304, the next lower multiple of
    // 16, and 181 rows as the even 180.
    for (const Case& c : {Case{lumettest::kLumaVideo, 64, 64}, Case{"h264_318x181_1s.mp4", 304, 180}}) {
        FrameProcess pipeline = videoPipeline(c.fixture, "", "", R"([{"begin": 1000, "end": 1600}])");
        VideoInfo info = pipeline.getVideoInfo();
        EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_YUV420P) << c.fixture;
        EXPECT_EQ(info.width, c.width) << c.fixture;
        EXPECT_EQ(info.height, c.height) << c.fixture;
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        // Without this minimum the loops below would pass on an empty result without checking
        // anything.
        ASSERT_GE(frames.size(), 5u) << c.fixture;
        for (const FramePtr& frame : frames) {
            EXPECT_EQ(frame->format, AV_PIX_FMT_YUV420P);
            EXPECT_EQ(frame->width, c.width);
            EXPECT_EQ(frame->height, c.height);
        }
        if (c.fixture == lumettest::kLumaVideo) {
            for (const FramePtr& frame : frames) {
                // The ramp gains one luma step per 40 units of source time, and delivered stamps
                // count from the start of the cut. A frame stamped 200 is therefore source time
                // 1200 and should have luma 30.
                EXPECT_NEAR(lumettest::lumaOf(frame.get()), (frame->pts + 1000) / 40, 1) << frame->pts;
            }
        }
    }
}

TEST(FrameProcess, CropAndBackgroundReallyShapeThePicture)
{
    // Output (x, y) inside the box shows source (srcX, srcY); outside it is black.
    using Mapping = std::function<std::pair<int, int>(int x, int y)>;
    struct Case {
        std::string name;
        nlohmann::json crop;
        cv::Rect box;
        Mapping source;
    };
    // Both variants use the numbers of the "placed" case and change a single key, so a difference
    // in the result comes from that key alone.
    nlohmann::json turned = cropDocument(320, 0, 320, 180, 640, 360, 160, 90, 320, 180);
    turned["crop_src"]["rotate"] = 180;
    nlohmann::json mirrored = cropDocument(320, 0, 320, 180, 640, 360, 160, 90, 320, 180);
    mirrored["crop_src"]["reversal"] = 1;
    // Each mapping undoes the edit for one output pixel. Output (160, 90), the box's top-left
    // corner, reads source (320, 0) when placed, (639, 179) when turned and (639, 0) when
    // mirrored. In the clamped case a box at x 500 with width 320 would end at 820, so it moves to
    // 640 - 320 = 320.
    const std::vector<Case> cases = {
        {"placed", cropDocument(320, 0, 320, 180, 640, 360, 160, 90, 320, 180), cv::Rect(160, 90, 320, 180),
         [](int x, int y) { return std::make_pair(x - 160 + 320, y - 90); }},
        {"turned", turned, cv::Rect(160, 90, 320, 180),
         [](int x, int y) { return std::make_pair(320 + 319 - (x - 160), 179 - (y - 90)); }},
        {"mirrored", mirrored, cv::Rect(160, 90, 320, 180),
         [](int x, int y) { return std::make_pair(320 + 319 - (x - 160), y - 90); }},
        // A box that would leave the background is moved back inside it.
        {"clamped", cropDocument(0, 100, 320, 180, 640, 360, 500, 90, 320, 180), cv::Rect(320, 90, 320, 180),
         [](int x, int y) { return std::make_pair(x - 320, y - 90 + 100); }},
        // Odd sizes round down: 321x181 cut-out, 641x361 background.
        {"rounded", cropDocument(0, 0, 321, 181, 641, 361, 0, 0, 321, 181), cv::Rect(0, 0, 320, 180),
         [](int x, int y) { return std::make_pair(x, y); }},
    };
    std::map<int64_t, FramePtr> source = sourceFrames(kClip, 2000, 2200);
    ASSERT_GE(source.size(), 5u);
    for (const Case& c : cases) {
        FrameProcess pipeline = videoPipeline(kClip, c.crop.dump(), "", kCut);
        const int width = 640;
        const int height = 360;
        VideoInfo info = pipeline.getVideoInfo();
        EXPECT_EQ(info.width, width) << c.name;
        EXPECT_EQ(info.height, height) << c.name;
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        ASSERT_GE(frames.size(), 4u) << c.name;
        for (const FramePtr& frame : frames) {
            ASSERT_EQ(frame->width, width) << c.name;
            ASSERT_EQ(frame->height, height) << c.name;
            // Checked before the lookup, because operator[] on the map would insert a null frame
            // for an unknown stamp and the luma reads would then dereference it.
            ASSERT_TRUE(source.count(frame->pts)) << c.name << " " << frame->pts;
            const AVFrame* original = source[frame->pts].get();
            double difference = 0;
            int inside = 0;
            int outsideNotBlack = 0;
            // Sampling every sixth pixel from 1 gives 60 rows of 107 points, enough to land both
            // inside and outside the smaller boxes.
            for (int y = 1; y < height; y += 6) {
                for (int x = 1; x < width; x += 6) {
                    if (c.box.contains(cv::Point(x, y))) {
                        auto [sx, sy] = c.source(x, y);
                        difference += std::abs(lumettest::lumaAt(frame.get(), x, y) - lumettest::lumaAt(original, sx, sy));
                        ++inside;
                    } else {
                        // Black has luma 16 in studio range; a deviation of more than 3 counts as
                        // one bad sample.
                        outsideNotBlack += std::abs(lumettest::lumaAt(frame.get(), x, y) - 16) > 3;
                    }
                }
            }
            // The mean tolerates small coding and conversion differences, while every outside
            // sample has to be black. A box holding no sample point would make this a division by
            // zero.
            EXPECT_LT(difference / inside, 4.0) << c.name << " at " << frame->pts;
            EXPECT_EQ(outsideNotBlack, 0) << c.name << " at " << frame->pts;
        }
    }
}

TEST(FrameProcess, AnIncompleteCropDocumentLeavesThePictureWhole)
{
    nlohmann::json crop = cropDocument(320, 0, 320, 180, 640, 360, 160, 90, 320, 180);
    // One missing key is enough for the whole document to be ignored, crop_src included.
    crop["crop_dst"].erase("bg_blur");
    FrameProcess pipeline = videoPipeline(kClip, crop.dump(), "", kCut);
    VideoInfo info = pipeline.getVideoInfo();
    // The background is 640x360 as well, so the size alone can't show that the crop was skipped.
    // The comparison at equal coordinates below does that.
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    std::map<int64_t, FramePtr> source = sourceFrames(kClip, 2000, 2200);
    std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
    ASSERT_FALSE(frames.empty());
    const AVFrame* original = source[frames[0]->pts].get();
    // An unknown stamp makes the map lookup above yield a null frame, which stops the test here.
    ASSERT_TRUE(original);
    double difference = 0;
    int count = 0;
    for (int y = 1; y < 360; y += 6) {
        for (int x = 1; x < 640; x += 6) {
            difference += std::abs(lumettest::lumaAt(frames[0].get(), x, y) - lumettest::lumaAt(original, x, y));
            ++count;
        }
    }
    EXPECT_LT(difference / count, 4.0);
}

TEST(FrameProcess, EveryEffectTextReachesTheEditor)
{
    FrameProcess pipeline = videoPipeline(lumettest::kLumaVideo, "",
                                          R"({"brightness": 40, "contrast": 0, "saturation": 0})",
                                          R"([{"begin": 4000, "end": 4200}])");
    FramePtr brighter;
    // A call may deliver nothing before the first frame is ready, so the loop asks again until a
    // frame or the end arrives.
    while (!brighter && !pipeline.isAtEnd()) {
        brighter = pipeline.getNext();
    }
    ASSERT_TRUE(brighter);
    // Source time 4000 has luma 4000 / 40 = 100. A brightness of 40 on full-range colour is 40 *
    // 219 / 255, about 34, in studio-range luma.
    EXPECT_NEAR(lumettest::lumaOf(brighter.get()), 100 + 34, 2);

    // An unreadable text still replaces the editor's settings.
    pipeline.setVideoEffect("not json");
    FramePtr plain;
    while (!plain && !pipeline.isAtEnd()) {
        plain = pipeline.getNext();
    }
    ASSERT_TRUE(plain);
    // This is a later frame, so the expected luma comes from its own stamp, with no brightness
    // added.
    EXPECT_NEAR(lumettest::lumaOf(plain.get()), (plain->pts + 4000) / 40, 1);
}

TEST(FrameProcess, BlankFramesAreSilenceInTheDeliveredFormat)
{
    // Only an audio pipeline has a blank frame to give; a default-constructed one and a video one
    // return none.
    EXPECT_FALSE(FrameProcess().getBlankFrame());
    FrameProcess video(FrameProcess::kVideo, lumettest::fixture(kClip));
    EXPECT_FALSE(video.getBlankFrame());
    for (const std::string& speed : {std::string(R"({"speed": 1})"), std::string(R"({"speed": 2})")}) {
        FrameProcess audio(FrameProcess::kAudio, lumettest::fixture(kClip));
        audio.setSpeed(speed);
        // The expected format is asked from the pipeline after the speed is set, so the blank has
        // to match what is delivered at that speed.
        const AudioInfo info = audio.getAudioInfo();
        FramePtr blank = audio.getBlankFrame();
        ASSERT_TRUE(blank) << speed;
        EXPECT_EQ(blank->format, info.sampleFormat) << speed;
        EXPECT_EQ(multimedia::channelLayoutMask(blank->ch_layout), info.channelLayout) << speed;
        EXPECT_GT(blank->nb_samples, 0);
        EXPECT_TRUE(lumettest::isSilent(blank.get())) << speed;
    }
}

TEST(FrameProcess, CutTraceLineAndClose)
{
    FrameProcess pipeline(FrameProcess::kAudio, lumettest::fixture(lumettest::kMsAudio));
    // Capturing starts after construction, so anything printed while opening the file stays out of
    // the comparison.
    testing::internal::CaptureStderr();
    pipeline.setCut(R"([{"begin": 0, "end": 1000}])");
    std::string err = testing::internal::GetCapturedStderr();
    // Only the first line is compared. If there were no newline, npos + 1 would wrap to 0 and the
    // empty substring would fail the check.
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), "setCut - 375 [{\"begin\": 0, \"end\": 1000}]\n");
    EXPECT_EQ(pipeline.getDuration(), 1000);
    pipeline.close();
    FrameProcess empty;
    // Closing a pipeline that never had a file has to return normally.
    empty.close();
}
