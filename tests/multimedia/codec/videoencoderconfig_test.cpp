/*
 * Checks how VideoEncoderConfig turns a job's settings and a policy into the fields and private
 * options of a real FFmpeg encoder context. A typical test builds the settings, allocates a
 * context, runs configureVideoContext() on it and reads the result back. Other tests cover
 * initVideoConfigure(), which edits the settings in place, and the free helpers for container
 * names, picture placement, thread counts and times. No state is shared between tests.
 */
#include "multimedia/codec/videoencoderconfig.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/cpu.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <memory>
#include <string>

using namespace multimedia;

namespace {

using ContextPtr = std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)>;

// Gives back an empty pointer when this FFmpeg build has no encoder of that name. The deleter
// passes the address of its own copy of the pointer, because avcodec_free_context() takes an
// AVCodecContext** and sets it to null.
ContextPtr makeContext(const char* encoderName)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    return ContextPtr(codec != nullptr ? avcodec_alloc_context3(codec) : nullptr,
                      [](AVCodecContext* c) { avcodec_free_context(&c); });
}

// A private option as text; "" when unset or absent.
std::string option(AVCodecContext* context, const char* name)
{
    uint8_t* value = nullptr;
    // An encoder without private options has no priv_data to search, hence the first check. An
    // unknown name makes av_opt_get() fail, so a misspelt option reads as "" too.
    if (context->priv_data == nullptr || av_opt_get(context->priv_data, name, 0, &value) < 0 || value == nullptr) {
        return "";
    }
    // av_opt_get() allocates the text for the caller, so it is copied before av_free() releases
    // it.
    std::string text(reinterpret_cast<char*>(value));
    av_free(value);
    return text;
}

// The float rate, the fraction and the time base all say 25 fps. A test that changes one of them
// alone thereby shows which one the code under test reads.
VideoEncoderSettings settings(const std::string& destination, AVCodecID codec, int32_t bitRate,
                              int32_t bitrateMode = 0, int32_t compressProfile = 2)
{
    VideoEncoderSettings s;
    s.destination = destination;
    s.video.codecId = codec;
    s.video.width = 320;
    s.video.height = 240;
    s.video.bitRate = bitRate;
    s.video.frameRate = 25.0f;
    s.video.frameRateFraction = AVRational{25, 1};
    s.timeBase = AVRational{1, 25};
    s.bitrateMode = bitrateMode;
    s.compressProfile = compressProfile;
    return s;
}

