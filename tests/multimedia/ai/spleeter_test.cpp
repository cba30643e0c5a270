/*
 * Runs separation and noise removal jobs, through the C entry points and on Spleeter objects
 * directly, and judges them by the reports their callback records and the files they leave.
 * documentFor builds a JSON job in a fresh folder, a start call takes its text, and
 * reportsAfterEnd waits for the final report before results are examined. The tests cover real
 * runs, stopping, refused documents, missing programs, the choice of encoder and container names,
 * and a fake tool that waits or fails.
 */
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/aijobcallback.h"
#include "multimedia/ai/spleeter.h"

#include "support/aireports.h"
#include "support/audiolevels.h"
#include "support/faketool.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Reports = lumettest::AiReports<1>;
using OtherReports = lumettest::AiReports<2>;
using multimedia::Spleeter;
using lumettest::channelsOf;
using lumettest::decibels;
using lumettest::rms;
using lumettest::toneLevel;
namespace fs = std::filesystem;

// The file holds just the word "model" under a zip name. Jobs here finish with it, so what they
// need is a path that exists, not a readable archive.
std::string modelFile()
{
    std::string path = lumettest::makeTempDir("model") + "/2stems.zip";
    lumettest::writeFile(path, "model");
    return path;
}

// A job document with every output in a fresh folder whose name a shell
// would misread; `dst` given makes it a noise removal.
nlohmann::json documentFor(const std::string& fixture, const std::string& dstName = "")
{
    std::string folder = lumettest::makeTempDir("sep") + "/out $PATH \"q\"";
    fs::create_directories(folder);
    // The source is copied in under a name with a space, so the input path is as awkward as the
    // output paths.
    std::string src = folder + "/source " + fixture;
    fs::copy_file(lumettest::fixture(fixture), src);
    nlohmann::json document{{"src", src},
                            {"src_voice", folder + "/src_voice.wav"},
                            {"dst_voice", folder + "/voice.wav"},
                            {"uuid", "uuid-sep"},
                            {"model", modelFile()}};
    // One of the two keys is set, not both: "dst_music" asks for the second stem, "dst" for a
    // finished file whose format follows its extension, as clean.mp3 gives an mp3.
    if (dstName.empty()) {
        document["dst_music"] = folder + "/music.wav";
    } else {
        document["dst"] = folder + "/" + dstName;
    }
    return document;
}

// Blocks until the job has ended, then checks that exactly one final report came and that it was
// the last one. Callers read the outcome from back(), so earlier progress reports do not matter to
// them.
std::vector<lumettest::AiReport> reportsAfterEnd()
{
    EXPECT_TRUE(Reports::waitForEnd());
    // A second final report or a late progress report would come after the first final one.
    // Without this pause the checks below could run too early to see it.
    std::this_thread::sleep_for(300ms);
    std::vector<lumettest::AiReport> reports = Reports::reports();
    int finals = 0;
    for (const auto& report : reports) {
        finals += lumettest::isFinalState(report.state) ? 1 : 0;
    }
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(!reports.empty() && lumettest::isFinalState(reports.back().state));
    return reports;
}

// Per-packet checksums of the video stream.
std::string videoPacketSums(const std::string& path)
{
    // The packets are copied, not decoded, so the sums change if even one byte of the encoded
    // video does. A re-encode that looks the same would not pass.
    lumettest::CommandResult sums = lumettest::run({lumettest::binDir() + "/ffmpeg.exe", "-nostdin", "-v", "error",
                                                    "-i", path, "-map", "0:v", "-c", "copy", "-f", "framemd5", "-"});
    std::string lines;
    size_t start = 0;
    while (start < sums.out.size()) {
        size_t end = sums.out.find('\n', start);
        std::string line = sums.out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Header lines start with '#'. In the others the sum follows the last comma, so "0, 0, 0,
        // 1, 512, ab12" leaves " ab12". The timestamps are dropped, because a remux may shift them
        // without touching the packets.
        if (!line.empty() && line[0] != '#') {
            lines += line.substr(line.rfind(',') + 1) + "\n";
        }
        // A last line without a newline has end at npos; start then goes to the end of the text,
        // which ends the loop.
        start = end == std::string::npos ? sums.out.size() : end + 1;
    }
    return lines;
}

