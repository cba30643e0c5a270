/*
 * Checks a shared table that judges video and audio settings by two sets of limits, one per codec
 * and one per container name. A setting must pass both, and a codec or container without an item
 * of its own sets no limit. When asked for a replacement, the table looks at the container first
 * and the codec second, and answers -1 if neither has an item. Inputs are built with values unlike
 * the table's defaults, so an answer merely copied from the input would be noticed.
 */
#include "multimedia/codec/mediaparametertable.h"

#include <gtest/gtest.h>

#include <string>

using multimedia::AudioMediaInfo;
using multimedia::MediaParameterTable;
using multimedia::VideoMediaInfo;

namespace {

// The fraction drops the decimals of the rate, so 30.0 gives 30/1. The default bit rate and frame
// rate differ from the 500000 and 25 that the table answers with.
VideoMediaInfo video(AVCodecID codec, int width, int height, int bitRate = 2000000, float rate = 30.0f)
{
    VideoMediaInfo info;
    info.codecId = codec;
    info.width = width;
    info.height = height;
    info.bitRate = bitRate;
    info.frameRate = rate;
    info.frameRateFraction = AVRational{static_cast<int>(rate), 1};
    return info;
}

// Six channels and 320000 are chosen to differ from the 2 and 128000 of the default answers.
AudioMediaInfo audio(AVCodecID codec, int sampleRate, int channels = 6, int bitRate = 320000)
{
    AudioMediaInfo info;
    info.codecId = codec;
    info.channels = channels;
    info.sampleRate = sampleRate;
    info.bitRate = bitRate;
    return info;
}

// Codec and size vary between answers, but bit rate and frame rate are the same for each answer
// tested here, so they are fixed in this helper.
void expectVideo(const VideoMediaInfo& actual, AVCodecID codec, int width, int height)
{
    EXPECT_EQ(actual.codecId, codec);
    EXPECT_EQ(actual.width, width);
    EXPECT_EQ(actual.height, height);
    EXPECT_EQ(actual.bitRate, 500000);
    EXPECT_EQ(actual.frameRate, 25.0f);
    EXPECT_EQ(actual.frameRateFraction.num, 25);
    EXPECT_EQ(actual.frameRateFraction.den, 1);
}

}  // namespace

TEST(MediaParameterTable, VideoSupportFollowsCodecAndContainerLimits)
{
    struct Case {
        const char* format;
        VideoMediaInfo info;
        bool supported;
    };
    // HEVC takes any width and height from 64 to 8000, both ends included: 8000x8000 passes,
    // 1920x8001 and 63x480 do not. H.263 takes listed sizes only, and 288x352 is refused although
    // 352x288 is listed. H.264 has no codec item, so even 9999x1 passes in mp4.
    const Case cases[] = {
        {"mp4", video(AV_CODEC_ID_HEVC, 1920, 1080), true},
        {"mp4", video(AV_CODEC_ID_HEVC, 64, 64), true},
        {"mp4", video(AV_CODEC_ID_HEVC, 8000, 8000), true},
        {"mp4", video(AV_CODEC_ID_HEVC, 8192, 4320), false},
        {"mp4", video(AV_CODEC_ID_HEVC, 1920, 8001), false},
        {"mp4", video(AV_CODEC_ID_HEVC, 63, 480), false},
        {"mp4", video(AV_CODEC_ID_HEVC, 32, 32), false},
        {"mkv", video(AV_CODEC_ID_H263, 352, 288), true},
        {"mkv", video(AV_CODEC_ID_H263, 1408, 1152), true},
        {"mkv", video(AV_CODEC_ID_H263, 640, 480), false},
        {"mkv", video(AV_CODEC_ID_H263, 288, 352), false},
        {"mp4", video(AV_CODEC_ID_H264, 9999, 1, 1, 240.0f), true},
        {"flv", video(AV_CODEC_ID_HEVC, 1920, 1080), false},
        {"flv", video(AV_CODEC_ID_H264, 1920, 1080), true},
        {"flv", video(AV_CODEC_ID_FLV1, 9999, 9999), true},
        {"flv", video(AV_CODEC_ID_VP9, 640, 480), false},
        {"flv", video(AV_CODEC_ID_H263, 640, 480), false},  // container takes H.263, the codec not this size
        {"flv", video(AV_CODEC_ID_H263, 176, 144), true},
        {"FLV", video(AV_CODEC_ID_VP9, 640, 480), true},    // names compare case-sensitively
        {"", video(AV_CODEC_ID_VP9, 640, 480), true},
    };
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(table.isVideoSupport(c.format, &c.info), c.supported)
            << c.format << " codec " << c.info.codecId << " " << c.info.width << "x" << c.info.height;
    }
}

