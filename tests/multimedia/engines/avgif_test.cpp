/*
 * Runs real AVGif jobs on fixture clips and pictures and checks both what the engine reports and
 * the GIF it leaves behind. A test builds a Config, starts the engine and waits for the final
 * report before it opens the output, because the job runs on in the background after start()
 * returns. The GIF is then examined through ffprobe, packet times or decodeRgb(). Final reports
 * carry 100 for success, 101 for stopped and 102 for failure. The fixture gives every test its own
 * folder, recorder and engine.
 */
#include "multimedia/engines/avgif.h"
#include "multimedia/base/paths.h"

#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/io/fileinput.h"

#include "support/boundedwait.h"
#include "support/commonmessages.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using lumettest::packetTimes;
using multimedia::AVGif;

namespace {

struct GifReport : lumettest::CommonMessage {
    // A report of type 0 gives the state: value1 is 1 while processing and 0 at the end, where
    // value2 holds the result. Type 2 is progress and has -1 in both values.
    bool isFinal() const { return type == 0 && value1 == 0; }
};

class GifReports : public lumettest::CommonMessages<GifReport, 500> {
public:
    void attach(AVGif& engine) const { engine.setCallback(&callback, userData()); }

    bool waitForProgress() const
    {
        // Progress of 0 is reported before any picture is done, so it is passed over; a value
        // above 0 shows that the job is under way.
        return waitFor([](const GifReport& report) { return report.type == 2 && report.progress > 0; });
    }
};

// An engine whose reports go to `reports`, and a fresh folder for its GIF.
class GifEngineTest : public testing::Test {
protected:
    GifEngineTest() { reports.attach(engine); }

    const std::string folder = lumettest::makeTempDir("gif");
    // Built from folder, so it must stay declared below it; members are initialised in declaration
    // order.
    const std::string destination = folder + "/out.gif";
    GifReports reports;
    // Declared after the recorder and therefore destroyed first, so that reports sent while the
    // engine shuts down still find the recorder alive.
    AVGif engine;
};

AVGif::Config clipConfig(const std::string& source, const std::string& destination, double fps, int width,
                         int height, uint32_t begin, uint32_t end)
{
    AVGif::Config config;
    config.inputType = AVGif::kClip;
    config.sources = {source};
    config.destination = destination;
    config.frameRate = fps;
    config.width = width;
    config.height = height;
    config.begin = begin;
    config.end = end;
    return config;
}

AVGif::Config picturesConfig(const std::vector<std::string>& pictures, const std::string& destination,
                             float secondsPerPicture, int width = 160, int height = 120)
{
    AVGif::Config config;
    config.inputType = AVGif::kPictures;
    config.sources = pictures;
    config.destination = destination;
    config.width = width;
    config.height = height;
    config.secondsPerPicture = secondsPerPicture;
    return config;
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Every frame of a file's video as RGB24 pictures, read back through FFmpeg.
std::vector<multimedia::FramePtr> decodeRgb(const std::string& path)
{
    std::vector<multimedia::FramePtr> pictures;
    multimedia::FileInput input(path, {});
    const int64_t index = input.getBestVideoStream();
    // No video stream gives an empty list, which the callers' checks on the frame count turn into
    // a failure.
    if (index < 0) {
        return pictures;
    }
    multimedia::Decoder decoder(input.getStream(static_cast<size_t>(index)), {}, {});
    auto convert = [&](multimedia::FrameList frames) {
        for (multimedia::FramePtr& frame : frames) {
            multimedia::FramePtr rgb = multimedia::makeFrame();
            // av_frame_get_buffer() sizes the buffer from these three fields, so they come before
            // it.
            rgb->format = AV_PIX_FMT_RGB24;
            rgb->width = frame->width;
            rgb->height = frame->height;
            EXPECT_GE(av_frame_get_buffer(rgb.get(), 0), 0);
            // The size does not change, so SWS_POINT converts the pixel format without mixing
            // neighbouring pixels.
            SwsContext* scaler =
                sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                               frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rgb->data, rgb->linesize);
            sws_freeContext(scaler);
            pictures.push_back(std::move(rgb));
        }
    };
    while (multimedia::PacketPtr packet = input.read()) {
        if (packet->stream_index == index) {
            convert(decoder.decode(std::move(packet)));
        }
    }
    // The decoder may hold frames back until it is told that no more packets come; without this
    // the last pictures would be missing.
    convert(decoder.decodeEnd());
    return pictures;
}

Rgb pixel(const AVFrame& picture, int x, int y)
{
    // Rows are linesize bytes apart, which can be more than width * 3 because of padding. In RGB24
    // pixel (80, 60) starts 60 * linesize + 240 bytes in.
    const uint8_t* at = picture.data[0] + y * picture.linesize[0] + x * 3;
    return Rgb{at[0], at[1], at[2]};
}

// The GIF's fixed 3-3-2 colour cube keeps blue in steps of 85, so colours
// are told apart by the channel that stands out.
bool isRed(const Rgb& c)
{
    // The margin of 80 sits just under one blue step of 85, so a channel ahead by a single step
    // still counts.
    return c.r >= c.g + 80 && c.r >= c.b + 80;
}

bool isGreen(const Rgb& c)
{
    return c.g >= c.r + 80 && c.g >= c.b + 80;
}

bool isBlue(const Rgb& c)
{
    return c.b >= c.r + 80 && c.b >= c.g + 80;
}

bool isWhite(const Rgb& c)
{
    // Blue has the levels 0, 85, 170 and 255, so 170 lets the upper two through.
    return std::min({c.r, c.g, c.b}) >= 170;
}

// The ASSERTs end this helper and not the calling test, which goes on to its own checks after a
// failure here. It waits for any one final report, so a recorder that has already seen a job end
// would let it return too early; reuse needs waitForFinals() or a new recorder.
void runToEnd(AVGif& engine, const GifReports& reports, const AVGif::Config& config)
{
    ASSERT_EQ(engine.start(config), 0);
    ASSERT_TRUE(reports.waitForFinal());
}

class AVGifClip : public GifEngineTest {};
class AVGifPictures : public GifEngineTest {};
class AVGifStart : public GifEngineTest {};
class AVGifStop : public GifEngineTest {};

// --------------------------------------------------------------- clip jobs

struct ClipCase {
    // Becomes part of the test's name, so it must be unique and hold plain letters and digits.
    const char* name;
    double fps;
    int width;
    int height;
    uint32_t begin;
    uint32_t end;
    // Differs from the requested width when that is odd: 241 becomes 242.
    int outWidth;
    int outHeight;
    double frameSeconds;  // shown time of each GIF frame
};

class ClipJob : public GifEngineTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(ClipJob, GifHasTheSizeFrameCountAndTimingOfTheRequest)
{
    const ClipCase& c = GetParam();
    runToEnd(engine, reports, clipConfig(lumettest::fixture("h264_aac_2s.mp4"), destination, c.fps, c.width,
                                         c.height, c.begin, c.end));

