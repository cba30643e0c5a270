// The edit export engine through its C++ handle: what the output file holds
// (length, codecs, pictures, mixed audio), the settings check, the report
// sequence of a job, its failures, stop and pause.
#include "multimedia/base/paths.h"
#include "multimedia/engines/edittranscoder.h"

#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/capi/settingsfaultcode.h"

#include "support/boundedwait.h"
#include "support/editenginetests.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace multimedia;
using lumettest::audioLevels;
using lumettest::durationOf;
using lumettest::streamKinds;
using EditReport = lumettest::EngineReport;
using EditReports = lumettest::EngineReportsOf<EditTranscoder>;

namespace {

// A complete effect text with its nine keys at zero. The settings check test parses it as a base,
// changing one key for a range case or erasing "filter" to get a text with a missing key, so a key
// dropped here would change what those cases prove.
const char* const kNoEffect =
    R"({"brightness":0,"contrast":0,"filter":0,"inverse_telecine":0,"noise":0,"saturation":0,"sharpness":0,)"
    R"("video_enhancement":0,"white_balance":0})";

// Builds one source entry. With no cut or speed given the texts stay empty, and the picture count
// test at the end of the file relies on that meaning the whole source at normal speed. The uuid is
// the same for each source, so reports can't be told apart by it; the tests use the source index
// instead.
EditTranscoder::SrcConfig sourceOf(const std::string& path, const std::string& cut = "",
                                   const std::string& speed = "")
{
    EditTranscoder::SrcConfig source;
    source.filename = path;
    source.uuid = "uuid";
    source.cut = cut;
    source.speed = speed;
    return source;
}

// Puts the sources in order and lets the shared helper fill in the destination. Tests that want
// another codec or size must overwrite video_config or audio_config on the returned value, after
// the helper has set its defaults.
EditTranscoder::EditConfig jobOf(std::vector<EditTranscoder::SrcConfig> sources, const std::string& destination)
{
    EditTranscoder::EditConfig config;
    config.src_configs = std::move(sources);
    lumettest::setTestDestination(config, destination);
    return config;
}

// Gives a cut list with a single range in milliseconds: cutOf(1000, 5000) becomes
// [{"begin":1000,"end":5000}], which is 4 s of the source.
std::string cutOf(int begin, int end)
{
    return R"([{"begin":)" + std::to_string(begin) + R"(,"end":)" + std::to_string(end) + "}]";
}

std::string shortSource()
{
    return lumettest::fixture("h264_aac_2s.mp4");
}

std::string longSource()
{
    return lumettest::fixture("h264_aac_640x360_10s.mp4");
}

// Runs a job to its final report.
std::vector<EditReport> runJob(const EditTranscoder::EditConfig& config)
{
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    // EXPECT is used because the ASSERT macros need a function that returns void. A job that is
    // refused or never ends is therefore recorded as a failure, and whatever reports exist are
    // still returned for the caller to judge.
    EXPECT_EQ(engine.start(config), 0);
    EXPECT_TRUE(reports.waitForFinal());
    return reports.all();
}

// True only when the last report is state 0 with sub-state 100, which marks a completed job. A
// stopped job also ends in state 0 but with sub-state 101, so the state value alone can't separate
// the two. The test for an empty list comes first because back() on an empty vector is undefined.
bool finished(const std::vector<EditReport>& reports)
{
    return !reports.empty() && reports.back().kind == EditReport::kState && reports.back().value == 0 &&
           reports.back().subState == 100;
}

// The luma plane of the first picture of a file.
std::string firstLuma(const std::string& path)
{
    // The gray format gives one byte per pixel with no padding between rows, so the text is
    // exactly width times height bytes long: 320x240 gives 76800. That lets the picture width
    // serve as the stride in meanLuma.
    return lumettest::run({"ffmpeg", "-v", "error", "-i", path, "-frames:v", "1", "-vf", "format=gray", "-f",
                           "rawvideo", "-"})
        .out;
}

// Averages the rectangle from (x0, y0) up to but not including (x1, y1). Nothing is bounds
// checked, so the caller must first compare the plane's size with the picture's, and the rectangle
// must not be empty or the division is by zero.
double meanLuma(const std::string& luma, int stride, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Where char is signed, a bright pixel such as 200 would be added as -56 without this
            // cast.
            sum += static_cast<unsigned char>(luma[static_cast<size_t>(y * stride + x)]);
        }
    }
    return sum / ((x1 - x0) * (y1 - y0));
}

}  // namespace

