/*
 * Checks how MediaInfo describes a file: what it takes from the container, what it falls back on
 * or estimates when the container is silent, and what it answers for a file that cannot be opened.
 * Expected values are fixed by the fixture, read from ffprobe's JSON through jsonInt and
 * streamOfType, or measured from the packets by measuredBitRate. Tests that need another name or
 * other bytes work on a copy made by copyInto. The tests for load() and for the remembered length
 * put several files behind one object or one path, so the order of their steps matters.
 */
#include "multimedia/io/mediainfo.h"

#include "multimedia/base/frame.h"
#include "multimedia/io/fileinput.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using multimedia::MediaInfo;
using multimedia::MediaInfoDetail;

namespace {

// The bit rates compared below are strings in ffprobe's JSON, hence the parsing.
// get<std::string>() throws on a value of another type, so a wrong probe ends the test instead of
// comparing as 0.
int64_t jsonInt(const nlohmann::json& value)
{
    return std::stoll(value.get<std::string>());
}

// The first stream of the type wins. The result refers into the probe document, which the caller
// has to keep alive while using it.
const nlohmann::json& streamOfType(const nlohmann::json& probe, const std::string& type)
{
    for (const auto& stream : probe["streams"]) {
        if (stream["codec_type"] == type) {
            return stream;
        }
    }
    // Static because a reference to it is returned; a plain local would dangle. It is a JSON null,
    // so contains() on it is false.
    static const nlohmann::json none;
    return none;
}

// EXPECT rather than ASSERT, because ASSERT can only return from a void function. After a failure
// getInfo() still runs, and its values show up in the caller's own checks.
MediaInfoDetail probe(const std::string& path)
{
    MediaInfo info(path);
    EXPECT_TRUE(info.isValid()) << path;
    return info.getInfo();
}

// Bits per second of one stream over the whole file, from its packets.
double measuredBitRate(const std::string& path, AVMediaType type)
{
    multimedia::FileInput input(path, {});
    int64_t index = type == AVMEDIA_TYPE_VIDEO ? input.getBestVideoStream() : input.getBestAudioStream();
    int64_t bytes = 0;
    while (multimedia::PacketPtr packet = input.read()) {
        // The file's streams come interleaved from read(), so packets of the other streams must be
        // skipped, not counted.
        if (packet->stream_index == index) {
            bytes += packet->size;
        }
    }
    // The container's duration is in microseconds, so 1e6 turns it into seconds: 32000 bytes over
    // 2000000 give 128000 bits per second.
    return bytes * 8.0 / (input.getRawContext()->duration / 1e6);
}

// copy_file without options throws when the target exists, so a name can be used only once per
// directory.
std::string copyInto(const std::string& from, const std::string& name)
{
    std::string to = lumettest::makeTempDir("probe") + "/" + name;
    std::filesystem::copy_file(from, to);
    return to;
}

}  // namespace

