/*
 * Checks speech-to-text jobs from the JSON document that describes them to the subtitle or text
 * file they leave behind. Tests drive either the exported C functions or a Voice2TextMng of their
 * own, and the callback records what the job reports into the static Reports store. A job runs on
 * after start returns, so a test sets the callback first, starts, waits for the final report, and
 * only then reads the output. The first fixture clears the store before each test. A second
 * fixture puts a scripted tool in place of the real one, to reach busy, deaf and failing cases on
 * demand.
 */
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/aijobcallback.h"
#include "multimedia/base/platform.h"
#include "multimedia/ai/voice2textmng.h"

#include "support/aireports.h"
#include "support/faketool.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using multimedia::Voice2TextMng;
using Reports = lumettest::AiReports<1>;
namespace fs = std::filesystem;

// The defaults make a complete English SRT request once src, dst and model are filled in, so a
// test changes just the field it is about.
struct Document {
    std::string src;
    std::string dst;
    std::string format = "srt";
    std::string uuid = "uuid-v2t";
    std::string model;
    std::string lang = "en";

    // The JSON library does the quoting, so the blanks, quotes and backticks in the test paths
    // survive the trip into the parser unchanged.
    std::string text() const
    {
        return nlohmann::json{{"src", src},     {"dst", dst},     {"format", format},
                              {"uuid", uuid},   {"model", model}, {"lang", lang}}
            .dump();
    }
};

std::string modelFile()
{
    std::string path = lumettest::makeTempDir("model") + "/ggml-base.bin";
    lumettest::writeFile(path, "model");
    return path;
}

// A folder whose name a shell would misread, holding a copy of `fixture`.
Document documentIn(const std::string& fixture, const std::string& dstName)
{
    std::string folder = lumettest::makeTempDir("v2t") + "/with space $HOME and \" quote";
    fs::create_directories(folder);
    Document document;
    // The name ends in .flac whatever the fixture is: the MP3 and MP4 fixtures are copied under it
    // too, so the extension says nothing about the content.
    document.src = folder + "/speech `in`.flac";
    fs::copy_file(lumettest::fixture(fixture), document.src);
    document.dst = folder + "/" + dstName;
    document.model = modelFile();
    return document;
}

// A job must end with exactly one final report; counting them catches both a job that never ends
// and one that ends twice.
int countFinals(const std::vector<lumettest::AiReport>& reports)
{
    int finals = 0;
    for (const auto& report : reports) {
        finals += lumettest::isFinalState(report.state) ? 1 : 0;
    }
    return finals;
}

// The reports of a finished job, after a pause in which none may follow the
// final one.
std::vector<lumettest::AiReport> reportsAfterEnd()
{
    // ASSERT_ macros need a function returning void, so the checks here are EXPECT_ ones and the
    // list is returned even after one of them fails.
    EXPECT_TRUE(Reports::waitForEnd());
    // The snapshot is taken after the pause, not before it: a late report would then raise the
    // count of finals to 2 or stand behind the final one, and either fails below.
    std::this_thread::sleep_for(300ms);
    std::vector<lumettest::AiReport> reports = Reports::reports();
    EXPECT_EQ(countFinals(reports), 1);
    EXPECT_TRUE(!reports.empty() && lumettest::isFinalState(reports.back().state));
    return reports;
}

class Voice2TextTest : public testing::Test {
protected:
    // The store is static and outlives the fixture object. Without clearing, a final report left
    // by an earlier test would end the next test's wait at once.
    void SetUp() override { Reports::clear(); }
};