    std::vector<GifReport> all = reports.all();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front().type, 0);
    EXPECT_EQ(all.front().value1, 1);
    EXPECT_EQ(all.front().value2, 1);
    EXPECT_EQ(all.front().text, "Processing\n");
    ASSERT_EQ(reports.finalReports().size(), 1u);
    const GifReport& last = all.back();
    EXPECT_TRUE(last.isFinal());
    EXPECT_EQ(last.value2, 100);
    EXPECT_EQ(last.text, "Gif proc complete\n");
    for (const GifReport& report : all) {
        EXPECT_EQ(report.handle, reports.userData());
        if (report.type == 2) {
            EXPECT_EQ(report.value1, -1);
            EXPECT_EQ(report.value2, -1);
            EXPECT_EQ(report.text, "Gif Progress\n");
        }
    }
    std::vector<float> progress = reports.progress();
    for (size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        EXPECT_LE(progress[i], 100.0f);
    }

    nlohmann::json probe = lumettest::ffprobe(destination);
    ASSERT_TRUE(probe.is_object());
    EXPECT_EQ(probe["format"]["format_name"], "gif");
    const nlohmann::json& stream = probe["streams"][0];
    EXPECT_EQ(stream["codec_name"], "gif");
    EXPECT_EQ(stream["width"], c.outWidth);
    EXPECT_EQ(stream["height"], c.outHeight);

