/*
 * Keeps the state of one engine's jobs and runs their steps on a Worker, while other threads
 * claim, pause and stop them. A job goes from tryClaim through posted steps to endJob, or to
 * release when it is refused. Jobs are numbered, and endedJob_ names the latest one that is
 * completely over, which is what a waiting stop looks at. mutex_ guards this state and changed_
 * wakes the waiters. Blocking I/O within a step asks ioInterrupted, so a stop, or a pause during
 * set-up, takes effect there too.
 */
#include "multimedia/engines/enginelifecycle.h"

#include "multimedia/base/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <future>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace multimedia {

const EngineLines kAVTranscoderLines{"AVTranscoder", true, false};
const EngineLines kAVTranscoder2Lines{"AVTranscoder2", false, false};
const EngineLines kAVGifLines{"AVGif", true, true};
const EngineLines kEditTranscoderLines{"EditTranscoder", true, false};
const EngineLines kEditTranscoder2Lines{"EditTranscoder2", true, false};
const EngineLines kAVMergerLines{"AVMerger", false, false};

const char* engineErrorName(int32_t errorNo)
{
    switch (errorNo) {
    case kErrFileOpen:
        return "errFileOpen_";
    case kErrStartTime:
        return "errStartTime_";
    case kErrAudioEncodeOpen:
        return "errAudioEncodeOpen_";
    case kErrLoadNext:
        return "errLoadNext_";
    default:
        // Unknown numbers give an empty text, never null, so the result can go straight into a
        // string.
        return "";
    }
}

void printStateLine(const EngineLines& lines, int32_t state, int32_t subState, int32_t userData)
{
    if (lines.silent) {
        return;
    }
    if (lines.withSubState) {
        logFormat(LogLevel::Debug, "enginelifecycle", "[SDK]%s state:%d subState:%d userData:%d\n", lines.name, state, subState, userData);
    } else {
        logFormat(LogLevel::Debug, "enginelifecycle", "[SDK]%s state:%d  userData:%d\n", lines.name, state, userData);
    }
}

void printErrorLine(const EngineLines& lines, int32_t errorNo, int32_t userData)
{
    if (!lines.silent) {
        logFormat(LogLevel::Error, "enginelifecycle", "[SDK]%s errorNo:%d  userData:%d\n", lines.name, errorNo, userData);
    }
}

float capProgress(float percent)
{
    // Keeps 100 out of progress values: 100 and above become 99.99.
    return percent >= 100.0f ? 99.99f : percent;
}

float percentOf(int64_t position, int64_t duration)
{
    // 1500 of 6000 gives 25. A duration of 0 counts as 1 to avoid the division by zero; such a
    // result can be far above 100 and is left to capProgress.
    return static_cast<float>(position) * 100.0f / static_cast<float>(duration == 0 ? 1 : duration);
}

void ProgressThrottle::reset()
{
    // The clock's epoch, so that a new job's first report does not wait on the previous job's last
    // one.
    last_ = Clock::time_point{};
}

void ProgressThrottle::restart()
{
    // Here the next unforced report waits a full interval.
    last_ = Clock::now();
}

bool ProgressThrottle::due(bool force)
{
    Clock::time_point now = Clock::now();
    if (!force && now - last_ < kInterval) {
        return false;
    }
    // A forced report restarts the interval as well.
    last_ = now;
    return true;
}

namespace {

// The longest a paused step waits before it queues itself again.
constexpr std::chrono::milliseconds kPauseStep{100};

}  // namespace

// Shared with the I/O check, which may outlive the lifecycle; a null owner means that it is gone.
struct EngineLifecycle::IoLink {
    std::mutex mutex;  // guards owner
    EngineLifecycle* owner = nullptr;
};

EngineLifecycle::EngineLifecycle() : ioLink_(std::make_shared<IoLink>())
{
    ioLink_->owner = this;
    // Holds the link and not the lifecycle. The link's mutex stays locked during the call, so the
    // owner cannot disappear in the middle of it.
    ioCheck_ = std::make_shared<const IoInterrupt::Check>([link = ioLink_] {
        std::lock_guard<std::mutex> lock(link->mutex);
        return link->owner != nullptr && link->owner->ioInterrupted();
    });
}

EngineLifecycle::~EngineLifecycle()
{
    // Comes before the lock: a check held in a set-up pause keeps the link's mutex, and the stop
    // made here is what wakes it.
    shutdown();
    std::lock_guard<std::mutex> lock(ioLink_->mutex);
    ioLink_->owner = nullptr;
}

int32_t EngineLifecycle::state() const
{
    return state_.load();
}

