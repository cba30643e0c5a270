/*
 * Runs MediaSubtitles against program folders put together per test, with real ffmpeg and ffprobe
 * builds or a script in place of the probe. The tests cover the codes from init() and start(), the
 * stream count for several sources, and the static checks on type and base name. Calls that may
 * write diagnostics run under a stderr capture, so the text can be matched or kept out of the test
 * log.
 */
#include "multimedia/engines/mediasubtitles.h"

#include "support/faketool.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using multimedia::MediaSubtitles;

struct Request {
    std::string src = lumettest::fixture("srt_and_ass_subtitles_2s.mkv");
    std::string dstDir = lumettest::makeTempDir("subs");
    std::string dstName = "track";
    std::string type = "srt";

    // The braces fill SubtitlesRequest by position, so the values must follow the order of its
    // fields.
    multimedia::SubtitlesRequest config() const { return {src, dstDir, dstName, type}; }
};

// Without ffmpeg.exe init() returns -2, without ffprobe.exe -3. A start() after a failed init()
// returns -10.
TEST(MediaSubtitles, InitNamesTheMissingProgram)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> programs;
        int rc;
    } cases[] = {
        {{{"ffmpeg.exe", lumettest::builtProgram("ffmpeg.exe")}, {"ffprobe.exe", lumettest::builtProgram("ffprobe.exe")}},
         0},
        {{{"ffprobe.exe", lumettest::builtProgram("ffprobe.exe")}}, -2},
        {{{"ffmpeg.exe", lumettest::builtProgram("ffmpeg.exe")}}, -3},
    };
    for (const Case& c : cases) {
        MediaSubtitles subtitles(lumettest::makeProgramFolder(c.programs));
        Request request;
        multimedia::SubtitlesRequest config = request.config();
        // The count of -7 is a marker: after a failed init(), start() must leave the result as it
        // was.
        multimedia::SubtitlesResult result{-7, {}};
        testing::internal::CaptureStderr();
        EXPECT_EQ(subtitles.init(config), c.rc);
        EXPECT_EQ(subtitles.start(config, result), c.rc == 0 ? 0 : -10);
        std::string diagnostics = testing::internal::GetCapturedStderr();
        if (c.rc != 0) {
            EXPECT_NE(diagnostics.find("ff error"), std::string::npos) << diagnostics;
            EXPECT_EQ(result.count, -7);
        }
    }
}

TEST(MediaSubtitles, CountsTheSubtitleStreamsOfASource)
{
    struct Case {
        const char* fixture;
        int count;
    } cases[] = {
        {"srt_and_ass_subtitles_2s.mkv", 2},
        {"mov_text_subtitle_2s.mp4", 1},
        {"nine_srt_subtitles.mkv", 9},
        {"h264_aac_2s.mp4", 0},
        {"mono_44100_1s.wav", 0},
    };
    MediaSubtitles subtitles(lumettest::binDir());
    Request request;
    ASSERT_EQ(subtitles.init(request.config()), 0);
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(subtitles.getSubtitlesCount(lumettest::fixture(c.fixture)), c.count) << c.fixture;
        // Ends the capture and drops the text. It has to happen in every round, because googletest
        // allows only one stderr capture at a time.
        testing::internal::GetCapturedStderr();
    }
    std::string notMedia = lumettest::makeTempDir("subs") + "/notes.mkv";
    lumettest::writeFile(notMedia, "not a media file\n");
    testing::internal::CaptureStderr();
    // A file that can't be read as media gives -1, which keeps it apart from media without
    // subtitles, which gives 0.
    EXPECT_EQ(subtitles.getSubtitlesCount(notMedia), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("getSubtitlesCount"), std::string::npos);
}

TEST(MediaSubtitles, ProbeOutputThatIsNotJsonCountsNoStream)
{
    std::string folder = lumettest::makeProgramFolder({{"ffmpeg.exe", lumettest::builtProgram("ffmpeg.exe")}});
    std::string probe = folder + "/ffprobe.exe";
    lumettest::writeFile(probe, "#!/bin/sh\necho 'no json here'\n");
    // The script needs the execute bit to be run as a program.
    chmod(probe.c_str(), 0700);
    MediaSubtitles subtitles(folder);
    Request request;
    // Filled with values that can't be a real outcome, so the checks below show that start()
    // overwrote both the count and the names.
    multimedia::SubtitlesResult result{-7, {"unused"}};
    testing::internal::CaptureStderr();
    EXPECT_EQ(subtitles.start(request.config(), result), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("getSubtitlesCount"), std::string::npos);
    EXPECT_EQ(result.count, 0);
    EXPECT_TRUE(result.names.empty());
}

TEST(MediaSubtitles, SubtitleTypesAreFormatsFFmpegWritesSubtitlesInto)
{
    for (const char* type : {"srt", "ass", "ssa", "vtt", "mkv"}) {
        EXPECT_TRUE(MediaSubtitles::isSubtitlesType(type)) << type;
    }
    // mp4 is refused as an output type, although an mp4 source with a subtitle stream is counted
    // above. The match is on the whole string, so a stray dot, slash or space is enough to fail.
    for (const char* type : {"", "wav", "mp3", "mp4", "exe", "txt", "s.rt", "srt/", "..", "SR T"}) {
        EXPECT_FALSE(MediaSubtitles::isSubtitlesType(type)) << type;
    }
}

TEST(MediaSubtitles, BaseNamesStayOnePathComponent)
{
    // Dots are refused only when they are the whole name, so "..hidden" passes and ".." does not.
    // A backslash is an ordinary character here.
    for (const char* name : {"track", "my..clip", "..hidden", "clip name", "片名", "a\\b"}) {
        EXPECT_TRUE(MediaSubtitles::isBaseName(name)) << name;
    }
    // The last name ends in 0xC3, the first byte of a two-byte UTF-8 character whose second byte
    // is absent, while the complete UTF-8 name above passes.
    for (const char* name : {"", ".", "..", "../up", "a/b", "/abs", "trailing/", "bad\xc3"}) {
        EXPECT_FALSE(MediaSubtitles::isBaseName(name)) << name;
    }
}

}  // namespace