TEST_F(Voice2TextTest, SpeechBecomesAnSrtThroughTheExports)
{
    // The extra dot in the name matters: the tool is given a base name without extension, so
    // cutting at the first dot instead of the last would put the result in hello.srt and the read
    // below would miss it.
    Document document = documentIn("speech_hello_world.flac", "hello.world.srt");
    EXPECT_EQ(Voice2Text_setCallback(Reports::record, 42), 0);
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();

    const lumettest::AiReport& last = reports.back();
    EXPECT_EQ(last.state, 3);
    EXPECT_FLOAT_EQ(last.progress, 100.0f);
    bool toolProgress = false;
    float previous = 0.0f;
    for (const auto& report : reports) {
        EXPECT_EQ(report.uuid, "uuid-v2t");
        EXPECT_EQ(report.sdkId, 42);
        EXPECT_EQ(report.msg, "msg");
        EXPECT_EQ(report.reserve, 0.0f);
        // Reports of state 1 at 100 are left out, so toolProgress turns true only on a genuine
        // intermediate value. Those values may repeat but must not fall.
        if (report.state == 1 && report.progress < 100.0f) {
            toolProgress = true;
            EXPECT_GE(report.progress, previous);
            previous = report.progress;
        }
    }
    EXPECT_TRUE(toolProgress);

    std::string srt = lumettest::readFile(document.dst);
    // rfind with position 0 is a prefix test. The text must open with cue number 1 and a start
    // time below ten seconds, as the last digit of the seconds is left open.
    EXPECT_EQ(srt.rfind("1\n00:00:0", 0), 0u) << srt;
    EXPECT_NE(srt.find(" --> "), std::string::npos) << srt;
    EXPECT_NE(srt.find("hello world"), std::string::npos) << srt;
}

// Times are seconds from the start of the recording, so they compare directly with the duration of
// the source.
struct Cue {
    double start = 0.0;
    double end = 0.0;
    std::string text;
};

// Turns "00:01:02,500" into 0 + 60 + 2 + 0.5 = 62.5. Fields that cannot be read stay 0 and the
// test is marked failed, but a value still comes back.
double srtSeconds(const std::string& time)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int millis = 0;
    EXPECT_EQ(std::sscanf(time.c_str(), "%d:%d:%d,%d", &hours, &minutes, &seconds, &millis), 4) << time;
    return hours * 3600.0 + minutes * 60.0 + seconds + millis / 1000.0;
}

// The cues of SubRip text, numbered from 1, each block ended by one empty
// line.
std::vector<Cue> readSrt(const std::string& srt)
{
    std::vector<Cue> cues;
    std::istringstream lines(srt);
    std::string index;
    while (std::getline(lines, index)) {
        // The number expected is one more than the cues read so far, so a gap, a repeat or a
        // restart in the numbering shows up here.
        EXPECT_EQ(index, std::to_string(cues.size() + 1)) << srt;
        std::string times;
        std::string text;
        std::string blank;
        std::getline(lines, times);
        // A cue is taken to have one line of text. A second line would land in blank and fail the
        // check for the empty separator.
        std::getline(lines, text);
        std::getline(lines, blank);
        EXPECT_TRUE(blank.empty()) << srt;
        size_t arrow = times.find(" --> ");
        if (arrow == std::string::npos) {
            ADD_FAILURE() << srt;
            // Without an arrow the four-line rhythm is lost, and going on would only produce
            // follow-up failures from misread blocks.
            break;
        }
        // The 5 is the length of " --> ", so the second part begins at the first digit of the end
        // time.
        cues.push_back({srtSeconds(times.substr(0, arrow)), srtSeconds(times.substr(arrow + 5)), text});
    }
    return cues;
}

TEST_F(Voice2TextTest, EveryCueFollowsItsSpeechToTheEndOfALongRecording)
{
    // Three utterances, the recogniser's frame count running on over them.
    Document document = documentIn("speech_three_sentences_9.5s.flac", "three.srt");
    Voice2Text_setCallback(Reports::record, 6);
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    ASSERT_EQ(reportsAfterEnd().back().state, 3);

    const double duration = lumettest::durationOf(document.src);
    std::vector<Cue> cues = readSrt(lumettest::readFile(document.dst));
    ASSERT_FALSE(cues.empty());
    // Starting at 0 also rules out a negative first start. Cues may touch, since a start equal to
    // the previous end passes, but they may not overlap.
    double previousEnd = 0.0;
    for (const Cue& cue : cues) {
        EXPECT_GE(cue.start, previousEnd) << cue.text;
        EXPECT_GT(cue.end, cue.start) << cue.text;
        EXPECT_LE(cue.end, duration) << cue.text;
        previousEnd = cue.end;
    }
    // The windows leave gaps, 2.7 to 4.1 and 6.2 to 7.6, so a cue that drifts into a neighbouring
    // pause fails. Were times to restart with each utterance, the "story" cue would begin near 0
    // instead of at 7.6 or later.
    struct Spoken {
        const char* word;
        double from;
        double to;
    };
    // Each sentence's cue lies in its own stretch of sound.
    const Spoken spoken[] = {{"hello", 0.0, 2.7}, {"evening", 4.1, 6.2}, {"story", 7.6, duration}};
    for (const Spoken& words : spoken) {
        // Takes the first cue holding the word; the assertion after it must stop the test before
        // the iterator is used, as end() cannot be dereferenced.
        auto cue = std::find_if(cues.begin(), cues.end(),
                                [&](const Cue& c) { return c.text.find(words.word) != std::string::npos; });
        ASSERT_NE(cue, cues.end()) << words.word;
        EXPECT_GE(cue->start, words.from) << cue->text;
        EXPECT_LE(cue->end, words.to) << cue->text;
    }
}

