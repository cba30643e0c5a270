/*
 * Checks the small helpers the engines share: log lines, file name parts, rotation, encode
 * formats, frame copies, channel masks and codec info. Each test calls them directly on values or
 * FFmpeg objects built in memory, so no media file is opened. The expected values fix the edge
 * cases and the exact wording of messages as well, so a changed result or log text fails here.
 */
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/streaminfo.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
}

#include <cstring>

using namespace multimedia;

// Four of the functions put the same prefix before the text and a line end after it, so the level
// can't be told from the output. printLog writes nothing to stderr.
TEST(Diagnostics, EveryLevelWritesTheSameLineAndPrintLogNothing)
{
    testing::internal::CaptureStderr();
    printError("x");
    printDebug("x");
    printInfo("[file_input]y");
    printWarning("z");
    printLog("never");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>x\n<multimedia>x\n<multimedia>[file_input]y\n<multimedia>z\n");
}

TEST(FileNames, AudioSuffixesSuffixAndName)
{
    struct Case {
        const char* path;
        bool audio;
        const char* suffix;
        const char* name;
    };
    // The suffix is the lower-cased text after the last dot of the whole path, not of the name:
    // "/home/music.mp3/track" gives "mp3/track" and so is no audio file. The name starts after the
    // last slash or backslash and keeps its case, and it is empty when the path ends in a slash.
    const Case cases[] = {
        {"/music/Song.MP3", true, "mp3", "Song.MP3"},
        {"ring.m4r", true, "m4r", "ring.m4r"},
        {"/a/b/noext", false, "", "noext"},
        {"/a/b/trailing.", false, "", "trailing."},
        {"/home/music.mp3/track", false, "mp3/track", "track"},
        {"C:\\videos\\clip.TXT", false, "txt", "clip.TXT"},
        {"/a/folder/", false, "", ""},
        {"movie.mkv", false, "mkv", "movie.mkv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isAudioFile(c.path), c.audio);
        EXPECT_EQ(getFileSuffix(c.path), c.suffix);
        EXPECT_EQ(getFilename(c.path), c.name);
    }
}

TEST(Rotation, OnlyQuarterTurnsSwapTheSides)
{
    // Angles are taken modulo a full turn, so 450 counts as 90. The values 46, 134, 226 and 314
    // lie just inside the two ranges around 90 and 270.
    for (int angle : {90, 270, 450, 46, 134, 226, 314}) {
        EXPECT_TRUE(isVideoRotate(angle)) << angle;
    }
    // The limits 45 and 135 themselves don't count, and a negative angle isn't brought into range:
    // -90 gives false although 270, the same turn, gives true.
    for (int angle : {0, 45, 135, 180, 360, -90, -270}) {
        EXPECT_FALSE(isVideoRotate(angle)) << angle;
    }
}

TEST(Rotation, DisplayMatrixGivesTheOldRotateTag)
{
    // A portrait phone video (old tag 90) carries a matrix whose counterclockwise
    // angle is -90, which is what av_display_rotation_set(m, 90) writes.
    AVFormatContext* context = avformat_alloc_context();
    ASSERT_NE(context, nullptr);
    // A stream without a display matrix counts as not rotated, and so does a null stream.
    AVStream* plain = avformat_new_stream(context, nullptr);
    EXPECT_EQ(getStreamRotation(plain), 0);
    EXPECT_EQ(getStreamRotation(nullptr), 0);

    // The tag is the matrix angle brought into the range from 0 up to 360, so -90 becomes -90 +
    // 360 = 270.
    for (auto [matrixAngle, tag] : {std::pair{90.0, 90}, {-90.0, 270}, {180.0, 180}, {0.0, 0}}) {
        AVStream* stream = avformat_new_stream(context, nullptr);
        // A display matrix is 3 by 3 values of 32 bits. The stream owns this memory, so it is
        // released together with the context at the end.
        auto* matrix = reinterpret_cast<int32_t*>(
            av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
        ASSERT_NE(matrix, nullptr);
        av_display_rotation_set(matrix, matrixAngle);
        EXPECT_EQ(getStreamRotation(stream), tag) << matrixAngle;
    }
    avformat_free_context(context);
}

TEST(EncodeFormats, WantedFormatIsKeptOrReplacedByTheFirstListed)
{
    testing::internal::CaptureStderr();
    // A format the encoder lists comes back unchanged and without a message.
    EXPECT_EQ(getValidEncodePixelFormat(AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P), AV_PIX_FMT_YUV420P);
    EXPECT_EQ(getValidEncodeSampleFormat(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP), AV_SAMPLE_FMT_FLTP);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    // The H.264 encoder doesn't take PAL8 and the AAC encoder doesn't take S16, so each gets the
    // first format its encoder lists, and the change is reported.
    EXPECT_EQ(getValidEncodePixelFormat(AV_CODEC_ID_H264, AV_PIX_FMT_PAL8), AV_PIX_FMT_YUV420P);
    EXPECT_EQ(getValidEncodeSampleFormat(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_S16), AV_SAMPLE_FMT_FLTP);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[get_valid_encode_pixcel_format]change pixel format to yuv420p\n"
              "<multimedia>[get_valid_encode_sample_format]change sample format to fltp\n");

    // Two ways to end with no format: for AV_CODEC_ID_NONE there is no codec to ask, while raw
    // video has one that lists no sample formats. The messages differ, the result is NONE in both
    // cases.
    testing::internal::CaptureStderr();
    EXPECT_EQ(getValidEncodePixelFormat(AV_CODEC_ID_NONE, AV_PIX_FMT_YUV420P), AV_PIX_FMT_NONE);
    EXPECT_EQ(getValidEncodeSampleFormat(AV_CODEC_ID_RAWVIDEO, AV_SAMPLE_FMT_S16), AV_SAMPLE_FMT_NONE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[get_valid_encode_pixcel_format]invalid codec id.\n"
              "<multimedia>[get_valid_encode_sample_format]codec support nothing.\n");
}

// Compares copies of an audio and a video frame with their sources; the copy must own its memory,
// so that changing or freeing one frame leaves the other alone.
TEST(Frames, CopyIsDeepAndKeepsStampsAndLayout)
{
    FramePtr audio = makeFrame();
    audio->format = AV_SAMPLE_FMT_S16;
    audio->nb_samples = 4;
    audio->sample_rate = 8000;
    av_channel_layout_default(&audio->ch_layout, 2);
    // av_frame_get_buffer works out the size from the format, sample count and layout, so these
    // have to be set first.
    ASSERT_EQ(av_frame_get_buffer(audio.get(), 0), 0);
    // S16 is interleaved, so all 4 samples of both channels, 8 values, lie in data[0].
    for (int i = 0; i < 8; ++i) {
        reinterpret_cast<int16_t*>(audio->data[0])[i] = static_cast<int16_t>(i * 100);
    }
    audio->pts = 40;
    audio->pkt_dts = 41;

    FramePtr copy = copyFrame(audio.get());
    ASSERT_NE(copy, nullptr);
    // Different addresses show that the samples were copied and not just referenced; the 16 bytes
    // compared next are 8 values of 2 bytes.
    EXPECT_NE(copy->data[0], audio->data[0]);
    EXPECT_EQ(std::memcmp(copy->data[0], audio->data[0], 16), 0);
    EXPECT_EQ(copy->pts, 40);
    EXPECT_EQ(copy->pkt_dts, 41);
    EXPECT_EQ(copy->ch_layout.nb_channels, 2);
    EXPECT_EQ(channelLayoutMask(copy->ch_layout), AV_CH_LAYOUT_STEREO);

    FramePtr video = makeFrame();
    video->format = AV_PIX_FMT_YUV420P;
    video->width = 16;
    video->height = 8;
    ASSERT_EQ(av_frame_get_buffer(video.get(), 0), 0);
    // A row may be padded beyond its 16 pixels, so the fill covers 8 rows of linesize bytes.
    std::memset(video->data[0], 77, static_cast<size_t>(video->linesize[0]) * 8);
    FramePtr videoCopy = copyFrame(video.get());
    ASSERT_NE(videoCopy, nullptr);
    EXPECT_EQ(videoCopy->width, 16);
    // Looks at row 5, column 3 of the luma plane, using the copy's own linesize, as the padding
    // need not match the source.
    EXPECT_EQ(videoCopy->data[0][5 * videoCopy->linesize[0] + 3], 77);

    FramePtr empty = makeFrame();
    // A frame without format and data can't be copied and gives null, as a null frame does.
    EXPECT_EQ(copyFrame(empty.get()), nullptr);
    EXPECT_EQ(copyFrame(nullptr), nullptr);
}

TEST(ChannelLayouts, MasksRoundTripAndUnspecifiedLayoutsGetTheDefault)
{
    // This layout knows its channel count but not which channels they are, so the mask comes from
    // the default layout for that count: 1 gives mono.
    AVChannelLayout unspecified{};
    unspecified.order = AV_CHANNEL_ORDER_UNSPEC;
    unspecified.nb_channels = 1;
    EXPECT_EQ(channelLayoutMask(unspecified), AV_CH_LAYOUT_MONO);

    AVChannelLayout surround = channelLayoutFromMask(AV_CH_LAYOUT_5POINT1);
    EXPECT_EQ(surround.nb_channels, 6);
    EXPECT_EQ(channelLayoutMask(surround), AV_CH_LAYOUT_5POINT1);

    // A mask of 0 names no channels, so the count of 2 decides and gives stereo.
    AVChannelLayout byCount = channelLayoutFromMask(0, 2);
    EXPECT_EQ(channelLayoutMask(byCount), AV_CH_LAYOUT_STEREO);
}

TEST(CodecInfo, VideoTimeBaseIsAlwaysOneOverZero)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    ASSERT_NE(codec, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = 64;
    context->height = 32;
    // A usable time base is set so that the 1/0 expected below can't be a copy of it. The frame
    // rate, by contrast, is taken over from the context.
    context->time_base = AVRational{1, 25};
    context->framerate = AVRational{25, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    VideoInfo info = getCodecVideoInfo(context);
    EXPECT_EQ(info.timeBase.num, 1);
    EXPECT_EQ(info.timeBase.den, 0);
    EXPECT_EQ(info.frameRate.num, 25);
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_YUV420P);
    avcodec_free_context(&context);

    // The context is filled by hand and never opened, so the info must come from its plain fields;
    // the layout is handed out as a mask.
    AVCodecContext* audio = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC));
    audio->sample_rate = 48000;
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&audio->ch_layout, 2);
    AudioInfo a = getCodecAudioInfo(audio);
    EXPECT_EQ(a.codecId, AV_CODEC_ID_AAC);
    EXPECT_EQ(a.channelLayout, AV_CH_LAYOUT_STEREO);
    EXPECT_EQ(a.sampleRate, 48000);
    avcodec_free_context(&audio);
}
