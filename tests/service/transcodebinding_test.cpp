// The binding of compression and GIF jobs, the probe, the snapshot and the
// subtitle export, against the real engine.
#include "service/ortam_sdk/compression/compression.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"
#include "service/ortam_sdk/multimedia/snapshot.h"
#include "service/ortam_sdk/multimedia/subtitles.h"

#include "bindingreports.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One callback as the binding delivered it. The record is null when the user data held something
// other than a shared string, so a test can tell lost user data from a wrong record.
struct CommonCall {
    int state;
    float progress;
    int value;
    std::shared_ptr<std::string> record;
};

using Calls = lumettest::BindingCalls<CommonCall>;

// The returned callback keeps a reference to calls, so calls must live until the job can no longer
// report.
ortam_sdk::CBCallBack recordInto(Calls& calls)
{
    return [&calls](int state, float progress, int value, const std::any& userData) {
        // The pointer form of any_cast yields null on a type mismatch, where the reference form
        // would throw inside the engine's callback.
        const auto* record = std::any_cast<std::shared_ptr<std::string>>(&userData);
        calls.add({state, progress, value, record != nullptr ? *record : nullptr});
    };
}

// States 3, 4 and 10 close a job; the table in the next test shows them coming from end codes 100,
// 101 and 102 and from errors. Waiting for any of the three lets a failed job end the wait at once
// instead of running into the timeout.
bool isEnd(const CommonCall& call)
{
    return call.state == 3 || call.state == 4 || call.state == 10;
}

// Feeds hand-made engine messages to the two C callbacks and compares what reaches the registered
// callbacks. Compression and GIF jobs get the same message in each case, because their
// translations differ only for a failed end.
TEST(TranscodeBinding, EngineMessagesBecomeDaemonStates)
{
    struct Case {
        int msgType, value1, value2;
        float progress;
        // An empty list means that the message must not reach the callback at all.
        std::vector<std::pair<int, int>> compression;  // (state, value) calls
        std::vector<std::pair<int, int>> gif;
    };
    const std::vector<Case> cases = {
        {0, 0, 100, 0, {{3, 0}}, {{3, 0}}},
        {0, 0, 101, 0, {{4, 0}}, {{4, 0}}},
        // The compression engine reports its failure as an error first; the
        // GIF engine's failed end comes alone.
        {0, 0, 102, 0, {}, {{10, 0}}},
        {0, 0, 7, 0, {}, {}},
        {0, 1, 0, 0, {}, {}},
        {0, 2, 0, 0, {{2, 0}}, {{2, 0}}},
        {0, 6, 0, 0, {{6, 0}}, {{6, 0}}},
        {1, 3, 0, 0, {{10, 3}}, {{10, 3}}},
        {2, 0, 0, 42.5f, {{1, 0}}, {{1, 0}}},
        {3, 0, 0, 0, {}, {}},
        // A type the engine never sends is logged and dropped; the daemon lives on.
        {9, 0, 0, 0, {}, {}},
    };
    std::string error;
    std::shared_ptr<ortam_sdk::SdkMng> job = ortam_sdk::SdkMng::Create(error);
    ASSERT_NE(job, nullptr) << error;
    std::shared_ptr<ortam_sdk::GifMng> gif = ortam_sdk::GifCreate(error);
    ASSERT_NE(gif, nullptr) << error;
    Calls compressionCalls;
    Calls gifCalls;
    // Each job gets its own record text, so a message routed to the wrong registration shows up as
    // a wrong record.
    job->Callback(recordInto(compressionCalls), std::make_shared<std::string>("compression record"));
    gif->CallBack(recordInto(gifCalls), std::make_shared<std::string>("gif record"));

    for (const Case& c : cases) {
        compressionCalls.clear();
        gifCalls.clear();
        // The log lines go to stdout and are part of what is checked, so capturing has to start
        // before the callbacks run and end before the expectations.
        testing::internal::CaptureStdout();
        // Calls the entry point directly with the job's id, which is the key that finds the
        // registration. No engine job is started, so the calls recorded here come from this
        // message alone.
        callbackCommonMessage(c.msgType, c.value1, c.value2, c.progress, "msg", job->TaskChnId());
        callbackCommonGifMessage(c.msgType, c.value1, c.value2, c.progress, "msg", gif->TaskChnId());
        const std::string out = testing::internal::GetCapturedStdout();
        // The same checks run over both jobs; the record text also names the failing one in the
        // message.
        for (const auto& [calls, expected, record] :
             {std::make_tuple(&compressionCalls, c.compression, "compression record"),
              std::make_tuple(&gifCalls, c.gif, "gif record")}) {
            std::vector<std::pair<int, int>> got;
            for (const CommonCall& call : calls->all()) {
                got.emplace_back(call.state, call.value);
                // Progress is passed on unchanged even for messages that are not about progress,
                // where it is 0.
                EXPECT_EQ(call.progress, c.progress);
                ASSERT_NE(call.record, nullptr);
                EXPECT_EQ(*call.record, record);
            }
            EXPECT_EQ(got, expected) << "type " << c.msgType << " " << c.value1 << " " << c.value2 << " " << record;
        }
        EXPECT_NE(out.find("callbackCommonMessage -----> handle =  " + std::to_string(job->TaskChnId()) +
                           " msgType =  " + std::to_string(c.msgType)),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("callbackCommonGifMessage -----> handle =  "), std::string::npos) << out;
        // Comparing two booleans checks both directions: the progress line must appear for type 2
        // and must be absent for the other types.
        EXPECT_EQ(out.find("sdk progress =  42.5 progressFloat =  42.5") != std::string::npos, c.msgType == 2) << out;
        EXPECT_EQ(out.find("TODO merge") != std::string::npos, c.msgType == 3) << out;
    }
    job->Destroy();
}

