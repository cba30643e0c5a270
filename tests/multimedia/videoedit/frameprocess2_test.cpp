/*
 * Checks FrameProcess2, which turns a media file into edited frames, against frames read directly
 * with FrameReader and against files whose content encodes time. The helpers configure a pipeline
 * from JSON documents before the first frame is pulled; the tests then call getNext until isAtEnd,
 * skipping the null results in between. Stamps are in milliseconds on the edited timeline: clips
 * are laid end to end and the result is divided by the speed. The last test carries video and
 * audio through encoders into one file and probes it.
 */
#include "multimedia/videoedit/frameprocess2.h"

#include "multimedia/base/frame.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/io/fileoutput.h"
#include "multimedia/readers/framereader.h"

#include "support/pipelineframes.h"
#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <string>
#include <vector>

using multimedia::AudioInfo;
using multimedia::FramePtr;
using multimedia::FrameProcess2;
using multimedia::FrameReader;
using multimedia::VideoInfo;

namespace {

// Tests using this clip rely on its 640x360 size, its length of about 10 seconds and an audible
// sound at 4000 ms.
const std::string kClip = "h264_aac_640x360_10s.mp4";

// The documents are positional, so a test that needs a late one passes empty strings for those
// before it.
FrameProcess2 videoPipeline(const std::string& fixture, const std::string& crop = "", const std::string& effect = "",
                            const std::string& cut = "", const std::string& subtitle = "",
                            const std::string& speed = "")
{
    return lumettest::makeVideoPipeline<FrameProcess2>(fixture, crop, effect, cut, subtitle, speed);
}

// Applies effect, cut and speed before any frame is pulled. A file that does not open is recorded
// with EXPECT, since ASSERT cannot be used in a function that returns a value.
FrameProcess2 audioPipeline(const std::string& fixture, const std::string& effect = "", const std::string& cut = "",
                            const std::string& speed = "")
{
    FrameProcess2 pipeline(FrameProcess2::kAudio, lumettest::fixture(fixture));
    EXPECT_TRUE(pipeline.isOpened());
    pipeline.setAudioEffect(effect);
    pipeline.setCut(cut);
    pipeline.setSpeed(speed);
    return pipeline;
}

// Gives the reference frames without any pipeline. getNext may return null before the end, so the
// loop counts calls as well as frames; the cap of 100000 keeps a reader that never ends from
// hanging the test. The result is shorter than count when the file runs out first.
std::vector<FramePtr> readerFrames(FrameReader::Type type, const std::string& fixture, size_t count)
{
    FrameReader reader(type, lumettest::fixture(fixture));
    std::vector<FramePtr> frames;
    for (size_t calls = 0; frames.size() < count && !reader.isAtEnd() && calls < 100000; ++calls) {
        if (FramePtr frame = reader.getNext()) {
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

}  // namespace

TEST(FrameProcess2, APlainConversionPassesVideoUntouched)
{
    FrameProcess2 pipeline = videoPipeline(kClip);
    std::vector<FramePtr> expected = readerFrames(FrameReader::kVideo, kClip, 20);
    ASSERT_EQ(expected.size(), 20u);
    for (const FramePtr& want : expected) {
        FramePtr got;
        // A null frame alone does not mean the end, so the loop asks again until isAtEnd says so.
        while (!got && !pipeline.isAtEnd()) {
            got = pipeline.getNext();
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(got->pts, want->pts);
        // The decoding stamp is expected to equal the presentation stamp, not the reader's own
        // pkt_dts.
        EXPECT_EQ(got->pkt_dts, want->pts);
        EXPECT_EQ(got->format, want->format);
        EXPECT_EQ(got->width, 640);
        // Samples columns 0, 7, ... 637 of row 100. ASSERT stops at the first difference instead
        // of reporting each one.
        for (int x = 0; x < 640; x += 7) {
            ASSERT_EQ(lumettest::lumaAt(got.get(), x, 100), lumettest::lumaAt(want.get(), x, 100)) << x;
        }
    }
    VideoInfo info = pipeline.getVideoInfo();
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_YUV420P);
}

TEST(FrameProcess2, APlainConversionPassesAudioThroughItsOwnFormat)
{
    FrameProcess2 pipeline = audioPipeline(kClip);
    std::vector<FramePtr> expected = readerFrames(FrameReader::kAudio, kClip, 20);
    FrameReader reader(FrameReader::kAudio, lumettest::fixture(kClip));
    const AudioInfo source = reader.getAudioInfo();
    // Asked before the first getNext, so the format has to be known without any frame having been
    // pulled.
    const AudioInfo info = pipeline.getAudioInfo();
    EXPECT_EQ(info.sampleFormat, source.sampleFormat);
    EXPECT_EQ(info.channelLayout, source.channelLayout);
    EXPECT_EQ(info.sampleRate, source.sampleRate);
    size_t index = 0;
    for (size_t calls = 0; index < expected.size() && calls < 1000; ++calls) {
        FramePtr got = pipeline.getNext();
        if (!got) {
            continue;
        }
        // The index moves on only for a delivered frame, which keeps both sequences in step when
        // getNext returns null.
        const FramePtr& want = expected[index++];
        EXPECT_EQ(got->pts, want->pts);
        EXPECT_EQ(got->format, source.sampleFormat);
        ASSERT_EQ(got->nb_samples, want->nb_samples);
        for (int i = 0; i < got->nb_samples; i += 50) {
            ASSERT_EQ(lumettest::audioSample(got.get(), i, 1), lumettest::audioSample(want.get(), i, 1));
        }
    }
    // Catches a pipeline that delivers too few frames, which would otherwise just run into the
    // call limit and pass.
    EXPECT_EQ(index, expected.size());
}

TEST(FrameProcess2, StampsFollowTheCutsAndTheSpeed)
{
    // Luma is the frame number: file time = 40 ms x luma.
    const std::string cut = R"([{"begin": 1000, "end": 2000}, {"begin": 5000, "end": 6000}])";
    // The same cuts run twice, with and without a subtitle document, because the way through the
    // graph treats the frame past the last clip differently.
    struct Case {
        std::string subtitle;  // non-empty: through the graph
        bool pastTheEndDelivered;
    };
    for (const Case& c : {Case{"", true}, Case{lumettest::subtitleDocument("unused.srt", 0), false}}) {
        FrameProcess2 pipeline = videoPipeline(lumettest::kLumaVideo, "", "", cut, c.subtitle, R"({"speed": 2})");
        // Two clips of 1000 ms make 2000 ms, halved by the speed.
        EXPECT_EQ(pipeline.getDuration(), 1000);
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        ASSERT_GE(frames.size(), 48u);
        int64_t last = -1;
        for (const FramePtr& frame : frames) {
            const int64_t fileTime = 40 * int64_t{lumettest::lumaOf(frame.get())};
            // Luma 130 means file time 5200, which lies 200 ms into the second clip: 1000 + 5200 -
            // 5000 = 1200 on the timeline, so the stamp must be 600. File times below 5000 belong
            // to the first clip.
            const int64_t timeline = fileTime < 5000 ? fileTime - 1000 : 1000 + fileTime - 5000;
            EXPECT_EQ(frame->pts, static_cast<int64_t>(static_cast<float>(timeline) / 2.0f)) << fileTime;
            EXPECT_EQ(frame->pkt_dts, frame->pts);
            // Keeps the furthest timeline position seen, which tells below whether the frame at
            // 2040 came through.
            last = std::max(last, timeline);
        }
        // The reader's frame past the last clip (file time 6040, timeline
        // 2040) has no clip to be mapped back through.
        EXPECT_EQ(last == 2040, c.pastTheEndDelivered) << last;
    }
}

TEST(FrameProcess2, InverseTelecineStampsMapThroughTheCutWithoutHalving)
{
    FrameProcess2 pipeline = videoPipeline(lumettest::kLumaVideo, "", R"({"inverse_telecine": 1})",
                                           R"([{"begin": 5000, "end": 6000}])");
    std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
    ASSERT_GE(frames.size(), 20u);
    for (const FramePtr& frame : frames) {
        // Luma 130 gives 5200 - 5000 = 200. The tolerance of 40 is one frame, while a stamp halved
        // by mistake would miss by 500 near the end of the clip.
        const int64_t expected = 40 * int64_t{lumettest::lumaOf(frame.get())} - 5000;
        EXPECT_NEAR(frame->pts, expected, 40) << frame->pts;
        EXPECT_GE(frame->pts, 0);
        EXPECT_LE(frame->pts, 1000);
    }
}

// The deinterlacer hands each frame out one call late, when the next frame
// may already belong to the next clip.
TEST(FrameProcess2, InverseTelecineStampsStayRightAcrossAJoin)
{
    using Clips = std::vector<std::pair<int64_t, int64_t>>;
    // Runs the clips in file order and in reverse order, so that a join jumps forward in the file
    // once and backward once.
    for (const Clips& clips : {Clips{{1000, 2000}, {5000, 6000}}, Clips{{5000, 6000}, {1000, 2000}}}) {
        nlohmann::json cut = nlohmann::json::array();
        for (const auto& [begin, end] : clips) {
            cut.push_back({{"begin", begin}, {"end", end}});
        }
        // A clip's frames run up to the first one past its end; the
        // deinterlacer may blend a picture's first pixel with its neighbour's.
        auto timeline = [&clips](int64_t fileTime) {
            // Start is the summed length of the clips already passed. With 5000-6000 first and
            // 1000-2000 second, file time 1200 misses the first clip, start becomes 1000, and the
            // result is 1000 + 1200 - 1000 = 1200.
            int64_t start = 0;
            for (const auto& [begin, end] : clips) {
                // The margin of 40 ms on both sides is one frame, or one step of luma. The two
                // clips lie 3000 ms apart, so the widened ranges cannot overlap.
                if (begin - 40 <= fileTime && fileTime <= end + 40) {
                    return start + fileTime - begin;
                }
                start += end - begin;
            }
            // Reached when the luma fits no clip; -1 is too far from any stamp of 40 or more to
            // pass the comparison.
            return int64_t{-1};
        };
        FrameProcess2 pipeline =
            videoPipeline(lumettest::kLumaVideo, "", R"({"inverse_telecine": 1})", cut.dump());
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        ASSERT_GE(frames.size(), 40u) << cut;
        for (const FramePtr& frame : frames) {
            const int64_t fileTime = 40 * int64_t{lumettest::lumaOf(frame.get())};
            EXPECT_NEAR(frame->pts, timeline(fileTime), 40) << cut << " file time " << fileTime;
        }
    }
}

TEST(FrameProcess2, SpeedDocuments)
{
    FrameProcess2 reference = audioPipeline(kClip);
    // Measured instead of written down, so the expected durations follow the fixture's exact
    // length.
    const int64_t duration = reference.getDuration();
    ASSERT_GT(duration, 9900);
    const AudioInfo source = reference.getAudioInfo();
    struct Case {
        std::string speed;
        float factor;
    };
    // Zero, a negative number, a string, a boolean, a number beyond the range of float and text
    // that is not JSON all have to act like speed 1.
    for (const Case& c : std::vector<Case>{{R"({"speed": 0})", 1},
                                           {"not json", 1},
                                           {R"({"speed": -2})", 1},
                                           {R"({"speed": "2"})", 1},
                                           {R"({"speed": 1e300})", 1},
                                           {R"({"speed": true})", 1},
                                           {R"({"speed": 2})", 2},
                                           {R"({"speed": 0.5})", 0.5}}) {
        FrameProcess2 pipeline = audioPipeline(kClip, "", "", c.speed);
        // Repeats the division in float and truncates, so the match is exact: a source of 10000 ms
        // would give 5000 at speed 2 and 20000 at speed 0.5.
        EXPECT_EQ(pipeline.getDuration(), static_cast<int64_t>(static_cast<float>(duration) / c.factor)) << c.speed;
        AudioInfo info = pipeline.getAudioInfo();
        // The format shows whether the speed changed the sound's path: at factor 1 the source
        // format comes through, otherwise it is 16-bit mono. An encoder has to be set up from this
        // info, not from the file.
        if (c.factor == 1) {
            EXPECT_EQ(info.sampleFormat, source.sampleFormat) << c.speed;
            EXPECT_EQ(info.channelLayout, source.channelLayout) << c.speed;
        } else {
            EXPECT_EQ(info.sampleFormat, AV_SAMPLE_FMT_S16) << c.speed;
            EXPECT_EQ(info.channelLayout, AV_CH_LAYOUT_MONO) << c.speed;
        }
    }
}

TEST(FrameProcess2, DoubleSpeedHalvesAudioStampsAndGivesMono)
{
    FrameProcess2 pipeline = audioPipeline(kClip, "", R"([{"begin": 0, "end": 4000}])", R"({"speed": 2})");
    std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
    ASSERT_FALSE(frames.empty());
    int64_t samples = 0;
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_S16);
        EXPECT_EQ(frame->ch_layout.nb_channels, 1);
        // The clip ends with the reader's first frame past its end.
        EXPECT_LT(frame->pts, 2020);
        samples += frame->nb_samples;
    }
    // Converts the sample count to milliseconds. This checks the length of the sound itself, which
    // correct stamps alone would not prove: 4000 ms at double speed must leave about 2000 ms.
    EXPECT_NEAR(samples * 1000.0 / frames.front()->sample_rate, 2000, 150);
}

TEST(FrameProcess2, CutDocuments)
{
    FrameProcess2 whole = audioPipeline(lumettest::kMsAudio);
    const int64_t untouched = whole.getDuration();
    ASSERT_EQ(untouched, 10000);
    struct Case {
        std::string cut;
        int64_t duration;
    };
    // Lengths are summed without regard to the file's end: 5000 + 2000 = 7000, although the second
    // clip starts where the 10000 ms file stops. For the fractions, truncating the bounds first
    // gives 3000 - 0 = 3000, whereas truncating the difference of 2999.8 would give 2999. One bad
    // entry voids the whole list, so the valid clip before the 7 does not count.
    for (const Case& c : std::vector<Case>{{R"([{"begin": 0, "end": 5000}, {"begin": 10000, "end": 12000}])", 7000},
                                           {R"([{"begin": 0.9, "end": 3000.7}])", 3000},
                                           {"[]", untouched},
                                           {"{}", untouched},
                                           {"5", untouched},
                                           {"null", untouched},
                                           {R"([{"begin": 0}])", untouched},
                                           {R"([{"begin": 0, "end": true}])", untouched},
                                           {R"([{"begin": 0, "end": 1000}, 7])", untouched},
                                           {"not json", untouched}}) {
        // Built without audioPipeline(), which would already call setCut once with its own
        // document.
        FrameProcess2 pipeline(FrameProcess2::kAudio, lumettest::fixture(lumettest::kMsAudio));
        testing::internal::CaptureStderr();
        pipeline.setCut(c.cut);
        std::string err = testing::internal::GetCapturedStderr();
        // Compares the first line alone, so further output after it is allowed. Without any
        // newline, find gives npos, npos + 1 wraps to 0, and the empty text fails the comparison.
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), "setCut - 309 " + c.cut + "\n");
        EXPECT_EQ(pipeline.getDuration(), c.duration) << c.cut;
    }
    FrameProcess2 pipeline(FrameProcess2::kAudio, lumettest::fixture(lumettest::kMsAudio));
    // The ranges are deliberately out of file order. They must stay in the order given, and the
    // lengths add up to 500 + 200 = 700.
    EXPECT_EQ(pipeline.timeRangeUpdate({{2000, 2500}, {100, 300}}), 0);
    auto clips = pipeline.timeRangeGetAll();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.back().begin, 100);
    EXPECT_EQ(pipeline.getDuration(), 700);
}

