/*
 * Drives the engine lifecycle through a small in-process engine and checks the order of the text
 * reports that each job leaves behind. A start claims the lifecycle and posts the set-up, and each
 * step then posts the next until a stop request or the last unit leads to end(), which writes the
 * closing reports. Reports are appended under a mutex on the engine's thread while the test thread
 * reads copies, so the tests poll with bounded waits instead of assuming timing. The last three
 * tests need no engine: they check the printed lines, the percent helpers and the throttle
 * directly.
 */
#include "multimedia/engines/enginelifecycle.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace multimedia;
using lumettest::Gate;

namespace {

// The smallest engine on the shared lifecycle: a set-up step, then one unit
// of work per step, reporting as the conversion engine does.
class ToyEngine {
public:
    // Each unit sleeps for unitTime, so units times unitTime is the least a full job takes: 60
    // units at the default 2 ms run for at least 120 ms.
    explicit ToyEngine(int units, std::chrono::milliseconds unitTime = std::chrono::milliseconds(2))
        : units_(units), unitTime_(unitTime)
    {
    }
    // The posted steps capture this and use the gate, the callback and the report list, so the
    // work has to be over before any member is destroyed.
    ~ToyEngine() { lifecycle_.shutdown(); }

    // Runs inside every report, on the engine's thread.
    std::function<void(const std::string&)> onReport;
    // The set-up waits for this gate when set.
    std::shared_ptr<Gate> setUpGate;
    // Copies the whole job in its set-up step, the way the stream-copy path does.
    bool oneStep = false;

    // Returns 0 for a refused claim too, so callers can't tell from the result whether a job
    // began. The counters are reset only after the claim succeeds; doing it earlier would disturb
    // a job that is still running.
    int start()
    {
        if (!lifecycle_.tryClaim()) {
            return 0;
        }
        done_ = 0;
        throttle_.reset();
        lifecycle_.post([this] { setUp(); });
        return 0;
    }
    // The comma drops the result of requestStop, so this returns 0 with or without a job to stop.
    // Tests that need the answer ask the lifecycle directly.
    int stop() { return lifecycle_.requestStop(true), 0; }
    int pause(bool pause)
    {
        // The lifecycle passes in the state it reached, so a pause that takes effect adds "state 2
        // 0" and a resume adds a second "state 1 0".
        lifecycle_.requestPause(pause, [this](int32_t state) { report("state " + std::to_string(state) + " 0"); });
        return 0;
    }