// After Destroy the job object still exists but its id leads nowhere: control calls return -1 and
// a late message is dropped.
TEST(TranscodeBinding, DestroyedJobIsNoLongerRegistered)
{
    std::string error;
    std::shared_ptr<ortam_sdk::SdkMng> job = ortam_sdk::SdkMng::Create(error);
    ASSERT_NE(job, nullptr);
    Calls calls;
    job->Callback(recordInto(calls), std::any());
    // Read before Destroy, so that a message can still be sent to the old id afterwards.
    const int id = job->TaskChnId();
    job->Destroy();
    // The engine's refusal comes back unchanged.
    ortam_sdk::SdkConfig config;
    config.Src = lumettest::fixture("h264_aac_2s.mp4");
    config.Dst = lumettest::makeTempDir("gone") + "/out.mp4";
    EXPECT_EQ(job->Start(config, {}, {}), -1);
    EXPECT_EQ(job->Stop(), -1);
    EXPECT_EQ(job->Pause(1), -1);
    testing::internal::CaptureStdout();
    // A message can arrive after its job is gone. It has to end in a log line, without touching
    // the removed callback.
    callbackCommonMessage(2, 0, 0, 10, "", id);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not register callback"), std::string::npos) << out;
    EXPECT_TRUE(calls.all().empty());
}

// The registration shares ownership of the record, so the callback can still read it after the
// test has dropped its own pointer.
TEST(TranscodeBinding, RecordOutlivesItsMapWhileItsJobReports)
{
    std::string error;
    std::shared_ptr<ortam_sdk::SdkMng> job = ortam_sdk::SdkMng::Create(error);
    ASSERT_NE(job, nullptr);
    Calls calls;
    auto record = std::make_shared<std::string>("deleted while running");
    job->Callback(recordInto(calls), record);
    record.reset();  // the route deleted the item; only the job's registration holds it
    callbackCommonMessage(0, 0, 100, 0, "", job->TaskChnId());
    // The size check comes first, because indexing an empty list below would be undefined.
    ASSERT_EQ(calls.all().size(), 1u);
    ASSERT_NE(calls.all()[0].record, nullptr);
    EXPECT_EQ(*calls.all()[0].record, "deleted while running");
    job->Destroy();
}

// Runs a whole compression: register the callback, start, wait for an end state, then inspect the
// written file. The callback is registered before Start so that no early report is missed.
TEST(TranscodeBinding, CompressionRunsToItsEndOnTheEngine)
{
    std::string error;
    std::shared_ptr<ortam_sdk::compression::Compression> job = ortam_sdk::compression::Compression::Create(error);
    ASSERT_NE(job, nullptr) << error;
    Calls calls;
    job->Callback(recordInto(calls), std::make_shared<std::string>("c1"));
    const std::string out = lumettest::makeTempDir("compression") + "/out.mp4";
    ortam_sdk::SdkConfig config;
    config.Src = lumettest::fixture("h264_aac_2s.mp4");
    config.Dst = out;
    config.HasVideo = 1;
    config.HasAudio = 1;
    ortam_sdk::SdkVideoMediaConfig video{100, 0, 160, 120, 200000, 25};
    ortam_sdk::SdkAudioMediaConfig audio{201, 0, 2, 44100, 64000};
    ASSERT_EQ(job->Start(config, video, audio), 0);
    // Start only launches the job; the output may be read only after the end report.
    ASSERT_TRUE(calls.waitFor(isEnd));
    const std::vector<CommonCall> all = calls.all();
    // The end state must be the last call, with nothing reported after it.
    EXPECT_EQ(all.back().state, 3);
    EXPECT_EQ(*all.back().record, "c1");
    // The two-second source has to come out between 1.8 and 2.2 seconds long, which leaves room
    // for frame and audio packet rounding.
    EXPECT_NEAR(lumettest::durationOf(out), 2.0, 0.2);
    EXPECT_EQ(lumettest::streamTypes(out), (std::vector<std::string>{"video", "audio"}));
    EXPECT_EQ(job->Destroy(), 0);
}