bool EngineLifecycle::stopRequested() const
{
    return stopRequested_.load();
}

EngineLifecycle::Step EngineLifecycle::nextStep() const
{
    // Stop goes before pause, so that a paused job can be ended.
    if (stopRequested_.load()) {
        return Step::Stop;
    }
    return state_.load() == kEnginePaused ? Step::Pause : Step::Run;
}

bool EngineLifecycle::tryClaim()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_ || busy_) {
        return false;
    }
    busy_ = true;
    // The new number tells this job's steps and waiters from those of earlier ones.
    ++job_;
    stopRequested_ = false;
    setUpPause_ = SetUpPause::None;
    return true;
}

void EngineLifecycle::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!busy_) {
            return;
        }
        busy_ = false;
        stopRequested_ = false;
        // A refused job counts as ended although it makes no report, so that a stop waiting for it
        // returns.
        endedJob_ = job_;
    }
    changed_.notify_all();
}

void EngineLifecycle::post(std::function<void()> step)
{
    uint64_t job = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted before the hand-over, so that shutdown cannot see 0 while a task is on its way.
        ++pending_;
        job = job_;
    }
    // Tells the lifecycle when its step has run, and also when the Worker
    // dropped it unrun (the pool refuses work while the process exits), so
    // that nobody waits for a job that can no longer end by itself.
    struct Task {
        EngineLifecycle* owner;
        std::function<void()> step;
        uint64_t job;
        bool settled = false;

        Task(EngineLifecycle* o, std::function<void()> s, uint64_t j) : owner(o), step(std::move(s)), job(j) {}
        Task(Task&& other) noexcept
            : owner(other.owner), step(std::move(other.step)), job(other.job), settled(other.settled)
        {
            // The task is moved into the Worker; the emptied object must not report too, or
            // pending_ would drop twice for one step.
            other.settled = true;
        }
        Task(const Task&) = delete;
        ~Task()
        {
            if (!settled) {
                owner->taskFinished(job, false);
            }
        }
        void operator()()
        {
            // Set while the step runs, so that calls made from its reports are recognised and do
            // not wait for themselves.
            owner->workerThread_ = std::this_thread::get_id();
            IoInterrupt::Scope interruptible(owner->ioCheck_);
            bool ran = true;
            try {
                step();
            } catch (...) {
                printError("[engine]a step failed with an exception; the job ends.");
                ran = false;
            }
            owner->workerThread_ = std::thread::id{};
            // Set before the call below, after which the owner may be destroyed; the destructor
            // then leaves it alone.
            settled = true;
            owner->taskFinished(job, ran);
        }
    };
    worker_.invoke(std::packaged_task<void()>(Task(this, std::move(step), job)));
}

void EngineLifecycle::taskFinished(uint64_t job, bool ran)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --pending_;
        // A dropped step gives up its own job and no other: one of job 4 that is dropped during
        // job 5 just lowers pending_.
        if (!ran && busy_ && job == job_) {
            printError("[engine]a step of the job did not run; the job is given up.");
            busy_ = false;
            state_ = kEngineStopped;
            stopRequested_ = false;
            endedJob_ = job;
        }
    }
    changed_.notify_all();
}

bool EngineLifecycle::requestStop(bool waitForEnd)
{
    std::unique_lock<std::mutex> lock(mutex_);
    bool claimed = busy_;
    if (claimed) {
        stopRequested_ = true;
    }
    // Remembered under the lock, so that a job started later does not prolong the wait: for job 7
    // it ends once endedJob_ is 7 or more.
    uint64_t job = job_;
    lock.unlock();
    changed_.notify_all();  // wakes a paused step
    // The Worker thread would wait here for the very step it is running.
    if (!waitForEnd || onWorkerThread()) {
        return claimed;
    }
    // Also when the job has just ended: its final report may still be on its
    // way, and the caller expects it to be over.
    lock.lock();
    changed_.wait(lock, [&] { return endedJob_ >= job; });
    return claimed;
}