TEST(MediaParameterTable, NearestVideoIsAlwaysAccepted)
{
    struct Case {
        const char* format;
        VideoMediaInfo in;
        AVCodecID codec;
        int width;
        int height;
    };
    // Each HEVC side is clamped by itself, so 30x9000 becomes 64x8000. The H.263 search compares
    // widths strictly and ignores height: 640 gives 704x576, and 176x500 gives 352x288, less tall
    // than asked. Nothing is wider than 1408, so that request gets the default 176x144.
    const Case cases[] = {
        // HEVC sizes are clamped into 64..8000 both ways.
        {"mp4", video(AV_CODEC_ID_HEVC, 8192, 4320), AV_CODEC_ID_HEVC, 8000, 4320},
        {"mp4", video(AV_CODEC_ID_HEVC, 32, 32), AV_CODEC_ID_HEVC, 64, 64},
        {"mp4", video(AV_CODEC_ID_HEVC, 30, 9000), AV_CODEC_ID_HEVC, 64, 8000},
        {"mp4", video(AV_CODEC_ID_HEVC, 0, 0), AV_CODEC_ID_HEVC, 64, 64},
        // H.263 takes the first listed size wider than asked, else its default.
        {"mkv", video(AV_CODEC_ID_H263, 640, 480), AV_CODEC_ID_H263, 704, 576},
        {"mkv", video(AV_CODEC_ID_H263, 100, 100), AV_CODEC_ID_H263, 128, 96},
        {"mkv", video(AV_CODEC_ID_H263, 176, 500), AV_CODEC_ID_H263, 352, 288},
        {"mkv", video(AV_CODEC_ID_H263, 1920, 1080), AV_CODEC_ID_H263, 176, 144},
        {"mkv", video(AV_CODEC_ID_H263, 1408, 1152), AV_CODEC_ID_H263, 176, 144},
        // A container with its own item answers its default, whatever was asked.
        {"flv", video(AV_CODEC_ID_HEVC, 1920, 1080), AV_CODEC_ID_FLV1, 540, 960},
        {"flv", video(AV_CODEC_ID_H264, 10, 10), AV_CODEC_ID_FLV1, 540, 960},
    };
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.in.width) + "x" + std::to_string(c.in.height));
        VideoMediaInfo out;
        ASSERT_EQ(table.getNearestVideo(c.format, &c.in, &out), 0);
        expectVideo(out, c.codec, c.width, c.height);
        // Feeds the answer back in: a suggested setting must itself pass the support check for the
        // same container.
        EXPECT_TRUE(table.isVideoSupport(c.format, &out));
    }
}

TEST(MediaParameterTable, VideoWithoutLimitsHasNoNearestOrDefault)
{
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    VideoMediaInfo in = video(AV_CODEC_ID_VP9, 640, 480);
    // Filled with marker values, so that the checks after the two failing calls can show it was
    // left as it was.
    VideoMediaInfo out = video(AV_CODEC_ID_MPEG4, 1, 2);
    EXPECT_EQ(table.getNearestVideo("mp4", &in, &out), -1);
    EXPECT_EQ(table.getDefaultVideo("FLV", &in, &out), -1);
    EXPECT_EQ(out.codecId, AV_CODEC_ID_MPEG4);
    EXPECT_EQ(out.width, 1);

    // The same request is clamped to 8000x4320 by getNearestVideo, while the default ignores the
    // size asked for and gives 100x100.
    VideoMediaInfo hevc = video(AV_CODEC_ID_HEVC, 8192, 4320);
    ASSERT_EQ(table.getDefaultVideo("mp4", &hevc, &out), 0);
    expectVideo(out, AV_CODEC_ID_HEVC, 100, 100);
    VideoMediaInfo h263 = video(AV_CODEC_ID_H263, 640, 480);
    ASSERT_EQ(table.getDefaultVideo("mov", &h263, &out), 0);
    expectVideo(out, AV_CODEC_ID_H263, 176, 144);
    // The input is still HEVC, which has a default of its own, but the container's item is
    // consulted first and turns the answer into FLV1.
    ASSERT_EQ(table.getDefaultVideo("flv", &hevc, &out), 0);
    expectVideo(out, AV_CODEC_ID_FLV1, 540, 960);
}