TEST(EditTranscoderTest, CutRangesAndSpeedSetTheLengthAndProgressFollowsTheSources)
{
    std::string out = lumettest::makeTempDir("edit") + "/out.mp4";
    // 4 s at double speed, then 1 s: 3 s of export.
    EditTranscoder::EditConfig config = jobOf(
        {sourceOf(longSource(), cutOf(1000, 5000), R"({"speed":2.0})"), sourceOf(shortSource(), cutOf(0, 1000))},
        out);
    std::vector<EditReport> all = runJob(config);

    // The checks below index from both ends of the list. A full run has at least the start state,
    // a progress report, the notification and the final state.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all.front().kind, EditReport::kState);
    EXPECT_EQ(all.front().value, 1);
    EXPECT_EQ(all.front().subState, 0);
    ASSERT_TRUE(finished(all));
    // The report just before the final state is a notification: 1 for a completed export, 0 for a
    // stopped one.
    EXPECT_EQ(all[all.size() - 2].kind, EditReport::kNotify);
    EXPECT_EQ(all[all.size() - 2].value, 1);
    int errors = 0;
    int finals = 0;
    std::vector<EditReport> progress;
    for (const EditReport& report : all) {
        errors += report.kind == EditReport::kError ? 1 : 0;
        finals += report.isFinal() ? 1 : 0;
        if (report.kind == EditReport::kProgress) {
            progress.push_back(report);
        }
    }
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(finals, 1);

    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.back().index, 2);
    EXPECT_FLOAT_EQ(progress.back().single, 100.0f);
    EXPECT_FLOAT_EQ(progress.back().total, 100.0f);
    // Records that the check on the end of the first source really ran; if no report with index 1
    // and 100 percent came, the loop would pass without having tested the weighting.
    bool firstEnded = false;
    int lastIndex = 1;
    // The last progress report is left out, since it alone may reach a total of 100. The ones
    // before it must stay below that, and their source index may never go backwards.
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(progress[i].count, 2);
        EXPECT_GE(progress[i].index, lastIndex);
        EXPECT_LT(progress[i].total, 100.0f);
        lastIndex = progress[i].index;
        if (progress[i].index == 1 && progress[i].single == 100.0f) {
            firstEnded = true;
            // The total is weighted by exported time: the first source gives 2 s of 3 s, so 66.7
            // percent. Counting sources would give 50, and counting source time before the speed
            // change would give 4 of 5, or 80; the tolerance of 4 excludes both.
            EXPECT_NEAR(progress[i].total, 66.7f, 4.0f);
        }
    }
    EXPECT_TRUE(firstEnded);

    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
    // The first source is 640x360, so this size comes from the destination settings and not from
    // the pictures read.
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 240);
    // ffprobe writes the sample rate as text and the channel count as a number, hence the
    // different types compared here.
    EXPECT_EQ(probe["streams"][1]["sample_rate"], "44100");
    EXPECT_EQ(probe["streams"][1]["channels"], 2);
    EXPECT_NEAR(durationOf(probe), 3.0, 0.2);
}

TEST(EditTranscoderTest, DestinationSettingsReachTheFile)
{
    struct Case {
        const char* name;
        const char* file;
        AVCodecID video;
        AVCodecID audio;
        int width, height;
        std::vector<std::string> streams;
        int outWidth, outHeight;
    };
    // 250 is 15 times 16 plus 10, so it becomes 240. The height 142 is no multiple of 16 either,
    // yet it is kept, because the height only has to be even. The second row, 176x144, already
    // fits and passes through unchanged.
    const Case cases[] = {
        // The width is rounded down to a multiple of 16.
        {"matroska", "a.mkv", AV_CODEC_ID_HEVC, AV_CODEC_ID_MP3, 250, 142, {"video:hevc", "audio:mp3"}, 240, 142},
        {"quicktime", "a.mov", AV_CODEC_ID_MPEG4, AV_CODEC_ID_AAC, 176, 144, {"video:mpeg4", "audio:aac"}, 176, 144},
    };
    std::string dir = lumettest::makeTempDir("settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTranscoder::EditConfig config = jobOf({sourceOf(shortSource(), cutOf(0, 1000))}, dir + "/" + c.file);
        config.video_config.codecId = c.video;
        config.video_config.width = c.width;
        config.video_config.height = c.height;
        config.audio_config.codecId = c.audio;
        ASSERT_TRUE(finished(runJob(config)));
        nlohmann::json probe = lumettest::ffprobe(config.filename);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(streamKinds(probe), c.streams);
        EXPECT_EQ(probe["streams"][0]["width"], c.outWidth);
        EXPECT_EQ(probe["streams"][0]["height"], c.outHeight);
        EXPECT_NEAR(durationOf(probe), 1.0, 0.2);
    }
}