TEST(FrameProcess2, CropSizesTheOutputOnlyWithScalingMode2)
{
    struct Case {
        std::string crop;
        int width;
        int height;
    };
    // With mode 2 the crop of 321x181 becomes 320x180: the width drops to a multiple of 16 and the
    // height to an even number. Mode 1 keeps the source size. So does a width of 15, which would
    // be cut to 0, and a document that lacks rotate and reversal.
    for (const Case& c : std::vector<Case>{
             {R"({"x": 0, "y": 0, "width": 321, "height": 181, "rotate": 0, "reversal": 0, "scaling_mode": 2})", 320,
              180},
             {R"({"x": 0, "y": 0, "width": 321, "height": 181, "rotate": 0, "reversal": 0, "scaling_mode": 1})", 640,
              360},
             {R"({"x": 0, "y": 0, "width": 15, "height": 181, "rotate": 0, "reversal": 0, "scaling_mode": 2})", 640,
              360},
             {R"({"x": 0, "y": 0, "width": 321, "height": 181, "scaling_mode": 2})", 640, 360},
         }) {
        // The 200 ms cut keeps the number of frames to drain small.
        FrameProcess2 pipeline = videoPipeline(kClip, c.crop, "", R"([{"begin": 0, "end": 200}])");
        // The size announced before the first frame has to match the frames that follow, because
        // an encoder is opened with it.
        VideoInfo info = pipeline.getVideoInfo();
        EXPECT_EQ(info.width, c.width) << c.crop;
        EXPECT_EQ(info.height, c.height) << c.crop;
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        ASSERT_FALSE(frames.empty()) << c.crop;
        for (const FramePtr& frame : frames) {
            EXPECT_EQ(frame->width, c.width) << c.crop;
            EXPECT_EQ(frame->height, c.height) << c.crop;
        }
    }
}