TEST_F(Voice2TextTest, FormatTxtWritesPlainText)
{
    Document document = documentIn("speech_hello_world.flac", "out.txt");
    document.format = "txt";
    Voice2Text_setCallback(Reports::record, 1);
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
    std::string text = lumettest::readFile(document.dst);
    EXPECT_NE(text.find("hello world"), std::string::npos) << text;
    // Text alone is not enough: SRT output would also contain the words, so the missing arrow is
    // what tells the formats apart.
    EXPECT_EQ(text.find("-->"), std::string::npos) << text;
}

TEST_F(Voice2TextTest, StopEndsTheRunningJobAsStopped)
{
    Document document = documentIn("speech_28s.mp3", "long.srt");
    Voice2Text_setCallback(Reports::record, 2);
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    // Waiting for a first progress report makes sure the stop meets a job that is under way, and
    // not one that has yet to begin.
    ASSERT_TRUE(Reports::waitFor([](const lumettest::AiReport& report) { return report.state == 1; }));
    EXPECT_EQ(Voice2Text_stop(), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    EXPECT_EQ(reports.back().state, 4);
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
    // A stopped job leaves no partial subtitle file at the destination, though its last report
    // shows a progress of 100.
    EXPECT_FALSE(fs::exists(document.dst));
    // Nothing runs any more: a stop now returns at once.
    auto before = std::chrono::steady_clock::now();
    // With no job the answer is again 0, but it has to come in under a second; a stop that went
    // through its repeated tries would take at least four.
    EXPECT_EQ(Voice2Text_stop(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1000ms);
}

TEST_F(Voice2TextTest, ALanguageWithoutAModelEndsAsFailed)
{
    Document document = documentIn("speech_hello_world.flac", "out.srt");
    document.lang = "de";
    Voice2Text_setCallback(Reports::record, 3);
    // The start is still accepted: an unsupported language shows only in the final report, so a
    // caller that looks at the return value alone would miss it.
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    EXPECT_EQ(reports.back().state, 10);
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
}

TEST_F(Voice2TextTest, ASourceWithoutSoundFailsBeforeTheTool)
{
    Document document = documentIn("video_only_1s.mp4", "out.srt");
    Voice2Text_setCallback(Reports::record, 4);
    ASSERT_EQ(Voice2Text_start(document.text().c_str()), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    // One report in total means no progress came first, and its progress of 0 sets this failure
    // apart from those of the tool, which end at 100.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back().state, 10);
    EXPECT_FLOAT_EQ(reports.back().progress, 0.0f);
}

TEST_F(Voice2TextTest, DocumentsItCannotTakeAreRefusedWithoutAReport)
{
    // One valid document is the base and the variants each spoil a single thing, so a refusal can
    // be put down to that change.
    Document good;
    good.src = lumettest::fixture("speech_hello_world.flac");
    good.dst = lumettest::makeTempDir("v2t") + "/out.srt";
    good.model = modelFile();
    nlohmann::json langNumber = nlohmann::json::parse(good.text());
    langNumber["lang"] = 7;
    nlohmann::json noUuid = nlohmann::json::parse(good.text());
    noUuid.erase("uuid");
    Document relative = good;
    relative.src = "speech.flac";
    Document option = good;
    // This value is both a relative path and the same text as a switch on the tool's command line.
    option.dst = "-f";
    Document noModel = good;
    noModel.model = good.model + ".missing";

    struct Case {
        std::string text;
        int init;
    };
    // init tells a bad document (-100) from a missing model file (-1), while the exported start
    // answers -1 to both. The table therefore holds only the code of init.
    const Case cases[] = {
        {"not json", -100},    {"[]", -100},           {langNumber.dump(), -100}, {noUuid.dump(), -100},
        {relative.text(), -100}, {option.text(), -100}, {noModel.text(), -1},
    };
    auto runner = std::make_shared<Voice2TextMng>(lumettest::binDir());
    Voice2Text_setCallback(Reports::record, 5);
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        EXPECT_EQ(runner->init(c.text), c.init) << c.text;
        EXPECT_EQ(Voice2Text_start(c.text.c_str()), -1) << c.text;
    }
    EXPECT_EQ(Voice2Text_start(nullptr), -1);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("init - "), std::string::npos);
    EXPECT_NE(errors.find(" config error\n"), std::string::npos);
    EXPECT_NE(errors.find(" model error\n"), std::string::npos);
    // After seven refusals the same runner takes the good document, so a failed init leaves
    // nothing behind that blocks the next one.
    EXPECT_EQ(runner->init(good.text()), 0);
    // Leaves time for a report sent from another thread before the store is declared empty.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(Reports::reports().empty());
}

TEST_F(Voice2TextTest, MissingProgramsAreRefused)
{
    Document document;
    document.src = lumettest::fixture("speech_hello_world.flac");
    document.dst = lumettest::makeTempDir("v2t") + "/out.srt";
    document.model = modelFile();
    // In the empty folder both programs are missing and the result is -2, so the missing ffmpeg is
    // what gets reported. Only with ffmpeg present does the missing voxtext show as -3.
    std::string empty = lumettest::makeProgramFolder({});
    std::string ffmpegOnly = lumettest::makeProgramFolder({{"ffmpeg.exe", lumettest::builtProgram("ffmpeg.exe")}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::make_shared<Voice2TextMng>(empty)->init(document.text()), -2);
    EXPECT_EQ(std::make_shared<Voice2TextMng>(ffmpegOnly)->init(document.text()), -3);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(" ff error\n"), std::string::npos);
    EXPECT_NE(errors.find(" voxtext error\n"), std::string::npos);
}

TEST_F(Voice2TextTest, ToolCommandLine)
{
    // The last two fields are what the command must contain: the switch for the output format and
    // the destination without its extension.
    struct Case {
        const char* format;
        const char* dst;
        const char* formatSwitch;
        const char* base;
    };
    // Only lower-case "txt" selects text output; "TXT" and an empty format fall back to SRT. The
    // switch follows the format and not the extension. For the base, "/out/a.b.srt" loses its last
    // extension only and becomes "/out/a.b".
    const Case cases[] = {
        {"txt", "/out/a.txt", "-otxt", "/out/a"},
        {"TXT", "/out/a.srt", "-osrt", "/out/a"},
        {"srt", "/out/a.b.srt", "-osrt", "/out/a.b"},
        {"", "/out/noext", "-osrt", "/out/noext"},
        // A dot in a folder name is no extension.
        {"srt", "/out.d/noext", "-osrt", "/out.d/noext"},
    };
    auto runner = std::make_shared<Voice2TextMng>(lumettest::binDir());
    std::string model = modelFile();
    for (const Case& c : cases) {
        Document document;
        document.src = "/in/a b.mp4";
        document.dst = c.dst;
        document.format = c.format;
        document.model = model;
        document.lang = "en";
        // One runner is initialised again for every row, so values of the previous document must
        // be fully replaced. The source path is not created here, and init still accepts it.
        ASSERT_EQ(runner->init(document.text()), 0);
        // The command is a list of separate arguments, so a path with blanks needs no quoting. The
        // WAV path handed to toolCommand stands after -f, not the source of the document.
        std::vector<std::string> expected{lumettest::binDir() + "/voxtext_x86.exe",
                                          "-m", model,
                                          "-f", "/w/a.wav",
                                          "-l", "en",
                                          "-of", c.base,
                                          c.formatSwitch,
                                          "-pp",
                                          "-sp", "1234",
                                          "-ap", "5678"};
        // The program name depends on the processor the probe finds, so the expectation asks the
        // same probe.
        if (multimedia::archprobeArchIn(lumettest::binDir())) {
            expected[0] = lumettest::binDir() + "/voxtext_arm.exe";
        }
        EXPECT_EQ(runner->toolCommand("/w/a.wav", 1234, 5678), expected) << c.format << " " << c.dst;
    }
}

class Voice2TextFakeToolTest : public Voice2TextTest {
protected:
    std::shared_ptr<Voice2TextMng> runnerWith(const std::string& behaviour)
    {
        // The folder is kept in a member because a test may later have to drop a file into it to
        // steer the running tool.
        toolFolder_ = lumettest::makeFakeToolFolder("voxtext_x86.exe", behaviour);
        auto runner = std::make_shared<Voice2TextMng>(toolFolder_);
        runner->setCallback(multimedia::aiJobCallback(Reports::record), 9);
        return runner;
    }

    Document document()
    {
        Document document;
        document.src = lumettest::fixture("speech_hello_world.flac");
        // A new folder on each call, so two documents in one test never share a destination.
        document.dst = lumettest::makeTempDir("v2t") + "/out.srt";
        document.model = modelFile();
        return document;
    }

    std::string toolFolder_;
};

TEST_F(Voice2TextFakeToolTest, AStartWhileAJobRunsIsRefusedAndTheToolReportsGoThrough)
{
    auto runner = runnerWith("wait-for-stop");
    ASSERT_EQ(runner->start(document().text()), 0);
    // State 7 is the tool's second report. Waiting for it fixes the order, so the stop below can
    // only add the third.
    ASSERT_TRUE(Reports::waitFor([](const lumettest::AiReport& report) { return report.state == 7; }));
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner->start(document().text()), -3);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("<multimedia>[Voice2Text]a speech-to-text job already runs."), std::string::npos);
    EXPECT_EQ(runner->stop(), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    // Exactly three reports also shows that the refused second start added none and did not
    // disturb the running job.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].state, 1);
    EXPECT_FLOAT_EQ(reports[0].progress, 37.5f);
    EXPECT_EQ(reports[1].state, 7);
    EXPECT_FLOAT_EQ(reports[1].progress, 100.0f);
    EXPECT_EQ(reports[2].state, 4);
    EXPECT_EQ(reports[2].sdkId, 9);
}

