// Unusual but possible sources through a conversion, as the daemon starts
// one: rates no audio has, raw streams without a container length. A job
// ends once, and "finished" only with every stream it asked for.
#include "multimedia/capi/cmediainterface.h"

#include "editjobtests.h"
#include "support/commonmessages.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Report = lumettest::EditInfoReport<3, 4, 10, 99>;
using Reports = lumettest::EditInfoReports<Report, 700>;

constexpr lumettest::EditJobExports kExports{&Transcoder2_create, &Transcoder2_destroy, &Transcoder2_addSrcConfig,
                                             &Transcoder2_setDstConfig, &Transcoder2_setCallback};
using Job = lumettest::EditJob<Reports, kExports>;

constexpr int kFinished = 3;

std::string sourceDocument(const std::string& path)
{
    return R"({"filename":")" + path + R"(","uuid":"u","config":"")" + "}";
}

// H.264 64x48 at 25 fps and AAC at `rate` with `channels`.
std::string destinationDocument(const std::string& path, int rate = 44100, int channels = 2)
{
    return R"({"filename":")" + path + R"(","bitrate_mode":0,"compress_profile":0,"b_has_video":1,)"
           R"("b_has_audio":1,"mode":0,)"
           R"("video_config":{"codec_type":100,"width":64,"height":48,"framerate":25,"bitrate":200000},)"
           R"("audio_config":{"codec_type":201,"sample_rate":)" +
           std::to_string(rate) + R"(,"channels":)" + std::to_string(channels) + R"(,"bitrate":64000}})";
}

// The final reports of one conversion of `source` into `output`.
std::vector<Report> convert(const std::string& source, const std::string& output)
{
    Reports reports;
    {
        Job job({sourceDocument(source)}, destinationDocument(output), reports);
        EXPECT_EQ(Transcoder2_start(job.id()), 0);
        EXPECT_TRUE(reports.waitForFinal());
    }
    return reports.finalReports();
}

}  // namespace

// A rate below what the tempo filter can analyse used to abort the whole
// process; one far above any audio took gigabytes and then "finished" an
// empty file. Either makes the audio unreadable: a sound-only file fails
// once and leaves nothing behind.
TEST(UnusualMedia, AudioOfARateNoAudioHasFailsTheJobOnceWithoutAFile)
{
    const std::string folder = lumettest::makeTempDir("rates");
    struct Case {
        uint32_t rate;
        uint16_t channels;
        bool converts;
    };
    const Case cases[] = {
        {1, 1, false}, {7, 1, false}, {23, 1, false}, {2147483647u, 1, false}, {1000000000u, 2, false},
        {24, 1, true}, {8000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        const std::string source = folder + "/tone_" + std::to_string(c.rate) + ".wav";
        // 32 sample frames: a 108-byte file at one channel.
        lumettest::writeWav(source, c.rate, c.channels, 32);
        const std::string output = folder + "/out_" + std::to_string(c.rate) + ".mp4";
        const std::vector<Report> finals = convert(source, output);
        ASSERT_EQ(finals.size(), 1u);
        if (c.converts) {
            EXPECT_EQ(finals.front().state, kFinished);
            EXPECT_EQ(lumettest::streamTypes(output), (std::vector<std::string>{"audio"}));
        } else {
            EXPECT_NE(finals.front().state, kFinished);
            EXPECT_FALSE(std::filesystem::exists(output));
        }
    }
}

// A raw H.264 stream has no container length; its length comes from its
// packets, as the probe reads it, and every picture is converted.
TEST(UnusualMedia, ARawH264StreamConvertsWithEveryPicture)
{
    const std::string output = lumettest::makeTempDir("raw") + "/out.mp4";
    const std::vector<Report> finals = convert(lumettest::fixture("seed_h264_raw_5frames_64x48.h264"), output);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals.front().state, kFinished);
    EXPECT_EQ(lumettest::packetCounts(output), (std::vector<long>{5}));

    CMediaInfoDetail info{};
    ASSERT_EQ(MediaInfo_getInfo(lumettest::fixture("seed_h264_raw_5frames_64x48.h264").c_str(), &info), 0);
    EXPECT_EQ(info.duration_, 200);
}