    // Hands out a copy, so a test can walk the lines while the engine's thread goes on appending.
    std::vector<std::string> reports()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_;
    }
    int finalReports()
    {
        int count = 0;
        for (const std::string& line : reports()) {
            // rfind with position 0 matches only at the start of the line, and the trailing space
            // ends the number: "state 0 101" counts, "state 1 0" does not.
            count += line.rfind("state 0 ", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    EngineLifecycle& lifecycle() { return lifecycle_; }

private:
    void report(const std::string& line)
    {
        {
            // The lock covers only the append. It is released before onReport runs, so a callback
            // may call stop() or reports() without blocking on this mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            reports_.push_back(line);
        }
        if (onReport) {
            onReport(line);
        }
    }

    void setUp()
    {
        if (setUpGate) {
            setUpGate->pass();
        }
        // Fails when a stop was requested during the set-up. The job then ends without ever
        // reporting "state 1 0".
        if (!lifecycle_.beginRunning()) {
            end(kSubStateStopped);
            return;
        }
        report("state 1 0");
        if (oneStep) {
            // The loop never goes back to the lifecycle's queue, so it has to test the stop
            // request itself, and a pause has no effect on it.
            while (done_ < units_ && !lifecycle_.stopRequested()) {
                std::this_thread::sleep_for(unitTime_);
                ++done_;
            }
            // The unit count decides, not the request: a stop that arrives during the last unit
            // still ends the job as finished.
            end(done_ == units_ ? kSubStateFinished : kSubStateStopped);
            return;
        }
        lifecycle_.post([this] { proc(); });
    }

    // Does one unit and posts itself again, which gives requests a chance between units. The
    // request is looked at before the count, so a stop that is pending when the last unit is done
    // ends the job as stopped, unlike in the one-step loop.
    void proc()
    {
        switch (lifecycle_.nextStep()) {
        case EngineLifecycle::Step::Stop:
            end(kSubStateStopped);
            return;
        case EngineLifecycle::Step::Pause:
            // The wait can end through a resume or a stop. Posting a new step instead of working
            // on lets nextStep() tell which it was.
            lifecycle_.pausedWait();
            lifecycle_.post([this] { proc(); });
            return;
        case EngineLifecycle::Step::Run:
            break;
        }
        if (done_ == units_) {
            end(kSubStateFinished);
            return;
        }
        std::this_thread::sleep_for(unitTime_);
        ++done_;
        // A unit that finishes inside the interval goes unreported. The number is the count of
        // units done, not a percentage.
        if (throttle_.due()) {
            report("progress " + std::to_string(done_));
        }
        lifecycle_.post([this] { proc(); });
    }

    void end(int32_t subState)
    {
        // The closing reports are written inside the endJob callback, with the state line last
        // because the tests take it as the sign that a job is over. Only a finished job gets
        // "progress 100", which bypasses the throttle.
        lifecycle_.endJob([this, subState] {
            if (subState == kSubStateFinished) {
                report("progress 100");
            }
            report(std::string("notify ") + (subState == kSubStateFinished ? "1" : "0"));
            report("state 0 " + std::to_string(subState));
        });
    }

    const int units_;
    const std::chrono::milliseconds unitTime_;
    // Needs no lock: start() sets it before posting the first step, and from then on only the
    // job's own steps touch it.
    int done_ = 0;
    ProgressThrottle throttle_;
    std::mutex mutex_;
    std::vector<std::string> reports_;
    EngineLifecycle lifecycle_;  // last: its shutdown runs before the rest goes
};

// State 0 alone proves nothing, as it also reads 0 during the set-up, so a final report is
// required too. The report list is never cleared, so this suits only an engine's first job; later
// jobs need an exact count.
bool endsWithin(ToyEngine& engine)
{
    return lumettest::waitUntil([&] { return engine.finalReports() > 0 && engine.lifecycle().state() == 0; });
}

TEST(EngineLifecycle, FinishedJobEndsWithProgressNotifyAndStateInThisOrder)
{
    ToyEngine engine(60);
    ASSERT_EQ(engine.start(), 0);
    ASSERT_TRUE(endsWithin(engine));
    std::vector<std::string> reports = engine.reports();
    // One opening line and three closing ones are the minimum, and it keeps end() - 3 below within
    // the list.
    ASSERT_GE(reports.size(), 4u);
    EXPECT_EQ(reports.front(), "state 1 0");
    std::vector<std::string> tail(reports.end() - 3, reports.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"progress 100", "notify 1", "state 0 100"}));
    EXPECT_EQ(engine.finalReports(), 1);
}

TEST(EngineLifecycle, ProgressIsThrottledToOneReportPer101Milliseconds)
{
    ToyEngine engine(150, std::chrono::milliseconds(2));  // about 300 ms of work
    auto begin = std::chrono::steady_clock::now();
    engine.start();
    ASSERT_TRUE(endsWithin(engine));
    auto elapsed = std::chrono::steady_clock::now() - begin;
    int progress = 0;
    for (const std::string& line : engine.reports()) {
        // The closing "progress 100" is sent without asking the throttle, so it must not count
        // against the limit.
        progress += line.rfind("progress ", 0) == 0 && line != "progress 100" ? 1 : 0;
    }
    EXPECT_GE(progress, 1);  // the first report is never held back
    // The division truncates to whole intervals and the 1 stands for the immediate first report.
    // With an interval of 101 ms, 300 ms gives 2 and so at most 3 reports. Using the measured time
    // keeps the bound valid on a slow machine.
    EXPECT_LE(progress, 1 + elapsed / ProgressThrottle::kInterval);
}

TEST(EngineLifecycle, StartWhileTheSetUpRunsIsRefusedWithoutASecondJob)
{
    ToyEngine engine(3);
    engine.setUpGate = std::make_shared<Gate>();
    ASSERT_EQ(engine.start(), 0);
    EXPECT_EQ(engine.lifecycle().state(), 0);  // still setting up
    // Asked directly because start() returns 0 even when the claim is refused.
    EXPECT_FALSE(engine.lifecycle().tryClaim());
    EXPECT_EQ(engine.start(), 0);
    engine.setUpGate->open();
    ASSERT_TRUE(endsWithin(engine));
    EXPECT_EQ(engine.finalReports(), 1);
    EXPECT_EQ(engine.reports().front(), "state 1 0");
}

TEST(EngineLifecycle, StopBeforeRunningEndsTheJobAsStoppedWithoutProcessing)
{
    ToyEngine engine(1000);
    engine.setUpGate = std::make_shared<Gate>();
    engine.start();
    // The set-up goes on only once the stop was asked.
    std::thread opener([&] {
        lumettest::waitUntil([&] { return engine.lifecycle().stopRequested(); });
        engine.setUpGate->open();
    });
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.stop(); }));
    opener.join();
    EXPECT_EQ(engine.reports(), (std::vector<std::string>{"notify 0", "state 0 101"}));
}