TEST(MediaInfo, Mp4ReportsWhatItsContainerSays)
{
    std::string path = lumettest::fixture("h264_aac_2s.mp4");
    nlohmann::json expected = lumettest::ffprobe(path);
    // Without ffprobe's answer there is nothing to compare with, so the test stops here.
    ASSERT_FALSE(expected.is_null());
    MediaInfoDetail info = probe(path);

    EXPECT_EQ(info.hasVideo, 1);
    EXPECT_EQ(info.hasAudio, 1);
    // Format is 2 for this file with video; the audio-only fixtures further down give 1.
    EXPECT_EQ(info.format, 2);
    EXPECT_EQ(info.fileSize, static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(info.duration, 2000);
    EXPECT_EQ(info.video.codecId, AV_CODEC_ID_H264);
    EXPECT_EQ(info.video.width, 320);
    EXPECT_EQ(info.video.height, 240);
    EXPECT_EQ(info.video.frameRate, 25.0f);
    // The fraction stays 0/0 although frameRate is 25, so it cannot be used as a divisor.
    EXPECT_EQ(info.video.frameRateFraction.num, 0);
    EXPECT_EQ(info.video.frameRateFraction.den, 0);
    EXPECT_EQ(info.video.bitRate, jsonInt(streamOfType(expected, "video")["bit_rate"]));
    EXPECT_EQ(info.audio.codecId, AV_CODEC_ID_AAC);
    EXPECT_EQ(info.audio.channels, 2);
    EXPECT_EQ(info.audio.sampleRate, 44100);
    EXPECT_EQ(info.audio.bitRate, jsonInt(streamOfType(expected, "audio")["bit_rate"]));
}

TEST(MediaInfo, FrameRateIsTheWholePartOfTheAverageRate)
{
    MediaInfoDetail info = probe(lumettest::fixture("h264_29_97fps_1s.mp4"));
    // 30000/1001 is 29.97, cut to 29 and not rounded to 30. Thirty such frames last 1001 ms.
    EXPECT_EQ(info.video.frameRate, 29.0f);
    EXPECT_EQ(info.duration, 1001);
}

TEST(MediaInfo, RateAbove100IsCountedFromTheFirstSecond)
{
    // 120 fps without B-frames: packets at 0, 8.3, ... ms; the first one past
    // 1000 ms (the 122nd) is counted and ends the count.
    MediaInfo info(lumettest::fixture("h264_120fps_no_bframes_2s.mp4"));
    MediaInfoDetail detail = info.getInfo();
    // Packet 121 lies at exactly 1000 ms and is not yet past it; packet 122, at 1008.3 ms, is. The
    // result is therefore 122, not the nominal 120.
    EXPECT_EQ(detail.video.frameRate, 122.0f);
    EXPECT_EQ(detail.duration, 2000);
    EXPECT_EQ(info.estimateFramerate(), 122.0f);
}

TEST(MediaInfo, RawStreamWithoutContainerDurationIsEstimated)
{
    std::string path = lumettest::fixture("h264_raw_2s.h264");
    MediaInfo info(path);
    ASSERT_TRUE(info.isValid());
    // getDuration() alone does not estimate for this stream; getInfo() below reports the estimated
    // length.
    EXPECT_EQ(info.getDuration(), 0);
    EXPECT_EQ(info.estimateDuration(), 2000);

    MediaInfoDetail detail = info.getInfo();
    EXPECT_EQ(detail.duration, 2000);
    EXPECT_EQ(detail.hasVideo, 1);
    EXPECT_EQ(detail.video.frameRate, 25.0f);
    // Neither stream nor container has a bit rate: about one second of bytes, in bits.
    double real = static_cast<double>(std::filesystem::file_size(path)) * 8 / 2;
    // The file's average is its size in bits over 2 s. One second may weigh more or less than
    // that, hence the wide band.
    EXPECT_GT(detail.video.bitRate, real * 0.7);
    EXPECT_LT(detail.video.bitRate, real * 1.5);
}

TEST(MediaInfo, AacNamesTakeTheirDurationFromAdtsHeaders)
{
    std::string path = lumettest::fixture("aac_100frames_44100.aac");
    // The upper-case copy shows that the extension is matched without regard to case.
    for (const std::string& file : {path, copyInto(path, "SHOUT.AAC")}) {
        MediaInfo info(file);
        // 100 frames of 1024 samples at 44100 Hz last 2321.99 ms, cut to 2321.
        EXPECT_EQ(info.getDuration(), 2321) << file;
        MediaInfoDetail detail = info.getInfo();
        EXPECT_EQ(detail.duration, 2321);
        EXPECT_EQ(detail.format, 1);
        EXPECT_EQ(detail.hasAudio, 1);
        EXPECT_EQ(detail.audio.codecId, AV_CODEC_ID_AAC);
    }
    // The same bytes under another name take the container's duration.
    MediaInfo renamed(copyInto(path, "frames.adts"));
    EXPECT_NE(renamed.getDuration(), 2321);
}

TEST(MediaInfo, AudioOnlyFilesReportNoVideo)
{
    struct Case {
        const char* name;
        AVCodecID codec;
        int channels;
        int sampleRate;
        int format;
    };
    const Case cases[] = {
        {"mp3_1s.mp3", AV_CODEC_ID_MP3, 2, 44100, 1},
        {"flac_2s.flac", AV_CODEC_ID_FLAC, 2, 48000, 1},
        {"mono_44100_1s.wav", AV_CODEC_ID_PCM_S16LE, 1, 44100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaInfoDetail info = probe(lumettest::fixture(c.name));
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.hasVideo, 0);
        // A missing stream leaves NONE and zeros in its member, not values left unset.
        EXPECT_EQ(info.video.codecId, AV_CODEC_ID_NONE);
        EXPECT_EQ(info.video.width, 0);
        EXPECT_EQ(info.video.bitRate, 0);
        EXPECT_EQ(info.video.frameRate, 0.0f);
        EXPECT_EQ(info.hasAudio, 1);
        EXPECT_EQ(info.audio.codecId, c.codec);
        EXPECT_EQ(info.audio.channels, c.channels);
        EXPECT_EQ(info.audio.sampleRate, c.sampleRate);
        // One lower bound serves the fixtures of one and of two seconds.
        EXPECT_GT(info.duration, 990);
    }
    EXPECT_EQ(probe(lumettest::fixture("mp3_1s.mp3")).audio.bitRate, 128000);
}

TEST(MediaInfo, FlacWithoutStreamBitRateTakesTheContainers)
{
    std::string path = lumettest::fixture("flac_2s.flac");
    nlohmann::json expected = lumettest::ffprobe(path);
    ASSERT_FALSE(expected.is_null());
    // Guards the premise: if the stream had its own bit rate, the comparison below would not
    // exercise the fallback.
    ASSERT_FALSE(streamOfType(expected, "audio").contains("bit_rate"));
    EXPECT_EQ(probe(path).audio.bitRate, jsonInt(expected["format"]["bit_rate"]));
}

TEST(MediaInfo, MatroskaBitRatesAreBitsPerSecond)
{
    // Matroska gives no stream bit rates: video falls back to the container's,
    // audio is estimated from its first second.
    std::string path = lumettest::fixture("h264_2s.mkv");
    nlohmann::json expected = lumettest::ffprobe(path);
    ASSERT_FALSE(expected.is_null());
    MediaInfoDetail info = probe(path);
    // The container's rate covers all streams, so this video figure includes the audio's share.
    EXPECT_EQ(info.video.bitRate, jsonInt(expected["format"]["bit_rate"]));
    double real = measuredBitRate(path, AVMEDIA_TYPE_AUDIO);
    EXPECT_GT(info.audio.bitRate, real * 0.75);
    EXPECT_LT(info.audio.bitRate, real * 1.5);
}

TEST(MediaInfo, FileWithoutAudioHasAnAllZeroAudioMember)
{
    MediaInfoDetail info = probe(lumettest::fixture("video_only_1s.mp4"));
    EXPECT_EQ(info.hasVideo, 1);
    EXPECT_EQ(info.hasAudio, 0);
    EXPECT_EQ(info.audio.codecId, AV_CODEC_ID_NONE);
    EXPECT_EQ(info.audio.channels, 0);
    EXPECT_EQ(info.audio.sampleRate, 0);
    EXPECT_EQ(info.audio.bitRate, 0);
}

TEST(MediaInfo, RotatedVideoSwapsItsSizeAndPrintsTheTag)
{
    struct Case {
        int degrees;
        int width;
        int height;
        const char* line;
    };
    // A quarter turn either way swaps 320x240 to 240x320; a half turn or none keeps it.
    const Case cases[] = {
        {90, 240, 320, "tag:rotate 90\n"},
        {270, 240, 320, "tag:rotate 270\n"},
        {180, 320, 240, "tag:rotate 180\n"},
        {0, 320, 240, nullptr},
    };
    std::string dir = lumettest::makeTempDir("rotated");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        std::string out = dir + "/portrait_" + std::to_string(c.degrees) + ".mp4";
        auto made = lumettest::run({lumettest::binDir() + "/set_display_matrix",
                                    lumettest::fixture("h264_aac_2s.mp4"), out, std::to_string(c.degrees)});
        ASSERT_EQ(made.status, 0);

        MediaInfo info(out);
        // Capturing starts after construction, so the exact comparison below sees only what
        // getInfo() prints.
        testing::internal::CaptureStderr();
        MediaInfoDetail detail = info.getInfo();
        std::string text = testing::internal::GetCapturedStderr();
        EXPECT_EQ(detail.video.width, c.width);
        EXPECT_EQ(detail.video.height, c.height);
        if (c.line != nullptr) {
            EXPECT_EQ(text, c.line);
        } else {
            // Without rotation only the tag line must be absent; other output is allowed.
            EXPECT_EQ(text.find("tag:"), std::string::npos);
        }
    }
}

