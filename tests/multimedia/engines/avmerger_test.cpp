// The file merger through its C++ handle: what the merged file holds, the
// report sequence of a merge, and its refusals and failures.
#include "multimedia/engines/avmerger.h"

#include "support/boundedwait.h"
#include "support/mergereports.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using lumettest::durationOf;
using lumettest::streamTypes;
using namespace multimedia;

namespace {

using lumettest::MergeReport;

// Adds only the wiring to an AVMerger. The four static callbacks, the recording and the waiting
// are inherited, so one recorder can serve several mergers in turn, as the destruction test does.
class MergeReports : public lumettest::MergeReportsOf<0> {
public:
    // Goes before start() in each test, so that state 1, the first report of a merge, is already
    // recorded. It is const because it only hands out function pointers and the user data.
    void attach(AVMerger& merger) const { merger.setCallback(&onState, &onNotify, &onError, &onProgress, userData()); }
};

std::string fixture(const std::string& name)
{
    return lumettest::fixture(name);
}

// Stream index -> the decoding times of its packets in file order.
std::map<int, std::vector<long long>> decodingTimes(const std::string& path)
{
    // With p=0 ffprobe prints one bare line per packet, such as "0,512" for stream 0 at tick 512,
    // in the units of that stream's own time base. The exit status is not looked at: output
    // without a usable line gives an empty map.
    lumettest::CommandResult result = lumettest::run(
        {"ffprobe", "-v", "error", "-show_entries", "packet=stream_index,dts", "-of", "csv=p=0", path});
    std::map<int, std::vector<long long>> times;
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
        int stream = 0;
        long long dts = 0;
        // Both numbers must parse. A packet without a decoding time prints as "1,N/A", which
        // converts only one field, so it is left out instead of being counted as time 0.
        if (std::sscanf(line.c_str(), "%d,%lld", &stream, &dts) == 2) {
            times[stream].push_back(dts);
        }
    }
    return times;
}

// Strictly rising; only non-decreasing where the container counts whole
// milliseconds and two packets 1/44100 s apart share one.
bool rising(const std::vector<long long>& times, bool strictly)
{
    // Starts at the second entry, so an empty list or a single time counts as rising. For {0, 23,
    // 23} the answer is false when strictly is set and true otherwise.
    for (size_t i = 1; i < times.size(); ++i) {
        if (strictly ? times[i] <= times[i - 1] : times[i] < times[i - 1]) {
            return false;
        }
    }
    return true;
}

// Leaves out progress because the number of such reports is not fixed, while the order of the
// remaining kinds can be compared exactly. Values are dropped too, so tests check those
// separately.
std::vector<MergeReport::Kind> kindsOf(const std::vector<MergeReport>& reports)
{
    std::vector<MergeReport::Kind> kinds;
    for (const MergeReport& report : reports) {
        if (report.kind != MergeReport::kProgress) {
            kinds.push_back(report.kind);
        }
    }
    return kinds;
}

class AVMergerTest : public testing::Test {
protected:
    std::string output(const std::string& name) const { return dir_ + "/" + name; }

    // Runs one merge to its end; the reports it made.
    std::vector<MergeReport> merge(const std::vector<std::string>& sources, const std::string& destination)
    {
        // The merger lives only inside this call, so callers get a copy of the reports and a
        // destination file that is no longer being written.
        AVMerger merger;
        MergeReports reports;
        reports.attach(merger);
        // EXPECT and not ASSERT, because the fatal macros return without a value and would not
        // compile in a function that returns one. After a refused start the wait still runs and
        // adds its own failure.
        EXPECT_EQ(merger.start(AVMerger::Config{sources, destination}), 0);
        EXPECT_TRUE(reports.waitForEnd());
        return reports.all();
    }

    // GoogleTest builds a new fixture object for each test, so this initializer runs once per test
    // and outputs are named relative to that test's directory.
    std::string dir_ = lumettest::makeTempDir("merge");
};