TEST(EditTranscoderTest, CropAndCanvasReachTheOutputPictures)
{
    std::string out = lumettest::makeTempDir("canvas") + "/out.mp4";
    // Only the first picture is examined, so 400 ms of source is enough.
    EditTranscoder::SrcConfig source = sourceOf(longSource(), cutOf(0, 400));
    // The whole picture in a 160x90 box at the top left of a 320x240 canvas.
    source.cut_out = R"({"crop_dst":{"bg_blur":0,"bg_color":"#000000","bg_h":240,"bg_img_path":"","bg_type":1,)"
                     R"("bg_w":320,"height":90,"scaling_mode":1,"width":160,"x":0,"y":0},)"
                     R"("crop_src":{"height":360,"reversal":0,"rotate":0,"width":640,"x":0,"y":0}})";
    source.special_effect = kNoEffect;
    ASSERT_TRUE(finished(runJob(jobOf({source}, out))));

    std::string luma = firstLuma(out);
    // This must stop the test on a mismatch, because meanLuma reads the text by computed position.
    ASSERT_EQ(luma.size(), 320u * 240u);
    // The test picture fills the box; the rest of the canvas is black.
    EXPECT_GT(meanLuma(luma, 320, 8, 8, 152, 82), 40.0);
    // The areas keep clear of the box's edges at x 160 and y 90, where scaling and lossy coding
    // can blend picture and canvas: the right one starts at 176, the lower one at 104, and the one
    // inside the box is inset by 8. For the same reason black is tested as below 20 and not as
    // exactly 0.
    EXPECT_LT(meanLuma(luma, 320, 176, 0, 320, 240), 20.0);
    EXPECT_LT(meanLuma(luma, 320, 0, 104, 160, 240), 20.0);
}

TEST(EditTranscoderTest, AnExtraAudioFileIsMixedUnderTheSource)
{
    // The source's own tone is turned down to silence, so whatever sounds
    // comes from the extra file: 1 s of tone under a 2 s source (both half
    // as long at double speed).
    const std::string quiet =
        R"({"eliminate_backgroud_noise":0,"fade_in":0,"fade_out":0,"original_track":1,"volume":0})";
    // The fixture path is pasted into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    const std::string extra = R"({"eliminate_backgroud_noise":0,"fade_in":0,"fade_out":0,"file_path":")" +
                              lumettest::fixture("mono_44100_1s.wav") + R"(","volume":100})";
    // soundFirst and soundLate say whether sound is expected while the extra file plays and in the
    // time after it. The speed comes last with a default so that only the double speed row has to
    // give it.
    struct Case {
        const char* name;
        std::string audio;
        bool soundFirst;
        bool soundLate;
        double speed = 1.0;
    };
    const Case cases[] = {
        {"own track only", R"({"mixers":[)" + quiet + "]}", false, false},
        {"with an extra file", R"({"mixers":[)" + quiet + "," + extra + "]}", true, false},
        // The file is read once, in place of the own track; silence follows
        // it up to the end of the pictures.
        {"extra file in place of the own track", R"({"mixers":[)" + extra + "]}", true, false},
        // No entry for the own track: it plays unchanged under the file.
        {"no entry for the own track", R"({"mixers":[null,)" + extra + "]}", true, true},
        {"with an extra file at double speed", R"({"mixers":[)" + quiet + "," + extra + "]}", true, false, 2.0},
    };
    std::string dir = lumettest::makeTempDir("mix");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's position in the array names its file, 0.mkv, 1.mkv and so on. This works only
        // because the loop takes each row by reference; the address of a copy would not lie within
        // the array.
        std::string out = dir + "/" + std::to_string(&c - cases) + ".mkv";
        EditTranscoder::SrcConfig source =
            sourceOf(shortSource(), cutOf(0, 2000), R"({"speed":)" + std::to_string(c.speed) + "}");
        source.audio = c.audio;
        ASSERT_TRUE(finished(runJob(jobOf({source}, out))));
        // The extra file lasts 1 s, or 0.5 s at double speed, and the source ends at twice that.
        // The margins keep readings away from the edges: at normal speed the early window is 0.1
        // to 0.85 s and the late one 1.15 to 1.9 s; at double speed they are 0.1 to 0.35 s and
        // 0.65 to 0.9 s.
        const double toneEnd = 1.0 / c.speed;
        std::vector<std::pair<double, double>> levels = audioLevels(out);
        int loudEarly = 0;
        int early = 0;
        int loudLate = 0;
        int late = 0;
        for (const auto& [time, level] : levels) {
            if (time > 0.1 && time < toneEnd - 0.15) {
                ++early;
                // The two windows use different limits. Early readings must exceed -40 to count as
                // tone, while late ones count as sound from just above -60, so even a faint
                // remainder after the extra file fails a row that expects silence.
                loudEarly += level > -40.0 ? 1 : 0;
            }
            if (time > toneEnd + 0.15 && time < 2 * toneEnd - 0.1) {
                ++late;
                loudLate += level > -60.0 ? 1 : 0;
            }
        }
        // With no readings in a window the comparisons below would be 0 against 0 and pass, so
        // each window must hold at least six.
        ASSERT_GT(early, 5);
        ASSERT_GT(late, 5);
        // All or nothing: one silent reading within the tone, or one audible reading within the
        // silence, fails the row.
        EXPECT_EQ(loudEarly, c.soundFirst ? early : 0);
        EXPECT_EQ(loudLate, c.soundLate ? late : 0);
    }
}

