// Compression jobs driven through the C header only, as the daemon drives
// them: three records in, CommonMessageCallback messages out.
#include "multimedia/capi/cmediainterface.h"

#include "support/commonmessages.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Adds the end-of-job rule that the recorder's waitForFinal relies on. A message of type 1 is an
// error; type 0 ends the job only with value1 at 0 and value2 at 100 or more. So (0, 0, 100) and
// (0, 0, 101) are final, while (0, 1, 0) for running and (0, 2, 0) for paused are not.
struct Message : lumettest::CommonMessage {
    bool isFinal() const { return type == 1 || (type == 0 && value1 == 0 && value2 >= 100); }
};

// The messages of one job; its user data is 300 plus the recorder's slot.
using Messages = lumettest::CommonMessages<Message, 300>;

// A new job id whose messages go to `messages`; -1 when the callback was refused.
int createReportingTo(const Messages& messages)
{
    // The id has to exist before a callback can be attached to it. If that is refused, the job is
    // destroyed here, because the caller gets only -1 and could not release it.
    const int id = Transcoder_create();
    if (Transcoder_setCommonMessageCallback(id, &Messages::callback, messages.userData()) != 0) {
        Transcoder_destroy(id);
        return -1;
    }
    return id;
}

// The records of one job; the strings live as long as the job object.
struct Job {
    // The config holds plain pointers into these two strings. Keep a Job where it was built: a
    // copy's config would still point at the strings of the original.
    std::string source;
    std::string destination;
    CTranscoderConfig config{};
    CVideoConfig video{};
    CAudioConfig audio{};

    Job(std::string from, std::string to) : source(std::move(from)), destination(std::move(to))
    {
        // The pointers are taken from the members after the moves, not from the parameters, which
        // end with the constructor.
        config.src_ = source.data();
        config.dst_ = destination.data();
        config.b_has_video_ = 1;
        config.b_has_audio_ = 1;
        video.codec_type_ = 100;  // H.264
        video.width_ = 320;
        video.height_ = 180;
        video.bitrate_ = 400000;
        video.frame_rate_ = 25.0f;
        audio.codec_type_ = 201;  // AAC
        audio.channels_ = 2;
        audio.sample_rate_ = 44100;
        audio.bitrate_ = 128000;
    }

    // A result of 0 means only that the job was accepted; how it ends arrives later as a message.
    // A negative result is a refusal.
    int start(int id) const { return Transcoder_start(id, &config, &video, &audio); }
};

}  // namespace

TEST(CompressionTest, IdsAreNeverReusedAndUnknownIdsAreRefused)
{
    const int first = Transcoder_create();
    const int second = Transcoder_create();
    // Destroying the first job before creating the third makes its id free for reuse. The third id
    // must still be above the second.
    EXPECT_EQ(Transcoder_destroy(first), 0);
    const int third = Transcoder_create();
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);

    Job job(lumettest::fixture("h264_aac_2s.mp4"), lumettest::makeTempDir("ids") + "/out.mp4");
    // From here `first` is a destroyed id: each call that needs a job gives -1, but a repeated
    // destroy still gives 0, so callers may destroy twice.
    EXPECT_EQ(Transcoder_setCommonMessageCallback(first, &Messages::callback, 0), -1);
    EXPECT_EQ(job.start(first), -1);
    EXPECT_EQ(Transcoder_stop(first), -1);
    EXPECT_EQ(Transcoder_pause(first, 1), -1);
    EXPECT_EQ(Transcoder_destroy(first), 0);
    EXPECT_EQ(Transcoder_stop(second), 0);  // registered and idle
    EXPECT_EQ(Transcoder_setCallback(), 0);
    EXPECT_EQ(Transcoder_setCommonCallback(), 0);

    // Null records are refused.
    EXPECT_EQ(Transcoder_start(second, nullptr, &job.video, &job.audio), -1);
    EXPECT_EQ(Transcoder_start(second, &job.config, nullptr, &job.audio), -1);
    EXPECT_EQ(Transcoder_start(second, &job.config, &job.video, nullptr), -1);
    // A copy of the complete record with one pointer cleared, so the missing source is the only
    // possible reason for the refusal.
    CTranscoderConfig noSource = job.config;
    noSource.src_ = nullptr;
    EXPECT_EQ(Transcoder_start(second, &noSource, &job.video, &job.audio), -1);
    Transcoder_destroy(second);
    Transcoder_destroy(third);
}

