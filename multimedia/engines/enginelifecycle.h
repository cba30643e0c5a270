#pragma once

#include "multimedia/base/worker.h"
#include "multimedia/io/iointerrupt.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace multimedia {

// The lifecycle every job engine shares (compression, conversion, edit
// export, GIF, merge): engine states, end sub-states, error numbers, the
// lines on standard error, throttled progress, and the start / pause / stop
// protocol on the engine's own serial Worker. Each engine adds its own steps
// and callbacks.

enum EngineState : int32_t {
    kEngineStopped = 0,
    kEngineRunning = 1,
    kEnginePaused = 2,
};

// Reported with state 0 when a job ends.
enum EngineSubState : int32_t {
    kSubStateNone = 0,
    kSubStateFinished = 100,
    kSubStateStopped = 101,
    kSubStateFailed = 102,
};

enum EngineError : int32_t {
    kErrFileOpen = 0,
    kErrStartTime = 1,
    kErrAudioEncodeOpen = 2,
    kErrLoadNext = 3,
};

// "errFileOpen_", "errStartTime_", "errAudioEncodeOpen_", "errLoadNext_";
// "" for any other number.
const char* engineErrorName(int32_t errorNo);

// How one engine writes its state and error lines.
struct EngineLines {
    const char* name = "";         // "AVTranscoder", "EditTranscoder2", ...
    bool withSubState = true;      // false: "state:%d  userData:%d" (AVTranscoder2, AVMerger)
    bool silent = false;           // AVGif writes none
};

extern const EngineLines kAVTranscoderLines;
extern const EngineLines kAVTranscoder2Lines;
extern const EngineLines kAVGifLines;
extern const EngineLines kEditTranscoderLines;
extern const EngineLines kEditTranscoder2Lines;
extern const EngineLines kAVMergerLines;

// "[SDK]<name> state:%d subState:%d userData:%d\n" (or its twin without the
// sub-state) on standard error.
void printStateLine(const EngineLines& lines, int32_t state, int32_t subState, int32_t userData);
// "[SDK]<name> errorNo:%d  userData:%d\n" on standard error.
void printErrorLine(const EngineLines& lines, int32_t errorNo, int32_t userData);

// A percentage that only the end of a job may bring to 100: 100 or more
// becomes 99.99.
float capProgress(float percent);
// position * 100 / duration in single precision; a duration of 0 divides by 1.
float percentOf(int64_t position, int64_t duration);

// At most one progress report per interval (101 ms), whatever the packet rate.
// Used by the engine's Worker only.
class ProgressThrottle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kInterval{101'000'000};

    // The next report is due at once.
    void reset();
    // The next report is due one interval from now.
    void restart();
    // True, and the interval starts again, when a report is due; `force`
    // makes it due whatever the time.
    bool due(bool force = false);

private:
    Clock::time_point last_{};
};

// The start / pause / stop protocol of one engine. The engine's steps run as
// tasks of the Worker held here, one at a time; the caller's thread only
// claims, requests and waits.
//
// Guarantees beyond the plain protocol:
// - a start while an earlier job (its set-up included) has not ended is
//   refused before anything is copied (`tryClaim`);
// - a stop between an accepted start and the running state is kept, and the
//   set-up ends the job as stopped (`beginRunning` answers false);
// - a stop from inside one of the job's own reports does not wait for itself;
// - pause and resume act only while a job sets up or runs; a pause asked
//   while it sets up holds its source's open or probe (`ioInterrupted`),
//   or else takes effect once it runs;
// - a stop ends a source's open or probe under way (`ioInterrupted`);
// - `shutdown` (the engine's destructor) stops a job and waits for its end,
//   so no step runs on released objects.
//
// Locking: `mutex_` guards `busy_`, `job_`, `endedJob_`, `pending_`,
// `closed_`, `setUpPause_` and `setUpPauseReport_`; `state_` and
// `stopRequested_` are atomics read without it and written under it. No
// step, callback or report runs under `mutex_`. The I/O check takes
// `IoLink::mutex` before `mutex_`.
class EngineLifecycle {
public:
    enum class Step { Run, Pause, Stop };

    EngineLifecycle();
    ~EngineLifecycle();
    EngineLifecycle(const EngineLifecycle&) = delete;
    EngineLifecycle& operator=(const EngineLifecycle&) = delete;

    // 0 stopped, 1 running, 2 paused, as the engine reports it.
    int32_t state() const;
    bool stopRequested() const;
    // What the next processing step must do.
    Step nextStep() const;

    // --- caller's thread ---

    // Claims the engine for a new job: false while a job (or its set-up) is
    // not over, or after `shutdown`.
    bool tryClaim();
    // Gives up a claim whose settings were refused; nothing was posted.
    void release();
    // Queues one step of the job on the engine's Worker.
    void post(std::function<void()> step);
    // Asks the job to end as stopped; false, and no effect, when no job is
    // claimed. With `waitForEnd` returns after the job's final report, except
    // on the Worker's own thread (a report of the job), where it returns at
    // once.
    bool requestStop(bool waitForEnd);
    // Pause (true) of a job that runs or sets up, or resume (false) of a
    // paused one: posts the change, which `report(newState)` announces when
    // it takes effect; false and no effect in any other state.
    bool requestPause(bool pause, std::function<void(int32_t)> report);
    // Stops a job, waits for its end and refuses every later claim.
    void shutdown();

    // --- the engine's Worker ---

    // End of a successful set-up: state 1. False when a stop arrived before;
    // the engine then ends the job as stopped without processing.
    bool beginRunning();
    // Ends the job: state 0 and the engine free for the next claim, then the
    // final report; `requestStop` waiters return after it.
    void endJob(const std::function<void()>& finalReport);
    // The pause of one step: 100 ms, shorter when a stop arrives.
    void pausedWait();
    // The gate at the head of every processing step: true when the step may
    // go on; after a stop `endStopped` ends the job; while paused, one pause
    // passes and `again` is queued, so nothing is taken while paused.
    bool stepMayRun(const std::function<void()>& endStopped, std::function<void()> again);
    // True on the thread that runs one of this engine's steps.
    bool onWorkerThread() const;

    // FFmpeg's question to the I/O of the job's steps (IoInterrupt, installed
    // for each step): true once the job is to stop. A pause asked while the
    // job sets up takes effect here: reported, then held until a resume
    // (reported too) or a stop.
    bool ioInterrupted();

private:
    // A pause of the set-up: asked, holding the set-up's I/O, released.
    enum class SetUpPause { None, Asked, Held, Released };
    // The inputs a step opened keep their check, and may outlive the engine.
    struct IoLink;

    void taskFinished(uint64_t job, bool ran);

    std::atomic<int32_t> state_{kEngineStopped};
    std::atomic<bool> stopRequested_{false};
    std::atomic<std::thread::id> workerThread_{};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;       // a job is claimed and its final report not made
    uint64_t job_ = 0;        // number of the claimed job
    uint64_t endedJob_ = 0;   // number of the last job whose end was reported
    uint64_t pending_ = 0;    // posted steps not yet finished
    bool closed_ = false;
    SetUpPause setUpPause_ = SetUpPause::None;
    std::function<void(int32_t)> setUpPauseReport_;

    std::shared_ptr<IoLink> ioLink_;
    std::shared_ptr<const IoInterrupt::Check> ioCheck_;

    // Last member: destroyed first, so no drain outlives the members above.
    Worker worker_;
};

}  // namespace multimedia