// Gives "" both when no stream has the type and when the stream lacks the key, so "" for a video
// codec name can stand for no video. The value must be a string: ffprobe writes sample_rate as one
// but channels as a number, on which value() with a string default throws, so tests read channels
// directly.
std::string firstStream(const nlohmann::json& probe, const std::string& type, const std::string& key)
{
    for (const auto& stream : probe["streams"]) {
        if (stream.value("codec_type", "") == type) {
            return stream.value(key, "");
        }
    }
    return "";
}

class SpleeterTest : public testing::Test {
protected:
    // The record functions are called without an object, so what they store outlives a test. A
    // final report left from an earlier test would end the next wait at once and spoil the count.
    void SetUp() override
    {
        Reports::clear();
        OtherReports::clear();
    }
};

TEST_F(SpleeterTest, ACentredVoiceIsSeparatedFromAHardLeftTone)
{
    nlohmann::json document = documentFor("centre_voice_left_tone_4s.flac");
    // The last argument comes back as sdkId in the reports, which ties a report to the start call
    // that caused it.
    ASSERT_EQ(Spleeter_start(document.dump().c_str(), Reports::record, 11), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    // The final states seen in these tests are 3 for a finished job, 4 for a stopped one and 10
    // for a failed one.
    EXPECT_EQ(reports.back().state, 3);
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
    EXPECT_EQ(reports.back().uuid, "uuid-sep");
    EXPECT_EQ(reports.back().sdkId, 11);
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const lumettest::AiReport& report) { return report.state == 1; }));

    for (const char* stem : {"dst_voice", "dst_music"}) {
        nlohmann::json probe = lumettest::ffprobe(document[stem]);
        ASSERT_FALSE(probe.is_null()) << stem;
        EXPECT_EQ(probe["format"]["format_name"], "wav") << stem;
        EXPECT_EQ(firstStream(probe, "audio", "sample_rate"), "44100") << stem;
        EXPECT_EQ(probe["streams"][0]["channels"], 2) << stem;
    }
    nlohmann::json sourceVoice = lumettest::ffprobe(document["src_voice"]);
    EXPECT_EQ(firstStream(sourceVoice, "audio", "sample_rate"), "16000");
    EXPECT_EQ(sourceVoice["streams"][0]["channels"], 1);

    auto voice = channelsOf(document["dst_voice"]);
    auto music = channelsOf(document["dst_music"]);
    auto source = channelsOf(document["src"]);
    // Equal lengths show that the separation neither padded nor cut the sound. The levels below
    // are then taken over the same stretch of time.
    ASSERT_EQ(voice.first.size(), source.first.size());
    ASSERT_EQ(music.first.size(), source.first.size());
    // The tone stays with the accompaniment...
    EXPECT_LT(decibels(toneLevel(voice.first, 440.0) / toneLevel(music.first, 440.0)), -15.0);
    // ...and the voice, alone on the right channel, with the voice.
    EXPECT_GT(decibels(rms(voice.second) / rms(music.second)), 15.0);
    // The ratio above would also hold for a very faint voice over a nearly silent accompaniment,
    // so the voice is measured against the source too. For amplitudes, 15 dB is a factor of about
    // 5.6, and -3 dB leaves about 0.71 of the level.
    EXPECT_GT(decibels(rms(voice.second) / rms(source.second)), -3.0);
}