    const double range = (c.end - c.begin) / 1000.0;
    // For the window from 500 to 1500 ms at 10 fps this is 10 * 1.0 = 10 frames. The 12.5 fps case
    // gives 25, and the 24 frames that 12 per second would make still lie within the tolerance of
    // 2.
    const double expectedFrames = c.fps * range;
    std::vector<double> times = packetTimes(destination);
    EXPECT_NEAR(static_cast<double>(times.size()), expectedFrames, 2.0) << c.name;
    ASSERT_GE(times.size(), 2u);
    // The container keeps hundredths of a second.
    EXPECT_NEAR(times[1] - times[0], c.frameSeconds, 0.011) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ClipJob,
    testing::Values(
        // Below the source's 25 fps the rate filter thins the frames out.
        ClipCase{"TenFpsOddSizeRoundsUp", 10, 241, 135, 0, 1000, 242, 136, 0.1},
        // Above it source frames are shown again, so the GIF keeps the
        // window's length.
        ClipCase{"ThirtyFpsKeepsTheLengthOfTheWindow", 30, 160, 120, 0, 1000, 160, 120, 1.0 / 30},
        ClipCase{"WindowInsideTheClip", 10, 320, 240, 500, 1500, 320, 240, 0.1},
        // The stream counts whole frames per second: 1/12 s each.
        ClipCase{"FractionalRateShowsWholeRateFrames", 12.5, 160, 120, 0, 2000, 160, 120, 1.0 / 12}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// Against the ffmpeg command line's GIF of the same source at the same rate:
// as many frames (± 1) lasting as long (± one frame), also where the clock
// starts late (a seek there lost the first half second), where each picture
// lasts a second and more frames are asked for (the GIF played ten times too
// fast), and for a raw stream without a length.
TEST_F(AVGifClip, SourcesOfEveryKindLastAsLongAsTheCommandLinesGif)
{
    struct Case {
        const char* source;
        double fps;
        uint32_t end;  // ms: the whole source
    };
    const Case cases[] = {
        {"mpeg2_mp2_starts_0.5s.mpg", 10, 1000},
        {"gif_17frames_1fps.gif", 1, 17000},
        {"gif_17frames_1fps.gif", 10, 17000},
        {"mpeg1_raw_100frames.m1v", 25, 4000},
    };
    auto lengthOf = [](const std::string& path) {
        const nlohmann::json info = lumettest::ffprobe(path);
        // ffprobe writes the duration as JSON text, hence std::stod(); -1 stands for a file or
        // duration that could not be read.
        return info.is_object() ? std::stod(info["streams"][0].value("duration", "-1")) : -1.0;
    };
    size_t runs = 0;
    for (const Case& c : cases) {
        const std::string name = std::string(c.source) + "_" + std::to_string(static_cast<int>(c.fps));
        SCOPED_TRACE(name);
        const std::string source = lumettest::fixture(c.source);
        const std::string ours = folder + "/" + name + ".ours.gif";
        const std::string theirs = folder + "/" + name + ".ffmpeg.gif";
        ASSERT_EQ(engine.start(clipConfig(source, ours, c.fps, 64, 48, 0, c.end)), 0);
        // All cases share one recorder, which keeps the final reports of earlier jobs. Waiting for
        // one more than before makes sure this job has ended before the next start(), which would
        // be passed over while a job runs.
        ASSERT_TRUE(reports.waitForFinals(++runs));
        EXPECT_EQ(reports.finalReports().back().value2, 100);
        // to_string() gives "fps=10.000000" for 10. rgb8 packs 3 bits of red, 3 of green and 2 of
        // blue, the same split as the engine's colour cube.
        const std::string filters = "fps=" + std::to_string(c.fps) + ",scale=64:48:flags=bilinear,format=rgb8";
        ASSERT_EQ(lumettest::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", source, "-vf", filters,
                                  "-c:v", "gif", theirs})
                      .status,
                  0);
        EXPECT_NEAR(static_cast<double>(packetTimes(ours).size()), static_cast<double>(packetTimes(theirs).size()),
                    1.0);
        // The container keeps hundredths of a second.
        EXPECT_NEAR(lengthOf(ours), lengthOf(theirs), 1.0 / c.fps + 0.011);
    }
}

TEST_F(AVGifClip, WindowShorterThanOneFrameGivesOneFrame)
{
    // The window is 10 ms long and a frame at 30 fps lasts about 33 ms.
    runToEnd(engine, reports,
             clipConfig(lumettest::fixture("h264_aac_2s.mp4"), destination, 30, 160, 120, 1010, 1020));
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.finalReports().front().value2, 100);
    EXPECT_EQ(packetTimes(destination).size(), 1u);
}

