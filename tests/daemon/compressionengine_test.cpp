/*
 * Compresses, previews and makes GIFs on the engine itself, then measures the files that come out.
 * ffmpeg generates the sources in a temp folder, and a CompressionDaemon is driven by posts whose
 * reply only acknowledges the request, so each result is taken from a later event. ffprobe then
 * judges the output from outside: duration, picture size, frame count, stream kinds. The first
 * test keeps its outputs in one folder, so the file names it expects depend on what earlier steps
 * wrote there; the second sends several cases through one daemon and compares sizes in bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "daemon/compressiondaemon.h"

// One real run per road: a compression, a preview and the two kinds of GIF,
// through HTTP on the real engine, with small generated media.
namespace {

using lumettest::CompressionDaemon;
using nlohmann::json;

// The arguments are appended unchanged after the fixed options, so the caller has to put the
// output path last. A non-zero exit status gives false.
bool ffmpeg(const std::vector<std::string>& args)
{
    // -y overwrites an existing output; with -nostdin ffmpeg could not ask about it.
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), args.begin(), args.end());
    return lumettest::run(argv).status == 0;
}

// Width, height and decoded frame count of the first video stream.
struct VideoShape {
    // Zeros stand for a file in which no video stream was found, so a failed probe shows up as a
    // wrong size in the caller's checks.
    int width = 0;
    int height = 0;
    int frames = 0;
};

// -count_frames makes ffprobe decode the stream and count, so the frame number does not depend on
// what the container claims.
VideoShape shapeOf(const std::string& path)
{
    lumettest::CommandResult probe =
        lumettest::run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=width,height,nb_read_frames", "-of", "json", path});
    json parsed = json::parse(probe.out, nullptr, false);
    // The parse above runs with exceptions off and yields a discarded value for bad output, which
    // is no object. A missing "streams" key reads as null, and null counts as empty.
    if (!parsed.is_object() || parsed["streams"].empty()) {
        return {};
    }
    const json& stream = parsed["streams"][0];
    // ffprobe writes nb_read_frames as a string while width and height are numbers, hence the
    // conversion; the default "0" keeps stoi from throwing when the key is absent.
    return {stream.value("width", 0), stream.value("height", 0), std::stoi(stream.value("nb_read_frames", "0"))};
}

TEST(CompressionEngine, CompressionPreviewAndGifsWriteWhatWasAsked)
{
    const std::string folder = lumettest::makeTempDir("engine");
    const std::string source = folder + "/clip25.mp4";
    // 25 s is longer than the 20 s a preview renders and the 8 s clip below is shorter, so the two
    // sources cover both sides of that limit.
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=25", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=44100:duration=25", "-c:v", "libx264", "-preset",
                        "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", source}));
    const std::string shortSource = folder + "/clip8.mp4";
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=8", "-c:v", "libx264",
                        "-preset", "ultrafast", "-pix_fmt", "yuv420p", shortSource}));
    // One second at 30 fps gives pic_01.png to pic_30.png, since ffmpeg numbers images from 1; the
    // loop that fills the GIF form counts the same way.
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=1", "-frames:v", "30",
                        folder + "/pic_%02d.png"}));

    CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    ASSERT_TRUE(lumetd.post("/compression/add_files", {{"files", source},
                                                       {"files", shortSource},
                                                       {"global_setting", lumettest::mp4Setting()}}));
    json added = lumetd.waitFor("add_files");
    // The multimap keeps equal keys in insertion order, and the events are expected in that order
    // too: the first belongs to clip25, the second to clip8.
    json addedShort = lumetd.waitFor("add_files", nullptr, 2);
    ASSERT_EQ(added.value("code", -1), 0) << added.dump();
    ASSERT_EQ(addedShort.value("code", -1), 0) << addedShort.dump();
    const std::string id = added["data"]["compressionId"];
    EXPECT_EQ(added["data"]["sourceFile"]["resolution"], "160*120");

    // The preview renders the first 20 s beside the source, or the whole of
    // a shorter one.
    auto previewOf = [&](const json& item, size_t nth) {
        EXPECT_TRUE(lumetd.post(
            "/compression/preview",
            {{"compression_id", item["data"]["compressionId"]}, {"bitrate_type", "1"}, {"compression_quality", "2"},
             {"quality_percentage", "50"}, {"format", "MP4"}, {"same_as_source_id", "0x00100001"},
             {"video_code", "H264"}, {"video_resolution", "AUTO"}, {"video_frame_rate", "AUTO"},
             {"audio_code", "AAC"}, {"audio_sample_rate", "44100 Hz"}, {"audio_channel", "2"}}));
        // The test on previewFilePath passes over progress events. Events stay in the daemon's
        // list, so nth counts previews since the start: the second call has to ask for 2, or it
        // would get the first preview again.
        json preview = lumetd.waitFor("preview", [](const json& e) { return e["data"].contains("previewFilePath"); },
                                      nth, std::chrono::seconds(120));
        EXPECT_EQ(preview.value("code", -9), 0) << lumettest::describe(lumetd.daemon());
        return preview.is_null() ? std::string() : preview["data"]["previewFilePath"].get<std::string>();
    };
    const std::string previewPath = previewOf(added, 1);
    // The preview goes into the source's folder, where clip25.mp4 is the source itself, so the
    // name gets "(1)".
    EXPECT_EQ(previewPath, folder + "/clip25(1).mp4");
    EXPECT_NEAR(lumettest::durationOf(previewPath), 20.0, 0.5);
    const std::string shortPreview = previewOf(addedShort, 2);
    EXPECT_EQ(shortPreview, folder + "/clip8(1).mp4");
    EXPECT_NEAR(lumettest::durationOf(shortPreview), 8.0, 0.5);

    // With an empty save_path the output goes beside the source, as the expected path below shows.
    ASSERT_TRUE(lumetd.post("/compression/compression", {{"compression_id", id}, {"save_path", ""}}));
    json finished = lumetd.waitFor("compression", lumettest::forCompression(id, 4), 1, std::chrono::seconds(120));
    ASSERT_FALSE(finished.is_null()) << lumettest::describe(lumetd.daemon());
    json rows = lumetd.call("GET", "/compression/completed_files", "completed_files");
    // Two previews and one compression have run by now, yet one row is expected: previews are not
    // stored as completed files.
    ASSERT_EQ(rows["data"].size(), 1u);
    const std::string output = folder + "/" + rows["data"][0]["fileName"].get<std::string>();
    // clip25.mp4 is the source and clip25(1).mp4 the preview, so the compression takes the next
    // free number.
    EXPECT_EQ(output, folder + "/clip25(2).mp4");
    EXPECT_NEAR(lumettest::durationOf(output), 25.0, 0.5);
    EXPECT_EQ(rows["data"][0]["resolution"], "160*120");
    EXPECT_LT(std::filesystem::file_size(output), std::filesystem::file_size(source));

    // Thirty pictures and a 2-s window of the clip.
    std::multimap<std::string, std::string> pictures = {
        {"save_path", folder}, {"duration", "0.1"}, {"width", "64"}, {"height", "48"}};
    // Each picture is a separate "files" entry, and equal keys keep their insertion order, so the
    // frames are sent as 01 to 30.
    for (int i = 1; i <= 30; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "/pic_%02d.png", i);
        pictures.emplace("files", folder + name);
    }
    ASSERT_TRUE(lumetd.post("/gif/picture", pictures));
    // Sent before the picture GIF is awaited. The two report on different routes, so it does not
    // matter which one finishes first.
    ASSERT_TRUE(lumetd.post("/gif/video", {{"files", source}, {"save_path", folder}, {"fps", "10"}, {"width", "80"},
                                           {"height", "60"}, {"begin", "1000"}, {"end", "3000"}}));
    json fromPictures = lumetd.waitFor("gif_picture", [](const json& e) { return e["data"].contains("filePath"); },
                                       1, std::chrono::seconds(120));
    json fromVideo = lumetd.waitFor("gif_video", [](const json& e) { return e["data"].contains("filePath"); }, 1,
                                    std::chrono::seconds(120));
    ASSERT_EQ(fromPictures["data"].value("status", 0), 4) << lumettest::describe(lumetd.daemon());
    ASSERT_EQ(fromVideo["data"].value("status", 0), 4) << lumettest::describe(lumetd.daemon());
    VideoShape pictureGif = shapeOf(fromPictures["data"]["filePath"]);
    EXPECT_EQ(pictureGif.width, 64);
    EXPECT_EQ(pictureGif.height, 48);
    EXPECT_EQ(pictureGif.frames, 30);
    VideoShape videoGif = shapeOf(fromVideo["data"]["filePath"]);
    EXPECT_EQ(videoGif.width, 80);
    EXPECT_EQ(videoGif.height, 60);
    // The window from 1000 to 3000 ms is 2 s, which at 10 fps makes 20 frames; one more or less at
    // the edges is accepted.
    EXPECT_NEAR(videoGif.frames, 20, 1);
}

// A constant-bitrate compression is said to give the file the exact size
// the compressor shows: the source's size times the percentage. The sound
// and the container take their share of it, and the output lands within
// 3 % of it, here for a short clip, where the encoder's start weighs most,
// a short 1080p one, and easy pictures the encoder could spend less on.
TEST(CompressionEngine, AConstantBitrateCompressionLandsOnTheSizeShown)
{
    struct Case {
        std::string name;
        std::vector<std::string> make;
        // The percentage of the source's size that the output should have.
        int percent;
    };
    // The order matters: the second case has an empty recipe and reuses the noise10.mp4 that the
    // first one left in the folder, to try another percentage on the same source.
    const Case cases[] = {
        {"noise10.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10,noise=alls=20:allf=t", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=10", "-ac", "2", "-c:v", "libx264", "-preset", "veryfast",
          "-b:v", "1500k", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k"},
         30},
        {"noise10.mp4", {}, 70},
        {"short_1920x1080_30fps_2s.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=2", "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast",
          "-b:v", "6000k", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k"},
         45},
        {"plain_640x360_10s.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=10", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=10", "-ac", "2", "-c:v", "libx264", "-preset", "veryfast",
          "-b:v", "1200k", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k"},
         30},
        {"speech_long_silence_10s.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10", "-f", "lavfi", "-i",
          "aevalsrc=if(lt(t\\,1.5)\\,0.4*sin(2*PI*300*t)*sin(2*PI*3*t)\\,0):s=44100:d=10", "-ac", "2", "-c:v",
          "libx264", "-preset", "veryfast", "-b:v", "600k", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k"},
         30},
    };
    const std::string folder = lumettest::makeTempDir("cbr");
    CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.percent) + " %");
        const std::string source = folder + "/" + c.name;
        if (!c.make.empty()) {
            std::vector<std::string> args = c.make;
            args.push_back(source);
            ASSERT_TRUE(ffmpeg(args));
        }
        const auto sourceBytes = static_cast<double>(std::filesystem::file_size(source));
        // A new folder for each case keeps the output under the source's own name; the two
        // noise10.mp4 runs would otherwise meet and the second would be numbered.
        const std::string saved = lumettest::makeTempDir("cbrout");
        // Events of earlier cases stay in the list, so the wait below asks for one more than were
        // there before the post.
        const size_t before = lumetd.events("add_files").size();
        ASSERT_TRUE(lumetd.post("/compression/add_files",
                                {{"files", source}, {"global_setting", lumettest::mp4Setting(2, c.percent)}}));
        json added = lumetd.waitFor("add_files", nullptr, before + 1);
        ASSERT_EQ(added.value("code", -1), 0) << added.dump();
        const std::string id = added["data"]["compressionId"];
        std::multimap<std::string, std::string> target = {
            {"compression_id", id},       {"bitrate_type", "2"},           {"compression_quality", "2"},
            {"quality_percentage", std::to_string(c.percent)},          {"format", "MP4"},
            {"same_as_source_id", "0x00100001"}, {"video_code", "H264"}, {"video_resolution", "AUTO"},
            {"video_frame_rate", "AUTO"}, {"audio_code", "AAC"},        {"audio_sample_rate", "44100 Hz"},
            {"audio_channel", "2"}};
        // Stores the same target on the item itself through the save route; its event has to
        // arrive before the compression is started.
        ASSERT_EQ(lumetd.call("POST", "/compression/save", "save", target)["code"], 0);
        ASSERT_TRUE(lumetd.post("/compression/compression", {{"compression_id", id}, {"save_path", saved}}));
        json finished = lumetd.waitFor("compression", lumettest::forCompression(id, 4), 1, std::chrono::seconds(300));
        ASSERT_FALSE(finished.is_null()) << lumettest::describe(lumetd.daemon());
        const std::string output = saved + "/" + c.name;
        EXPECT_EQ(lumettest::streamKinds(lumettest::ffprobe(output)),
                  (std::vector<std::string>{"video:h264", "audio:aac"}));
        const double shown = sourceBytes * c.percent / 100;
        // The ratio makes the tolerance relative: a 1,000,000-byte source at 30 % shows 300,000
        // bytes, and outputs from 291,000 to 309,000 pass.
        EXPECT_NEAR(static_cast<double>(std::filesystem::file_size(output)) / shown, 1.0, 0.03);
    }
}

}  // namespace