TEST(CompressionTest, AJobReportsStateProgressAndItsEndWithTheCallersHandle)
{
    Messages messages;
    const int id = createReportingTo(messages);
    ASSERT_GE(id, 0);
    Job job(lumettest::fixture("h264_aac_640x360_10s.mp4"), lumettest::makeTempDir("run") + "/out.mp4");
    job.config.b_watermark_ = 1;
    // The path is kept in a named string because the config only borrows its characters; a
    // temporary would be gone before the job starts.
    std::string picture = lumettest::fixture("watermark_red_32x16.png");
    job.config.watermark_path_ = picture.data();
    ASSERT_EQ(job.start(id), 0);
    ASSERT_TRUE(messages.waitForFinal());
    Transcoder_destroy(id);

    std::vector<Message> all = messages.all();
    // The shortest valid run has three messages: running, progress 100 and finished. The checks on
    // the first, last and next to last entries need that many.
    ASSERT_GE(all.size(), 3u);
    for (const Message& m : all) {
        EXPECT_EQ(m.handle, messages.userData());
        EXPECT_EQ(m.text, "ok");
    }
    EXPECT_EQ(all.front().type, 0);
    EXPECT_EQ(all.front().value1, 1);
    EXPECT_EQ(all.front().value2, 0);
    const Message& last = all.back();
    EXPECT_EQ(last.type, 0);
    EXPECT_EQ(last.value1, 0);
    EXPECT_EQ(last.value2, 100);
    // The last progress report comes directly before the finished state, so a listener sees 100
    // percent before it sees the end.
    const Message& hundred = all[all.size() - 2];
    EXPECT_EQ(hundred.type, 2);
    EXPECT_FLOAT_EQ(hundred.progress, 100.0f);
    // Covers what lies between the opening state and the closing pair. With five messages it
    // checks entries 1 and 2. Writing i + 2 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < all.size(); ++i) {
        EXPECT_EQ(all[i].type, 2);
        EXPECT_EQ(all[i].value1, 0);
        EXPECT_EQ(all[i].value2, 0);
        EXPECT_LT(all[i].progress, 100.0f);
    }
    // The watermark settings are not read: the picture is unchanged in size.
    nlohmann::json probe = lumettest::ffprobe(job.destination);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["streams"][0]["width"], 320);
}

TEST(CompressionTest, AnUnreadableSourceGivesOneErrorMessage)
{
    Messages messages;
    const int id = createReportingTo(messages);
    ASSERT_GE(id, 0);
    std::string dir = lumettest::makeTempDir("bad");
    lumettest::writeFile(dir + "/text.mp4", "not media");
    Job job(dir + "/text.mp4", dir + "/out.mp4");
    // The start succeeds although the source is no media file: it is opened only once the job
    // runs, so the failure arrives as a message.
    ASSERT_EQ(job.start(id), 0);
    ASSERT_TRUE(messages.waitForFinal());
    // waitForFinal returns at the first final message. The extra time lets an unwanted second one
    // arrive before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Transcoder_destroy(id);

    std::vector<Message> all = messages.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, 1);
    EXPECT_EQ(all[0].value1, 0);
    EXPECT_EQ(all[0].value2, 0);
    EXPECT_EQ(all[0].text, "errFileOpen_");
    EXPECT_EQ(all[0].handle, messages.userData());
}

TEST(CompressionTest, PauseWithAnyNonZeroValueAndResumeWithZero)
{
    Messages messages;
    const int id = createReportingTo(messages);
    ASSERT_GE(id, 0);
    Job job(lumettest::fixture("h264_aac_640x360_10s.mp4"), lumettest::makeTempDir("pause") + "/out.mp4");
    ASSERT_EQ(job.start(id), 0);
    // A progress message proves the job is running, so the pause meets work in hand and not a job
    // still starting.
    ASSERT_TRUE(messages.waitFor([](const Message& m) { return m.type == 2; }));
    EXPECT_EQ(Transcoder_pause(id, 5), 0);
    // Resuming before the paused state was reported could leave no (2, 0) entry in the sequence
    // checked below.
    ASSERT_TRUE(messages.waitFor([](const Message& m) { return m.type == 0 && m.value1 == 2; }));
    EXPECT_EQ(Transcoder_pause(id, 0), 0);
    ASSERT_TRUE(messages.waitForFinal());
    Transcoder_destroy(id);

    std::vector<std::pair<int, int>> states;
    for (const Message& m : messages.where([](const Message& m) { return m.type == 0; })) {
        states.emplace_back(m.value1, m.value2);
    }
    // Running, paused, running again, finished: a resume reports the same (1, 0) as a start.
    EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 0}, {0, 100}}));
}