TEST(EngineLifecycle, StopReturnsAfterTheFinalReportAndAgainStopOnAnIdleEngineDoesNothing)
{
    ToyEngine engine(100000);
    engine.start();
    // The first line is "state 1 0", so a non-empty list means that the set-up is over and the
    // stop hits a running job.
    ASSERT_TRUE(lumettest::waitUntil([&] { return !engine.reports().empty(); }));
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.stop(); }));
    std::vector<std::string> reports = engine.reports();  // taken at once: stop waited for the end
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[reports.size() - 2], "notify 0");
    EXPECT_EQ(reports.back(), "state 0 101");

    EXPECT_FALSE(engine.lifecycle().requestStop(true));
    EXPECT_EQ(engine.reports(), reports);
}

TEST(EngineLifecycle, StopFromInsideAReportOfTheSameJobReturnsAtOnce)
{
    ToyEngine engine(100000);
    std::atomic<bool> returned{false};
    engine.onReport = [&](const std::string& line) {
        if (line.rfind("progress", 0) == 0 && !returned) {
            // This runs on the engine's thread, which also has to finish the job. Waiting for the
            // end here would never return, and the flag below would stay false.
            engine.stop();
            returned = true;
        }
    };
    engine.start();
    ASSERT_TRUE(endsWithin(engine));
    EXPECT_TRUE(returned);
    EXPECT_EQ(engine.reports().back(), "state 0 101");
    EXPECT_EQ(engine.finalReports(), 1);
}

TEST(EngineLifecycle, PauseHoldsTheJobAndResumeLetsItFinish)
{
    ToyEngine engine(200, std::chrono::milliseconds(1));
    engine.pause(true);  // nothing runs yet: no effect
    engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEngineRunning; }));
    engine.pause(false);  // running: no effect
    engine.pause(true);
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEnginePaused; }));
    engine.pause(true);  // paused already: no effect
    size_t heldAt = engine.reports().size();
    // Long enough to show a pause that doesn't hold: a job still working would send a throttled
    // progress line or its closing reports in this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(engine.reports().size(), heldAt);
    engine.pause(false);
    ASSERT_TRUE(endsWithin(engine));

    std::vector<std::string> reports = engine.reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "state 2 0"), 1);
    // One comes from the set-up and one from the resume.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "state 1 0"), 2);
    EXPECT_EQ(reports.back(), "state 0 100");
}

TEST(EngineLifecycle, StopEndsAPausedJob)
{
    ToyEngine engine(100000);
    engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEngineRunning; }));
    engine.pause(true);
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEnginePaused; }));
    // The stop has to bring the job out of pausedWait(), after which the next proc() takes the
    // Stop branch.
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.stop(); }));
    EXPECT_EQ(engine.reports().back(), "state 0 101");
}

TEST(EngineLifecycle, PauseThatArrivesAfterAOneStepJobEndedLeavesTheEngineIdle)
{
    // 40 units of 5 ms keep the copy busy for at least 200 ms, which leaves time to ask for the
    // pause while it runs.
    ToyEngine engine(40, std::chrono::milliseconds(5));
    engine.oneStep = true;
    engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEngineRunning; }));
    engine.pause(true);  // queued behind the copy, which ignores it
    ASSERT_TRUE(endsWithin(engine));
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.stop(); }));
    EXPECT_EQ(engine.lifecycle().state(), kEngineStopped);
    EXPECT_EQ(engine.reports().back(), "state 0 100");

    // The engine takes the next job as usual.
    engine.start();
    // Waits for 2 because the first job's final report is still in the list.
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.finalReports() == 2; }));
}

TEST(EngineLifecycle, StopReachesAOneStepJobThatTestsTheRequest)
{
    // The full copy would take at least 100 seconds, so a timely end can only come from the stop
    // request.
    ToyEngine engine(100000, std::chrono::milliseconds(1));
    engine.oneStep = true;
    engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().state() == kEngineRunning; }));
    ASSERT_TRUE(lumettest::finishesWithin([&] { engine.stop(); }));
    EXPECT_EQ(engine.reports().back(), "state 0 101");
}