TEST(EditTranscoderTest, SourceTextsAreCheckedOrDropped)
{
    // One row of the check. The kept flags tell whether each text is still there afterwards, and
    // line is a piece of the log output that must appear.
    struct Case {
        const char* name;
        std::string effect;
        std::string watermark;
        std::string cut;
        int code;
        bool effectKept;
        bool watermarkKept;
        bool cutKept;
        const char* line;
    };
    // Parses a fresh copy for each call, so one row's change can't leak into the next.
    auto effect = [](const std::string& key, int value) {
        nlohmann::json document = nlohmann::json::parse(kNoEffect);
        document[key] = value;
        return document.dump();
    };
    nlohmann::json noFilter = nlohmann::json::parse(kNoEffect);
    noFilter.erase("filter");
    const std::string watermark = R"({"watermark_type":2})";
    const std::string cut = cutOf(0, 1000);
    // Two outcomes are told apart. A readable value out of range refuses the job with -3 and
    // leaves the texts as they were; a text that doesn't parse or lacks a needed key is emptied
    // and logged, and the check still returns 0. The limits are tested on both sides: brightness
    // 100 below zero passes and 101 below fails, filter 35 passes and 36 fails.
    const Case cases[] = {
        {"bounds pass", effect("brightness", -100), watermark, cut, 0, true, true, true, ""},
        {"upper bounds pass", effect("filter", 35), watermark, cut, 0, true, true, true, ""},
        {"brightness above", effect("brightness", 101), watermark, cut, -3, true, true, true,
         "paramsCheck - 765 video effect error"},
        {"brightness below", effect("brightness", -101), watermark, cut, -3, true, true, true, ""},
        {"filter above", effect("filter", 36), watermark, cut, -3, true, true, true, ""},
        {"inverse telecine above", effect("inverse_telecine", 5), watermark, cut, -3, true, true, true, ""},
        {"effect without filter", noFilter.dump(), watermark, cut, 0, false, true, true,
         "paramsCheck - 769 video effect exception"},
        {"watermark type above", kNoEffect, R"({"watermark_type":3})", cut, -3, true, true, true,
         "paramsCheck - 799 watermark error"},
        {"watermark without type", kNoEffect, R"({"text":"x"})", cut, 0, true, false, true,
         "paramsCheck - 803 watermark exception"},
        {"cut that does not parse", kNoEffect, watermark, "[{", 0, true, true, false, "paramsCheck - 811 cut exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check takes these texts by reference and empties the ones it drops, so it gets
        // copies and the table stays intact for the comparisons.
        std::string effectText = c.effect;
        std::string audio = R"({"mixers":[]})";
        std::string watermarkText = c.watermark;
        std::string cutText = c.cut;
        std::string subtitles;
        // Google Test allows one stderr capture at a time, so each capture must be closed by
        // GetCapturedStderr before the next row starts one.
        testing::internal::CaptureStderr();
        int code = multimedia::settingsFaultCode(
            checkEditExportSourceTexts(0, effectText, audio, watermarkText, cutText, subtitles));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(effectText.empty(), !c.effectKept);
        EXPECT_EQ(watermarkText.empty(), !c.watermarkKept);
        EXPECT_EQ(cutText.empty(), !c.cutKept);
        EXPECT_NE(err.find("paramsCheck - 718 =============== index:0"), std::string::npos);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        // An empty subtitle text is not usable JSON: dropped with its line.
        if (c.code == 0) {
            EXPECT_NE(err.find("paramsCheck - 819 subtitles exception"), std::string::npos);
        }
    }
}

TEST(EditTranscoderTest, DestinationSettingsAreFittedTheEditWay)
{
    // Valid H.264 settings apart from the size under test, so a changed field can be put down to
    // the width or height the row passes in.
    auto h264 = [](int width, int height) {
        VideoMediaInfo video;
        video.codecId = AV_CODEC_ID_H264;
        video.width = width;
        video.height = height;
        video.bitRate = 2000000;
        video.frameRate = 30.0f;
        video.frameRateFraction = AVRational{30, 1};
        return video;
    };
    auto audioOf = [](AVCodecID codec, int bitRate) {
        AudioMediaInfo audio;
        audio.codecId = codec;
        audio.channels = 2;
        audio.sampleRate = 44100;
        audio.bitRate = bitRate;
        return audio;
    };
    struct Case {
        const char* name;
        std::string destination;
        VideoMediaInfo video;
        AudioMediaInfo audio;
        int width, height, videoBitRate, audioBitRate;
    };
    // 1918 is 119 times 16 plus 14, so the width becomes 1904. A zero width replaces both
    // dimensions with 400 and the video bit rate with 1024000, although the height given was
    // usable. For Vorbis the trigger and the result differ: 450000 is kept, while 500000 drops to
    // 400000. A video bit rate of -1 marks rows that don't check it.
    const Case cases[] = {
        {"width to 16", "/o/a.mp4", h264(1918, 1080), audioOf(AV_CODEC_ID_AAC, 128000), 1904, 1080, 2000000, 128000},
        {"even height", "/o/a.mp4", h264(1920, 1081), audioOf(AV_CODEC_ID_AAC, 128000), 1920, 1080, 2000000, 128000},
        {"no size", "/o/a.mp4", h264(0, 360), audioOf(AV_CODEC_ID_AAC, 0), 400, 400, 1024000, 128000},
        {"vorbis high", "/o/a.ogg", h264(640, 360), audioOf(AV_CODEC_ID_VORBIS, 500000), 640, 360, -1, 400000},
        {"vorbis at the limit", "/o/a.ogg", h264(640, 360), audioOf(AV_CODEC_ID_VORBIS, 450000), 640, 360, -1,
         450000},
        {"vorbis low kept", "/o/a.ogg", h264(640, 360), audioOf(AV_CODEC_ID_VORBIS, 64000), 640, 360, -1, 64000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check corrects the settings in place, so it works on copies of the row's values.
        VideoMediaInfo video = c.video;
        AudioMediaInfo audio = c.audio;
        EXPECT_EQ(checkDestinationSettings(c.destination, 1, 1, video, audio, kEditExportDestinationCheck),
                  multimedia::SettingsFault::None);
        EXPECT_EQ(video.width, c.width);
        EXPECT_EQ(video.height, c.height);
        if (c.videoBitRate > 0) {
            EXPECT_EQ(video.bitRate, c.videoBitRate);
        }
        EXPECT_EQ(audio.bitRate, c.audioBitRate);
    }
}

TEST(EditTranscoderTest, RefusedSettingsReportNothing)
{
    const std::string dir = lumettest::makeTempDir("refused");
    const std::string out = dir + "/out.mp4";
    struct Case {
        const char* name;
        EditTranscoder::EditConfig config;
    };
    std::vector<Case> cases;
    cases.push_back({"no source", jobOf({}, out)});
    // Start must refuse before anything is opened for writing, or this row would overwrite the
    // shared fixture.
    cases.push_back({"destination is a source", jobOf({sourceOf(shortSource())}, shortSource())});
    EditTranscoder::SrcConfig music = sourceOf(shortSource());
    music.audio = R"({"mixers":[{"original_track":1},{"file_path":")" + out + R"("}]})";
    // Puts a known text at the destination. The cases run after the list is complete, so each one
    // that names this path meets an existing file, and the last line of the test proves that none
    // of them truncated it.
    lumettest::writeFile(out, "an earlier export");
    cases.push_back({"destination is an extra audio file", jobOf({music}, out)});
    EditTranscoder::SrcConfig bright = sourceOf(shortSource());
    bright.special_effect = R"({"brightness":101,"contrast":0,"filter":0,"inverse_telecine":0,"noise":0,)"
                            R"("saturation":0,"sharpness":0,"video_enhancement":0,"white_balance":0})";
    // The bad effect is on the second source, which shows that later sources are checked before
    // the job starts, not when their turn comes.
    cases.push_back({"effect out of range", jobOf({sourceOf(shortSource()), bright}, out)});
    EditTranscoder::EditConfig prores = jobOf({sourceOf(shortSource())}, dir + "/out.mov");
    prores.video_config.codecId = AV_CODEC_ID_PRORES;
    cases.push_back({"video codec without a number", prores});
    EditTranscoder::EditConfig alac = jobOf({sourceOf(shortSource())}, dir + "/out.m4a");
    alac.audio_config.codecId = AV_CODEC_ID_ALAC;
    cases.push_back({"audio codec without a number", alac});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTranscoder engine;
        EditReports reports;
        reports.attach(engine);
        // Refused settings are answered by the return value alone. Failures met while opening
        // files are the opposite case: start returns 0 there and the error arrives as a report.
        EXPECT_EQ(engine.start(c.config), -1);
        // Reports can come from another thread, so a stray one gets time to arrive before the list
        // is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(reports.all().empty());
        EXPECT_EQ(engine.stop(), 0);
        EXPECT_EQ(engine.pause(true), 0);
        EXPECT_TRUE(reports.all().empty());
    }
    EXPECT_EQ(lumettest::readFile(out), "an earlier export");
}

TEST(EditTranscoderTest, SetUpFailuresEndWithTheirErrorAlone)
{
    const std::string dir = lumettest::makeTempDir("setup");
    const std::string missing = dir + "/missing.mp4";
    struct Case {
        const char* name;
        std::vector<EditTranscoder::SrcConfig> sources;
        std::string destination;
        int error;
        const char* errorName;
    };
    // An unreadable first source ends the job even when a second one is fine, with error 3; when
    // it is the only source the error is 0, the same as for an output that can't be opened. An
    // unreadable source further down the list is skipped instead, as the next test shows.
    const Case cases[] = {
        {"first source cannot be read", {sourceOf(missing), sourceOf(shortSource())}, dir + "/a.mp4", 3,
         "errLoadNext_"},
        {"no source can be read", {sourceOf(missing)}, dir + "/b.mp4", 0, "errFileOpen_"},
        {"output cannot be opened", {sourceOf(shortSource())}, dir + "/no/such/folder/c.mp4", 0, "errFileOpen_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTranscoder engine;
        EditReports reports;
        reports.attach(engine);
        ASSERT_EQ(engine.start(jobOf(c.sources, c.destination)), 0);
        ASSERT_TRUE(reports.waitForFinal());
        // The error must be the only report: no start state before it, no notification or final
        // state after it. The pause gives a late one the chance to show up and break the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<EditReport> all = reports.all();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].kind, EditReport::kError);
        EXPECT_EQ(all[0].value, c.error);
        EXPECT_EQ(all[0].message, c.errorName);
        EXPECT_EQ(all[0].userData, reports.userData());
        EXPECT_EQ(engine.stop(), 0);  // the job is over: at once
    }
}

TEST(EditTranscoderTest, ALaterSourceThatCannotBeReadIsSkipped)
{
    const std::string dir = lumettest::makeTempDir("skip");
    const std::string out = dir + "/out.mp4";
    std::vector<EditReport> all = runJob(jobOf(
        {sourceOf(shortSource(), cutOf(0, 1000)), sourceOf(dir + "/missing.mp4"), sourceOf(shortSource(), cutOf(0, 1000))},
        out));
    ASSERT_TRUE(finished(all));
    std::vector<int> endedSources;
    EditReport last;
    for (const EditReport& report : all) {
        if (report.kind == EditReport::kProgress) {
            // The missing source still counts towards the three, so an index in a report matches
            // the source's place in the list the caller gave.
            EXPECT_EQ(report.count, 3);
            if (report.single == 100.0f) {
                endedSources.push_back(report.index);
            }
            last = report;
        }
    }
    // Each source reaches 100 percent exactly once and in order, the skipped one too. A caller
    // that waits for each source to end is not left hanging at the second.
    EXPECT_EQ(endedSources, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(last.index, 3);
    EXPECT_FLOAT_EQ(last.total, 100.0f);
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    // Two cuts of 1 s remain; the skipped source adds no gap.
    EXPECT_NEAR(durationOf(probe), 2.0, 0.2);
}

TEST(EditTranscoderTest, StopEndsTheJobWithOneStoppedReport)
{
    std::string out = lumettest::makeTempDir("stop") + "/out.mp4";
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    EXPECT_EQ(engine.stop(), 0);  // idle: nothing happens
    ASSERT_EQ(engine.start(jobOf({sourceOf(longSource())}, out)), 0);
    // Makes sure the job is really exporting. The uncut 10 s source leaves work to do when stop is
    // called right after.
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.stop(), 0);
    // stop returns after the final report.
    std::vector<EditReport> all = reports.all();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[all.size() - 2].kind, EditReport::kNotify);
    EXPECT_EQ(all[all.size() - 2].value, 0);
    EXPECT_EQ(all.back().kind, EditReport::kState);
    EXPECT_EQ(all.back().value, 0);
    EXPECT_EQ(all.back().subState, 101);
    int finals = 0;
    for (const EditReport& report : all) {
        finals += report.isFinal() ? 1 : 0;
    }
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(engine.stop(), 0);
    // Stopping again after the end adds no second final report.
    EXPECT_EQ(reports.all().size(), all.size());
    // A stopped job leaves nothing, under the output's name or hidden.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(out)));
}

TEST(EditTranscoderTest, StopBeforeTheJobRunsEndsItAsStopped)
{
    std::string out = lumettest::makeTempDir("early") + "/out.mp4";
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({sourceOf(longSource())}, out)), 0);
    // There is no wait between start and stop, so the request can arrive before the job has done
    // anything. It must not be lost: the job still ends with the stopped state, and without any
    // progress.
    EXPECT_EQ(engine.stop(), 0);
    std::vector<EditReport> all = reports.all();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().subState, 101);
    for (const EditReport& report : all) {
        EXPECT_NE(report.kind, EditReport::kProgress);
    }
}