// The upper-case .MXF row pins that the suffix is matched without regard to case; MXF gets neither
// a profile nor the global header. Profile 3 becomes "high" or "main" depending on the policy.
TEST(VideoEncoderConfig, H264ProfilePresetAndGlobalHeaderByDestinationAndPolicy)
{
    struct Case {
        const VideoEncoderPolicy* policy;
        const char* destination;
        int32_t compressProfile;
        const char* profile;
        const char* crf;
        bool globalHeader;
    } cases[] = {
        {&kEditTranscoder2EncoderPolicy, "/out/a.mp4", 1, "baseline", "", true},
        {&kEditTranscoder2EncoderPolicy, "/out/a.mp4", 2, "main", "", true},
        {&kEditTranscoder2EncoderPolicy, "/out/a.mp4", 3, "high", "", true},
        {&kEditTranscoder2EncoderPolicy, "/out/a.mp4", 4, "main", "", true},
        {&kEditTranscoder2EncoderPolicy, "/out/a.MXF", 3, "", "", false},
        {&kAVTranscoderEncoderPolicy, "/out/a.mkv", 1, "baseline", "", true},
        {&kAVTranscoder2EncoderPolicy, "/out/a.mp4", 3, "main", "", true},
        {&kAVTranscoder2EncoderPolicy, "/out/a.mxf", 3, "", "", false},
        {&kEditTranscoderEncoderPolicy, "/out/a.mp4", 3, "high", "20.000000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.destination) + " profile " + std::to_string(c.compressProfile));
        ContextPtr context = makeContext("libx264");
        ASSERT_TRUE(context);
        VideoEncoderConfig config(*c.policy);
        // Every row asks for 800000, so the last one shows that kEditTranscoderEncoderPolicy sets
        // a crf of 20 for H.264 even beside a bit rate.
        EXPECT_EQ(config.configureVideoContext(context.get(), settings(c.destination, AV_CODEC_ID_H264, 800000, 0,
                                                                      c.compressProfile)),
                  0);
        EXPECT_EQ(option(context.get(), "profile"), c.profile);
        EXPECT_EQ(option(context.get(), "preset"), "veryfast");
        if (*c.crf != '\0') {
            EXPECT_EQ(option(context.get(), "crf"), c.crf);
        } else {
            EXPECT_EQ(option(context.get(), "crf"), "-1.000000");  // libx264's "unset"
        }
        EXPECT_EQ((context->flags & AV_CODEC_FLAG_GLOBAL_HEADER) != 0, c.globalHeader);
        EXPECT_EQ(context->strict_std_compliance, FF_COMPLIANCE_EXPERIMENTAL);
    }
}

// A quality target would override the bit rate in x265: it is set only
// where no bit rate is asked for.
TEST(VideoEncoderConfig, HevcProfileByPolicyAndCrfOnlyWithoutABitRate)
{
    // With 800000 asked for, crf stays at -1, the encoder's unset value. With 0 it becomes 20
    // under kEditTranscoder2EncoderPolicy and 1 under kAVTranscoder2EncoderPolicy. Profile 3
    // likewise gives main10 under the first policy and main under the second.
    struct Case {
        const VideoEncoderPolicy* policy;
        int32_t compressProfile;
        int32_t bitRate;
        const char* profile;
        const char* crf;
    } cases[] = {
        {&kEditTranscoder2EncoderPolicy, 3, 800000, "main10", "-1.000000"},
        {&kEditTranscoder2EncoderPolicy, 2, 800000, "main10", "-1.000000"},
        {&kEditTranscoder2EncoderPolicy, 4, 800000, "main", "-1.000000"},
        {&kEditTranscoder2EncoderPolicy, 1, 0, "main", "20.000000"},
        {&kAVTranscoder2EncoderPolicy, 3, 800000, "main", "-1.000000"},
        {&kAVTranscoder2EncoderPolicy, 3, 0, "main", "1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compressProfile);
        SCOPED_TRACE(c.bitRate);
        ContextPtr context = makeContext("libx265");
        ASSERT_TRUE(context);
        VideoEncoderConfig(*c.policy).configureVideoContext(
            context.get(), settings("/out/a.mp4", AV_CODEC_ID_HEVC, c.bitRate, 0, c.compressProfile));
        EXPECT_EQ(option(context.get(), "profile"), c.profile);
        EXPECT_EQ(option(context.get(), "preset"), "veryfast");
        EXPECT_EQ(option(context.get(), "crf"), c.crf);
    }
}

// On libx264, mode 1 expects limits 400000 either side of the requested 300000, and mode 2 pins
// maximum, minimum, buffer and tolerance to the rate itself. The mjpeg, wmv2 and flv rows ask for
// mode 1 or 2 and still expect no limits, so the codec can switch the mode off.
TEST(VideoEncoderConfig, RateControlByBitrateMode)
{
    struct Case {
        const char* encoder;
        AVCodecID codec;
        int32_t mode;
        int64_t bitRate, maxRate, minRate;
        int bufferSize, tolerance, initialFill;  // -1: the encoder's default
    } cases[] = {
        {"libx264", AV_CODEC_ID_H264, 1, 300000, 700000, -100000, 0, -1, -1},
        // Constant: the buffer starts 70 % full.
        {"libx264", AV_CODEC_ID_H264, 2, 300000, 300000, 300000, 300000, 300000, 210000},
        {"libx264", AV_CODEC_ID_H264, 0, 300000, 0, 0, 0, -1, -1},
        {"mjpeg", AV_CODEC_ID_MJPEG, 2, 300000, 0, 0, 0, -1, -1},
        {"wmv2", AV_CODEC_ID_WMV2, 1, 300000, 0, 0, 0, -1, -1},
        {"flv", AV_CODEC_ID_FLV1, 2, 300000, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.encoder) + " mode " + std::to_string(c.mode));
        ContextPtr context = makeContext(c.encoder);
        ASSERT_TRUE(context);
        int defaultTolerance = context->bit_rate_tolerance;
        int defaultFill = context->rc_initial_buffer_occupancy;
        VideoEncoderConfig(kEditTranscoder2EncoderPolicy)
            .configureVideoContext(context.get(), settings("/out/a.mp4", c.codec, 300000, c.mode));
        EXPECT_EQ(context->bit_rate, c.bitRate);
        EXPECT_EQ(context->rc_max_rate, c.maxRate);
        EXPECT_EQ(context->rc_min_rate, c.minRate);
        EXPECT_EQ(context->rc_buffer_size, c.bufferSize);
        EXPECT_EQ(context->bit_rate_tolerance, c.tolerance == -1 ? defaultTolerance : c.tolerance);
        EXPECT_EQ(context->rc_initial_buffer_occupancy, c.initialFill == -1 ? defaultFill : c.initialFill);
    }
}

TEST(VideoEncoderConfig, ThreadsBFramesAndMpegTimeBase)
{
    ContextPtr mjpeg = makeContext("mjpeg");
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy)
        .configureVideoContext(mjpeg.get(), settings("/out/a.avi", AV_CODEC_ID_MJPEG, 300000, 2));
    // Under the other policy, just below, the same codec uses getThreadCount() threads, so the
    // single thread is this policy's choice for MJPEG.
    EXPECT_EQ(mjpeg->thread_count, 1);

    ContextPtr mjpeg2 = makeContext("mjpeg");
    VideoEncoderConfig(kAVTranscoder2EncoderPolicy)
        .configureVideoContext(mjpeg2.get(), settings("/out/a.avi", AV_CODEC_ID_MJPEG, 300000));
    EXPECT_EQ(mjpeg2->thread_count, getThreadCount());

    ContextPtr h264 = makeContext("libx264");
    int defaultBFrames = h264->max_b_frames;
    // With a default of 0, a field left alone and one set to 0 would look the same below.
    ASSERT_NE(defaultBFrames, 0);
    VideoEncoderConfig(kAVTranscoder2EncoderPolicy)
        .configureVideoContext(h264.get(), settings("/out/a.mp4", AV_CODEC_ID_H264, 300000));
    EXPECT_EQ(h264->max_b_frames, defaultBFrames);
    // The first policy left max_b_frames alone, so configuring the same context again shows that
    // the change to 0 comes from the second.
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy)
        .configureVideoContext(h264.get(), settings("/out/a.mp4", AV_CODEC_ID_H264, 300000));
    EXPECT_EQ(h264->max_b_frames, 0);
    EXPECT_EQ(h264->thread_count, getThreadCount());

    ContextPtr mpeg2 = makeContext("mpeg2video");
    VideoEncoderSettings s = settings("/out/a.mpg", AV_CODEC_ID_MPEG2VIDEO, 3000000);
    // The time base stays at 1/25 and the float rate at 25, so the expected 1001/30000 and
    // 30000/1001 show that MPEG-2 takes both values from the fraction.
    s.video.frameRateFraction = AVRational{30000, 1001};
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy).configureVideoContext(mpeg2.get(), s);
    EXPECT_EQ(av_cmp_q(mpeg2->time_base, AVRational{1001, 30000}), 0);
    EXPECT_EQ(av_cmp_q(mpeg2->framerate, AVRational{30000, 1001}), 0);
    EXPECT_EQ(av_cmp_q(mpeg2->sample_aspect_ratio, AVRational{1, 1}), 0);

    ContextPtr vp8 = makeContext("libvpx");
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy)
        .configureVideoContext(vp8.get(), settings("/out/a.webm", AV_CODEC_ID_VP8, 300000));
    EXPECT_EQ(vp8->profile, 0);
    // libvpx declares crf as an integer, hence "4" and not "4.000000"; libx264 and libx265 hold a
    // float.
    EXPECT_EQ(option(vp8.get(), "crf"), "4");
    ContextPtr vp9 = makeContext("libvpx-vp9");
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy)
        .configureVideoContext(vp9.get(), settings("/out/a.webm", AV_CODEC_ID_VP9, 300000));
    EXPECT_EQ(vp9->profile, 0);
    EXPECT_EQ(option(vp9.get(), "crf"), "0");
}