bool EngineLifecycle::requestPause(bool pause, std::function<void(int32_t)> report)
{
    const int32_t from = pause ? kEngineRunning : kEnginePaused;
    const int32_t to = pause ? kEnginePaused : kEngineRunning;
    bool ofSetUp = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!busy_ || stopRequested_) {
            return false;
        }
        if (!pause && (setUpPause_ == SetUpPause::Held || setUpPause_ == SetUpPause::Asked)) {
            // Released where it holds, or dropped before it took effect.
            setUpPause_ = setUpPause_ == SetUpPause::Held ? SetUpPause::Released : SetUpPause::None;
            lock.unlock();
            changed_.notify_all();
            return true;
        }
        // A claimed job whose state is still stopped is being set up.
        ofSetUp = pause && state_ == kEngineStopped && setUpPause_ == SetUpPause::None;
        if (!ofSetUp && state_ != from) {
            return false;
        }
        if (ofSetUp) {
            setUpPause_ = SetUpPause::Asked;
            // A copy for ioInterrupted, which makes the report if the I/O takes the pause; the
            // posted task below has its own.
            setUpPauseReport_ = report;
        }
    }
    // A pause of the set-up that its I/O did not take takes effect here,
    // once the job runs.
    post([this, from, to, ofSetUp, report = std::move(report)] {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (ofSetUp) {
                // The I/O has taken the pause already, or it was withdrawn.
                if (setUpPause_ != SetUpPause::Asked) {
                    return;
                }
                setUpPause_ = SetUpPause::None;
            }
            // The job may have ended or changed while the task waited.
            if (!busy_ || stopRequested_ || state_ != from) {
                return;
            }
            state_ = to;
        }
        // Called without the mutex, because a report may call pause or stop, which lock it.
        if (report) {
            report(to);
        }
    });
    return true;
}

bool EngineLifecycle::ioInterrupted()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopRequested_) {
        return true;
    }
    // The pause may hold the Worker's thread alone; checks from other threads go on.
    if (setUpPause_ != SetUpPause::Asked || state_ != kEngineStopped || !onWorkerThread()) {
        return false;
    }
    setUpPause_ = SetUpPause::Held;
    state_ = kEnginePaused;
    const std::function<void(int32_t)> report = setUpPauseReport_;
    lock.unlock();
    if (report) {
        report(kEnginePaused);
    }
    lock.lock();
    // The pause consists of not returning: the I/O stands still inside its own check until a
    // resume or a stop.
    changed_.wait(lock, [&] { return stopRequested_.load() || setUpPause_ == SetUpPause::Released; });
    if (stopRequested_) {
        return true;
    }
    setUpPause_ = SetUpPause::None;
    // Back to stopped and not to running, as the set-up is unfinished; beginRunning makes that
    // change.
    state_ = kEngineStopped;
    lock.unlock();
    if (report) {
        report(kEngineRunning);
    }
    return false;
}

void EngineLifecycle::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Closed first, so that no new job can be claimed once this one has ended.
        closed_ = true;
    }
    if (onWorkerThread()) {
        printError("[engine]an engine can not be destroyed from one of its own reports.");
        return;
    }
    requestStop(true);
    std::unique_lock<std::mutex> lock(mutex_);
    // Tasks can outlast their job, such as a queued pause, and they hold a pointer to this object.
    changed_.wait(lock, [&] { return pending_ == 0; });
}

bool EngineLifecycle::beginRunning()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // On false the job never ran and the caller has to end it as stopped.
    if (stopRequested_) {
        return false;
    }
    state_ = kEngineRunning;
    return true;
}

void EngineLifecycle::endJob(const std::function<void()>& finalReport)
{
    uint64_t job = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Read before busy_ is cleared, since a new job may raise the number during the report.
        job = job_;
        state_ = kEngineStopped;
        // Cleared before the report, so that the report itself may start the next job.
        busy_ = false;
        stopRequested_ = false;
        setUpPause_ = SetUpPause::None;
    }
    if (finalReport) {
        finalReport();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Never goes back: if the report of job 3 starts a job 4 that is refused, endedJob_ is
        // already 4 and stays so.
        endedJob_ = std::max(endedJob_, job);
    }
    changed_.notify_all();
#ifdef __GLIBC__
    // The job's pictures are freed by now, but each of its threads freed
    // them into an allocator arena of its own that keeps the pages: a
    // process that runs job after job would grow by tens of MB per job.
    malloc_trim(0);
#endif
}

void EngineLifecycle::pausedWait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A stop ends the wait early. A resume is a task of its own and needs this step to return
    // before it can run.
    changed_.wait_for(lock, kPauseStep, [&] { return stopRequested_.load(); });
}

bool EngineLifecycle::stepMayRun(const std::function<void()>& endStopped, std::function<void()> again)
{
    switch (nextStep()) {
    case Step::Stop:
        endStopped();
        return false;
    case Step::Pause:
        pausedWait();
        // Queued behind a waiting resume, which therefore takes effect before the step looks at
        // the state again.
        post(std::move(again));
        return false;
    case Step::Run:
        break;
    }
    return true;
}

bool EngineLifecycle::onWorkerThread() const
{
    // Between steps the stored id is the empty one, which equals no running thread.
    return workerThread_.load() == std::this_thread::get_id();
}

}  // namespace multimedia