TEST(FrameProcess2, AnOddSizedSourceGoesThroughTheEditor)
{
    FrameProcess2 pipeline = videoPipeline("h264_318x181_1s.mp4", "", R"({"sharpness": 10, "inverse_telecine": 0})");
    VideoInfo info = pipeline.getVideoInfo();
    // The same cut as in a crop, here without one: 19 * 16 = 304 columns, and 181 rows become 180.
    EXPECT_EQ(info.width, 304);
    EXPECT_EQ(info.height, 180);
    EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_YUV420P);
    std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
    ASSERT_GE(frames.size(), 9u);
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->width, 304);
        EXPECT_EQ(frame->height, 180);
        EXPECT_EQ(frame->format, AV_PIX_FMT_YUV420P);
    }
}

TEST(FrameProcess2, SubtitlesAreBurntIn)
{
    const std::string cut = R"([{"begin": 2000, "end": 2400}])";
    // Both pipelines get the same clip, cut and a subtitle document, so a difference in the
    // picture can be put down to the subtitle file.
    FrameProcess2 plain = videoPipeline(kClip, "", "", cut, lumettest::subtitleDocument("", 0));
    FrameProcess2 titled =
        videoPipeline(kClip, "", "", cut, lumettest::subtitleDocument(lumettest::fixture("subtitle_line_0_10s.srt")));
    std::vector<FramePtr> without = lumettest::drainPipeline(plain);
    std::vector<FramePtr> with = lumettest::drainPipeline(titled);
    ASSERT_FALSE(with.empty());
    // Equal counts are needed so that frame 0 of one run can be compared with frame 0 of the
    // other.
    ASSERT_EQ(with.size(), without.size());
    // An opaque black box with white letters near the bottom, nothing above.
    int changedBottom = 0;
    int changedTop = 0;
    // Looks at every second pixel in both directions, so one count stands for about four pixels. A
    // luma change above 30 counts, sorted into rows below 240 and the rest.
    for (int y = 0; y < 360; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            bool changed = std::abs(lumettest::lumaAt(with[0].get(), x, y) - lumettest::lumaAt(without[0].get(), x, y)) > 30;
            (y > 240 ? changedBottom : changedTop) += changed;
        }
    }
    EXPECT_GT(changedBottom, 500);
    // Not a single sample above the box may change, so the graph must leave the remaining picture
    // as it was.
    EXPECT_EQ(changedTop, 0);
    EXPECT_EQ(with[0]->pts, without[0]->pts);
}