// Under this policy 1024 still leads to the default rate, while 1025 is taken as it is. The
// default grows with the picture: 500 per pixel for MPEG-2 and MJPEG, here 500 * 320 * 240 =
// 38400000, and 4 per pixel for H.264, here 307200.
TEST(VideoEncoderConfig, SecondEngineTakesTheRequestedRateOrADefaultBySize)
{
    struct Case {
        const char* encoder;
        AVCodecID codec;
        int32_t requested;
        int64_t expected;
    } cases[] = {
        {"mpeg2video", AV_CODEC_ID_MPEG2VIDEO, 0, 500LL * 320 * 240},
        {"mjpeg", AV_CODEC_ID_MJPEG, 1024, 500LL * 320 * 240},
        {"libx264", AV_CODEC_ID_H264, 1024, 4LL * 320 * 240},
        {"libx264", AV_CODEC_ID_H264, 1025, 1025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoder);
        ContextPtr context = makeContext(c.encoder);
        VideoEncoderConfig(kAVTranscoder2EncoderPolicy)
            .configureVideoContext(context.get(), settings("/out/a.mp4", c.codec, c.requested, 2));
        EXPECT_EQ(context->bit_rate, c.expected);
        // The rows ask for mode 2, which sets a maximum for H.264 under
        // kEditTranscoder2EncoderPolicy; here the mode has no effect on it.
        EXPECT_EQ(context->rc_max_rate, 0);
    }
    Encoder::Options options;
    VideoEncoderConfig(kAVTranscoder2EncoderPolicy).ConfigureEncodeOption(settings("/o.mp4", AV_CODEC_ID_H264, 777000),
                                                                          options);
    EXPECT_EQ(options, (Encoder::Options{{"b", "777000"}}));
    Encoder::Options none;
    VideoEncoderConfig(kEditTranscoder2EncoderPolicy).ConfigureEncodeOption(settings("/o.mp4", AV_CODEC_ID_H264, 1),
                                                                            none);
    EXPECT_TRUE(none.empty());
}