TEST(EditTranscoderTest, StopFromInsideAReportDoesNotWaitForItself)
{
    std::string out = lumettest::makeTempDir("inside") + "/out.mp4";
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    std::atomic<bool> stopped{false};
    reports.onReport([&](const EditReport& report) {
        // More progress may be reported before the job notices the request; exchange returns the
        // earlier value, so only the first such report calls stop.
        if (report.kind == EditReport::kProgress && !stopped.exchange(true)) {
            // This runs inside the report callback. If stop waited here for the job to end, the
            // job would in turn wait for the callback to return, and neither could go on. The
            // final report is awaited on the test's own thread instead.
            engine.stop();
        }
    });
    ASSERT_EQ(engine.start(jobOf({sourceOf(longSource())}, out)), 0);
    ASSERT_TRUE(reports.waitForFinal(std::chrono::seconds(30)));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(reports.all().back().subState, 101);
}

TEST(EditTranscoderTest, DestroyingARunningEngineStopsTheJob)
{
    std::string out = lumettest::makeTempDir("destroy") + "/out.mp4";
    // Held by pointer so that the engine can be destroyed while the report collector is still
    // alive to receive the last report.
    auto engine = std::make_unique<EditTranscoder>();
    EditReports reports;
    reports.attach(*engine);
    ASSERT_EQ(engine->start(jobOf({sourceOf(longSource())}, out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.reset(); }));
    // Read without a further wait: the destructor must not return before the stopped report has
    // been delivered.
    EXPECT_EQ(reports.all().back().subState, 101);
}