// Checks stream copy by counting: a copied merge of n equal files must hold n times the packets of
// one file in each stream, in both MP4 and Matroska.
TEST_F(AVMergerTest, CopiedFilesFollowEachOtherWithEveryPacket)
{
    const std::string two = output("two.mp4");
    const std::string three = output("three.mkv");
    const std::string source = fixture("h264_aac_2s.mp4");
    merge({source, source}, two);
    merge({source, source, source}, three);

    EXPECT_NEAR(durationOf(two), 4.0, 0.1);
    EXPECT_NEAR(durationOf(three), 6.0, 0.1);
    const std::vector<long> one = lumettest::packetCounts(source);
    // Makes the indexes one[0] and one[1] below valid. It is fatal because reading past a shorter
    // vector would be undefined.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(lumettest::packetCounts(two), (std::vector<long>{2 * one[0], 2 * one[1]}));
    EXPECT_EQ(lumettest::packetCounts(three), (std::vector<long>{3 * one[0], 3 * one[1]}));
    for (const std::string& path : {two, three}) {
        for (const auto& [stream, times] : decodingTimes(path)) {
            // Strict order is asked of the MP4 only. A second file whose times were not moved
            // behind the first would start again near 0 and fail in either container.
            EXPECT_TRUE(rising(times, path == two)) << path << " stream " << stream;
        }
    }
}

// Fixes the report order of a copying merge: state 1, the closing state, and the notify last. The
// FLAC path ends the other way round, with the notify before the state, so code that waits for an
// end must cope with both.
TEST_F(AVMergerTest, FinishedMergeReportsEachFileThenStateZeroThenNotify)
{
    const std::string source = fixture("h264_aac_2s.mp4");
    std::vector<MergeReport> reports = merge({source, source, source}, output("reports.mp4"));

    EXPECT_EQ(kindsOf(reports), (std::vector<MergeReport::Kind>{MergeReport::kState, MergeReport::kState,
                                                                MergeReport::kNotify}));
    EXPECT_EQ(reports.front().value, 1);
    EXPECT_EQ(reports.back().value, 1);
    std::vector<int> finishedFiles;
    for (const MergeReport& report : reports) {
        // The value of a progress report is the file's number counted from 1. The exact comparison
        // with 100 is intended: each file must report precisely 100 once, and a repeated report
        // would give {1, 1, 2, 3} and fail.
        if (report.kind == MergeReport::kProgress && report.percent == 100.0f) {
            finishedFiles.push_back(report.value);
        }
        if (report.kind == MergeReport::kProgress) {
            EXPECT_GE(report.percent, 0.0f);
            EXPECT_LE(report.percent, 100.0f);
        }
    }
    EXPECT_EQ(finishedFiles, (std::vector<int>{1, 2, 3}));
}

// The output's stream order follows the first appearance of each media type across the sources,
// not a fixed video-then-audio order.
TEST_F(AVMergerTest, StreamsComeFromTheFirstFilesThatHaveThem)
{
    // The first file has audio only: the output's audio is stream 0 and the
    // second file's video becomes stream 1.
    const std::string audioFirst = output("audio_first.mp4");
    merge({fixture("aac_44100_stereo_2s.m4a"), fixture("h264_aac_2s.mp4")}, audioFirst);
    EXPECT_EQ(streamTypes(audioFirst), (std::vector<std::string>{"audio", "video"}));
    const std::vector<long> audioOnly = lumettest::packetCounts(fixture("aac_44100_stereo_2s.m4a"));
    const std::vector<long> both = lumettest::packetCounts(fixture("h264_aac_2s.mp4"));
    // The streams swap places here: the second file has video at 0 and audio at 1, while the
    // output has audio at 0. So both[1] is added to the audio-only count and both[0] stands alone
    // as stream 1.
    EXPECT_EQ(lumettest::packetCounts(audioFirst), (std::vector<long>{audioOnly[0] + both[1], both[0]}));
    EXPECT_NEAR(durationOf(audioFirst), 4.0, 0.1);

    // A later file without audio adds only its pictures.
    const std::string videoLast = output("video_last.mp4");
    merge({fixture("h264_aac_2s.mp4"), fixture("h264_320x240_25fps_timescale_90000_1s.mp4")}, videoLast);
    EXPECT_EQ(streamTypes(videoLast), (std::vector<std::string>{"video", "audio"}));
    // The later file adds one second at 25 pictures a second, hence 25 packets to stream 0. The
    // audio count must stay exactly that of the first file.
    EXPECT_EQ(lumettest::packetCounts(videoLast), (std::vector<long>{both[0] + 25, both[1]}));
    for (const auto& [stream, times] : decodingTimes(videoLast)) {
        EXPECT_TRUE(rising(times, true)) << "stream " << stream;
    }
}