// The daemon hands both jobs the unpacked model folder, not the archive.
TEST_F(SpleeterTest, BothJobsRunWithTheModelFolder)
{
    // The folder stays empty: the test is about a directory path being accepted by both kinds of
    // job, not about what lies in it.
    std::string modelFolder = lumettest::makeTempDir("model") + "/model/2stems";
    fs::create_directories(modelFolder);

    nlohmann::json separation = documentFor("mp3_1s.mp3");
    separation["model"] = modelFolder;
    ASSERT_EQ(Spleeter_start(separation.dump().c_str(), Reports::record, 17), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
    EXPECT_TRUE(fs::is_regular_file(separation["dst_voice"].get<std::string>()));
    EXPECT_TRUE(fs::is_regular_file(separation["dst_music"].get<std::string>()));

    // reportsAfterEnd accepts just one final report, so the first job's must go before the second
    // job starts.
    Reports::clear();
    nlohmann::json removal = documentFor("mp3_1s.mp3", "clean.mp3");
    removal["model"] = modelFolder;
    ASSERT_EQ(VoiceDenoise_start(removal.dump().c_str(), Reports::record, 18), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
    EXPECT_TRUE(fs::is_regular_file(removal["dst"].get<std::string>()));
}

// The tool's own check of its model argument: a folder or a file passes (the
// run then stops at the next check, the stem count), a missing path does not.
TEST_F(SpleeterTest, TheToolTakesAModelFolderOrFileButNoMissingPath)
{
    std::string folder = lumettest::makeTempDir("tool");
    std::string modelFolder = folder + "/model/2stems";
    fs::create_directories(modelFolder);
    struct Case {
        std::string model;
        std::string message;
    };
    // Asking for 4stems makes the tool stop right after the model check, so the message tells
    // which check it reached. The last case has the folder 2stems beside the missing 2stems.zip:
    // the tool does not fall back from the archive name to the folder.
    const Case cases[] = {
        {modelFolder, "stemsep: only 2stems separation is known, not 4stems\n"},
        {modelFile(), "stemsep: only 2stems separation is known, not 4stems\n"},
        {folder + "/model/5stems", "stemsep: model not found: " + folder + "/model/5stems\n"},
        {folder + "/model/2stems.zip", "stemsep: model not found: " + folder + "/model/2stems.zip\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        lumettest::CommandResult result =
            lumettest::run({lumettest::builtProgram("stemsep_x86.exe"), "-t", c.model, "-m", "4stems",
                            lumettest::fixture("mp3_1s.mp3"), "-x", folder + "/voice.raw", "-y", folder + "/music.raw",
                            "-s", "1", "-a", "2"});
        // The text is compared whole, so any further line on stderr fails the case as well.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.model;
        EXPECT_EQ(result.status, 1) << c.model;
        EXPECT_FALSE(fs::exists(folder + "/voice.raw")) << c.model;
    }
}

TEST_F(SpleeterTest, StopEndsARunningSeparationAsStoppedWithoutStems)
{
    nlohmann::json document = documentFor("speech_28s.mp3");
    ASSERT_EQ(Spleeter_start(document.dump().c_str(), Reports::record, 16), 0);
    // Stop is sent only after a progress report, so it meets a job that is under way. The 28 s
    // source leaves time for that.
    ASSERT_TRUE(Reports::waitFor([](const lumettest::AiReport& report) { return report.state == 1; }));
    EXPECT_EQ(Spleeter_stop(), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    EXPECT_EQ(reports.back().state, 4);
    // A stopped job reports full progress too, so 100 means ended, not succeeded; the state alone
    // tells these apart.
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
    EXPECT_EQ(reports.back().sdkId, 16);
    EXPECT_FALSE(fs::exists(document["dst_voice"].get<std::string>()));
    EXPECT_FALSE(fs::exists(document["dst_music"].get<std::string>()));
}

TEST_F(SpleeterTest, NoiseRemovalOfAVideoKeepsItsVideoPacketsAndItsAudioCodec)
{
    nlohmann::json document = documentFor("h264_opus_2s.mkv", "clean.mkv");
    ASSERT_EQ(VoiceDenoise_start(document.dump().c_str(), Reports::record, 12), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
    nlohmann::json probe = lumettest::ffprobe(document["dst"]);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(firstStream(probe, "video", "codec_name"), "h264");
    EXPECT_EQ(firstStream(probe, "audio", "codec_name"), "opus");
    EXPECT_EQ(firstStream(probe, "audio", "sample_rate"), "48000");
    std::string sums = videoPacketSums(document["dst"]);
    // Needed before the comparison: if ffmpeg failed on both files, two empty strings would be
    // equal.
    EXPECT_FALSE(sums.empty());
    EXPECT_EQ(sums, videoPacketSums(document["src"]));
    // Without dst_music the accompaniment is not kept.
    EXPECT_FALSE(fs::exists(fs::path(document["dst"].get<std::string>()).parent_path() / "music.wav"));
}

TEST_F(SpleeterTest, NoiseRemovalOfAnMp3GivesAnMp3)
{
    nlohmann::json document = documentFor("mp3_1s.mp3", "clean.mp3");
    ASSERT_EQ(VoiceDenoise_start(document.dump().c_str(), Reports::record, 13), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 3);
    nlohmann::json probe = lumettest::ffprobe(document["dst"]);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["format"]["format_name"], "mp3");
    EXPECT_EQ(firstStream(probe, "audio", "codec_name"), "mp3");
    EXPECT_EQ(firstStream(probe, "audio", "sample_rate"), "44100");
    EXPECT_EQ(firstStream(probe, "video", "codec_name"), "");
}

TEST_F(SpleeterTest, NoiseRemovalOfAFileWithoutSoundFails)
{
    nlohmann::json document = documentFor("video_only_1s.mp4", "clean.mp4");
    // The start succeeds although the source has no sound. That is found while the job runs, so
    // the failure arrives as a report and not as a return value.
    ASSERT_EQ(VoiceDenoise_start(document.dump().c_str(), Reports::record, 14), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    EXPECT_EQ(reports.back().state, 10);
    EXPECT_FALSE(fs::exists(document["dst"].get<std::string>()));
}

TEST_F(SpleeterTest, ProbeOutputThatIsNotJsonFailsTheJob)
{
    // /bin/true in place of ffprobe exists and exits with 0, so the start is accepted, but it
    // prints nothing. The job then fails on reading the empty probe output.
    std::string folder = lumettest::makeProgramFolder({{"ffmpeg.exe", lumettest::builtProgram("ffmpeg.exe")},
                                                       {"ffprobe.exe", "/bin/true"},
                                                       {"stemsep_x86.exe", lumettest::builtProgram("stemsep_x86.exe")}});
    auto runner = std::make_shared<Spleeter>(folder);
    nlohmann::json document = documentFor("mp3_1s.mp3", "clean.mp3");
    // Started on the object, because the program folder is given to the constructor and the C
    // entry points take no such argument.
    ASSERT_EQ(runner->start(document.dump(), multimedia::aiJobCallback(Reports::record), 15), 0);
    EXPECT_EQ(reportsAfterEnd().back().state, 10);
}

TEST_F(SpleeterTest, DocumentsItCannotTakeAreRefusedWithoutAReport)
{
    nlohmann::json good = documentFor("mp3_1s.mp3");
    // Both helpers change one key in a copy of a good document, so a refusal can only come from
    // that key.
    auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json changed = good;
        changed[key] = value;
        return changed.dump();
    };
    auto without = [&good](const char* key) {
        nlohmann::json changed = good;
        changed.erase(key);
        return changed.dump();
    };
    struct Case {
        std::string text;
        int init;
    };
    // Leaving "dst" out is allowed, as the good document does, but a null one is refused. Relative
    // paths are refused for sources and outputs alike, which also catches "-y", a word ffmpeg
    // would take for an option. A well-formed document with a missing model has its own code, -1.
    const Case cases[] = {
        {"{", -100},
        {without("uuid"), -100},
        {without("src_voice"), -100},
        {with("dst_music", 3), -100},
        {with("dst", nullptr), -100},
        {with("src", "relative.mp3"), -100},
        {with("dst_voice", "-y"), -100},
        {with("dst", "out.mp3"), -100},
        {with("model", "/no/such/2stems.zip"), -1},
    };
    auto runner = std::make_shared<Spleeter>(lumettest::binDir());
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        // init tells a bad document from a missing model, while both start functions give -1 for
        // either.
        EXPECT_EQ(runner->init(c.text), c.init) << c.text;
        EXPECT_EQ(Spleeter_start(c.text.c_str(), Reports::record, 1), -1) << c.text;
        EXPECT_EQ(VoiceDenoise_start(c.text.c_str(), Reports::record, 1), -1) << c.text;
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(" config error\n"), std::string::npos);
    EXPECT_NE(errors.find(" model error\n"), std::string::npos);
    // The unchanged document passes on the same object, so the earlier refusals came from the
    // changed keys and left nothing behind that blocks a later init.
    EXPECT_EQ(runner->init(good.dump()), 0);
    // Time for a wrongly started job to report from its own thread; an immediate look could miss
    // it.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(Reports::reports().empty());
}

TEST_F(SpleeterTest, MissingProgramsAreRefused)
{
    nlohmann::json document = documentFor("mp3_1s.mp3");
    std::string ffmpeg = lumettest::builtProgram("ffmpeg.exe");
    std::string ffprobe = lumettest::builtProgram("ffprobe.exe");
    struct Case {
        std::vector<std::pair<std::string, std::string>> links;
        int init;
    };
    // Each of the first three cases adds one program, which shows the order of the checks: ffmpeg
    // gives -2, then ffprobe -3, then the separation tool -4. In the last case the arm name links
    // to ffmpeg, since the file need only exist under that name.
    const Case cases[] = {
        {{}, -2},
        {{{"ffmpeg.exe", ffmpeg}}, -3},
        {{{"ffmpeg.exe", ffmpeg}, {"ffprobe.exe", ffprobe}}, -4},
        // The arm name alone does not serve an x86 machine.
        {{{"ffmpeg.exe", ffmpeg}, {"ffprobe.exe", ffprobe}, {"stemsep_arm.exe", ffmpeg}}, -4},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        EXPECT_EQ(std::make_shared<Spleeter>(lumettest::makeProgramFolder(c.links))->init(document.dump()), c.init);
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(" ff error\n"), std::string::npos);
    EXPECT_NE(errors.find(" stemsep error\n"), std::string::npos);
}

TEST_F(SpleeterTest, RemuxEncoderNames)
{
    struct Case {
        const char* codec;
        bool usable;
        const char* encoder;
    };
    // Some codecs need another encoder name: opus becomes libopus, vorbis becomes libvorbis, and
    // dts is replaced by aac. Plain names such as mp3 pass unchanged. An empty name or one with a
    // space, slash or semicolon is refused, so it cannot reach the ffmpeg command as something
    // else.
    const Case cases[] = {
        {"opus", true, "libopus"}, {"vorbis", true, "libvorbis"}, {"dts", true, "aac"},
        {"mp3", true, "mp3"},      {"pcm_s16le", true, "pcm_s16le"}, {"", false, ""},
        {"aac -y", false, ""},     {"../x", false, ""},           {"a;b", false, ""},
    };
    for (const Case& c : cases) {
        std::string encoder;
        EXPECT_EQ(Spleeter::remuxEncoderName(c.codec, encoder), c.usable) << c.codec;
        // After a refusal the content of encoder is not checked, so callers should not rely on it.
        if (c.usable) {
            EXPECT_EQ(encoder, c.encoder) << c.codec;
        }
    }
}

TEST_F(SpleeterTest, ContainerOptions)
{
    using Words = std::vector<std::string>;
    // The extension is matched without regard to case, as M4R shows, and the option comes as two
    // separate words. An empty list adds nothing to the command, which leaves ffmpeg to choose the
    // container from the file name.
    EXPECT_EQ(Spleeter::containerOption("/a/tone.M4R"), (Words{"-f", "mov"}));
    EXPECT_EQ(Spleeter::containerOption("/a/film.divx"), (Words{"-f", "avi"}));
    EXPECT_EQ(Spleeter::containerOption("/a/stream.trp"), (Words{"-f", "mp4"}));
    EXPECT_EQ(Spleeter::containerOption("/a/song.mp3"), Words{});
    EXPECT_EQ(Spleeter::containerOption("/a/noext"), Words{});
}

TEST_F(SpleeterTest, PostCallbackReportsLikeOnStateWithoutItsLine)
{
    auto runner = std::make_shared<Spleeter>(lumettest::binDir());
    // No job is started here. setCallback alone supplies the callback and the id 31, and both
    // calls below report before they return, so no waiting is needed.
    runner->setCallback(multimedia::aiJobCallback(Reports::record), 31);
    testing::internal::CaptureStderr();
    runner->postCallback(1, 42.5f);
    runner->onState(6, 100.0f);
    std::string errors = testing::internal::GetCapturedStderr();
    std::vector<lumettest::AiReport> reports = Reports::reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].state, 1);
    EXPECT_FLOAT_EQ(reports[0].progress, 42.5f);
    EXPECT_EQ(reports[0].msg, "msg");
    EXPECT_EQ(reports[0].reserve, 0.0f);
    EXPECT_EQ(reports[0].sdkId, 31);
    EXPECT_EQ(reports[1].state, 6);
    // Only onState writes its diagnostic line.
    size_t first = errors.find("onState - ");
    // This has to hold for the next check to mean anything: npos + 1 wraps to 0, and the second
    // search would start at the beginning again.
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find("onState - ", first + 1), std::string::npos) << errors;
    // Shows that the single line belongs to the onState call and not to postCallback(1, ...). The
    // space after the 6 keeps a longer number such as 60 from matching.
    EXPECT_NE(errors.find("state:6 "), std::string::npos) << errors;
}