TEST(MediaInfo, MissingFileIsInvalidButStillDescribed)
{
    std::string path = lumettest::homeDir() + "/missing/clip.mp3";
    MediaInfo info(path);
    EXPECT_FALSE(info.isValid());
    MediaInfoDetail detail = info.getInfo();
    // -1 tells a missing file from an empty one, whose size would be 0.
    EXPECT_EQ(detail.fileSize, -1);
    // The format is still 1, although no stream could be read from this path.
    EXPECT_EQ(detail.format, 1);
    EXPECT_EQ(detail.duration, 0);
    EXPECT_EQ(detail.hasVideo, 0);
    EXPECT_EQ(detail.hasAudio, 0);
    EXPECT_EQ(info.estimateDuration(), 0);
    EXPECT_EQ(info.estimateInfo().audio.bitRate, 0);

    MediaInfo empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getDuration(), 0);
}

TEST(MediaInfo, LoadReplacesTheFileAndItsEstimates)
{
    // The raw stream leaves an estimate without audio; the Matroska file
    // loaded next must estimate its own audio rate.
    std::string mkv = lumettest::fixture("h264_2s.mkv");
    int32_t fresh = probe(mkv).audio.bitRate;
    // A fresh rate of 0 would let the comparison after load() pass even with a stale estimate.
    ASSERT_GT(fresh, 0);

    MediaInfo info(lumettest::fixture("h264_raw_2s.h264"));
    MediaInfoDetail raw = info.getInfo();
    EXPECT_EQ(raw.hasAudio, 0);
    info.load(mkv);
    ASSERT_TRUE(info.isValid());
    MediaInfoDetail detail = info.getInfo();
    // An estimate kept from the raw stream would have no audio rate to offer here.
    EXPECT_EQ(detail.audio.bitRate, fresh);
    EXPECT_EQ(detail.video.width, 160);
    // getMetadataDuration() reads 2000 from this same file, so the 2023 does not come from that
    // tag.
    EXPECT_EQ(detail.duration, 2023);

    // A failed load must also clear what the previous file left behind.
    info.load(lumettest::homeDir() + "/none.mp4");
    EXPECT_FALSE(info.isValid());
    EXPECT_EQ(info.getInfo().hasVideo, 0);
}