// Fields that look right one by one may still be refused together, so the finished contexts go
// through avcodec_open2() as well.
TEST(VideoEncoderConfig, ConfiguredEncodersOpen)
{
    struct Case {
        const char* encoder;
        AVCodecID codec;
        int32_t mode;
        AVPixelFormat format;
    } cases[] = {
        {"libx264", AV_CODEC_ID_H264, 1, AV_PIX_FMT_YUV420P},
        {"libx264", AV_CODEC_ID_H264, 2, AV_PIX_FMT_YUV420P},
        {"libx265", AV_CODEC_ID_HEVC, 0, AV_PIX_FMT_YUV420P},
        {"mpeg2video", AV_CODEC_ID_MPEG2VIDEO, 1, AV_PIX_FMT_YUV420P},
        {"mjpeg", AV_CODEC_ID_MJPEG, 2, AV_PIX_FMT_YUVJ420P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.encoder) + " mode " + std::to_string(c.mode));
        ContextPtr context = makeContext(c.encoder);
        VideoEncoderSettings s = settings("/out/a.mp4", c.codec, 1200000, c.mode);
        context->width = s.video.width;
        context->height = s.video.height;
        context->pix_fmt = c.format;
        context->time_base = s.timeBase;
        context->framerate = s.video.frameRateFraction;
        VideoEncoderConfig(kEditTranscoder2EncoderPolicy).configureVideoContext(context.get(), s);
        EXPECT_EQ(avcodec_open2(context.get(), context->codec, nullptr), 0);
    }
}

