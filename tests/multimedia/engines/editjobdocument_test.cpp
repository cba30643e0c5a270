// The source and destination documents of conversion and edit jobs.
#include "multimedia/engines/editjobdocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace multimedia;

namespace {

// Puts the nine texts in a fixed order so that one comparison covers them all. The expected lists
// below use the same order, and a text that should have stayed empty shows up as well.
std::vector<std::string> textsOf(const EditSourceConfig& source)
{
    return {source.filename, source.uuid, source.cut_out, source.special_effect, source.cut,
            source.subtitles, source.audio, source.add_watermark, source.speed};
}

// Mixes the kinds of value the reader must accept: a flag as a number and as true, a height with a
// fraction, and a codec given as -1.
const char* kDestination = R"({"filename":"/out/a.mp4","bitrate_mode":2,"compress_profile":3,"mode":1,
    "b_has_video":1,"b_has_audio":true,
    "video_config":{"codec_type":100,"width":1280,"height":720.9,"bitrate":2000000,"framerate":29.97},
    "audio_config":{"codec_type":-1,"channels":2,"sample_rate":48000,"bitrate":192000}})";

}  // namespace

// The filename is read before the uuid, and a missing filename skips the uuid but not the config,
// so the cut list in that case is still filled. A document that is not JSON leaves all nine texts
// empty.
TEST(EditJobDocumentTest, SourceDocumentFillsTheNineTexts)
{
    struct Case {
        const char* name;
        std::string document;
        std::vector<std::string> texts;
    };
    // The entry in use carries enable 0 but comes out with enable 1, while its other keys are
    // kept. That shows the text is built from the matching entry and not copied as it stands.
    const std::string subtitles = R"("subtitles":{"subtitle_used":"/s/b.srt","subtitles":[)"
                                  R"({"file_path":"/s/a.srt"},{"file_path":"/s/b.srt","enable":0,"size":20},)"
                                  R"({"file_path":"/s/c.srt"}]})";
    // Config members are written back as JSON text without spaces and with sorted keys, so {"y":1,
    // "x":2} becomes {"x":2,"y":1}. The plain number 1.5 for the speed is wrapped as
    // {"speed":1.5}. Unknown members such as "other" are ignored.
    const Case cases[] = {
        {"no config", R"({"filename":"/in/a.mp4","uuid":"u1"})", {"/in/a.mp4", "u1", "", "", "", "", "", "", ""}},
        {"config as the daemon sends it for a conversion", R"({"filename":"/in/a.mp4","uuid":"u1","config":""})",
         {"/in/a.mp4", "u1", "", "", "", "", "", "", ""}},
        {"not JSON", "filename=/in/a.mp4", {"", "", "", "", "", "", "", "", ""}},
        {"missing filename leaves uuid unread", R"({"uuid":"u1","config":{"cut":[]}})",
         {"", "", "", "", "[]", "", "", "", ""}},
        {"uuid not a string", R"({"filename":"/in/a.mp4","uuid":7})", {"/in/a.mp4", "", "", "", "", "", "", "", ""}},
        {"compact texts with sorted keys",
         R"({"filename":"a","uuid":"b","config":{"cut_out":{"y":1, "x":2},"special_effect":{"filter":3},
            "cut":[{"end":2000,"begin":0}],"audio":{"volume":100},"add_watermark":{"watermark_type":0},
            "speed":1.5,"other":{"x":1}}})",
         {"a", "b", R"({"x":2,"y":1})", R"({"filter":3})", R"([{"begin":0,"end":2000}])", "", R"({"volume":100})",
          R"({"watermark_type":0})", R"({"speed":1.5})"}},
        {"null members stay empty", R"({"filename":"a","uuid":"b","config":{"cut":null,"speed":null}})",
         {"a", "b", "", "", "", "", "", "", ""}},
        {"unicode is written as UTF-8", R"({"filename":"a","uuid":"b","config":{"add_watermark":{"text":"\u00e9t\u00e9"}}})",
         {"a", "b", "", "", "", "", "", "{\"text\":\"\xc3\xa9t\xc3\xa9\"}", ""}},
        {"subtitle in use is the second of three", R"({"filename":"a","uuid":"b","config":{)" + subtitles + "}}",
         {"a", "b", "", "", "", R"({"enable":1,"file_path":"/s/b.srt","size":20})", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textsOf(readSourceDocument(c.document)), c.texts);
    }
}