// Joins a 1 s and a 2 s file whose video tracks count in different units; the times must be
// converted and not just shifted.
TEST_F(AVMergerTest, LaterFileInAnotherTimeBaseKeepsItsLength)
{
    // The second file's track counts in 1/90000, the first's in 1/12800.
    const std::string merged = output("timebases.mkv");
    merge({fixture("h264_320x240_25fps_timescale_90000_1s.mp4"), fixture("h264_aac_2s.mp4")}, merged);
    nlohmann::json probe = lumettest::ffprobe(merged);
    ASSERT_TRUE(probe.is_object());
    EXPECT_NEAR(durationOf(merged), 3.0, 0.1);
    for (const nlohmann::json& stream : probe["streams"]) {
        if (stream["codec_type"] == "video") {
            // Without the rescale the second file's pictures would spread
            // over seven times their length.
            std::vector<double> times = lumettest::packetTimes(merged);
            ASSERT_FALSE(times.empty());
            const double maxTime = *std::max_element(times.begin(), times.end());
            // The files hold 25 and 50 pictures, so the last one is due at 1 + 49/25 = 2.96 s. The
            // maximum is taken so that the check does not depend on the order of the returned
            // times.
            EXPECT_NEAR(maxTime, 2.96, 0.05);
        }
    }
}

// A FLAC destination cannot take copied AAC packets, so this merge decodes and encodes again. The
// upper-case extension must select that path too.
TEST_F(AVMergerTest, FlacDestinationReencodesEveryFileIntoTheFirstFilesFormat)
{
    // The second file has another rate and channel count; its audio stays.
    const std::string merged = output("merged.FLAC");
    std::vector<MergeReport> reports = merge({fixture("h264_aac_2s.mp4"), fixture("mono_44100_1s.wav"),
                                              fixture("flac_2s.flac")},
                                             merged);
    nlohmann::json probe = lumettest::ffprobe(merged);
    ASSERT_TRUE(probe.is_object());
    // One stream only: the pictures of the first source are dropped. The fatal check also protects
    // the index 0 used below.
    ASSERT_EQ(probe["streams"].size(), 1u);
    EXPECT_EQ(probe["streams"][0]["codec_name"], "flac");
    // Stereo at 44100 comes from the first file, although a mono file follows it.
    EXPECT_EQ(probe["streams"][0]["channels"], 2);
    EXPECT_EQ(probe["streams"][0]["sample_rate"], "44100");
    // The lengths add up to 2 + 1 + 2 = 5 s, so a file skipped for its different format would show
    // as a shortfall of at least a second.
    EXPECT_NEAR(durationOf(merged), 5.0, 0.03);

    // The inner transcoder's end order: progress (3, 100), notify, state 0.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().kind, MergeReport::kState);
    EXPECT_EQ(reports.front().value, 1);
    const MergeReport& progress = reports[reports.size() - 3];
    EXPECT_EQ(progress.kind, MergeReport::kProgress);
    EXPECT_EQ(progress.value, 3);
    EXPECT_EQ(progress.percent, 100.0f);
    EXPECT_EQ(reports[reports.size() - 2].kind, MergeReport::kNotify);
    EXPECT_EQ(reports[reports.size() - 2].value, 1);
    EXPECT_TRUE(reports.back().isFinal());
}