class SpleeterFakeToolTest : public SpleeterTest {
protected:
    // Only the separation tool is replaced, and behaviour names what the fake does: wait until
    // stopped, fail or crash. This makes the timing and the failures repeatable, which a real
    // separation would not.
    std::shared_ptr<Spleeter> runnerWith(const std::string& behaviour)
    {
        return std::make_shared<Spleeter>(lumettest::makeFakeToolFolder("stemsep_x86.exe", behaviour));
    }
};

TEST_F(SpleeterFakeToolTest, ARefusedStartLeavesTheRunningJobItsCallback)
{
    auto runner = runnerWith("wait-for-stop");
    nlohmann::json document = documentFor("mp3_1s.mp3");
    ASSERT_EQ(runner->start(document.dump(), multimedia::aiJobCallback(Reports::record), 21), 0);
    // The second start must meet a job that is already running, so the test waits for a report
    // from the first one.
    ASSERT_TRUE(Reports::waitFor([](const lumettest::AiReport& report) { return report.state == 7; }));
    testing::internal::CaptureStderr();
    // The second document is valid and brings its own callback and id 22, so the only ground for
    // -3 is the running job. If start stored the callback before that check, the final report
    // below would go to OtherReports with id 22 instead of 21.
    EXPECT_EQ(runner->start(documentFor("mp3_1s.mp3", "x.mp3").dump(), multimedia::aiJobCallback(OtherReports::record), 22), -3);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(runner->stop(), 0);
    std::vector<lumettest::AiReport> reports = reportsAfterEnd();
    EXPECT_EQ(reports.back().state, 4);
    EXPECT_FLOAT_EQ(reports.back().progress, 100.0f);
    EXPECT_EQ(reports.back().sdkId, 21);
    EXPECT_TRUE(OtherReports::reports().empty());
    // A stopped job converts nothing.
    EXPECT_FALSE(fs::exists(document["dst_voice"].get<std::string>()));
    EXPECT_FALSE(fs::exists(document["src_voice"].get<std::string>()));
}

TEST_F(SpleeterFakeToolTest, AToolThatFailsOrIsKilledEndsAsFailed)
{
    for (const char* behaviour : {"fail", "crash"}) {
        // Each round needs its own single final report, so the one from the round before is
        // removed.
        Reports::clear();
        auto runner = runnerWith(behaviour);
        // The start returns 0 for both behaviours: how the tool ends is known only later, and a
        // bad exit and a crash lead to the same final state.
        ASSERT_EQ(runner->start(documentFor("mp3_1s.mp3").dump(), multimedia::aiJobCallback(Reports::record), 23), 0) << behaviour;
        std::vector<lumettest::AiReport> reports = reportsAfterEnd();
        EXPECT_EQ(reports.back().state, 10) << behaviour;
    }
}

}  // namespace
