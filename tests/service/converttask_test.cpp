/*
 * Takes a conversion from its target name to a finished file. The first tests check how a free
 * file name is chosen and how an item becomes an engine configuration or is refused. The last one
 * puts items into the process-wide record map and job list, starts the task service and waits
 * until the queue has drained on the real engine. That state is shared with the worker, so the
 * tests read it under the job lock.
 */
#include "service/app/services/convertservice/converttask.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "multimedia/capi/cmediainterface.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"
#include "support/testsupport.h"

namespace {

using handlemodel::ConvertInfo;

// Creates the files that already exist, asks for a name and compares it with the one expected.
TEST(ConvertTargetName, TakesTheFirstFreeNumberedName)
{
    struct Case {
        std::vector<std::string> existing;
        std::string name;
        std::string expected;
    };
    // A number at the end of the stem is counted on, so clip(3) becomes clip(4), but a stem that
    // is nothing except a number gets a new one: (5) becomes (5)(1). In a(2)b the text after the
    // bracket is dropped. The long names keep within 255 characters: 252 + 5 is cut to 250 + 5,
    // and a taken 251 + 4 is cut to 230 plus (1).mp4.
    const Case cases[] = {
        {{}, "clip.mp4", "clip.mp4"},
        {{"clip.mp4"}, "clip.mp4", "clip(1).mp4"},
        {{"clip.mp4", "clip(1).mp4"}, "clip.mp4", "clip(2).mp4"},
        {{"clip(3).mp4"}, "clip(3).mp4", "clip(4).mp4"},
        {{"a(2)b.mp4"}, "a(2)b.mp4", "a(2).mp4"},
        {{"(5).mp4"}, "(5).mp4", "(5)(1).mp4"},
        {{"noext"}, "noext", "noext(1)"},
        // Names as long as a folder holds, or longer: the stem is cut to fit.
        {{}, std::string(252, 'w') + ".webm", std::string(250, 'w') + ".webm"},
        {{std::string(251, 'w') + ".mp4"}, std::string(251, 'w') + ".mp4", std::string(230, 'w') + "(1).mp4"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so files from one case can't occupy names in the next.
        const std::string folder = lumettest::makeTempDir("names");
        for (const std::string& name : c.existing) {
            lumettest::writeFile(folder + "/" + name, "x");
        }
        EXPECT_EQ(convertservice::getConvertRealTargetName(folder, c.name), c.expected) << c.name;
    }
    // A folder of the name counts as free; a missing last level is created.
    const std::string folder = lumettest::makeTempDir("names");
    std::filesystem::create_directory(folder + "/clip.mp4");
    EXPECT_EQ(convertservice::getConvertRealTargetName(folder, "clip.mp4"), "clip.mp4");
    EXPECT_EQ(convertservice::getConvertRealTargetName(folder + "/fresh", "clip.mp4"), "clip.mp4");
    struct stat made {};
    // Asserted first, because a failed stat leaves the zeroed struct and the mode check would then
    // mislead.
    ASSERT_EQ(::stat((folder + "/fresh").c_str(), &made), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(made.st_mode & 0777, 0755u);
}

// The source path is only split into folder and name and never opened here, so a made-up path will
// do for the configuration tests. The item starts as TaskQueued, the state in which the queue runs
// it.
ConvertInfo videoItem(const std::string& id, const std::string& source, const std::string& saveDir,
                      const std::string& name)
{
    ConvertInfo info;
    info.Uuid = id;
    info.Status = handlemodel::TaskQueued;
    info.TaskType = 1;
    info.FileType = 2;
    info.MediaInfo.HasVideo = 1;
    info.MediaInfo.HasAudio = 1;
    info.MediaInfo.Format = 2;
    info.SourceFile.FileDir = std::filesystem::path(source).parent_path();
    info.SourceFile.FileName = std::filesystem::path(source).filename();
    info.TargetFile.FileDir = saveDir;
    info.TargetFile.FileName = name;
    info.TargetFile.Format = "mp4";
    info.TargetFile.AudioUsed = true;
    info.TargetFile.Video = {103, 160, 120, 25.0f, 400000};
    info.TargetFile.Audio = {201, 44100, 2, 128000};
    return info;
}

TEST(ConvertDstConfig, FlagsAndRefusals)
{
    const std::string folder = lumettest::makeTempDir("dst");
    ConvertInfo video = videoItem("a", "/src/in.mp4", folder, "out.mp4");
    convertservice::DstResult result = convertservice::getConvertDstConfig(video);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.config.FileName, folder + "/out.mp4");
    EXPECT_EQ(result.config.HasVideo, 1);
    EXPECT_EQ(result.config.HasAudio, 1);

    ConvertInfo audioPage = video;
    // Type 3 drops the picture although the source has one.
    audioPage.TaskType = 3;
    result = convertservice::getConvertDstConfig(audioPage);
    EXPECT_EQ(result.config.HasVideo, 0);
    EXPECT_EQ(result.config.HasAudio, 1);

    ConvertInfo silent = video;
    // AudioUsed is still true, but there is no sound to take. That is no error as long as the
    // video remains.
    silent.MediaInfo.HasAudio = 0;
    result = convertservice::getConvertDstConfig(silent);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.config.HasAudio, 0);

    ConvertInfo audioFile = video;
    audioFile.MediaInfo = {};
    audioFile.MediaInfo.Format = 1;
    audioFile.MediaInfo.HasAudio = 1;
    // The only stream is audio and the target doesn't want it, so nothing is left to write.
    audioFile.TargetFile.AudioUsed = false;
    EXPECT_EQ(convertservice::getConvertDstConfig(audioFile).error, "not has video and audio");
    // With HasVideo set, the item passes the first check, but Format is still 1, and such a source
    // must have sound in its target.
    audioFile.MediaInfo.HasVideo = 1;
    EXPECT_EQ(convertservice::getConvertDstConfig(audioFile).error, "audio file target not has audio stream");

    // The target name must be a plain file name inside the folder. Separators, a parent reference
    // and an empty name are refused; the wording of the error is left open.
    for (std::string name : {"../out.mp4", "a/b.mp4", "..", ""}) {
        ConvertInfo escaping = video;
        escaping.TargetFile.FileName = name;
        EXPECT_NE(convertservice::getConvertDstConfig(escaping).error, "") << name;
    }
}

// The condition is tested before the deadline, so it runs at least once even with a limit of zero.
// The steady clock keeps the limit correct when the system time changes.
bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void enqueue(const ConvertInfo& item)
{
    // A copy, so status changes made by the worker don't reach the caller's item.
    auto record = std::make_shared<ConvertInfo>(item);
    global::ConvertInfoMap().Set(item.Uuid, record);
    // The record is in the map before its id is listed or sent, since the id is what the record is
    // found by. The lock lives only for this statement and is released before the send.
    global::ConvertJobs().lock()->ConvertList.push_back(item.Uuid);
    global::SendConvertTask(item.Uuid);
}

// The status is read under the job lock because the worker may be changing it. The id must have
// been enqueued before, as the record is used without a null check.
uint8_t statusOf(const std::string& id)
{
    std::string error;
    auto record = global::ConvertInfoMap().Get(id, error);
    auto state = global::ConvertJobs().lock();
    return record->Status;
}

// The queue runs one task at a time on the real engine, skips a task that
// was cancelled before its set-up, and ends empty with its holder free.
TEST(ConvertDispatcher, RunsTheQueueInOrderOnOneEngineJob)
{
    CMediaWrapper_init();
    // As the daemon does at start: a finished job's output is probed.
    ortam_sdk::UseEngineProbeAndSnapshot();
    const std::string save = lumettest::makeTempDir("save");
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    enqueue(videoItem("first", source, save, "clip.mp4"));
    ConvertInfo cancelled = videoItem("cancelled", source, save, "gone.mp4");
    // Not TaskQueued, so the worker passes over it: the status stays as set here and no gone.mp4
    // appears.
    cancelled.Status = handlemodel::TaskAdded;
    enqueue(cancelled);
    // Asks for the same name as the first item, so it ends up as clip(1).mp4.
    enqueue(videoItem("second", source, save, "clip.mp4"));

    // Started only after all three items are listed, so the worker meets the complete queue in
    // this order.
    taskservice::Start();
    // Done means that the task list is empty and that no task is marked as running. The long limit
    // leaves room for two real encodes.
    ASSERT_TRUE(waitFor(
        [] {
            auto state = global::ConvertJobs().lock();
            return state->ConvertTaskList.empty() && global::ConvertRunningTaskUuid().Get().empty();
        },
        std::chrono::seconds(120)));

    EXPECT_EQ(statusOf("first"), handlemodel::TaskFinished);
    EXPECT_EQ(statusOf("second"), handlemodel::TaskFinished);
    EXPECT_EQ(statusOf("cancelled"), handlemodel::TaskAdded);
    EXPECT_FALSE(std::filesystem::exists(save + "/gone.mp4"));
    for (std::string name : {"clip.mp4", "clip(1).mp4"}) {
        nlohmann::json probe = lumettest::ffprobe(save + "/" + name);
        ASSERT_FALSE(probe.is_null()) << name;
        EXPECT_EQ(lumettest::streamTypes(save + "/" + name), (std::vector<std::string>{"video", "audio"})) << name;
        EXPECT_NEAR(lumettest::durationOf(save + "/" + name), 2.0, 0.2) << name;
    }
    // One engine job served both.
    EXPECT_EQ(taskservice::GetGlobalConvertWork(), global::ConvertWork().Get());
    // The engine hook is process-wide, so it is taken out again for tests that run later in the
    // same process.
    ortam_sdk::SetMediaInfoEngine(nullptr);
}

}  // namespace
