/*
 * Runs real FFmpeg encoders on small silent or gray frames and checks the packets' stamps, the
 * context settings and the exact diagnostic lines on stderr. Helpers build the stream descriptions
 * and frames; each test then opens an encoder, feeds it, and drains it with reset where delayed
 * packets matter. Most tests are tables of cases run by one loop. Stderr capture is process-wide
 * and cannot be nested, so each capture is read back before the next one starts.
 */
#include "multimedia/codec/encoder.h"

#include "multimedia/base/frame.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace multimedia;

// libx265 keeps one allocation of its open call for the life of the process;
// the leak checker is told so, and of nothing else.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its name, so nothing here calls it. The pattern is
    // matched against the modules in an allocation's stack.
    return "leak:libx265.so\n";
}

namespace {

// The encoders' own log lines (x264's banner) would mix with the diagnostics
// under test.
class QuietFFmpegLog {
public:
    // The log level is global to the process, so the old one is read in the initializer, before
    // the body overwrites it, and put back on destruction. The encoder's own "<multimedia>" lines
    // still appear under this setting, as the captures below rely on.
    QuietFFmpegLog() : level_(av_log_get_level()) { av_log_set_level(AV_LOG_QUIET); }
    ~QuietFFmpegLog() { av_log_set_level(level_); }

private:
    int level_;
};

// Written once per successful open; tests put it after any line that precedes the open.
const char* const kOpenLines = "![GPU]avcodec_open2 normal\n<multimedia>[encoder]open success.\n";

AudioInfo stereo44100(AVCodecID codecId, AVSampleFormat format)
{
    AudioInfo info;
    info.codecId = codecId;
    info.sampleFormat = format;
    info.channelLayout = AV_CH_LAYOUT_STEREO;
    info.sampleRate = 44100;
    info.frameSize = 1024;
    return info;
}

// The 1/90000 time base deliberately disagrees with the frame rates used, so a test can tell which
// of the two the encoder follows.
VideoInfo smallPicture(AVCodecID codecId, AVRational frameRate)
{
    VideoInfo info;
    info.codecId = codecId;
    info.frameRate = frameRate;
    info.timeBase = AVRational{1, 90000};
    info.pixelFormat = AV_PIX_FMT_YUV420P;
    info.width = 64;
    info.height = 48;
    return info;
}

// Format, sample count and channel layout must be set before av_frame_get_buffer, which sizes the
// planes from them. The 2 given to the silence call has to match the layout. EXPECT is used
// because ASSERT needs a function returning void.
FramePtr silentFrame(AVSampleFormat format, int samples)
{
    FramePtr frame = makeFrame();
    frame->format = format;
    frame->nb_samples = samples;
    frame->sample_rate = 44100;
    av_channel_layout_default(&frame->ch_layout, 2);
    EXPECT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    av_samples_set_silence(frame->extended_data, 0, samples, 2, format);
    return frame;
}

FramePtr grayPicture(int width = 64, int height = 48)
{
    FramePtr frame = makeFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    EXPECT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    for (int plane = 0; plane < 3; ++plane) {
        // 4:2:0 chroma planes have half the rows: 48 for luma, 24 for each of the other two.
        // Filling whole lines by linesize also covers the padding, which may make a line longer
        // than the picture is wide.
        int rows = plane == 0 ? height : height / 2;
        std::memset(frame->data[plane], 128, static_cast<size_t>(frame->linesize[plane]) * rows);
    }
    return frame;
}

std::vector<int64_t> ptsOf(const PacketList& packets)
{
    std::vector<int64_t> pts;
    for (const PacketPtr& packet : packets) {
        pts.push_back(packet->pts);
    }
    return pts;
}

// Takes the source by value, so a named list must be moved in. Splicing then relinks the nodes and
// keeps the packets in the order the encoder gave them.
void append(PacketList& to, PacketList from)
{
    to.splice(to.end(), from);
}

}  // namespace