// These faults are found inside start() itself, which returns -1 and reports nothing. An
// unreadable source in a copying merge is treated differently: start() accepts it and the failure
// arrives as reports.
TEST_F(AVMergerTest, RefusedSettingsReturnMinusOneWithoutReports)
{
    const std::string source = fixture("h264_aac_2s.mp4");
    struct Case {
        const char* what;
        AVMerger::Config config;
    };
    // Each entry has one fault. In the third the destination is the second source, so the
    // comparison has to cover the whole list and not just the first file. The last needs start()
    // to look into the first file before it answers.
    const std::vector<Case> cases = {
        {"empty list", {{}, output("empty.mp4")}},
        {"empty destination", {{source}, ""}},
        {"destination is a source", {{source, fixture("mono_44100_1s.wav")}, fixture("mono_44100_1s.wav")}},
        {"flac merge whose first file has no audio", {{fixture("video_only_1s.mp4")}, output("none.flac")}},
    };
    for (const Case& c : cases) {
        AVMerger merger;
        MergeReports reports;
        reports.attach(merger);
        EXPECT_EQ(merger.start(c.config), -1) << c.what;
        // Checked before the second start below, whose own reports go to the same recorder.
        EXPECT_TRUE(reports.all().empty()) << c.what;
        // The engine is free for the next merge.
        EXPECT_EQ(merger.start(AVMerger::Config{{source}, output("after.mp4")}), 0) << c.what;
        EXPECT_TRUE(reports.waitForEnd()) << c.what;
    }
    // The refused merge named this one-second fixture as its destination. Opening it for writing
    // would have emptied it, so its length shows that the refusal came first.
    EXPECT_GT(durationOf(fixture("mono_44100_1s.wav")), 0.9);
}

TEST_F(AVMergerTest, UnreadableFileFailsTheMergeWithOneFinalReport)
{
    const std::string source = fixture("h264_aac_2s.mp4");
    const std::string missing = output("missing.mp4");
    // The missing file stands first, last and alone, so the failure is met both before anything
    // was merged and after a complete file.
    for (const auto& sources : {std::vector<std::string>{missing, source}, std::vector<std::string>{source, missing},
                                std::vector<std::string>{missing}}) {
        AVMerger merger;
        MergeReports reports;
        reports.attach(merger);
        // Returns 0 although a source does not exist, since files are opened only when the merge
        // runs. Callers must therefore wait for the reports to learn of this failure.
        ASSERT_EQ(merger.start(AVMerger::Config{sources, output("failed.mp4")}), 0);
        ASSERT_TRUE(reports.waitForEnd());
        std::vector<MergeReport> all = reports.all();
        EXPECT_EQ(reports.finalCount(), 1u);
        ASSERT_GE(all.size(), 2u);
        // The error comes directly before the final report. The size check above keeps the index
        // from wrapping.
        EXPECT_EQ(all[all.size() - 2].kind, MergeReport::kError);
        EXPECT_EQ(all[all.size() - 2].name, "errFileOpen_");
        // A failed merge has no notify at all, which separates it from a stopped one (notify 0)
        // and a finished one (notify 1).
        EXPECT_TRUE(reports.of(MergeReport::kNotify).empty());
    }
}

TEST_F(AVMergerTest, StopEndsTheMergeWithOneStoppedReport)
{
    const std::string source = fixture("h264_aac_640x360_10s.mp4");
    // One destination for each path, copying and FLAC encoding, which must end a stopped merge
    // with the same notify.
    for (const std::string destination : {output("stopped.mp4"), output("stopped.flac")}) {
        AVMerger merger;
        MergeReports reports;
        reports.attach(merger);
        // Stopping in answer to state 1 ties the stop to a merge that has begun, without a timed
        // sleep. The handler is set before start() so that this first report is not missed.
        reports.onReport([&merger](const MergeReport& report) {
            if (report.kind == MergeReport::kState && report.value == 1) {
                merger.stop();
            }
        });
        ASSERT_EQ(merger.start(AVMerger::Config{{source, source, source}, destination}), 0);
        ASSERT_TRUE(reports.waitForEnd()) << destination;
        EXPECT_EQ(reports.finalCount(), 1u) << destination;
        std::vector<MergeReport> notifies = reports.of(MergeReport::kNotify);
        ASSERT_EQ(notifies.size(), 1u) << destination;
        EXPECT_EQ(notifies[0].value, 0) << destination;
        EXPECT_TRUE(reports.of(MergeReport::kError).empty()) << destination;
        for (const MergeReport& progress : reports.of(MergeReport::kProgress)) {
            // The sources hold 30 s in total. Progress for the third file would mean the merge ran
            // on long after the stop.
            EXPECT_NE(progress.value, 3) << destination;
        }
    }
}