// An .mxf destination overrides the job's codec. At 1920x1080 a request for 185000000 gives DNxHD
// at that rate and 25 fps, a request for 1 gives 175000000 at 24000/1001 fps, and 640x480 gets
// H.264 at 24 fps with its own bit rate.
TEST(VideoEncoderConfig, MxfDestinationsGetDnxhdOrH264At24AndTheTimeBase)
{
    struct Case {
        const char* destination;
        int32_t width, height, bitRate;
        AVRational rate;
        AVCodecID codec;
        int32_t expectedBitRate;
        AVRational expectedRate;
    } cases[] = {
        {"/o/a.mxf", 1920, 1080, 185000000, {30, 1}, AV_CODEC_ID_DNXHD, 185000000, {25, 1}},
        {"/o/a.mxf", 1920, 1080, 1, {30, 1}, AV_CODEC_ID_DNXHD, 175000000, {24000, 1001}},
        {"/o/a.MXF", 640, 480, 2000000, {30, 1}, AV_CODEC_ID_H264, 2000000, {24, 1}},
        // A set that fixes no frame rate keeps the job's.
        {"/o/a.mxf", 960, 720, 42000000, {30, 1}, AV_CODEC_ID_DNXHD, 42000000, {30, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.destination) + " " + std::to_string(c.width));
        VideoEncoderSettings s = settings(c.destination, AV_CODEC_ID_MPEG4, c.bitRate);
        s.video.width = c.width;
        s.video.height = c.height;
        s.video.frameRateFraction = c.rate;
        s.video.frameRate = float(c.rate.num) / float(c.rate.den);
        EXPECT_EQ(VideoEncoderConfig(kEditTranscoder2EncoderPolicy).initVideoConfigure(s), 0);
        EXPECT_EQ(s.video.codecId, c.codec);
        EXPECT_EQ(s.video.bitRate, c.expectedBitRate);
        EXPECT_EQ(s.video.width, c.width);
        EXPECT_EQ(av_cmp_q(s.video.frameRateFraction, c.expectedRate), 0);
        EXPECT_FLOAT_EQ(s.video.frameRate, float(c.expectedRate.num) / float(c.expectedRate.den));
        // The time base must be the inverse of the final rate even where the rate was kept: the
        // 960x720 row starts at 1/25 and must end at 1/30.
        EXPECT_EQ(av_cmp_q(s.timeBase, AVRational{c.expectedRate.den, c.expectedRate.num}), 0);
    }
}

