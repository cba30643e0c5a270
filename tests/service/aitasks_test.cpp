/*
 * Checks the helpers around the AI tasks: turning subtitle blocks into plain lines, naming
 * denoised output, tracking the running job and choosing an installed font. The subtitle cases go
 * through real files in one temporary folder and reuse the same two names. The other tests call
 * their helper directly and share no state, but the font test needs DejaVu Sans on the machine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "service/app/controllers/ai/aicommon.h"
#include "service/app/controllers/ai/separation.h"
#include "service/app/controllers/ai/voice2text.h"
#include "support/testsupport.h"

namespace {

using controllers::ai::RunnerGuard;

// With readable false the call must return an error text and leave no output file, and text is not
// looked at.
struct SrtCase {
    const char* name;
    std::string srt;
    bool readable;
    std::string text;
};

TEST(SrtToText, BlocksBecomeLinesByTheReadingRules)
{
    // The lines of a block are joined by " - ". An empty line before a following block ends the
    // text, so the first case gives "Hello - world", but in the last block it counts as one more
    // line, so "Bye" turns into "Bye - ".
    const SrtCase cases[] = {
        {"two blocks, one empty line at the end",
         "1\n00:00:01,000 --> 00:00:02,000\nHello\nworld\n\n2\n00:00:03,000 --> 00:00:04,000\nBye\n\n", true,
         "Hello - world\nBye - \n"},
        {"byte-order mark, CRLF and blanks around lines",
         "\xEF\xBB\xBF" "1\r\n00:00:01,000 --> 00:00:02,000\r\n  Hi there \r\n\r\n2\r\n00:00:02,500 --> 00:00:03,000\r\nok",
         true, "Hi there\nok\n"},
        {"no milliseconds, no hours", "1\n00:01 --> 00:02\nshort\n\n2\n00:00:01 --> 00:00:02 X1:1\nlast", true,
         "short\nlast\n"},
        {"lines after the first empty line of a followed block are dropped",
         "1\n0:0:1,5 --> 0:0:2,50\na\n\nstray\n2\n00:00:03,000 --> 00:00:04,000\nb", true, "a\nb\n"},
        {"four millisecond digits", "1\n00:00:01,0000 --> 00:00:02,000\nx\n", false, ""},
        {"end time that is not a time", "1\n00:00:01,000 --> soon\nx\n", false, ""},
        {"no blocks", "just text\n", true, ""},
    };
    const std::string dir = lumettest::makeTempDir("srt");
    for (const SrtCase& c : cases) {
        const std::string srt = dir + "/in.srt";
        const std::string txt = dir + "/out.txt";
        // Without this, the output of the case before would satisfy or break the existence checks
        // of the current one.
        std::filesystem::remove(txt);
        lumettest::writeFile(srt, c.srt);
        std::string error = controllers::ai::SrtToText(srt, txt);
        if (!c.readable) {
            EXPECT_FALSE(error.empty()) << c.name;
            EXPECT_FALSE(std::filesystem::exists(txt)) << c.name;
            continue;
        }
        EXPECT_EQ(error, "") << c.name;
        EXPECT_EQ(lumettest::readFile(txt), c.text) << c.name;
        struct stat status {};
        ASSERT_EQ(::stat(txt.c_str(), &status), 0);
        // The process mask can only be read by setting it, so it is set to 0 and put back at once.
        // A mask of 077, for example, turns the expected 0644 into 0600.
        mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(status.st_mode & 0777, 0644u & ~mask) << c.name;
    }
    EXPECT_NE(controllers::ai::SrtToText(dir + "/missing.srt", dir + "/x.txt"), "");
    EXPECT_FALSE(std::filesystem::exists(dir + "/x.txt"));
    lumettest::writeFile(dir + "/ok.srt", "1\n00:00:01,000 --> 00:00:02,000\nx\n");
    // The input is readable here, so the error can only come from the target, whose folder does
    // not exist.
    EXPECT_NE(controllers::ai::SrtToText(dir + "/ok.srt", dir + "/no/such/folder.txt"), "");
}

TEST(DenoiseTargetName, OnlyAWaveNameThatMeetsTheWaveCopyIsChanged)
{
    // The last extension decides, without regard to case, and keeps its spelling: Talk.WAV becomes
    // Talk(1).WAV, while talk.wav.mp3 stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/rec/talk.mp4", "talk.mp4"},
        {"/rec/Talk.WAV", "Talk(1).WAV"},
        {"/rec/talk.wav", "talk(1).wav"},
        {"/rec/talk.wav.mp3", "talk.wav.mp3"},
        {"/rec/talk", "talk"},
    };
    for (const auto& [src, name] : cases) {
        EXPECT_EQ(controllers::ai::DenoiseTargetName(src), name) << src;
    }
}

TEST(RunnerGuard, OnlyTheJobsOwnEndFreesTheRunner)
{
    RunnerGuard guard;
    EXPECT_EQ(guard.RunningKind(), -1);
    // Begin hands out the value that End needs to recognise the job, and RunningKind gives the
    // number passed to Begin, or -1 while nothing runs.
    auto first = guard.Begin(1, "a");
    EXPECT_EQ(guard.RunningKind(), 1);
    guard.End(first);
    EXPECT_EQ(guard.RunningKind(), -1);

    // A late or repeated end of an old job does not end the new one.
    auto second = guard.Begin(2, "b");
    guard.End(first);
    guard.End(nullptr);
    EXPECT_EQ(guard.RunningKind(), 2);
    guard.End(second);
    EXPECT_EQ(guard.RunningKind(), -1);
}

TEST(InstalledFontFamily, AMissingFontFallsBackToAnInstalledOne)
{
    EXPECT_EQ(controllers::ai::InstalledFontFamily("DejaVu Sans"), "DejaVu Sans");
    // The match ignores case, but the result is the installed spelling and not the one asked for.
    EXPECT_EQ(controllers::ai::InstalledFontFamily("dejavu sans"), "DejaVu Sans");
    const std::string fallback = controllers::ai::InstalledFontFamily("No Such Font Family 7q");
    EXPECT_FALSE(fallback.empty());
    EXPECT_NE(fallback, "No Such Font Family 7q");
    // The fallback is itself installed.
    EXPECT_EQ(controllers::ai::InstalledFontFamily(fallback), fallback);
}

}  // namespace