// Here stop() comes from the test's own thread right after start(), so it may arrive before or
// after the merge begins. Both outcomes are allowed, but either must end as stopped.
TEST_F(AVMergerTest, StopBeforeTheMergeRunsEndsItAsStopped)
{
    const std::string source = fixture("h264_aac_2s.mp4");
    AVMerger merger;
    MergeReports reports;
    reports.attach(merger);
    ASSERT_EQ(merger.start(AVMerger::Config{{source, source}, output("early.mp4")}), 0);
    merger.stop();
    ASSERT_TRUE(reports.waitForEnd());
    EXPECT_EQ(reports.finalCount(), 1u);
    std::vector<MergeReport> notifies = reports.of(MergeReport::kNotify);
    ASSERT_EQ(notifies.size(), 1u);
    // A stop may only meet the merge once its first file ran.
    if (reports.of(MergeReport::kState).size() == 1) {
        // A single state report is the closing one alone, so state 1 was never sent and no file
        // was begun. Progress would then contradict the states.
        EXPECT_TRUE(reports.of(MergeReport::kProgress).empty());
    }
    EXPECT_EQ(notifies[0].value, 0);
}

// Covers calls at the wrong moment: stop() with nothing running, and a second start() while the
// first merge is still busy.
TEST_F(AVMergerTest, StartDuringAMergeChangesNothingAndStopWhenIdleIsHarmless)
{
    const std::string source = fixture("h264_aac_2s.mp4");
    AVMerger merger;
    MergeReports reports;
    reports.attach(merger);
    EXPECT_EQ(merger.stop(), 0);
    ASSERT_EQ(merger.start(AVMerger::Config{{source, source}, output("first.mp4")}), 0);
    // The ignored call returns 0 as well, so the return value does not tell whether a merge was
    // taken on. The files checked below do.
    EXPECT_EQ(merger.start(AVMerger::Config{{source}, output("second.mp4")}), 0);
    ASSERT_TRUE(reports.waitForEnd());
    EXPECT_EQ(reports.finalCount(), 1u);
    EXPECT_NEAR(durationOf(output("first.mp4")), 4.0, 0.1);
    EXPECT_FALSE(std::ifstream(output("second.mp4")).good());
}

TEST_F(AVMergerTest, DestroyingARunningMergeWaitsForItsEnd)
{
    const std::string source = fixture("h264_aac_640x360_10s.mp4");
    MergeReports reports;
    // The recorder is declared outside this loop, so it outlives both mergers and adds up their
    // final reports.
    for (const std::string destination : {output("destroyed.mp4"), output("destroyed.flac")}) {
        auto merger = std::make_unique<AVMerger>();
        reports.attach(*merger);
        ASSERT_EQ(merger->start(AVMerger::Config{{source, source, source}, destination}), 0);
        // The bounded wait turns a destructor that never returns into a test failure instead of a
        // hanging run.
        ASSERT_TRUE(lumettest::finishesWithin([&merger] { merger.reset(); }));
    }
    // One final report per destroyed merger. The count is read without waiting, so each destructor
    // must have delivered its report before it returned.
    EXPECT_EQ(reports.finalCount(), 2u);
}

}  // namespace

// Compares every decoding time exactly, because a picture that is off by a single frame would pass
// a check of length or order.
TEST_F(AVMergerTest, PicturesCountedInFrameTicksKeepTheirTimes)
{
    const std::string merged = output("frames.mkv");
    const std::string source = fixture("mpeg4_pcm_25fps_1s.avi");
    std::vector<MergeReport> reports = merge({source, source}, merged);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().kind, MergeReport::kNotify);
    EXPECT_EQ(reports.back().value, 1);

    // In the Matroska file's milliseconds: picture n of the first file at
    // 40 n, of the second file 1 s later; not one picture late.
    std::vector<long long> expected;
    for (int second = 0; second < 2; ++second) {
        for (int n = 0; n < 25; ++n) {
            // Gives 0, 40, ... 960 for the first file and 1000, 1040, ... 1960 for the second, 50
            // values in all.
            expected.push_back(1000LL * second + 40LL * n);
        }
    }
    // Stream 0 holds the pictures. If the probe found no such stream, the index creates an empty
    // list, which differs from the expected one and fails.
    EXPECT_EQ(decodingTimes(merged)[0], expected);
}