TEST_F(AVGifClip, WindowReachingTheEndOfTheFileKeepsItsLastFrames)
{
    // The decoder still holds the last frames when the file ends.
    runToEnd(engine, reports, clipConfig(lumettest::fixture("h264_aac_2s.mp4"), destination, 25, 160, 120, 0, 2000));
    // 2 s at 25 fps are exactly 50 frames; no tolerance is given, so even one frame lost at the
    // end fails the test.
    EXPECT_EQ(packetTimes(destination).size(), 50u);
    EXPECT_EQ(reports.finalReports().front().value2, 100);
}

TEST_F(AVGifClip, WindowAfterTheEndOfTheFileFailsWithoutFrames)
{
    // The window starts at 5 s in a 2 s clip, so the source opens but gives no frame. That is a
    // failure, 102, and not an empty GIF reported as done.
    runToEnd(engine, reports,
             clipConfig(lumettest::fixture("h264_aac_2s.mp4"), destination, 10, 160, 120, 5000, 6000));
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.finalReports().front().value2, 102);
    EXPECT_EQ(reports.finalReports().front().text, "No frame written\n");
}

// --------------------------------------------------------------- picture jobs

TEST_F(AVGifPictures, EachPictureIsOneFrameShownForItsTimeInOrder)
{
    const std::string blue = lumettest::fixture("picture_blue_160x120.png");
    const std::string green = lumettest::fixture("picture_green_160x120.jpg");
    // This one is 240x100, unlike the requested 160x120, so the third frame also covers scaling.
    const std::string white = lumettest::fixture("picture_white_240x100.png");
    runToEnd(engine, reports, picturesConfig({blue, green, white, blue}, destination, 0.5f));

    // One progress report as processing begins, then one per picture before
    // it counts as done.
    EXPECT_EQ(reports.progress(), (std::vector<float>{0, 0, 25, 50, 75}));
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.all().back().value2, 100);

    EXPECT_EQ(packetTimes(destination), (std::vector<double>{0, 0.5, 1.0, 1.5}));
    std::vector<multimedia::FramePtr> frames = decodeRgb(destination);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0]->width, 160);
    EXPECT_EQ(frames[0]->height, 120);
    EXPECT_TRUE(isBlue(pixel(*frames[0], 80, 60)));
    EXPECT_TRUE(isGreen(pixel(*frames[1], 80, 60)));
    EXPECT_TRUE(isWhite(pixel(*frames[2], 80, 60)));
    EXPECT_TRUE(isBlue(pixel(*frames[3], 80, 60)));
}

TEST_F(AVGifPictures, APictureThatCannotBeReadEndsTheJobWithThePicturesBefore)
{
    const std::string text = folder + "/notes.png";
    // The suffix says picture and the content does not, so the failure comes while reading and not
    // from the name.
    lumettest::writeFile(text, "not a picture");
    const std::string blue = lumettest::fixture("picture_blue_160x120.png");
    runToEnd(engine, reports, picturesConfig({blue, blue, text, blue}, destination, 1.0f));
    ASSERT_EQ(reports.finalReports().size(), 1u);
    // The job still counts as a success: the two pictures before the text file are written, and
    // the blue one after it is left out.
    EXPECT_EQ(reports.finalReports().front().value2, 100);
    EXPECT_EQ(packetTimes(destination).size(), 2u);
}

TEST_F(AVGifPictures, WatermarkPictureLiesOnEveryFrameAtItsPosition)
{
    const std::string blue = lumettest::fixture("picture_blue_160x120.png");
    AVGif::Config config = picturesConfig({blue, blue}, destination, 0.2f);
    config.hasPictureMark = true;
    config.picturePath = lumettest::fixture("watermark_red_32x16.png");  // 32x16 red
    config.pictureX = 40;
    config.pictureY = 20;
    runToEnd(engine, reports, config);
    EXPECT_EQ(reports.finalReports().front().value2, 100);

    std::vector<multimedia::FramePtr> frames = decodeRgb(destination);
    ASSERT_EQ(frames.size(), 2u);
    for (const multimedia::FramePtr& frame : frames) {
        for (int y = 0; y < frame->height; y += 2) {
            for (int x = 0; x < frame->width; x += 2) {
                // Scaling blurs the picture's edges by a pixel.
                const bool inside = x >= 41 && x < 71 && y >= 21 && y < 35;
                // The mark covers x from 40 to 71 and y from 20 to 35. Pixels in neither range,
                // such as x = 40 or x = 72, may hold a blend and are not judged.
                const bool outside = x < 39 || x >= 73 || y < 19 || y >= 37;
                if (inside) {
                    ASSERT_TRUE(isRed(pixel(*frame, x, y))) << x << "," << y;
                } else if (outside) {
                    ASSERT_TRUE(isBlue(pixel(*frame, x, y))) << x << "," << y;
                }
            }
        }
    }
}