TEST(EditTranscoderTest, PauseHoldsProgressUntilResumed)
{
    std::string out = lumettest::makeTempDir("pause") + "/out.mp4";
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({sourceOf(longSource(), cutOf(0, 3000))}, out)), 0);
    ASSERT_TRUE(reports.waitForProgress());
    EXPECT_EQ(engine.pause(false), 0);  // not paused: no effect
    EXPECT_EQ(engine.pause(true), 0);
    // State 2 confirms the pause. Progress may still arrive between the call and this report, so
    // the count is taken only afterwards.
    ASSERT_TRUE(reports.waitFor([](const EditReport& r) { return r.kind == EditReport::kState && r.value == 2; }));
    const size_t heldAt = reports.all().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(reports.all().size(), heldAt) << "a report while paused";
    EXPECT_EQ(engine.pause(false), 0);
    ASSERT_TRUE(reports.waitForFinal());
    std::vector<EditReport> all = reports.all();
    // At least three reports must follow the pause: the running state, the notification and the
    // final state.
    ASSERT_GT(all.size(), heldAt + 2);
    // heldAt was the list's size during the pause, so it is also the index of the first report
    // after it. Resuming is reported as state 1, the same value as at the start.
    EXPECT_EQ(all[heldAt].kind, EditReport::kState);
    EXPECT_EQ(all[heldAt].value, 1);
    EXPECT_EQ(all.back().subState, 100);
    // Nothing was lost while paused.
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_NEAR(durationOf(probe), 3.0, 0.2);
}