TEST(EngineLifecycle, DestroyingARunningEngineStopsItAndWaitsForItsEnd)
{
    // Kept outside the engine, whose own report list is gone by the time the last line is checked.
    std::vector<std::string> seen;
    std::mutex seenMutex;
    {
        auto engine = std::make_unique<ToyEngine>(100000);
        engine->onReport = [&](const std::string& line) {
            std::lock_guard<std::mutex> lock(seenMutex);
            seen.push_back(line);
        };
        engine->start();
        ASSERT_TRUE(lumettest::waitUntil([&] { return engine->lifecycle().state() == kEngineRunning; }));
        ASSERT_TRUE(lumettest::finishesWithin([&] { engine.reset(); }));
    }
    std::lock_guard<std::mutex> lock(seenMutex);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "state 0 101");
}

TEST(EngineLifecycle, JobsRunOneAfterAnotherOnOneEngine)
{
    ToyEngine engine(5);
    for (int job = 1; job <= 3; ++job) {
        engine.start();
        ASSERT_TRUE(lumettest::waitUntil([&] { return engine.finalReports() == job; }));
        // The final report is written from within endJob, so the lifecycle may still be busy when
        // it shows up. Polling for the claim waits until it is free, and release() gives it back;
        // otherwise the next start() would be refused silently and its wait would run out.
        ASSERT_TRUE(lumettest::waitUntil([&] { return engine.lifecycle().tryClaim(); }));
        engine.lifecycle().release();
    }
}

TEST(EngineLines, StateAndErrorLinesPerEngine)
{
    struct Case {
        const EngineLines* lines;
        const char* state;
        const char* error;
    } cases[] = {
        {&kAVTranscoderLines, "[SDK]AVTranscoder state:0 subState:101 userData:7\n",
         "[SDK]AVTranscoder errorNo:3  userData:7\n"},
        {&kAVTranscoder2Lines, "[SDK]AVTranscoder2 state:0  userData:7\n", "[SDK]AVTranscoder2 errorNo:3  userData:7\n"},
        {&kEditTranscoderLines, "[SDK]EditTranscoder state:0 subState:101 userData:7\n",
         "[SDK]EditTranscoder errorNo:3  userData:7\n"},
        {&kEditTranscoder2Lines, "[SDK]EditTranscoder2 state:0 subState:101 userData:7\n",
         "[SDK]EditTranscoder2 errorNo:3  userData:7\n"},
        {&kAVMergerLines, "[SDK]AVMerger state:0  userData:7\n", "[SDK]AVMerger errorNo:3  userData:7\n"},
        {&kAVGifLines, "", ""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        printStateLine(*c.lines, 0, 101, 7);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.state);
        testing::internal::CaptureStderr();
        printErrorLine(*c.lines, 3, 7);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
}

// A duration of 0 counts as 1, so position 1 gives 100 percent. percentOf itself has no upper
// limit, as 1500 of 1000 gives 150; only capProgress holds the value at 99.99.
TEST(EngineProgress, PercentDividesByOneForNoDurationAndCapsBelowOneHundred)
{
    struct Case {
        int64_t position;
        int64_t duration;
        float percent;
        float capped;
    } cases[] = {
        {0, 0, 0.0f, 0.0f},
        {1, 0, 100.0f, 99.99f},
        {500, 1000, 50.0f, 50.0f},
        {1000, 1000, 100.0f, 99.99f},
        {1500, 1000, 150.0f, 99.99f},
        {999, 1000, 99.9f, 99.9f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(percentOf(c.position, c.duration), c.percent) << c.position << "/" << c.duration;
        EXPECT_FLOAT_EQ(capProgress(percentOf(c.position, c.duration)), c.capped);
    }
    EXPECT_STREQ(engineErrorName(kErrFileOpen), "errFileOpen_");
    EXPECT_STREQ(engineErrorName(kErrStartTime), "errStartTime_");
    EXPECT_STREQ(engineErrorName(kErrAudioEncodeOpen), "errAudioEncodeOpen_");
    EXPECT_STREQ(engineErrorName(kErrLoadNext), "errLoadNext_");
    // A code without a name gives an empty string, not a null pointer.
    EXPECT_STREQ(engineErrorName(4), "");
}

TEST(ProgressThrottle, FirstReportIsDueAtOnceAndLaterOnesAfterTheInterval)
{
    ProgressThrottle throttle;
    throttle.reset();
    EXPECT_TRUE(throttle.due());
    EXPECT_FALSE(throttle.due());
    EXPECT_TRUE(throttle.due(true));  // a final report ignores the interval
    // Unlike reset(), which makes the next report due at once, restart() begins a full interval
    // from now.
    throttle.restart();
    EXPECT_FALSE(throttle.due());
    std::this_thread::sleep_for(ProgressThrottle::kInterval + std::chrono::milliseconds(5));
    EXPECT_TRUE(throttle.due());
}

}  // namespace