TEST(EditJobDocumentTest, SubtitleTextNeedsAMatchingEntry)
{
    // In order: no entry has the path in use, the path in use is missing, it is a number even
    // though an entry holds the same number, the list is an object instead of an array, and a
    // plain number stands before the matching entry. That last case shows that a malformed entry
    // ends the search instead of being passed over.
    const char* documents[] = {
        R"({"config":{"subtitles":{"subtitle_used":"/s/x.srt","subtitles":[{"file_path":"/s/a.srt"}]}}})",
        R"({"config":{"subtitles":{"subtitles":[{"file_path":"/s/a.srt"}]}}})",
        R"({"config":{"subtitles":{"subtitle_used":1,"subtitles":[{"file_path":1}]}}})",
        R"({"config":{"subtitles":{"subtitle_used":"/s/a.srt","subtitles":{"file_path":"/s/a.srt"}}}})",
        R"({"config":{"subtitles":{"subtitle_used":"/s/a.srt","subtitles":[3,{"file_path":"/s/a.srt"}]}}})",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        EditSourceConfig source = readSourceDocument(document);
        EXPECT_EQ(source.subtitles, "");
    }
}

TEST(EditJobDocumentTest, DestinationDocumentOfAConversion)
{
    EditDestinationConfig config;
    // The checks below make sense only after a complete read, so a failure ends the test here.
    ASSERT_EQ(readDestinationDocument(kDestination, DestinationKeys::kConversion, config), 0);
    EXPECT_EQ(config.filename, "/out/a.mp4");
    EXPECT_EQ(config.bitrate_mode, 2);
    EXPECT_EQ(config.compress_profile, 3);
    EXPECT_EQ(config.mode, 1);
    EXPECT_EQ(config.b_has_video, 1);
    EXPECT_EQ(config.b_has_audio, 1);
    EXPECT_EQ(config.video_config.codecId, AV_CODEC_ID_H264);
    EXPECT_EQ(config.video_config.width, 1280);
    // The fraction is cut off, not rounded: 720.9 becomes 720.
    EXPECT_EQ(config.video_config.height, 720);
    EXPECT_EQ(config.video_config.bitRate, 2000000);
    // The float keeps 29.97 while the fraction below becomes 30/1. Written exactly it would be
    // 2997/100, whose numerator is too large, and 119/4, which is 29.75, lies further away than
    // 30.
    EXPECT_FLOAT_EQ(config.video_config.frameRate, 29.97f);
    // The nearest fraction whose terms are at most 120.
    EXPECT_EQ(config.video_config.frameRateFraction.num, 30);
    EXPECT_EQ(config.video_config.frameRateFraction.den, 1);
    EXPECT_EQ(config.audio_config.codecId, AV_CODEC_ID_AAC);  // -1 stands for scene 201
    EXPECT_EQ(config.audio_config.channels, 2);
    EXPECT_EQ(config.audio_config.sampleRate, 48000);
    EXPECT_EQ(config.audio_config.bitRate, 192000);
}