TEST(MediaParameterTable, AudioSupportFollowsSampleRatesAndContainer)
{
    struct Case {
        const char* format;
        AudioMediaInfo info;
        bool supported;
    };
    // Rates must match a listed value exactly, so 44101 fails beside 44100. AAC at 48000 is within
    // the codec's own list but outside that of flv. Opus has no codec item: it passes in mkv, and
    // in flv it is refused even at 44100, a rate that container accepts for AAC.
    const Case cases[] = {
        {"mp3", audio(AV_CODEC_ID_MP3, 44100), true},
        {"mp3", audio(AV_CODEC_ID_MP3, 8000, 1, 8000), true},
        {"mp3", audio(AV_CODEC_ID_MP3, 96000), false},
        {"mp3", audio(AV_CODEC_ID_MP3, 44101), false},
        {"m4a", audio(AV_CODEC_ID_AAC, 96000), true},
        {"m4a", audio(AV_CODEC_ID_AAC, 7350), true},
        {"m4a", audio(AV_CODEC_ID_AAC, 192000), false},
        {"ac3", audio(AV_CODEC_ID_AC3, 32000), true},
        {"ac3", audio(AV_CODEC_ID_AC3, 22050), false},
        {"flv", audio(AV_CODEC_ID_AAC, 48000), false},
        {"flv", audio(AV_CODEC_ID_AAC, 44100), true},
        {"flv", audio(AV_CODEC_ID_MP3, 22050), true},
        {"flv", audio(AV_CODEC_ID_PCM_S16LE, 11025), true},
        {"flv", audio(AV_CODEC_ID_MP3, 24000), false},  // MP3 takes it, the container not
        {"flv", audio(AV_CODEC_ID_OPUS, 44100), false},
        {"FLV", audio(AV_CODEC_ID_OPUS, 48000), true},
        {"mkv", audio(AV_CODEC_ID_OPUS, 48000), true},
        {"mkv", audio(AV_CODEC_ID_FLAC, 192000), true},
    };
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(table.isAudioSupport(c.format, &c.info), c.supported)
            << c.format << " codec " << c.info.codecId << " " << c.info.sampleRate;
    }
}

TEST(MediaParameterTable, DefaultAudioComesFromContainerThenCodec)
{
    struct Case {
        const char* format;
        AVCodecID in;
        int result;
        AVCodecID out;
    };
    // flv answers MP3 even for AAC, which has its own default, because the container comes first.
    // mkv has no audio item, so AC3 gets its codec default and Opus gets -1. The NONE in the
    // failing rows is a filler that is never compared.
    const Case cases[] = {
        {"flv", AV_CODEC_ID_AAC, 0, AV_CODEC_ID_MP3},
        {"flv", AV_CODEC_ID_OPUS, 0, AV_CODEC_ID_MP3},
        {"mp3", AV_CODEC_ID_MP3, 0, AV_CODEC_ID_MP3},
        {"m4a", AV_CODEC_ID_AAC, 0, AV_CODEC_ID_AAC},
        {"mkv", AV_CODEC_ID_AC3, 0, AV_CODEC_ID_AC3},
        {"mkv", AV_CODEC_ID_OPUS, -1, AV_CODEC_ID_NONE},
        {"FLV", AV_CODEC_ID_VORBIS, -1, AV_CODEC_ID_NONE},
    };
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " codec " + std::to_string(c.in));
        AudioMediaInfo in = audio(c.in, 48000);
        // Marker values again; a call that answers -1 must leave them in place.
        AudioMediaInfo out = audio(AV_CODEC_ID_WMAV2, 1, 1, 1);
        ASSERT_EQ(table.getDefaultAudio(c.format, &in, &out), c.result);
        if (c.result != 0) {
            EXPECT_EQ(out.codecId, AV_CODEC_ID_WMAV2);
            EXPECT_EQ(out.sampleRate, 1);
            continue;
        }
        EXPECT_EQ(out.codecId, c.out);
        EXPECT_EQ(out.channels, 2);
        // The input asked for 48000, so 44100 shows that the rate comes from the table.
        EXPECT_EQ(out.sampleRate, 44100);
        EXPECT_EQ(out.bitRate, 128000);
        EXPECT_TRUE(table.isAudioSupport(c.format, &out));
    }
}

// Codecs and containers are numbered separately, and video apart from audio, so index 0 means
// HEVC, MP3 or flv depending on the list. -1 means that there is no item, which the other searches
// treat as no limit. Reordering the table's items would change these numbers.
TEST(MediaParameterTable, ItemIndexesFollowTheTable)
{
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    EXPECT_EQ(table.findVideoParamterItemIndex(AV_CODEC_ID_HEVC), 0);
    EXPECT_EQ(table.findVideoParamterItemIndex(AV_CODEC_ID_H263), 1);
    EXPECT_EQ(table.findVideoParamterItemIndex(AV_CODEC_ID_H264), -1);
    EXPECT_EQ(table.findAudioParamterItemIndex(AV_CODEC_ID_MP3), 0);
    EXPECT_EQ(table.findAudioParamterItemIndex(AV_CODEC_ID_AAC), 1);
    EXPECT_EQ(table.findAudioParamterItemIndex(AV_CODEC_ID_AC3), 2);
    EXPECT_EQ(table.findAudioParamterItemIndex(AV_CODEC_ID_OPUS), -1);
    EXPECT_EQ(table.findVideoFormatItemIndex("flv"), 0);
    EXPECT_EQ(table.findAudioFormatItemIndex("flv"), 0);
    EXPECT_EQ(table.findVideoFormatItemIndex("FLV"), -1);
    EXPECT_EQ(table.findAudioFormatItemIndex("mp4"), -1);
}
