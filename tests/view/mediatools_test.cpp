/*
 * Checks the JSON that MediaTools gives for a media file, on real clips and on files that cannot
 * be probed. Each case passes a path through infoOf and compares the text, so key order, spacing
 * and number form all count. Sizes and video bit rates are measured from the file at run time,
 * which lets a fixture be encoded anew without touching the expected strings.
 */
#include <gtest/gtest.h>

#include "multimedia/view/mediatools.h"
#include "support/testsupport.h"

#include <filesystem>

namespace {

using lumettest::fixture;

std::string infoOf(const std::string& path)
{
    // A new tool for each call, so nothing from one file can show in the answer for the next.
    multimedia::MediaTools tools;
    return tools.getFileInfo(QString::fromStdString(path)).toStdString();
}

std::string size(const std::string& path) { return std::to_string(std::filesystem::file_size(path)); }

// The stream's bit rate as ffprobe reports it.
std::string bitRate(const std::string& path, int stream)
{
    // ffprobe gives the bit rate as a JSON string; its bare digits are spliced into the expected
    // text as a number.
    return lumettest::ffprobe(path)["streams"][stream]["bit_rate"].get<std::string>();
}

TEST(MediaTools, FileInfoIsCompactSortedJsonOfTheProbe)
{
    std::string folder = lumettest::makeTempDir("info");
    std::string unicode = folder + "/vidéo_测试.mp4";
    std::filesystem::copy_file(fixture("h264_aac_2s.mp4"), unicode);
    std::string wav = fixture("mono_44100_1s.wav");
    std::string silent = fixture("video_only_1s.mp4");
    struct Case {
        std::string path;
        std::string json;
    };
    // The format is 3 with sound and picture, 2 with picture only, 1 with sound only and 0 with
    // neither. The WAV's bit rate is 44100 x 16 x 1 = 705600. The missing file still has
    // isAudioFile 1, which can only come from its name.
    const Case cases[] = {
        {unicode, R"({"audio":{"bitrate":)" + bitRate(unicode, 1) +
                      R"(,"channels":2,"codecType":86018,"samplerate":44100},"duration":2000,"fileSize":)" +
                      size(unicode) + R"(,"format":3,"hasAudio":1,"hasVideo":1,"isAudioFile":2,)" +
                      R"("video":{"bitrate":)" + bitRate(unicode, 0) +
                      R"(,"codecType":27,"framerate":25.0,"height":240,"width":320}})"},
        {wav, R"({"audio":{"bitrate":705600,"channels":1,"codecType":65536,"samplerate":44100},"duration":1000,)"
              R"("fileSize":)" + size(wav) + R"(,"format":1,"hasAudio":1,"hasVideo":0,"isAudioFile":1,)"
              R"("video":{"bitrate":0,"codecType":0,"framerate":0.0,"height":0,"width":0}})"},
        {silent, R"({"audio":{"bitrate":0,"channels":0,"codecType":0,"samplerate":0},"duration":1000,"fileSize":)" +
                     size(silent) + R"(,"format":2,"hasAudio":0,"hasVideo":1,"isAudioFile":2,)" +
                     R"("video":{"bitrate":)" + bitRate(silent, 0) +
                     R"(,"codecType":27,"framerate":25.0,"height":120,"width":160}})"},
        {folder + "/missing.mp3",
         R"({"audio":{"bitrate":0,"channels":0,"codecType":0,"samplerate":0},"duration":0,"fileSize":-1,"format":0,)"
         R"("hasAudio":0,"hasVideo":0,"isAudioFile":1,)"
         R"("video":{"bitrate":0,"codecType":0,"framerate":0.0,"height":0,"width":0}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(infoOf(c.path), c.json) << c.path;
}

TEST(MediaTools, BrokenFilesAndFractionalRates)
{
    std::string broken = lumettest::makeTempDir("info") + "/broken.mp4";
    // The file exists but holds no media, so its size is the real 5000, where a missing file gives
    // -1.
    lumettest::writeFile(broken, std::string(5000, '\x17'));
    EXPECT_EQ(infoOf(broken),
              R"({"audio":{"bitrate":0,"channels":0,"codecType":0,"samplerate":0},"duration":0,"fileSize":5000,)"
              R"("format":0,"hasAudio":0,"hasVideo":0,"isAudioFile":2,)"
              R"("video":{"bitrate":0,"codecType":0,"framerate":0.0,"height":0,"width":0}})");
    std::string ntsc = infoOf(fixture("h264_29_97fps_1s.mp4"));
    // The probe keeps the whole frames of a fractional rate.
    EXPECT_NE(ntsc.find(R"("framerate":29.0,)"), std::string::npos) << ntsc;
    EXPECT_TRUE(multimedia::MediaTools().isSupportGpu());
}

}  // namespace