// A picture cut short has no frame to convert: the job fails once and
// leaves no file without streams.
TEST(UnusualMedia, ATruncatedPictureNeverFinishesAnEmptyFile)
{
    const std::string folder = lumettest::makeTempDir("cut");
    const std::string picture = lumettest::readFile(lumettest::fixture("seed_16x16.png"));
    const std::string source = folder + "/cut.png";
    lumettest::writeFile(source, picture.substr(0, picture.size() / 2));
    const std::string output = folder + "/out.mp4";
    const std::vector<Report> finals = convert(source, output);
    ASSERT_EQ(finals.size(), 1u);
    if (finals.front().state == kFinished) {
        EXPECT_EQ(lumettest::streamTypes(output), (std::vector<std::string>{"video"}));
        EXPECT_GE(lumettest::packetCounts(output).at(0), 1);
    } else {
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

namespace {

struct Probed {
    std::vector<std::string> kinds;
    std::vector<double> durations;  // s, per stream
    std::vector<double> starts;     // s, per stream
    std::vector<long> packets;
};

Probed probe(const std::string& path)
{
    Probed probed;
    const nlohmann::json info = lumettest::ffprobe(path);
    if (!info.is_object()) {
        return probed;
    }
    for (const nlohmann::json& stream : info["streams"]) {
        probed.kinds.push_back(stream.value("codec_type", ""));
        probed.durations.push_back(std::stod(stream.value("duration", "-1")));
        probed.starts.push_back(std::stod(stream.value("start_time", "0")));
    }
    probed.packets = lumettest::packetCounts(path);
    return probed;
}

// The kinds of files that ship with desktop systems: a program stream whose
// clock starts late, sound shorter than one AAC frame, sound ending within
// a frame, a GIF whose pictures last a second, a raw stream without a length.
const char* const kRealFileKinds[] = {
    "mpeg2_mp2_starts_0.5s.mpg", "flac_20ms.flac",        "beep_1.741s.wav",
    "vorbis_2.885s.ogg",         "gif_17frames_1fps.gif", "mpeg1_raw_100frames.m1v",
};

// `source` through the ffmpeg command line into what both engines are asked
// for here: H.264 64x48 at 25 fps and stereo AAC at 44.1 kHz.
void convertWithTheCommandLine(const std::string& source, const std::string& output)
{
    ASSERT_EQ(lumettest::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", source, "-vf",
                              "scale=64:48,fps=25", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-ar",
                              "44100", "-ac", "2", output})
                  .status,
              0);
}

// Every picture kept, sound and picture in step within one frame, and each
// stream's length within one frame (one AAC frame for sound) of the command
// line's output.
void expectLikeTheCommandLine(const std::string& ours, const std::string& theirs)
{
    const double aacFrame = 1024.0 / 44100.0;
    const Probed mine = probe(ours);
    const Probed reference = probe(theirs);
    ASSERT_EQ(mine.kinds, reference.kinds);
    ASSERT_EQ(mine.packets.size(), reference.packets.size());
    double videoStart = -1;
    double audioStart = -1;
    for (size_t i = 0; i < mine.kinds.size(); ++i) {
        SCOPED_TRACE(mine.kinds[i]);
        if (mine.kinds[i] == "video") {
            EXPECT_NEAR(mine.packets[i], reference.packets[i], 1);
            EXPECT_NEAR(mine.durations[i], reference.durations[i], 0.041);
            videoStart = mine.starts[i];
        } else {
            EXPECT_NEAR(mine.durations[i], reference.durations[i], aacFrame + 0.002);
            audioStart = mine.starts[i];
        }
    }
    if (videoStart >= 0 && audioStart >= 0) {
        EXPECT_NEAR(videoStart, audioStart, 0.041);
    }
}

}  // namespace

// Files of the kinds that ship with desktop systems, against the ffmpeg
// command line doing the same conversion: every picture kept, sound and
// picture in step within one frame, and each stream's length within one
// AAC frame of the command line's, also where the clock starts late, the
// sound is shorter than one frame, or the last picture lasts a second.
TEST(UnusualMedia, RealFileKindsConvertWholeAndInStepAsTheCommandLineDoes)
{
    const std::string folder = lumettest::makeTempDir("kinds");
    for (const char* name : kRealFileKinds) {
        SCOPED_TRACE(name);
        const std::string source = lumettest::fixture(name);
        const std::string ours = folder + "/" + name + ".ours.mp4";
        const std::string theirs = folder + "/" + name + ".ffmpeg.mp4";
        const std::vector<Report> finals = convert(source, ours);
        ASSERT_EQ(finals.size(), 1u);
        ASSERT_EQ(finals.front().state, kFinished);
        convertWithTheCommandLine(source, theirs);
        expectLikeTheCommandLine(ours, theirs);
    }
}

