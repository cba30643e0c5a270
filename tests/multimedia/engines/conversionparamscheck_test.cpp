/*
 * Runs the check of a conversion job's sources and destination settings on good and bad input and
 * compares the resulting number with the expected one. The tests start from a source in which the
 * check finds no fault, spoil one text or setting, and pass it by reference, because the check
 * also changes what it is given. For the source texts two outcomes are kept apart: a value out of
 * range refuses the job with a negative code, while a text that cannot be used is emptied and the
 * job goes on with 0. Destination settings are repaired in place where possible and refused
 * otherwise.
 */
#include "multimedia/capi/settingsfaultcode.h"
#include "multimedia/engines/conversionparamscheck.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

using namespace multimedia;

namespace {

// The check accepts this local type, so it is bound to the member names used here and not to one
// of the engines' own configuration types. Renaming a member breaks the build of the check, not
// just of this test.
struct Source {
    std::string filename;
    std::string uuid;
    std::string cut_out;
    std::string special_effect;
    std::string cut;
    std::string subtitles;
    std::string audio;
    std::string add_watermark;
    std::string speed;
};

const char* kCrop = R"({"width":100,"height":80,"x":0,"y":0,"rotate":90,"reversal":1,"scaling_mode":2})";
// Several values sit exactly on a limit: brightness -100 passes here and -101 is refused below,
// and likewise filter 35 and 36. The unspoiled source therefore proves that the limits themselves
// are allowed.
const char* kEffect =
    R"({"brightness":-100,"contrast":100,"saturation":0,"white_balance":0,"sharpness":0,"noise":0,)"
    R"("inverse_telecine":4,"video_enhancement":true,"filter":35})";
// The move time of -30 and the volume of 200 are limits too; -31 and 201 are refused below.
const char* kAudio = R"({"audio_move_time":-30,"eliminate_backgroud_noise":1,"fade_in":0,"fade_out":1,"volume":200})";
const char* kWatermark = R"({"watermark_type":2})";

Source goodSource()
{
    // The values follow the declaration order of the members. As they are all strings, a swapped
    // pair would still compile and only show as a wrong fault code.
    return Source{"/in/a.mp4", "u1", kCrop, kEffect, R"([{"begin":0,"end":1000}])",
                  R"({"file_path":"/in/a.srt"})", kAudio, kWatermark, R"({"speed":2})"};
}

// The text with one key's value replaced.
std::string with(std::string text, const std::string& key, const std::string& value)
{
    // The quotes and the colon belong to the search text, so the key x cannot match inside a
    // longer key. The key must be present and have no space before its colon.
    std::string needle = "\"" + key + "\":";
    size_t at = text.find(needle);
    size_t begin = at + needle.size();
    // The old value ends at the next comma or closing brace, so this works for numbers and not for
    // values that contain either character. For rotate in kCrop, the 90 before the comma becomes
    // 271 and the rest of the text stays.
    size_t end = text.find_first_of(",}", begin);
    return text.replace(begin, end - begin, value);
}

VideoMediaInfo h264(int width, int height)
{
    VideoMediaInfo video;
    video.codecId = AV_CODEC_ID_H264;
    video.width = width;
    video.height = height;
    video.bitRate = 2000000;
    video.frameRate = 30.0f;
    // The rate is held twice, as a float and as a fraction, and both must say 30.
    video.frameRateFraction = AVRational{30, 1};
    return video;
}

AudioMediaInfo audioOf(AVCodecID codec, int bitRate, int channels = 2, int sampleRate = 44100)
{
    AudioMediaInfo audio;
    audio.codecId = codec;
    audio.channels = channels;
    audio.sampleRate = sampleRate;
    audio.bitRate = bitRate;
    return audio;
}

// Takes the sources by reference so that a test can look afterwards at which texts were emptied.
// The destination settings are fixed at values that pass, which leaves the sources and the
// destination path as the possible causes of a fault.
int check(std::vector<Source>& sources, const std::string& destination = "/out/b.mp4")
{
    VideoMediaInfo video = h264(640, 360);
    AudioMediaInfo audio = audioOf(AV_CODEC_ID_AAC, 128000);
    return settingsFaultCode(conversionParamsCheck(sources, destination, 1, 1, video, audio));
}

TEST(ConversionParamsCheck, ValuesOutOfRangeRefuseTheJob)
{
    struct Case {
        const char* name;
        // A pointer to member picks the text to spoil, so one loop can serve crop, effect, audio
        // and watermark.
        std::string Source::*text;
        std::string value;
        int code;
    } cases[] = {
        {"rotate 270", &Source::cut_out, with(kCrop, "rotate", "270"), 0},
        {"rotate 271", &Source::cut_out, with(kCrop, "rotate", "271"), -2},
        {"reversal 4", &Source::cut_out, with(kCrop, "reversal", "4"), -2},
        {"scaling_mode 0", &Source::cut_out, with(kCrop, "scaling_mode", "0"), -2},
        {"scaling_mode 6", &Source::cut_out, with(kCrop, "scaling_mode", "6"), -2},
        {"negative x", &Source::cut_out, with(kCrop, "x", "-1"), -2},
        {"brightness -101", &Source::special_effect, with(kEffect, "brightness", "-101"), -3},
        {"filter 36", &Source::special_effect, with(kEffect, "filter", "36"), -3},
        {"volume 201", &Source::audio, with(kAudio, "volume", "201"), -3},
        {"audio_move_time 30", &Source::audio, with(kAudio, "audio_move_time", "30"), 0},
        {"audio_move_time -31", &Source::audio, with(kAudio, "audio_move_time", "-31"), -3},
        {"fade_in 2", &Source::audio, with(kAudio, "fade_in", "2"), -3},
        {"watermark_type 3", &Source::add_watermark, with(kWatermark, "watermark_type", "3"), -3},
        {"watermark_type -1", &Source::add_watermark, with(kWatermark, "watermark_type", "-1"), -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spoiled source is the second one, so a check that looked at the first alone would
        // return 0 and fail the refused cases.
        std::vector<Source> sources{goodSource(), goodSource()};
        sources[1].*c.text = c.value;
        EXPECT_EQ(check(sources), c.code);
        if (c.code == 0) {
            EXPECT_EQ(sources[1].*c.text, c.value);  // a usable text is kept as it is
        }
    }
}

// A missing key, a value of the wrong type, an empty effect and broken JSON count as unusable, not
// as out of range. The volume "50" written as text is emptied with code 0, while the number 201
// refuses the job with -3.
TEST(ConversionParamsCheck, UnusableTextsAreEmptiedWithTheirLineAndTheJobGoesOn)
{
    struct Case {
        const char* name;
        std::string Source::*text;
        std::string value;
        const char* line;
    } cases[] = {
        {"crop lacks scaling_mode", &Source::cut_out, R"({"width":1,"height":1,"x":0,"y":0,"rotate":0,"reversal":0})",
         "paramsCheck - 724 video crop exception\n"},
        {"empty effect", &Source::special_effect, "", "paramsCheck - 754 video effect exception\n"},
        {"volume as text", &Source::audio, with(kAudio, "volume", "\"50\""), "paramsCheck - 776 audio effect exception\n"},
        {"watermark not an object", &Source::add_watermark, "[2]", "paramsCheck - 790 watermark exception\n"},
        {"cut not JSON", &Source::cut, "[{begin", "paramsCheck - 800 cut exception\n"},
        {"subtitles not JSON", &Source::subtitles, "{", "paramsCheck - 810 subtitles exception\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Source> sources{goodSource()};
        sources[0].*c.text = c.value;
        // Capturing has to begin before the check runs, since its lines go straight to stderr.
        testing::internal::CaptureStderr();
        EXPECT_EQ(check(sources), 0);
        std::string lines = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sources[0].*c.text, "");
        // The whole output is compared, so the intact texts of the same source must not add a
        // line. The numbers inside the lines are part of the expected text.
        EXPECT_EQ(lines, std::string("paramsCheck - 702 =============== index:0\n") + c.line);
    }
}

// A refusal writes an "error" line where an unusable text writes an "exception" line, each with
// its own number, so the log tells the two apart even for the same audio text.
TEST(ConversionParamsCheck, OutOfRangeLineNamesTheStep)
{
    std::vector<Source> sources{goodSource()};
    sources[0].audio = with(kAudio, "volume", "201");
    testing::internal::CaptureStderr();
    EXPECT_EQ(check(sources), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "paramsCheck - 702 =============== index:0\nparamsCheck - 772 audio effect error\n");
}

TEST(ConversionParamsCheck, NoSourceOrADestinationThatIsASourceIsRefused)
{
    std::vector<Source> none;
    testing::internal::CaptureStderr();
    EXPECT_EQ(check(none), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[EditTranscoder2]src is 0\n");

    std::string folder = lumettest::makeTempDir("check");
    std::string file = folder + "/clip.mp4";
    // The file has to exist for the link below to lead to it, and so that the cases compare a real
    // file under different names.
    lumettest::writeFile(file, "media");
    std::string link = folder + "/link.mp4";
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);

    // The same file is reached by its own path, through its folder's parent and through a link.
    // The case with /in/./not_there.mp4 has no file behind it, so there the match must come from
    // the normalised path. The last case shows that sharing a folder is allowed.
    struct Case {
        std::string source;
        std::string destination;
        int code;
    } cases[] = {
        {file, file, -1},
        {file, folder + "/../" + folder.substr(folder.rfind('/') + 1) + "/clip.mp4", -1},
        {file, link, -1},
        {"/in/not_there.mp4", "/in/./not_there.mp4", -1},
        {file, folder + "/other.mp4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        Source source = goodSource();
        source.filename = c.source;
        // The clashing source comes second, so the destination has to be compared with more than
        // the first source.
        std::vector<Source> sources{goodSource(), source};
        EXPECT_EQ(check(sources, c.destination), c.code);
    }
}

TEST(ConversionParamsCheck, VideoSettingsAreRepairedOrRefused)
{
    // The columns after the code are the settings expected after the call. A missing width
    // replaces size, bit rate and frame rate together, whereas 1921x1081 is merely lowered to the
    // even 1920x1080 and keeps its rates. A refused codec leaves the settings as they were.
    struct Case {
        const char* name;
        std::string destination;
        VideoMediaInfo video;
        int code;
        AVCodecID codec;
        int width, height, bitRate;
        float frameRate;
    } cases[] = {
        {"no size", "/o/a.mp4", h264(0, 360), 0, AV_CODEC_ID_H264, 400, 400, 1024000, 25.0f},
        {"odd size", "/o/a.mp4", h264(1921, 1081), 0, AV_CODEC_ID_H264, 1920, 1080, 2000000, 30.0f},
        {"container replaces", "/o/a.flv", [] { VideoMediaInfo v = h264(1280, 720); v.codecId = AV_CODEC_ID_HEVC;
                                                 return v; }(),
         0, AV_CODEC_ID_FLV1, 540, 960, 500000, 25.0f},
        {"codec without a number", "/o/a.mov", [] { VideoMediaInfo v = h264(640, 360); v.codecId = AV_CODEC_ID_PRORES;
                                                     return v; }(),
         -6, AV_CODEC_ID_PRORES, 640, 360, 2000000, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call repairs its arguments in place, so it works on a copy of the constant case.
        VideoMediaInfo video = c.video;
        AudioMediaInfo audio = audioOf(AV_CODEC_ID_AAC, 128000);
        EXPECT_EQ(settingsFaultCode(checkDestinationSettings(c.destination, 1, 1, video, audio)), c.code);
        EXPECT_EQ(video.codecId, c.codec);
        EXPECT_EQ(video.width, c.width);
        EXPECT_EQ(video.height, c.height);
        EXPECT_EQ(video.bitRate, c.bitRate);
        EXPECT_FLOAT_EQ(video.frameRate, c.frameRate);
    }

    // Without video the video settings are neither checked nor changed.
    VideoMediaInfo garbage = h264(-5, 7);
    // With video switched on, this codec alone would give -6, so the 0 below proves that the video
    // part was skipped.
    garbage.codecId = AV_CODEC_ID_PRORES;
    AudioMediaInfo audio = audioOf(AV_CODEC_ID_AAC, 128000);
    EXPECT_EQ(settingsFaultCode(checkDestinationSettings("/o/a.mp4", 0, 1, garbage, audio)), 0);
    EXPECT_EQ(garbage.width, -5);
    EXPECT_EQ(garbage.codecId, AV_CODEC_ID_PRORES);
}

TEST(ConversionParamsCheck, AudioSettingsAreRepairedOrRefused)
{
    // A Vorbis bit rate is held between 131072 and 400000: 64000 is raised, 500000 lowered and
    // 200000 kept. A rate of 0 is not raised to the lower limit but gets the default 128000.
    // Missing channels and a codec without a number are refused with nothing changed.
    struct Case {
        const char* name;
        std::string destination;
        AudioMediaInfo audio;
        int code;
        int bitRate, channels, sampleRate;
    } cases[] = {
        {"vorbis low", "/o/a.ogg", audioOf(AV_CODEC_ID_VORBIS, 64000), 0, 131072, 2, 44100},
        {"vorbis high", "/o/a.ogg", audioOf(AV_CODEC_ID_VORBIS, 500000), 0, 400000, 2, 44100},
        {"vorbis kept", "/o/a.ogg", audioOf(AV_CODEC_ID_VORBIS, 200000), 0, 200000, 2, 44100},
        {"vorbis without rate", "/o/a.ogg", audioOf(AV_CODEC_ID_VORBIS, 0), 0, 128000, 2, 44100},
        {"no bit rate", "/o/a.mp4", audioOf(AV_CODEC_ID_AAC, 0), 0, 128000, 2, 44100},
        // The default's rate, but the caller's channel count.
        {"rate the codec refuses", "/o/a.mp4", audioOf(AV_CODEC_ID_AAC, 96000, 1, 12345), 0, 128000, 1, 44100},
        {"no channels", "/o/a.wav", audioOf(AV_CODEC_ID_PCM_S16LE, 1411200, 0), -7, 1411200, 0, 44100},
        {"codec without a number", "/o/a.m4a", audioOf(AV_CODEC_ID_ALAC, 128000), -8, 128000, 2, 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoMediaInfo video = h264(640, 360);
        AudioMediaInfo audio = c.audio;
        EXPECT_EQ(settingsFaultCode(checkDestinationSettings(c.destination, 1, 1, video, audio)), c.code);
        EXPECT_EQ(audio.bitRate, c.bitRate);
        EXPECT_EQ(audio.channels, c.channels);
        EXPECT_EQ(audio.sampleRate, c.sampleRate);
    }

    // Without audio the audio settings are neither checked nor changed.
    VideoMediaInfo video = h264(640, 360);
    // This codec would be refused with -8 if it were looked at, and the negative bit rate would be
    // replaced.
    AudioMediaInfo none = audioOf(AV_CODEC_ID_ALAC, -4, 0, 0);
    EXPECT_EQ(settingsFaultCode(checkDestinationSettings("/o/a.mp4", 1, 0, video, none)), 0);
    EXPECT_EQ(none.bitRate, -4);
}

}  // namespace