TEST(EditTranscoderTest, StartDuringAJobChangesNothing)
{
    const std::string dir = lumettest::makeTempDir("busy");
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    ASSERT_EQ(engine.start(jobOf({sourceOf(longSource())}, dir + "/first.mp4")), 0);
    ASSERT_TRUE(reports.waitForProgress());
    // Returns 0 although the request is ignored, so the return value doesn't tell a caller that
    // the second job was taken. The single final report and the empty second file show that it
    // wasn't.
    EXPECT_EQ(engine.start(jobOf({sourceOf(shortSource())}, dir + "/second.mp4")), 0);
    EXPECT_EQ(engine.stop(), 0);
    int finals = 0;
    for (const EditReport& report : reports.all()) {
        finals += report.isFinal() ? 1 : 0;
    }
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(lumettest::readFile(dir + "/second.mp4").empty());
}

TEST(EditTranscoderTest, OneEngineRunsJobsOneAfterAnother)
{
    const std::string dir = lumettest::makeTempDir("again");
    EditTranscoder engine;
    EditReports reports;
    reports.attach(engine);
    // The lengths differ by more than the tolerance of 0.15 used below, so a second job that
    // reused the first one's cut would be noticed.
    const double seconds[] = {1.0, 0.5};
    for (int job = 0; job < 2; ++job) {
        SCOPED_TRACE(job);
        const std::string out = dir + "/" + std::to_string(job) + ".mkv";
        const size_t before = reports.all().size();
        const int endMs = static_cast<int>(seconds[job] * 1000);
        ASSERT_EQ(engine.start(jobOf({sourceOf(shortSource(), cutOf(0, endMs))}, out)), 0);
        // The collector keeps the first job's reports, including its final one. The search starts
        // at the old size so that the second wait can't be satisfied by the end of the first job.
        ASSERT_TRUE(reports.waitForAll([before](const std::vector<EditReport>& all) {
            for (size_t i = before; i < all.size(); ++i) {
                if (all[i].isFinal()) {
                    return true;
                }
            }
            return false;
        }));
        std::vector<EditReport> all = reports.all();
        EXPECT_EQ(all.back().subState, 100);
        nlohmann::json probe = lumettest::ffprobe(out);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"video:h264", "audio:aac"}));
        EXPECT_NEAR(durationOf(probe), seconds[job], 0.15);
    }
}