TEST(FrameProcess2, AudioEffectDocuments)
{
    FrameProcess2 plain = audioPipeline(kClip);
    const double full = lumettest::rmsAt(lumettest::drainPipeline(plain), 4000);
    // A silent source would make the relative limits below meaningless, as they are fractions of
    // this level.
    ASSERT_GT(full, 0.05);
    // Builds and drains a new pipeline per call, so no effect carries over to the next. The times
    // are milliseconds on the output timeline.
    auto levels = [](const std::string& effect, const std::string& cut, std::vector<int64_t> times) {
        FrameProcess2 pipeline = audioPipeline(kClip, effect, cut);
        std::vector<FramePtr> frames = lumettest::drainPipeline(pipeline);
        std::vector<double> out;
        for (int64_t t : times) {
            out.push_back(lumettest::rmsAt(frames, t));
        }
        return out;
    };
    // The remaining three of the four keys the effects need. The spelling "backgroud" is part of
    // the document format and has to stay as it is.
    const std::string off = R"("fade_in": 0, "fade_out": 0, "eliminate_backgroud_noise": 0)";

    auto half = levels(R"({"volume": 50, )" + off + "}", "", {4000});
    EXPECT_NEAR(half[0], full / 2, full * 0.05);

    auto noVolumeKey = levels(R"({"fade_in": 1, "fade_out": 1, "eliminate_backgroud_noise": 1})", "", {500, 4000});
    EXPECT_NEAR(noVolumeKey[0], full, full * 0.05) << "no effect filter without all four keys";
    EXPECT_NEAR(noVolumeKey[1], full, full * 0.05);

    auto fadeIn = levels(R"({"volume": 100, "fade_in": 1, "fade_out": 0, "eliminate_backgroud_noise": 0})", "",
                         {500, 2000, 4000});
    // The fade is a slow ramp: next to nothing at 500 ms, partway at 2000 ms, full at 4000 ms.
    EXPECT_LT(fadeIn[0], full * 0.05);
    EXPECT_GT(fadeIn[1], full * 0.2);
    EXPECT_LT(fadeIn[1], full * 0.8);
    EXPECT_NEAR(fadeIn[2], full, full * 0.05);

    auto fadeOut = levels(R"({"volume": 100, "fade_in": 0, "fade_out": 1, "eliminate_backgroud_noise": 0})", "",
                          {5000, 9500});
    // The clip is about 10 seconds long, so 5000 ms lies before the fade and 9500 ms well inside
    // it.
    EXPECT_NEAR(fadeOut[0], full, full * 0.05);
    EXPECT_LT(fadeOut[1], full * 0.5);

    // A timeline shorter than 2 s fades out from its start; it keeps its sound.
    auto shortFade = levels(R"({"volume": 100, "fade_in": 0, "fade_out": 1, "eliminate_backgroud_noise": 0})",
                            R"([{"begin": 3000, "end": 4500}])", {50, 1300});
    // The cut leaves 1500 ms. At 50 ms the sound is still close to full, and at 1300 ms it is
    // clearly lower but not gone, so the fade does not end before the timeline does.
    EXPECT_GT(shortFade[0], full * 0.8);
    EXPECT_GT(shortFade[1], 0);
    EXPECT_LT(shortFade[1], shortFade[0] * 0.7);

    // The 440 Hz tone lies below the 500 Hz high-pass.
    auto band = levels(R"({"volume": 100, "fade_in": 0, "fade_out": 0, "eliminate_backgroud_noise": 1})", "", {4000});
    EXPECT_LT(band[0], full * 0.8);

    // The shift works without the other keys.
    auto shifted = levels(R"({"audio_move_time": 2})", "", {1000, 3000});
    // The value is in seconds: after a shift by 2, the output is silent at 1000 ms and back at
    // full level at 3000 ms.
    EXPECT_LT(shifted[0], full * 0.05);
    EXPECT_NEAR(shifted[1], full, full * 0.05);
}