TEST_F(Voice2TextFakeToolTest, AStopNobodyHearsTriesEightTimesAndTheJobGoesOn)
{
    auto runner = runnerWith("deaf");
    ASSERT_EQ(runner->start(document().text()), 0);
    testing::internal::CaptureStderr();
    auto before = std::chrono::steady_clock::now();
    // The result is 0 even though no tool answered; success here does not mean the job has
    // stopped.
    EXPECT_EQ(runner->stop(), 0);
    auto took = std::chrono::steady_clock::now() - before;
    std::string errors = testing::internal::GetCapturedStderr();
    // Eight pauses of half a second; the upper bound only rules out waiting
    // for an answer on each try, with room for a loaded machine.
    EXPECT_GE(took, 4000ms);
    EXPECT_LT(took, 9000ms);
    size_t lines = 0;
    // Searching on from at + 1 steps past the match just found; searching from at would find the
    // same one for ever.
    for (size_t at = errors.find("stop - "); at != std::string::npos; at = errors.find("stop - ", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 9u) << errors;
    // The deaf tool, let go, ends by itself, successfully.
    lumettest::writeFile(toolFolder_ + "/release", "");
    // A stop that was not heard must not colour the result: the job ends with 3 for success, not 4
    // for stopped.
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
}

TEST_F(Voice2TextFakeToolTest, AToolThatFailsOrIsKilledEndsAsFailed)
{
    for (const char* behaviour : {"fail", "crash"}) {
        // SetUp runs once per test, not per round. Without this the final report of "fail" would
        // satisfy the wait for "crash".
        Reports::clear();
        auto runner = runnerWith(behaviour);
        ASSERT_EQ(runner->start(document().text()), 0) << behaviour;
        std::vector<lumettest::AiReport> reports = reportsAfterEnd();
        EXPECT_EQ(reports.back().state, 10) << behaviour;
        EXPECT_FLOAT_EQ(reports.back().progress, 100.0f) << behaviour;
    }
}

}  // namespace