// Raw PCM and raw video hand each frame's stamp straight to its packet.
TEST(Encoder, StampsFollowTheRunningCountOffsetOrGivenValue)
{
    QuietFFmpegLog quiet;
    enum class Call { Encode, EncodeAt, Encode2, ResetForNext };
    // argument is the stamp for EncodeAt and the offset for Encode2; Encode does not use it.
    struct Step {
        Call call;
        int64_t argument;
        int64_t expectedPts;  // ignored for ResetForNext
    };
    // Encoder and frame come from factories, so each case starts with a count of zero and each
    // call gets a frame of its own.
    struct Case {
        const char* name;
        std::function<Encoder()> make;
        std::function<FramePtr()> frame;
        std::vector<Step> steps;
    };
    auto pcm = [] {
        return Encoder(stereo44100(AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16), {}, {});
    };
    auto raw = [] {
        return Encoder(smallPicture(AV_CODEC_ID_RAWVIDEO, AVRational{30000, 1001}), {}, {}, false);
    };
    auto audioFrame = [] { return silentFrame(AV_SAMPLE_FMT_S16, 1024); };
    auto videoFrame = [] {
        FramePtr frame = grayPicture();
        // A stamp that no count would reach here: the VideoInfo form must replace it with the
        // running count, while the codec form must pass it through.
        frame->pts = 777;
        return frame;
    };
    // In the offset case the count stands at 2048 after two frames of 1024 samples. The explicit
    // stamp 7 does not advance it, so the next packet gets 88200 + 2048 = 90248. After
    // resetForNext the count is 0 again and offset 500 gives 500. Video counts one per frame and
    // likewise skips the frame stamped 40: 0, 1, 40, 2.
    const Case cases[] = {
        {"audio counts samples", pcm, audioFrame,
         {{Call::Encode, 0, 0},
          {Call::Encode, 0, 1024},
          {Call::Encode, 0, 2048},
          {Call::ResetForNext, 0, 0},
          {Call::Encode, 0, 0}}},
        {"audio offset", pcm, audioFrame,
         {{Call::Encode2, 88200, 88200},
          {Call::Encode2, 88200, 89224},
          {Call::EncodeAt, 7, 7},
          {Call::Encode2, 88200, 90248},
          {Call::ResetForNext, 0, 0},
          {Call::Encode2, 500, 500}}},
        {"video counts frames", raw, videoFrame,
         {{Call::Encode, 0, 0},
          {Call::Encode, 0, 1},
          {Call::EncodeAt, 40, 40},
          {Call::Encode, 0, 2}}},
        {"video ignores the offset", raw, videoFrame,
         {{Call::Encode2, 88200, 0}, {Call::Encode2, 88200, 1}}},
        {"codec form keeps the frame's stamp",
         [] {
             // This form receives no VideoInfo, so the callback itself must supply the pixel
             // format, size and time base that the open needs.
             return Encoder(
                 AV_CODEC_ID_RAWVIDEO,
                 [](AVCodecContext* c) {
                     c->pix_fmt = AV_PIX_FMT_YUV420P;
                     c->width = 64;
                     c->height = 48;
                     c->time_base = AVRational{1, 25};
                     return true;
                 },
                 {}, false);
         },
         videoFrame, {{Call::Encode, 0, 777}, {Call::Encode2, 5, 777}, {Call::EncodeAt, 9, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Encoder encoder = c.make();
        ASSERT_TRUE(encoder.isOpened());
        for (const Step& step : c.steps) {
            PacketList packets;
            switch (step.call) {
            case Call::Encode:
                packets = encoder.encode(c.frame());
                break;
            case Call::EncodeAt:
                packets = encoder.encode(c.frame(), step.argument);
                break;
            case Call::Encode2:
                packets = encoder.encode2(c.frame(), step.argument);
                break;
            case Call::ResetForNext:
                encoder.resetForNext();
                // Goes on to the next step of the inner loop, past the packet comparison, since a
                // reset returns nothing to compare.
                continue;
            }
            // The braces make a list of one element, so this also demands exactly one packet per
            // frame.
            EXPECT_EQ(ptsOf(packets), std::vector<int64_t>{step.expectedPts});
        }
    }
}

TEST(Encoder, VideoTimeBaseIsTheInverseFrameRateWhateverTheInfoSays)
{
    QuietFFmpegLog quiet;
    // The info carries 1/90000, but the context must hold 1001/30000, the inverse of 30000/1001.
    // One tick is then one frame, which fits stamps that count frames.
    Encoder encoder(smallPicture(AV_CODEC_ID_RAWVIDEO, AVRational{30000, 1001}), {}, {}, false);
    ASSERT_TRUE(encoder.isOpened());
    AVRational timeBase = encoder.getRawContext()->time_base;
    EXPECT_EQ(timeBase.num, 1001);
    EXPECT_EQ(timeBase.den, 30000);
}

TEST(Encoder, KeyFrameIntervalIsForcedOverTheCallersChoice)
{
    QuietFFmpegLog quiet;
    Encoder encoder(
        smallPicture(AV_CODEC_ID_H264, AVRational{25, 1}),
        [](AVCodecContext* c) {
            // Both values differ from the 120 and 60 expected below, so the test fails if the
            // callback's choice survives.
            c->gop_size = 250;
            c->keyint_min = 25;
            return true;
        },
        {{"preset", "ultrafast"}}, false);
    ASSERT_TRUE(encoder.isOpened());
    EXPECT_EQ(encoder.getRawContext()->gop_size, 120);
    EXPECT_EQ(encoder.getRawContext()->keyint_min, 60);

    PacketList packets;
    for (int i = 0; i < 250; ++i) {
        append(packets, encoder.encode(grayPicture()));
    }
    // Packets still held inside the encoder come out here; without the drain the list could lack
    // the last ones.
    append(packets, encoder.reset());
    std::vector<int64_t> keyFrames;
    for (const PacketPtr& packet : packets) {
        if (packet->flags & AV_PKT_FLAG_KEY) {
            keyFrames.push_back(packet->pts);
        }
    }
    // Identical pictures give x264 no scene change to react to, so key frames fall on multiples of
    // 120 alone. The next would be 360, beyond the 250 frames sent.
    EXPECT_EQ(keyFrames, (std::vector<int64_t>{0, 120, 240}));
}

TEST(Encoder, EverySuccessfulOpenWritesTheTwoOpenLines)
{
    QuietFFmpegLog quiet;
    testing::internal::CaptureStderr();
    // "b" is FFmpeg's option name for the bit rate, so the value must turn up as bit_rate in the
    // opened context.
    Encoder audio(stereo44100(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP), {}, {{"b", "128000"}});
    Encoder video(smallPicture(AV_CODEC_ID_MPEG4, AVRational{25, 1}), {}, {}, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kOpenLines) + kOpenLines);
    EXPECT_TRUE(audio.isOpened());
    EXPECT_TRUE(video.isOpened());
    EXPECT_EQ(audio.getRawContext()->bit_rate, 128000);
}

TEST(Encoder, HardwareRequestFallsBackToTheSoftwareEncoder)
{
    QuietFFmpegLog quiet;
    struct Case {
        AVCodecID codecId;
        bool hardware;
        const char* expectedCodec;
        const char* expectedLines;
    };
    // For H.264 and HEVC a hardware request adds one find-failed line before the open lines; for
    // MPEG-4 it adds none. The same x265 option is given to each codec, so the open must also
    // tolerate an option the chosen encoder does not know.
    const Case cases[] = {
        {AV_CODEC_ID_H264, true, "libx264", "<multimedia>[encoder]AVCodec find failed.\n"},
        {AV_CODEC_ID_HEVC, true, "libx265", "<multimedia>[encoder]AVCodec find failed.\n"},
        {AV_CODEC_ID_H264, false, "libx264", ""},
        {AV_CODEC_ID_MPEG4, true, "mpeg4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expectedCodec) + (c.hardware ? " hardware" : ""));
        testing::internal::CaptureStderr();
        // x265 prints its banner itself unless told not to.
        Encoder encoder(smallPicture(c.codecId, AVRational{25, 1}), {},
                        {{"x265-params", "log-level=none"}}, c.hardware);
        // Read before the ASSERT below, because a failed ASSERT leaves the test at once and would
        // keep the capture running into the next one.
        std::string lines = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(encoder.isOpened());
        EXPECT_STREQ(encoder.getRawContext()->codec->name, c.expectedCodec);
        EXPECT_EQ(lines, std::string(c.expectedLines) + kOpenLines);
        EXPECT_FALSE(encoder.getIsHW());
    }
}

TEST(Encoder, ResetDrainsOnceThenReportsEndOfFile)
{
    QuietFFmpegLog quiet;
    Encoder encoder(stereo44100(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP), {}, {});
    ASSERT_TRUE(encoder.isOpened());
    PacketList packets;
    for (int i = 0; i < 3; ++i) {
        append(packets, encoder.encode(silentFrame(AV_SAMPLE_FMT_FLTP, 1024)));
    }
    // The AAC encoder holds frames back before its first packet, so three frames yield fewer than
    // three packets until the drain.
    EXPECT_LT(packets.size(), 3u);

    testing::internal::CaptureStderr();
    PacketList remaining = encoder.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(remaining.empty());
    append(packets, std::move(remaining));
    EXPECT_GE(packets.size(), 3u);

    testing::internal::CaptureStderr();
    // The first reset has put the codec at its end. A second reset and a further frame each return
    // nothing and write one line, which makes the two lines expected below.
    EXPECT_TRUE(encoder.reset().empty());
    EXPECT_TRUE(encoder.encode(silentFrame(AV_SAMPLE_FMT_FLTP, 1024)).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[encoder]End of file\n<multimedia>[encoder]End of file\n");
}

TEST(Encoder, CloseDiscardsFramesInFlightSilently)
{
    QuietFFmpegLog quiet;
    Encoder encoder(stereo44100(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP), {}, {});
    ASSERT_TRUE(encoder.isOpened());
    // The result is dropped on purpose: the frame is still inside the encoder when it is closed.
    encoder.encode(silentFrame(AV_SAMPLE_FMT_FLTP, 1024));
    testing::internal::CaptureStderr();
    encoder.close();
    // Closing again must be harmless and just as silent.
    encoder.close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(encoder.isOpened());
    EXPECT_EQ(encoder.getRawContext(), nullptr);
}

TEST(Encoder, AudioFormSetsLayoutAndSubstitutesTheSampleFormat)
{
    QuietFFmpegLog quiet;
    // The AAC encoder does not take S16, so FLTP has to be substituted before the open; hence the
    // change line comes ahead of the open lines.
    AudioInfo info = stereo44100(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_S16);
    info.channelLayout = AV_CH_LAYOUT_5POINT1;
    info.sampleRate = 48000;
    testing::internal::CaptureStderr();
    Encoder encoder(info, {}, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("<multimedia>[get_valid_encode_sample_format]change sample format to "
                          "fltp\n") +
                  kOpenLines);
    ASSERT_TRUE(encoder.isOpened());
    const AVCodecContext* context = encoder.getRawContext();
    EXPECT_EQ(context->sample_fmt, AV_SAMPLE_FMT_FLTP);
    // 5.1 is five full channels plus one low-frequency channel, so 6. The time base is one sample,
    // 1/48000, and the AAC encoder itself works in frames of 1024 samples.
    EXPECT_EQ(context->ch_layout.nb_channels, 6);
    EXPECT_EQ(channelLayoutMask(context->ch_layout), AV_CH_LAYOUT_5POINT1);
    EXPECT_EQ(context->time_base.num, 1);
    EXPECT_EQ(context->time_base.den, 48000);
    EXPECT_EQ(context->frame_size, 1024);
}

TEST(Encoder, RefusalsWriteTheirLines)
{
    QuietFFmpegLog quiet;
    struct Case {
        const char* name;
        std::function<bool()> action;  // answers whether it opened or produced packets
        const char* before;            // the open lines of an encoder the case opens
        const char* expected;
    };
    // Gives the null-frame case a working encoder, so that the refusal is due to the frame and not
    // to the instance.
    auto opened = [] {
        return Encoder(stereo44100(AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16), {}, {});
    };
    const Case cases[] = {
        {"configure refuses",
         [] {
             return Encoder(stereo44100(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP),
                            [](AVCodecContext*) { return false; }, {})
                 .isOpened();
         },
         "", "<multimedia>[encoder]setup failed.\n"},
        {"codec form without configure",
         [] { return Encoder(AV_CODEC_ID_AAC, Encoder::Configure(), {}, false).isOpened(); },
         "", "<multimedia>[encoder]setup failed.\n"},
        {"no encoder for the codec",
         [] {
             return Encoder(AV_CODEC_ID_VP6, [](AVCodecContext*) { return true; }, {}, false)
                 .isOpened();
         },
         "", "<multimedia>[encoder]AVCodec find failed.\n<multimedia>[encoder]Invalid argument\n"},
        {"null frame",
         [&] {
             Encoder encoder = opened();
             // Each call must return an empty list for || to reach the next one, so three lines
             // prove that all three forms refused.
             return !encoder.encode(nullptr).empty() || !encoder.encode2(nullptr, 0).empty() ||
                    !encoder.encode(nullptr, 3).empty();
         },
         kOpenLines,
         "<multimedia>[encoder]invalid frame.\n<multimedia>[encoder]invalid frame.\n"
         "<multimedia>[encoder]invalid frame.\n"},
        {"unopened",
         [] {
             Encoder encoder;
             // Four lines are expected, from the three encode forms and reset; isOpened and
             // getIsHW answer false without writing any.
             return !encoder.encode(silentFrame(AV_SAMPLE_FMT_S16, 16)).empty() ||
                    !encoder.encode2(silentFrame(AV_SAMPLE_FMT_S16, 16), 0).empty() ||
                    !encoder.encode(silentFrame(AV_SAMPLE_FMT_S16, 16), 3).empty() ||
                    !encoder.reset().empty() || encoder.isOpened() || encoder.getIsHW();
         },
         "",
         "<multimedia>[encoder]invalid instance.\n<multimedia>[encoder]invalid instance.\n"
         "<multimedia>[encoder]invalid instance.\n<multimedia>[encoder]invalid instance.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        // The encoders are created and destroyed inside the action, so whatever their destructors
        // write would be captured too.
        bool result = c.action();
        std::string lines = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(result);
        EXPECT_EQ(lines, std::string(c.before) + c.expected);
    }
}

TEST(Encoder, MoveTakesOverTheCountAndLeavesTheSourceUnopened)
{
    QuietFFmpegLog quiet;
    Encoder first(stereo44100(AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16), {}, {});
    // Brings the sample count to 1024. After one move construction and one move assignment, the
    // third encoder must go on from there instead of starting at 0.
    EXPECT_EQ(ptsOf(first.encode(silentFrame(AV_SAMPLE_FMT_S16, 1024))),
              std::vector<int64_t>{0});
    Encoder second(std::move(first));
    Encoder third;
    third = std::move(second);
    EXPECT_FALSE(first.isOpened());
    EXPECT_FALSE(second.isOpened());
    EXPECT_EQ(ptsOf(third.encode(silentFrame(AV_SAMPLE_FMT_S16, 1024))),
              std::vector<int64_t>{1024});
    testing::internal::CaptureStderr();
    // Using a moved-from encoder is intended here: it must refuse a frame just as one that was
    // never opened does.
    EXPECT_TRUE(first.encode(silentFrame(AV_SAMPLE_FMT_S16, 1024)).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[encoder]invalid instance.\n");
}

TEST(Encoder, CodecPrefixNamesSevenVideoCodecs)
{
    struct Case {
        int codecId;
        const char* prefix;
    };
    const Case cases[] = {
        {AV_CODEC_ID_MPEG1VIDEO, "mpeg1"}, {AV_CODEC_ID_MPEG2VIDEO, "mpeg2"},
        {AV_CODEC_ID_MPEG4, "mpeg4"},      {AV_CODEC_ID_H264, "h264"},
        {AV_CODEC_ID_VP8, "vp8"},          {AV_CODEC_ID_VP9, "vp9"},
        {AV_CODEC_ID_HEVC, "hevc"},        {AV_CODEC_ID_AV1, nullptr},
        {AV_CODEC_ID_AAC, nullptr},
    };
    // A null prefix in a case means that the function must answer null, which is tested as a
    // pointer and not as text.
    for (const Case& c : cases) {
        const char* prefix = GetCodecPrefix(c.codecId);
        if (c.prefix) {
            EXPECT_STREQ(prefix, c.prefix) << c.codecId;
        } else {
            EXPECT_EQ(prefix, nullptr) << c.codecId;
        }
    }
}