TEST(MediaInfo, AMovieHeaderFarLongerThanItsStreamsIsReadFromThePackets)
{
    // The movie header's time scale set to 1: its duration field, counted
    // in milliseconds before, now says 2000 s over 2 s of frames.
    std::string path = copyInto(lumettest::fixture("h264_aac_2s.mp4"), "header.mp4");
    std::string bytes = lumettest::readFile(path);
    const size_t mvhd = bytes.find("mvhd");
    ASSERT_NE(mvhd, std::string::npos);
    // find() gives the offset of the box type. Past its 4 bytes come version and flags, creation
    // time and modification time, 4 bytes each in a version 0 header, and then the time scale.
    const size_t scale = mvhd + 4 + 12;
    // The explicit length keeps the leading zero bytes, at which a plain literal would end. The
    // field is big-endian, so this is 1.
    bytes.replace(scale, 4, std::string("\0\0\0\1", 4));
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes the bytes
        // before MediaInfo opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    MediaInfo info(path);
    EXPECT_GT(info.getDuration(), 1000000);
    // getDuration() follows the header, about 2000000 ms, while getInfo() has to come back to the
    // real 2 s.
    EXPECT_NEAR(info.getInfo().duration, 2000, 100);
}

TEST(MediaInfo, TheRememberedLengthFollowsTheFileAtItsPath)
{
    const std::string path = copyInto(lumettest::fixture("video_only_1s.mp4"), "changing.mp4");
    const int64_t short1 = MediaInfo(path).getLength();
    ASSERT_GT(short1, 0);
    EXPECT_EQ(multimedia::fileLengthMs(path), short1);
    // The repeated call must give the same answer as the first one.
    EXPECT_EQ(multimedia::fileLengthMs(path), short1);

    // Another file put in its place (a new size) is probed anew.
    std::filesystem::copy_file(lumettest::fixture("h264_aac_keyframe_every_1s_4s.mp4"), path,
                               std::filesystem::copy_options::overwrite_existing);
    const int64_t longer = MediaInfo(path).getLength();
    // The margin rules out the old length passing for the new one: the clips last about 1 s and 4
    // s.
    ASSERT_GT(longer, short1 + 2000);
    EXPECT_EQ(multimedia::fileLengthMs(path), longer);

    std::filesystem::remove(path);
    // A remembered length must not outlive its file.
    EXPECT_EQ(multimedia::fileLengthMs(path), 0);
}