namespace {

// Takes the packets over and moves each into the output. The stream index must be set before the
// write, because it decides the track: 0 for video and 1 for audio, the order in which the
// contexts are given to FileOutput.
void writeAll(multimedia::FileOutput& output, multimedia::PacketList packets, int stream)
{
    for (multimedia::PacketPtr& packet : packets) {
        packet->stream_index = stream;
        output.write(std::move(packet));
    }
}

}  // namespace

// The conversion road: both pipelines of one source, encoded and written.
TEST(FrameProcess2, ConvertsAClipWithCutsSpeedCropAndSubtitlesIntoAFile)
{
    const std::string cut = R"([{"begin": 0, "end": 3000}, {"begin": 5000, "end": 7000}])";
    const std::string speed = R"({"speed": 2})";
    FrameProcess2 video = videoPipeline(
        kClip, R"({"x": 0, "y": 0, "width": 321, "height": 181, "rotate": 0, "reversal": 0, "scaling_mode": 2})", "",
        cut, lumettest::subtitleDocument(lumettest::fixture("subtitle_line_0_10s.srt")), speed);
    FrameProcess2 audio = audioPipeline(kClip, "", cut, speed);
    // (3000 + 2000) / 2 = 2500. Picture and sound have to agree, or they would drift apart in the
    // file.
    EXPECT_EQ(video.getDuration(), 2500);
    EXPECT_EQ(audio.getDuration(), 2500);

    // Pipeline stamps are milliseconds, so the encoder counts in 1/1000 s. The global header flag
    // puts the codec headers into the context, where the MP4 container needs them, and has to be
    // set before the encoder opens.
    const auto milliseconds = [](AVCodecContext* context) {
        context->time_base = AVRational{1, 1000};
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return true;
    };
    VideoInfo pictures = video.getVideoInfo();
    pictures.codecId = AV_CODEC_ID_H264;
    multimedia::Encoder videoEncoder(pictures, milliseconds, {{"preset", "ultrafast"}}, false);
    ASSERT_TRUE(videoEncoder.isOpened());
    AudioInfo sound = audio.getAudioInfo();
    sound.codecId = AV_CODEC_ID_AAC;
    // FFmpeg's own AAC encoder takes planar float, while the pipeline delivers 16-bit samples at
    // this speed, hence the resampler below.
    sound.sampleFormat = AV_SAMPLE_FMT_FLTP;
    multimedia::Encoder audioEncoder(
        sound,
        [](AVCodecContext* context) {
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            return true;
        },
        {{"b", "64000"}});
    ASSERT_TRUE(audioEncoder.isOpened());
    // The frame size is known only once the encoder is open. The resampler needs it to cut the
    // sound into pieces the encoder accepts.
    sound.frameSize = audioEncoder.getRawContext()->frame_size;
    multimedia::AudioTranscoder resampler(sound);

    const std::string path = lumettest::makeTempDir("road") + "/edited.mp4";
    multimedia::FileOutput output(path, {videoEncoder.getRawContext(), audioEncoder.getRawContext()}, {}, "");
    ASSERT_TRUE(output.isOpened());
    int64_t lastVideo = -1;
    // Takes one step of video and one of audio per round, so the two streams reach the file
    // interleaved. Either may end first; the other goes on alone.
    for (size_t calls = 0; (!video.isAtEnd() || !audio.isAtEnd()) && calls < 100000; ++calls) {
        if (!video.isAtEnd()) {
            // Stamps may repeat where two clips join.
            FramePtr frame = video.getNext();
            // The encoder needs rising stamps, so a frame that repeats or falls behind the last
            // one is dropped. Starting from -1 lets the first frame at 0 through.
            if (frame && frame->pts > lastVideo) {
                lastVideo = frame->pts;
                writeAll(output, videoEncoder.encode(std::move(frame), lastVideo), 0);
            }
        }
        if (!audio.isAtEnd()) {
            if (FramePtr frame = audio.getNext()) {
                // One input frame can give several pieces or none, depending on how many samples
                // are buffered.
                for (FramePtr& piece : resampler.transcode(std::move(frame))) {
                    writeAll(output, audioEncoder.encode(std::move(piece)), 1);
                }
            }
        }
    }
    // Flushes the packets the encoders still hold back. This has to happen before the output is
    // closed, or the end of the clip would be missing.
    writeAll(output, videoEncoder.reset(), 0);
    writeAll(output, audioEncoder.reset(), 1);
    output.close();

    nlohmann::json probe = lumettest::ffprobe(path);
    ASSERT_FALSE(probe.is_null());
    // ffprobe gives the duration as text in seconds, so 2500 ms reads as about 2.5; the tolerance
    // leaves room for encoder delay and the last frames.
    EXPECT_NEAR(std::stod(probe["format"]["duration"].get<std::string>()), 2.5, 0.15);
    ASSERT_EQ(probe["streams"].size(), 2u);
    EXPECT_EQ(probe["streams"][0]["codec_type"], "video");
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 180);
    EXPECT_EQ(probe["streams"][1]["codec_type"], "audio");
    // One channel, because a speed other than 1 turns the sound into mono.
    EXPECT_EQ(probe["streams"][1]["channels"], 1);
}
