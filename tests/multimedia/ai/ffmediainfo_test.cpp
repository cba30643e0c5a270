/*
 * Feeds probe JSON to FFMediaInfo, both as literal text through setOutput and as the output of a
 * real ffprobe run through proc, and checks the video and audio flags and the audio fields read
 * from it. The literal cases pin how far reading gets when a field is absent or malformed, and the
 * fixtures repeat this with real media. Both entry points return 0 for JSON and 4 for text that is
 * not, and a refused text leaves the earlier answers in place.
 */
#include "multimedia/ai/ffmediainfo.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using multimedia::FFAudioInfo;
using multimedia::FFMediaInfo;

// Of ffprobe's sections only the streams are asked for, so the JSON has a "streams" array and no
// "format" object.
std::vector<std::string> probeCommand(const std::string& path)
{
    return {lumettest::binDir() + "/ffprobe.exe", "-i", path, "-v", "quiet", "-print_format", "json",
            "-show_streams"};
}

TEST(FFMediaInfo, AnswersFromTheProbeOutput)
{
    struct Case {
        const char* output;
        bool hasVideo;
        bool hasAudio;
        FFAudioInfo audio;
    };
    // The first audio stream wins: with aac and then mp3 the answer is aac, 44100, 128000, 2. A
    // rate of "x" reads as 0, and the channel count 1 behind it is not reached. "streams" as an
    // object or a numeric codec_type is still JSON, so setOutput gives 0 and both flags stay
    // false.
    const Case cases[] = {
        // Reading stops at the missing bit rate: no channel count.
        {R"({"streams":[{"codec_type":"video"},{"codec_type":"audio","codec_name":"opus","sample_rate":"48000","channels":2}]})",
         true, true, {"opus", 48000, 0, 0}},
        {R"({"streams":[{"codec_type":"audio","codec_name":"aac","sample_rate":"44100","bit_rate":"128000","channels":2},)"
         R"({"codec_type":"audio","codec_name":"mp3","sample_rate":"8000","bit_rate":"8000","channels":1}]})",
         false, true, {"aac", 44100, 128000, 2}},
        {R"({"streams":[{"codec_type":"audio","codec_name":"pcm_s16le","sample_rate":"x","channels":1}]})",
         false, true, {"pcm_s16le", 0, 0, 0}},
        {R"({"streams":[{"codec_type":"video","codec_name":"h264"}]})", true, false, {}},
        {R"({})", false, false, {}},
        {R"({"streams":{"codec_type":"audio"}})", false, false, {}},
        {R"({"streams":[{"codec_type":7}]})", false, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no answer can be left over from the text before.
        FFMediaInfo info;
        ASSERT_EQ(info.setOutput(c.output), 0) << c.output;
        EXPECT_EQ(info.hasVideo(), c.hasVideo) << c.output;
        EXPECT_EQ(info.hasAudio(), c.hasAudio) << c.output;
        FFAudioInfo audio = info.getAudioInfo();
        EXPECT_EQ(audio.codecName, c.audio.codecName) << c.output;
        EXPECT_EQ(audio.sampleRate, c.audio.sampleRate) << c.output;
        EXPECT_EQ(audio.bitRate, c.audio.bitRate) << c.output;
        EXPECT_EQ(audio.channels, c.audio.channels) << c.output;
    }
}

TEST(FFMediaInfo, OutputThatIsNotJsonIsRefusedAndTheOldTextStays)
{
    FFMediaInfo info;
    // A good probe comes first, so that there are answers the refused texts below could overwrite.
    ASSERT_EQ(info.proc(probeCommand(lumettest::fixture("h264_aac_2s.mp4"))), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(info.setOutput("sh: 1: ffprobe: not found"), 4);
    EXPECT_EQ(info.setOutput(""), 4);
    // A probe that prints nothing at all.
    EXPECT_EQ(info.proc({"/bin/true"}), 4);
    std::string errors = testing::internal::GetCapturedStderr();
    // The capture spans all three refusals, so this shows that the line was written, not which of
    // them wrote it.
    EXPECT_NE(errors.find("proc - "), std::string::npos) << errors;
    EXPECT_TRUE(info.hasVideo());
    EXPECT_EQ(info.getAudioInfo().codecName, "aac");
}

TEST(FFMediaInfo, ProbesRealFiles)
{
    struct Case {
        const char* fixture;
        bool hasVideo;
        bool hasAudio;
        const char* codec;
        int sampleRate;
        int channels;
    };
    // Without an audio stream the codec name is empty and the numbers are 0. The bit rate is not
    // compared here.
    const Case cases[] = {
        {"h264_aac_2s.mp4", true, true, "aac", 44100, 2},
        {"mp3_1s.mp3", false, true, "mp3", 44100, 2},
        {"video_only_1s.mp4", true, false, "", 0, 0},
        // Opus in Matroska has no stream bit rate: the channel count is not read.
        {"h264_opus_2s.mkv", true, true, "opus", 48000, 0},
    };
    for (const Case& c : cases) {
        FFMediaInfo info;
        ASSERT_EQ(info.proc(probeCommand(lumettest::fixture(c.fixture))), 0) << c.fixture;
        EXPECT_EQ(info.hasVideo(), c.hasVideo) << c.fixture;
        EXPECT_EQ(info.hasAudio(), c.hasAudio) << c.fixture;
        FFAudioInfo audio = info.getAudioInfo();
        EXPECT_EQ(audio.codecName, c.codec) << c.fixture;
        EXPECT_EQ(audio.sampleRate, c.sampleRate) << c.fixture;
        EXPECT_EQ(audio.channels, c.channels) << c.fixture;
    }
}

TEST(FFMediaInfo, ALongProbeOutputIsReadWhole)
{
    // Packets and frames of 2 s of audio and video: about 150 kB, more than
    // a pipe holds.
    std::vector<std::string> command{lumettest::binDir() + "/ffprobe.exe", "-v", "quiet", "-print_format", "json",
                                     "-show_packets", "-show_frames", "-show_streams",
                                     lumettest::fixture("h264_aac_2s.mp4")};
    FFMediaInfo info;
    // Cut-off JSON does not parse and would give 4, and a reader that waited for the child to exit
    // before emptying the pipe would hang, so 0 rules out both.
    ASSERT_EQ(info.proc(command), 0);
    EXPECT_TRUE(info.hasVideo());
    EXPECT_TRUE(info.hasAudio());
}

}  // namespace