TEST(CompressionTest, StopAndDestroyEndTheJobAsStopped)
{
    struct Case {
        const char* what;
        bool destroyOnly;
    };
    for (const Case& c : {Case{"stop", false}, Case{"destroy", true}}) {
        SCOPED_TRACE(c.what);
        Messages messages;
        const int id = createReportingTo(messages);
        ASSERT_GE(id, 0);
        Job job(lumettest::fixture("h264_aac_640x360_10s.mp4"), lumettest::makeTempDir("stop") + "/out.mp4");
        ASSERT_EQ(job.start(id), 0);
        ASSERT_TRUE(messages.waitFor([](const Message& m) { return m.type == 2; }));
        // The destroy case skips both the stop and the wait. The stopped message must then already
        // be recorded when Transcoder_destroy returns, since the list is read right after it.
        if (!c.destroyOnly) {
            EXPECT_EQ(Transcoder_stop(id), 0);
            ASSERT_TRUE(messages.waitForFinal());
        }
        EXPECT_EQ(Transcoder_destroy(id), 0);
        ASSERT_FALSE(messages.all().empty());
        const Message last = messages.all().back();
        EXPECT_EQ(last.type, 0);
        EXPECT_EQ(last.value1, 0);
        // 101 marks a stopped job, where 100 would mean it had finished. The ten-second source is
        // used so that the job is still busy when the stop arrives.
        EXPECT_EQ(last.value2, 101);
        EXPECT_EQ(Transcoder_stop(id), -1);
    }
}

TEST(CompressionTest, DestroyFromInsideAReportReturnsAtOnce)
{
    // The id is created first, without createReportingTo, because the report handler below needs
    // it before the callback is attached.
    const int id = Transcoder_create();
    Messages messages;
    std::atomic<bool> destroyed{false};
    messages.onReport([&](const Message& m) {
        // exchange lets only the first progress message call destroy, even if another report
        // arrives while that call is under way.
        if (m.type == 2 && !destroyed.exchange(true)) {
            Transcoder_destroy(id);
        }
    });
    ASSERT_EQ(Transcoder_setCommonMessageCallback(id, &Messages::callback, messages.userData()), 0);
    Job job(lumettest::fixture("h264_aac_640x360_10s.mp4"), lumettest::makeTempDir("inside") + "/out.mp4");
    ASSERT_EQ(job.start(id), 0);
    ASSERT_TRUE(messages.waitFor([](const Message& m) { return m.type == 2; }));
    bool gone = false;
    // The job may outlive the destroy call made inside its own report, so the id is polled until
    // it is unknown. The limit is 200 rounds of 50 ms, ten seconds.
    for (int i = 0; i < 200 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gone = Transcoder_stop(id) == -1;
    }
    EXPECT_TRUE(gone);
    EXPECT_TRUE(destroyed);
}

TEST(CompressionTest, TheEnginesCheckCodesPassThrough)
{
    Messages messages;
    const int id = createReportingTo(messages);
    ASSERT_GE(id, 0);
    std::string dir = lumettest::makeTempDir("codes");
    Job job(lumettest::fixture("h264_aac_2s.mp4"), dir + "/out.mp4");
    // One setting is wrong at a time and is put back before the next, so each code belongs to one
    // check. The same id serves all three starts: a refused start leaves the job usable.
    job.config.mode_ = 7;
    EXPECT_EQ(job.start(id), -2);
    job.config.mode_ = 0;
    job.config.b_clip_ = 1;
    job.config.start_time_ = -1;  // reaches the engine as the 64-bit -1
    EXPECT_EQ(job.start(id), -4);
    job.config.b_clip_ = 0;
    job.audio.channels_ = 0;
    EXPECT_EQ(job.start(id), -7);
    // Refusals are told by the return value alone. The pause gives a stray message time to show up
    // before the list is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(messages.all().empty());
    Transcoder_destroy(id);
}

TEST(CompressionTest, AJobWithoutACallbackRunsSilently)
{
    const int id = Transcoder_create();
    Job job(lumettest::fixture("h264_aac_2s.mp4"), lumettest::makeTempDir("silent") + "/out.mp4");
    ASSERT_EQ(job.start(id), 0);
    // Finished once the file is whole; at most a minute.
    bool whole = false;
    // With no callback, the output is the only sign of the end. An MP4 normally cannot be probed
    // until its index is written, so a successful ffprobe marks completion. 600 rounds of 100 ms
    // make up the minute.
    for (int i = 0; i < 600 && !whole; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        whole = lumettest::ffprobe(job.destination).is_object();
    }
    EXPECT_TRUE(whole);
    Transcoder_destroy(id);
}