// The policies use different triggers. kEditTranscoder2EncoderPolicy goes by codec, so MPEG-1 and
// MPEG-2 get a time base of one frame and H.264 in a .trp does not. kAVTranscoder2EncoderPolicy
// goes by the .trp suffix and leaves MPEG-2 in a .mpg alone.
TEST(VideoEncoderConfig, TimeBaseStepByCodecOrByTrpSuffix)
{
    struct Case {
        const VideoEncoderPolicy* policy;
        const char* destination;
        AVCodecID codec;
        bool changed;
    } cases[] = {
        {&kEditTranscoder2EncoderPolicy, "/o/a.mpg", AV_CODEC_ID_MPEG2VIDEO, true},
        {&kEditTranscoder2EncoderPolicy, "/o/a.mpg", AV_CODEC_ID_MPEG1VIDEO, true},
        {&kEditTranscoder2EncoderPolicy, "/o/a.trp", AV_CODEC_ID_H264, false},
        {&kAVTranscoder2EncoderPolicy, "/o/a.trp", AV_CODEC_ID_H264, true},
        {&kAVTranscoder2EncoderPolicy, "/o/a.mpg", AV_CODEC_ID_MPEG2VIDEO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        VideoEncoderSettings s = settings(c.destination, c.codec, 1000000);
        s.video.frameRateFraction = AVRational{30000, 1001};
        // Matches no frame rate used here, so a time base left alone cannot pass for a derived
        // one.
        s.timeBase = AVRational{1, 1000};
        VideoEncoderConfig(*c.policy).initVideoConfigure(s);
        EXPECT_EQ(av_cmp_q(s.timeBase, c.changed ? AVRational{1001, 30000} : AVRational{1, 1000}), 0);
        EXPECT_EQ(s.video.codecId, c.codec);
    }
}

TEST(VideoEncoderConfig, ContainerNameBySuffix)
{
    struct Case {
        const char* destination;
        const char* format;
    } cases[] = {
        {"/o/a.trp", "mpegts"}, {"/o/a.M4R", "mov"}, {"/o/a.m4b", "mov"},
        {"/o/a.mp4", "kept"},   {"/o/noext", "kept"},
    };
    for (const Case& c : cases) {
        // A marker that must survive for .mp4 and for a name without a suffix; the return value is
        // 0 either way. The .M4R row needs a match that ignores case.
        std::string format = "kept";
        EXPECT_EQ(initFormatConfigure(c.destination, format), 0);
        EXPECT_EQ(format, c.format) << c.destination;
    }
}

// One side fills the box and the other is scaled with the fraction dropped. 1920x800 becomes 1280
// wide and 1280 * 800 / 1920 = 533 high, with y expected at 94. 1080x1920 becomes 720 high and 405
// wide, and x is half of the spare 875 rounded down, 437. A width of 0 has no ratio to keep and
// gets the whole box.
TEST(VideoEncoderConfig, SuitableRectFitsThePictureIntoTheBox)
{
    struct Case {
        int32_t boxWidth, boxHeight, width, height;
        SuitableRect rect;
    } cases[] = {
        {1280, 720, 1920, 1080, {0, 0, 1280, 720}},
        {1280, 720, 2000, 1000, {0, 41, 1280, 640}},
        {1280, 720, 1920, 800, {0, 94, 1280, 533}},
        {1280, 720, 1080, 1920, {437, 0, 405, 720}},
        {1280, 720, 0, 1080, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        SuitableRect rect = getSuitableRect(c.boxWidth, c.boxHeight, c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(rect.x, c.rect.x);
        EXPECT_EQ(rect.y, c.rect.y);
        EXPECT_EQ(rect.width, c.rect.width);
        EXPECT_EQ(rect.height, c.rect.height);
    }
}

TEST(VideoEncoderConfig, ThreadCountAndMillisecondConversions)
{
    int processors = av_cpu_count();
    // Two processors or more get one extra thread, up to 16: 4 give 5, while 15 and above give 16.
    int expected = processors < 2 ? 1 : std::min(processors + 1, 16);
    EXPECT_EQ(getThreadCount(), expected);

    EXPECT_EQ(getMSTime(AVRational{1, 90000}, 90000), 1000);
    EXPECT_EQ(getMSTime(AVRational{1, 90000}, 45), 1);  // half a millisecond rounds up
    EXPECT_EQ(getMSTime(AVRational{1, 90000}, 44), 0);
    EXPECT_EQ(getTimeFromMS(AVRational{1, 25}, 1000), 25);
    EXPECT_EQ(getTimeFromMS(AVRational{1, 25}, 20), 1);
    EXPECT_EQ(getTimeFromMS(AVRational{1, 44100}, 1500), 66150);
}

}  // namespace