namespace {

struct CompressionMessage : lumettest::CommonMessage {
    bool isFinal() const { return type == 1 || (type == 0 && value1 == 0 && value2 >= 100); }
};

using CompressionMessages = lumettest::CommonMessages<CompressionMessage, 370>;

// One compression of `source` into `output` (H.264 64x48 at 25 fps, stereo
// AAC at 44.1 kHz), of the window [begin, end) ms when `end` is set; true
// when it ended finished.
bool compress(std::string source, std::string output, int begin = 0, int end = 0)
{
    CTranscoderConfig config{};
    config.src_ = source.data();
    config.dst_ = output.data();
    config.b_has_video_ = 1;
    config.b_has_audio_ = 1;
    config.b_clip_ = end > 0 ? 1 : 0;
    config.start_time_ = begin;
    config.end_time_ = end;
    CVideoConfig video{};
    video.codec_type_ = 100;  // H.264
    video.width_ = 64;
    video.height_ = 48;
    video.bitrate_ = 200000;
    video.frame_rate_ = 25.0f;
    CAudioConfig audio{};
    audio.codec_type_ = 201;  // AAC
    audio.channels_ = 2;
    audio.sample_rate_ = 44100;
    audio.bitrate_ = 64000;
    CompressionMessages messages;
    const int id = Transcoder_create();
    const bool started =
        Transcoder_setCommonMessageCallback(id, &CompressionMessages::callback, messages.userData()) == 0 &&
        Transcoder_start(id, &config, &video, &audio) == 0;
    const bool ended = started && messages.waitForFinal();
    Transcoder_destroy(id);
    if (!ended) {
        return false;
    }
    const CompressionMessage last = messages.finalReports().front();
    return last.type == 0 && last.value2 == 100;
}

}  // namespace

// The compression engine reads its sources with a decode loop of its own:
// the same kinds, the same measure. A program stream whose clock starts
// late used to put its pictures half a second after the sound.
TEST(UnusualMedia, RealFileKindsCompressWholeAndInStepAsTheCommandLineDoes)
{
    const std::string folder = lumettest::makeTempDir("compress");
    for (const char* name : kRealFileKinds) {
        SCOPED_TRACE(name);
        const std::string source = lumettest::fixture(name);
        const std::string ours = folder + "/" + name + ".ours.mp4";
        const std::string theirs = folder + "/" + name + ".ffmpeg.mp4";
        ASSERT_TRUE(compress(source, ours));
        convertWithTheCommandLine(source, theirs);
        expectLikeTheCommandLine(ours, theirs);
    }
}

// A clip (the compression preview's) counts from the source's own start
// too: a window of a program stream whose clock starts at 0.5 s keeps the
// pictures that lie in it, instead of the few that lay past 0.5 s. (After a
// seek into such a stream the pictures may only start at the next key frame
// the demuxer finds, so the start is compared for the window at 0 alone.)
TEST(UnusualMedia, AClipOfALateStartingSourceCountsFromItsStart)
{
    const std::string folder = lumettest::makeTempDir("clip");
    for (const int begin : {0, 200}) {
        SCOPED_TRACE(begin);
        const std::string output = folder + "/clip_" + std::to_string(begin) + ".mp4";
        ASSERT_TRUE(compress(lumettest::fixture("mpeg2_mp2_starts_0.5s.mpg"), output, begin, begin + 500));
        const Probed clip = probe(output);
        ASSERT_EQ(clip.kinds, (std::vector<std::string>{"video", "audio"}));
        EXPECT_NEAR(clip.durations[0], 0.5, 0.041);
        // The sound is muxed half a second behind the pictures: it is cut
        // at its own end, not where the pictures' end was read.
        EXPECT_NEAR(clip.durations[1], 0.5, 0.05);
        if (begin == 0) {
            EXPECT_NEAR(clip.packets[0], 12.5, 1.5);
            EXPECT_NEAR(clip.starts[0], clip.starts[1], 0.041);
        }
    }
}

// An AAC rate the codec cannot take falls back to its default rate, but the
// channel count the caller asked for stays.
TEST(UnusualMedia, AnAacRateTheCodecRefusesKeepsTheChannelCount)
{
    const std::string folder = lumettest::makeTempDir("aacrate");
    for (int rate : {22000, 44000}) {
        SCOPED_TRACE(rate);
        const std::string output = folder + "/" + std::to_string(rate) + ".mp4";
        Reports reports;
        {
            Job job({sourceDocument(lumettest::fixture("mono_44100_1s.wav"))}, destinationDocument(output, rate, 1),
                    reports);
            ASSERT_EQ(Transcoder2_start(job.id()), 0);
            ASSERT_TRUE(reports.waitForFinal());
        }
        ASSERT_EQ(reports.finalReports().front().state, kFinished);
        const nlohmann::json info = lumettest::ffprobe(output);
        ASSERT_TRUE(info.is_object());
        ASSERT_EQ(info["streams"].size(), 1u);
        EXPECT_EQ(info["streams"][0]["channels"], 1);
        EXPECT_EQ(info["streams"][0]["sample_rate"], "44100");
    }
}