// --------------------------------------------------------------- failures

struct BadInputCase {
    const char* name;
    bool writeText;      // the source is a text file
    bool missingFolder;  // the destination's folder does not exist
    const char* endText;
};

class BadInput : public GifEngineTest, public testing::WithParamInterface<BadInputCase> {};

TEST_P(BadInput, EndsWithOneFailedReportAndNothingElse)
{
    const BadInputCase& c = GetParam();
    std::string source = lumettest::fixture("h264_aac_2s.mp4");
    if (c.writeText) {
        source = folder + "/clip.mp4";
        lumettest::writeFile(source, "not a video");
    }
    const std::string target = c.missingFolder ? folder + "/missing/out.gif" : destination;
    runToEnd(engine, reports, clipConfig(source, target, 10, 160, 120, 0, 1000));
    // Nothing more comes after the end.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<GifReport> all = reports.all();
    // Not even the "Processing" report may come, since both jobs fail before any work starts.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all.front().isFinal());
    EXPECT_EQ(all.front().value2, 102);
    EXPECT_EQ(all.front().text, c.endText);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInput,
                         testing::Values(BadInputCase{"SourceIsNotAVideo", true, false, "Source open failed\n"},
                                         BadInputCase{"DestinationCannotBeCreated", false, true,
                                                      "Output open failed\n"}),
                         [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

TEST_F(AVGifStart, RefusedSettingsReturnMinusOneWithoutAnyReport)
{
    const std::string source = folder + "/clip.mp4";
    // Works on copies, because several settings below name the source or the watermark as
    // destination; if one were accepted, the shared fixture would be overwritten.
    lumettest::writeFile(source, lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
    const std::string mark = folder + "/mark.png";
    lumettest::writeFile(mark, lumettest::readFile(lumettest::fixture("watermark_red_32x16.png")));

    std::vector<std::pair<std::string, AVGif::Config>> refused;
    AVGif::Config config = clipConfig(source, destination, 10, 160, 120, 0, 1000);
    // Each entry begins as a copy of working settings and is then changed in the way its label
    // says, so a refusal can be put down to that change.
    refused.emplace_back("no source", config);
    refused.back().second.sources.clear();
    refused.emplace_back("no destination", config);
    refused.back().second.destination.clear();
    refused.emplace_back("zero width", config);
    refused.back().second.width = 0;
    refused.emplace_back("height above what a GIF stores", config);
    // Odd sizes are rounded up to even ones, so 65535 would become 65536, which does not fit the
    // 16-bit size field of a GIF.
    refused.back().second.height = 65535;
    refused.emplace_back("rate below one", config);
    refused.back().second.frameRate = 0.5;
    refused.emplace_back("unknown input type", config);
    refused.back().second.inputType = 2;
    refused.emplace_back("destination is the source", config);
    refused.back().second.destination = source;
    refused.emplace_back("destination is the source by another spelling", config);
    // Names the same file with different text, so comparing the two strings would not catch it.
    refused.back().second.destination = folder + "/./clip.mp4";
    refused.emplace_back("destination is the watermark", config);
    refused.back().second.hasPictureMark = true;
    refused.back().second.picturePath = mark;
    refused.back().second.destination = mark;
    AVGif::Config pictures = picturesConfig({mark}, destination, 0.0f);
    refused.emplace_back("no picture time", pictures);

    for (const auto& [what, settings] : refused) {
        // GoogleTest allows one stderr capture at a time, so every CaptureStderr() is closed by
        // GetCapturedStderr() within the same pass.
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine.start(settings), -1) << what;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("[avgif]config error"), std::string::npos) << what;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(reports.all().empty());
    // Refusal has to come before the destination is opened; otherwise the source would be cut to
    // nothing or replaced by now.
    EXPECT_EQ(lumettest::readFile(source), lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
    EXPECT_TRUE(std::filesystem::exists(mark));
    EXPECT_FALSE(std::filesystem::exists(destination));
}

// --------------------------------------------------------------- stop

AVGif::Config longClip(const std::string& destination)
{
    // Up to 250 frames at 640x360 is work enough for a stop to arrive while the job is still
    // running.
    return clipConfig(lumettest::fixture("h264_aac_640x360_10s.mp4"), destination, 25, 640, 360, 0, 10000);
}

// A GIF cut short never takes its own name: at no moment does a cut-short
// file lie in the folder, under its name or hidden.
TEST_F(AVGifStop, StopWhileRunningEndsOnceAsStoppedAndLeavesNoFile)
{
    ASSERT_EQ(engine.start(longClip(destination)), 0);
    // Without this wait the stop could land before the first frame, which the next test covers.
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(engine.stop(), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.all().back().value2, 101);
    EXPECT_EQ(reports.all().back().text, "Gif proc complete\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // A second stop after the end does nothing.
    EXPECT_EQ(engine.stop(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reports.finalReports().size(), 1u);
}

TEST_F(AVGifStop, StopRightAfterStartIsKeptAndEndsAsStopped)
{
    ASSERT_EQ(engine.start(longClip(destination)), 0);
    // No wait in between, so the stop may arrive before the job's thread has begun. It must not be
    // wiped out by that start.
    EXPECT_EQ(engine.stop(), 0);
    ASSERT_TRUE(reports.waitForFinal());
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.finalReports().front().value2, 101);
}

TEST_F(AVGifStop, StopFromInsideAReportReturnsAtOnce)
{
    std::atomic<bool> stopped{false};
    reports.onReport([&](const GifReport& report) {
        if (report.type == 2 && report.progress > 0 && !stopped.exchange(true)) {
            // Called while the engine is inside the report, so a stop() that waited for the job's
            // end would wait for itself.
            engine.stop();
        }
    });
    ASSERT_EQ(engine.start(longClip(destination)), 0);
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_EQ(reports.finalReports().front().value2, 101);
}

TEST_F(AVGifStop, StopOnAnIdleEngineDoesNothing)
{
    EXPECT_EQ(engine.stop(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(reports.all().empty());
}

TEST_F(AVGifStop, DestroyingARunningEngineStopsItAndWaitsForItsEnd)
{
    {
        // A local engine, because the fixture's own is destroyed after the test body, too late for
        // the checks below.
        AVGif running;
        reports.attach(running);
        ASSERT_EQ(running.start(longClip(destination)), 0);
        ASSERT_TRUE(reports.waitForProgress());
        // Moving the engine into a local makes its destructor run inside the timed call, so a hang
        // shows as a failure.
        EXPECT_TRUE(lumettest::finishesWithin([&running] { AVGif gone = std::move(running); }));
    }
    // Checked without waiting: the destructor must have delivered the final report before it
    // returned.
    ASSERT_EQ(reports.finalReports().size(), 1u);
    EXPECT_EQ(reports.finalReports().front().value2, 101);
}

TEST_F(AVGifStart, StartWhileRunningChangesNothingAndTheEngineRunsANextJobAfterwards)
{
    const std::string first = folder + "/first.gif";
    const std::string second = folder + "/second.gif";
    ASSERT_EQ(engine.start(longClip(first)), 0);
    // Returns 0 as if accepted, yet the running job goes on and this one is dropped; the missing
    // second.gif below is the proof.
    EXPECT_EQ(engine.start(picturesConfig({lumettest::fixture("picture_blue_160x120.png")}, second, 1.0f)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    engine.stop();
    ASSERT_TRUE(reports.waitForFinal());
    EXPECT_FALSE(std::filesystem::exists(second));

    // A new recorder is needed because runToEnd() would take the first job's final report for the
    // second's. attach() replaces the old callback, so the first recorder must still count one
    // final report at the end.
    GifReports next;
    next.attach(engine);
    runToEnd(engine, next, picturesConfig({lumettest::fixture("picture_blue_160x120.png")}, second, 1.0f));
    EXPECT_EQ(next.finalReports().front().value2, 100);
    EXPECT_EQ(packetTimes(second).size(), 1u);
    EXPECT_EQ(reports.finalReports().size(), 1u);
}

}  // namespace