// The values go into the caller's object one by one, so a failed read leaves it partly filled. A
// caller must go by the return value and not by whether the fields look set.
TEST(EditJobDocumentTest, DestinationStopsAtTheFirstBadKeyKeepingWhatWasRead)
{
    EditDestinationConfig config;
    // The flag b_has_audio is missing. The keys up to b_has_video have been taken over by then,
    // and the flag itself keeps its initial 0.
    const char* document = R"({"filename":"/out/b.mkv","bitrate_mode":1,"compress_profile":2,"mode":0,
        "b_has_video":1,"video_config":{},"audio_config":{}})";
    EXPECT_EQ(readDestinationDocument(document, DestinationKeys::kConversion, config), -1);
    EXPECT_EQ(config.filename, "/out/b.mkv");
    EXPECT_EQ(config.bitrate_mode, 1);
    EXPECT_EQ(config.compress_profile, 2);
    EXPECT_EQ(config.b_has_video, 1);
    EXPECT_EQ(config.b_has_audio, 0);

    // The filename is set beforehand so that a reader that cleared or overwrote it before failing
    // would be noticed.
    EditDestinationConfig untouched;
    untouched.filename = "kept";
    EXPECT_EQ(readDestinationDocument("{not json", DestinationKeys::kConversion, untouched), -1);
    EXPECT_EQ(untouched.filename, "kept");
    // A number is not turned into text: a filename of the wrong type fails like a missing one.
    EXPECT_EQ(readDestinationDocument(R"({"filename":3})", DestinationKeys::kConversion, untouched), -1);
    EXPECT_EQ(untouched.filename, "kept");
}

// The meaning of -1 for audio depends on the key set: a conversion takes it as AAC, an edit leaves
// the codec unset. An unknown number such as 999 gives no codec, yet the read still succeeds, so
// judging the codec is left to a later step.
TEST(EditJobDocumentTest, DestinationCodecsAreSceneIds)
{
    struct Case {
        int videoScene;
        int audioScene;
        DestinationKeys keys;
        AVCodecID video;
        AVCodecID audio;
    };
    const Case cases[] = {
        {102, 219, DestinationKeys::kConversion, AV_CODEC_ID_HEVC, AV_CODEC_ID_FLAC},
        {104, -1, DestinationKeys::kConversion, AV_CODEC_ID_MPEG4, AV_CODEC_ID_AAC},
        {104, -1, DestinationKeys::kEdit, AV_CODEC_ID_MPEG4, AV_CODEC_ID_NONE},
        {999, 200, DestinationKeys::kConversion, AV_CODEC_ID_NONE, AV_CODEC_ID_AC3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videoScene);
        // Every other key is present and valid, so the two codec numbers and the key set are what
        // decides the result.
        std::string document = R"({"filename":"a.mp4","bitrate_mode":0,"compress_profile":0,"mode":0,)"
                               R"("b_has_video":1,"b_has_audio":1,"video_config":{"codec_type":)" +
                               std::to_string(c.videoScene) +
                               R"(,"width":2,"height":2,"bitrate":1,"framerate":25},"audio_config":{"codec_type":)" +
                               std::to_string(c.audioScene) + R"(,"channels":1,"sample_rate":8000,"bitrate":1}})";
        EditDestinationConfig config;
        ASSERT_EQ(readDestinationDocument(document, c.keys, config), 0);
        EXPECT_EQ(config.video_config.codecId, c.video);
        EXPECT_EQ(config.audio_config.codecId, c.audio);
    }
}

TEST(EditJobDocumentTest, EditDestinationHasNoModeOrStreamFlags)
{
    EditDestinationConfig config;
    // The document carries mode 1 and no stream flags. With the edit keys the mode is not read and
    // the missing flags do no harm, whereas the conversion keys fail on a missing flag.
    const char* document = R"({"filename":"/out/e.mp4","bitrate_mode":0,"compress_profile":1,"mode":1,
        "video_config":{"codec_type":100,"width":640,"height":360,"bitrate":1000000,"framerate":25},
        "audio_config":{"codec_type":201,"channels":2,"sample_rate":44100,"bitrate":128000}})";
    ASSERT_EQ(readDestinationDocument(document, DestinationKeys::kEdit, config), 0);
    EXPECT_EQ(config.mode, 0);
    EXPECT_EQ(config.b_has_video, 0);
    // Shows that reading went on to the video settings and did not stop at the absent flags.
    EXPECT_EQ(config.video_config.width, 640);
}
