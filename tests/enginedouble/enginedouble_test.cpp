/*
 * Runs conversion, edit and GIF jobs through the C media interface against a scripted engine and
 * checks the reports they send back. The suite writes a JSON script and names it in an environment
 * variable before the first job is created. Callbacks append to one list guarded by a mutex, and
 * waitFor sleeps on the condition variable until an expected state arrives, then takes the list
 * over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "multimedia/capi/cmediainterface.h"
#include "support/testsupport.h"

namespace {

struct Seen {
    int state;
    float progress;
    std::string uuid;
    int user;
};

std::mutex seenMutex;
std::condition_variable seenChanged;
std::vector<Seen> seen;

void onEdit(CallbackEditInfo* info)
{
    std::lock_guard<std::mutex> lock(seenMutex);
    // The uuid is copied into a string while the callback runs, with null turned into empty text,
    // so later checks do not depend on the engine's pointer.
    seen.push_back({info->state, info->total_progress, info->uuid ? info->uuid : "", info->sdk_id});
    seenChanged.notify_all();
}

void onCommon(int type, int value1, int value2, float progress, const char* msg, int handle)
{
    std::lock_guard<std::mutex> lock(seenMutex);
    // Packs three integers into one state so both callbacks can share the list: type 0 with values
    // 10 and 2 gives 102, type 2 with zeros gives 2000.
    seen.push_back({type * 1000 + value1 * 10 + value2, progress, msg ? msg : "", handle});
    seenChanged.notify_all();
}

// Looks only at the newest report, then hands over everything gathered and empties the list, so
// the next wait sees later reports alone. After ten seconds it returns whatever is there, possibly
// nothing, so callers must check the result before using it.
std::vector<Seen> waitFor(int lastState)
{
    std::unique_lock<std::mutex> lock(seenMutex);
    seenChanged.wait_for(lock, std::chrono::seconds(10),
                         [&] { return !seen.empty() && seen.back().state == lastState; });
    std::vector<Seen> copy = seen;
    seen.clear();
    return copy;
}

// One script for the whole program: the double reads it once.
class EngineDouble : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nlohmann::json script = {
            {"convert", {{"steps", {10, 50, 90}}, {"step_ms", 30}, {"pausable", true}, {"output_bytes", 1000}}},
            {"edit", {{"start", -5}}},
            {"compression", {{"create", -1}}},
            {"gif", {{"steps", {40}}, {"final", 10}}},
        };
        std::string path = lumettest::homeDir() + "/engine.json";
        lumettest::writeFile(path, script.dump());
        setenv("LUMET_ENGINE_SCRIPT", path.c_str(), 1);
    }

    void SetUp() override
    {
        // The list is global and outlives each fixture object, so reports left by an earlier test
        // are dropped here.
        std::lock_guard<std::mutex> lock(seenMutex);
        seen.clear();
    }

    // Returns a job that is configured but not started; the caller starts and destroys it. The 77
    // comes back in sdk_id with each report.
    int convertJob(const std::string& output)
    {
        int id = Transcoder2_create();
        EXPECT_GE(id, 0);
        Transcoder2_addSrcConfig(id, R"({"filename":"/in.mp4","uuid":"u-1","config":""})");
        Transcoder2_setDstConfig(id, nlohmann::json{{"filename", output}}.dump().c_str());
        Transcoder2_setCallback(id, onEdit, 77);
        return id;
    }
};

TEST_F(EngineDouble, ConvertReplaysItsStepsAndWritesTheOutput)
{
    std::string output = lumettest::makeTempDir("double") + "/out.mp4";
    int id = convertJob(output);
    ASSERT_EQ(Transcoder2_start(id), 0);
    std::vector<Seen> reports = waitFor(3);
    // The three scripted steps arrive in state 1, followed by one closing report in state 3 at
    // 100.
    ASSERT_EQ(reports.size(), 4u);
    const float expected[] = {10, 50, 90, 100};
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].state, i < 3 ? 1 : 3);
        EXPECT_FLOAT_EQ(reports[i].progress, expected[i]);
        EXPECT_EQ(reports[i].uuid, "u-1");
        EXPECT_EQ(reports[i].user, 77);
    }
    EXPECT_EQ(std::filesystem::file_size(output), 1000u);
    EXPECT_EQ(Transcoder2_destroy(id), 0);
    EXPECT_EQ(Transcoder2_start(id), -1);
}

TEST_F(EngineDouble, PauseHoldsTheJobUntilResume)
{
    int id = convertJob(lumettest::makeTempDir("double") + "/out.mp4");
    ASSERT_EQ(Transcoder2_start(id), 0);
    Transcoder2_pause(id);
    std::vector<Seen> paused = waitFor(2);
    ASSERT_FALSE(paused.empty());
    EXPECT_EQ(paused.back().state, 2);
    // Five times the scripted 30 ms step, long enough for a job that kept running to report again.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        EXPECT_TRUE(seen.empty()) << "a paused job reported";
    }
    Transcoder2_resume(id);
    std::vector<Seen> rest = waitFor(3);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back().state, 3);
    Transcoder2_destroy(id);
}

TEST_F(EngineDouble, StopReturnsAfterTheStoppedReport)
{
    std::string output = lumettest::makeTempDir("double") + "/out.mp4";
    int id = convertJob(output);
    ASSERT_EQ(Transcoder2_start(id), 0);
    // No waitFor follows, because the state 4 report must already be in the list when the stop
    // call returns.
    Transcoder2_stop(id);
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().state, 4);
    }
    EXPECT_FALSE(std::filesystem::exists(output));
    Transcoder2_destroy(id);
}

TEST_F(EngineDouble, ScriptedFailuresOfCreateStartAndEnd)
{
    EXPECT_EQ(Transcoder_create(), -1);

    int edit = EditTranscoder_create();
    ASSERT_GE(edit, 0);
    EditTranscoder_setCallback(edit, onEdit, 1);
    EXPECT_EQ(EditTranscoder_start(edit), -5);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        EXPECT_TRUE(seen.empty()) << "a refused start reported";
    }

    int gif = Gif_create();
    ASSERT_GE(gif, 0);
    Gif_setCommonMessageCallback(gif, onCommon, 0);
    CGifMakerConfig config{};
    ASSERT_EQ(Gif_start(gif, &config), 0);
    std::vector<Seen> reports = waitFor(102);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].state, 2000);  // progress
    EXPECT_FLOAT_EQ(reports[0].progress, 40);
    EXPECT_EQ(reports[1].state, 1000);  // error
    EXPECT_EQ(reports[2].state, 102);   // state 0, failed
    EXPECT_EQ(reports[2].user, gif);    // GIF reports carry the job id
}

}  // namespace