// Builds a GIF from two pictures of different formats, then starts the same object again to show
// that nothing of the first run is reused.
TEST(TranscodeBinding, GifFromPicturesOnTheEngine)
{
    std::string error;
    std::shared_ptr<ortam_sdk::GifMng> gif = ortam_sdk::GifCreate(error);
    ASSERT_NE(gif, nullptr) << error;
    Calls calls;
    gif->CallBack(recordInto(calls), std::make_shared<std::string>("g1"));
    ortam_sdk::GifConfig config;
    config.FileNames = {lumettest::fixture("picture_blue_160x120.png"), lumettest::fixture("picture_green_160x120.jpg")};
    config.Dst = lumettest::makeTempDir("gif") + "/out.gif";
    config.InType = 1;
    config.Width = 80;
    config.Height = 60;
    config.Duration = 0.5f;
    // Zero or more means started, unlike the compression test, which expects exactly 0.
    ASSERT_GE(gif->Start(config), 0);
    ASSERT_TRUE(calls.waitFor(isEnd));
    EXPECT_EQ(calls.all().back().state, 3);
    const nlohmann::json probe = lumettest::ffprobe(config.Dst);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["streams"][0]["codec_name"], "gif");
    EXPECT_EQ(probe["streams"][0]["width"], 80);

    // The source list was emptied after the start: a second start without
    // sources is the engine's to refuse or fail, never a GIF of old pictures.
    calls.clear();
    ortam_sdk::GifConfig empty = config;
    empty.FileNames.clear();
    empty.Dst = config.Dst + ".again.gif";
    // Both outcomes are allowed: a negative return, after which no end is awaited, or a start that
    // must finish in state 10. The recorded calls were cleared first, since the end of the first
    // run would satisfy the wait at once.
    if (gif->Start(empty) >= 0) {
        ASSERT_TRUE(calls.waitFor(isEnd));
        EXPECT_EQ(calls.all().back().state, 10);
    }
}

TEST(TranscodeBinding, ProbeAndSnapshotCallTheEngine)
{
    // Installs the engine functions in process-wide hooks; until then the probe and the snapshot
    // have no engine from this test.
    ortam_sdk::UseEngineProbeAndSnapshot();
    ortam_sdk::MediaInfomation info;
    EXPECT_EQ(ortam_sdk::MediaInfoGetInfo(lumettest::fixture("h264_aac_2s.mp4"), info), 0);
    EXPECT_EQ(info.HasVideo, 1);
    EXPECT_EQ(info.HasAudio, 1);
    EXPECT_EQ(info.Format, 2);
    EXPECT_EQ(info.VideoInfo.Width, 320);
    EXPECT_EQ(info.VideoInfo.Height, 240);
    // The duration is in milliseconds, so the two-second clip gives about 2000.
    EXPECT_NEAR(info.Duration, 2000, 100);
    EXPECT_EQ(info.AudioInfo.SampleRate, 44100);
    EXPECT_EQ(info.FileSize, static_cast<int64_t>(std::filesystem::file_size(lumettest::fixture("h264_aac_2s.mp4"))));

    ortam_sdk::MediaInfomation missing;
    // A failed probe returns a negative value and leaves the stream flag at 0.
    EXPECT_LT(ortam_sdk::MediaInfoGetInfo("/nonexistent/clip.mp4", missing), 0);
    EXPECT_EQ(missing.HasVideo, 0);

    ortam_sdk::SnapshotRequest request;
    request.TimePos = 1000;
    request.Src = lumettest::fixture("h264_aac_2s.mp4");
    request.Dst = lumettest::makeTempDir("snap") + "/frame.jpg";
    request.Width = 160;
    request.Height = 120;
    EXPECT_GE(ortam_sdk::SnapshotAccurate(request), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(request.Dst));
    // The hooks outlive the test, so they are cleared for whichever test runs next.
    ortam_sdk::SetMediaInfoEngine(nullptr);
    ortam_sdk::SetSnapshotEngine(nullptr);
}

TEST(TranscodeBinding, SubtitleExportOffersSizedBuffersAndReadsTheNames)
{
    EXPECT_EQ(ortam_sdk::subtitleFolderBufferSize(30), 1054);
    EXPECT_EQ(ortam_sdk::subtitleNamesBufferSize(10), 31020);

    ortam_sdk::ExportSubtitlesRequest request;
    request.Src = lumettest::fixture("srt_and_ass_subtitles_2s.mkv");
    request.DstDir = lumettest::makeTempDir("subs");
    request.DstName = "clip";
    request.SubtitlesType = "srt";
    ortam_sdk::ExportSubtitlesReply reply;
    // These limits go in through the reply and must be set before the call; the test then expects
    // two exported files, one for each subtitle track in the fixture.
    reply.DstDirMax = 30;
    reply.DstNameMax = 10;
    ASSERT_EQ(ortam_sdk::MediaExportSubtitles(request, reply), 0);
    EXPECT_EQ(reply.Count, 2);
    // With exceptions turned off, bad text gives a discarded value that fails the is_array check
    // and is printed, instead of ending the test with an exception.
    const nlohmann::json names = nlohmann::json::parse(reply.DstName, nullptr, false);
    ASSERT_TRUE(names.is_array()) << reply.DstName;
    ASSERT_EQ(names.size(), 2u);
    for (const auto& name : names) {
        // A name may be relative to the target folder or a full path; either way the file has to
        // exist.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(request.DstDir) / name.get<std::string>()) ||
                    std::filesystem::exists(name.get<std::string>()))
            << name;
    }
}

}  // namespace