TEST(EditTranscoderTest, StreamsAreNumberedInTheOrderTheSourcesBringThem)
{
    const std::string out = lumettest::makeTempDir("order") + "/out.mp4";
    // The first source has only sound, the second only pictures: the audio
    // stream comes first, and silence follows the sound under the pictures.
    ASSERT_TRUE(finished(runJob(jobOf(
        {sourceOf(lumettest::fixture("mono_44100_1s.wav")), sourceOf(lumettest::fixture("video_only_1s.mp4"))},
        out))));
    nlohmann::json probe = lumettest::ffprobe(out);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(streamKinds(probe), (std::vector<std::string>{"audio:aac", "video:h264"}));
    EXPECT_NEAR(durationOf(probe), 2.0, 0.2);
    // The sound itself lasts 1 s. A stream length of 2 s shows that silence was really written,
    // which the file's overall length can't show because the pictures alone would reach it.
    EXPECT_NEAR(std::stod(probe["streams"][0]["duration"].get<std::string>()), 2.0, 0.1);
}

TEST(EditTranscoderTest, EveryPictureOfEverySourceIsEncoded)
{
    std::string out = lumettest::makeTempDir("pictures") + "/out.mp4";
    // No cut is given, so both sources are read to their natural end, where a decoder or encoder
    // may still hold pictures that need flushing.
    std::vector<EditReport> reports = runJob(jobOf({sourceOf(shortSource()), sourceOf(shortSource())}, out));
    ASSERT_TRUE(finished(reports));
    // 50 pictures at 25 fps each, at 25 fps out: none may be held back at a
    // source's end or the job's end.
    std::vector<long> packets = lumettest::packetCounts(out);
    ASSERT_EQ(packets.size(), 2u);
    // 50 from each source makes 100, counted as packets of the video stream, which is first here.
    // Pictures lost at the join or at the end would lower the count while the duration could still
    // look right within its tolerance.
    EXPECT_EQ(packets[0], 100);
}
