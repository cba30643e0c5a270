// A stand-in for liblumetcore with the same C entry points: each job replays
// the reports its family's script names, so that queue, pause and cancel
// tests see the same sequence on every run. Loaded in place of the engine by
// putting its folder first on LD_LIBRARY_PATH; the script is the JSON file
// named by LUMET_ENGINE_SCRIPT:
//
// {
//   "convert" | "edit" | "compression" | "gif" | "ai": {
//     "create": -1,          create result when negative (failed create)
//     "start": -5,           start result when negative (refused, no report)
//     "steps": [10, 50, 90], progress reports, in percent
//     "step_ms": 20,         time between reports
//     "pausable": true,      pause reports "paused" and holds until resume
//     "final": 3,            closing state: 3 finished, 10 failed, 99 error
//     "output_bytes": 1000   a file of that many bytes at the destination
//     "partial_bytes": 10    a file of that many bytes at the destination
//                            while the job runs (before its first report)
//     "deaf": true           after its first report the job hears no stop:
//                            a stop waits for good, as on a stuck read
//     "stop_lag_ms": 100     a stop returns at once and is heard only when
//                            the step under way ends, that long later: the
//                            step's progress is reported, then the stop, as
//                            a real engine's worker does
//     "finish_on_stop": true with stop_lag_ms: the step under way was the
//                            last one, so the job reports finished instead
//   },
//   "probe": {"has_video": 1, "has_audio": 1, "format": 2, "file_size": 1,
//             "duration": 1000, "width": 64, "height": 48, "video_bitrate": 1,
//             "frame_rate": 25, "video_codec": 303, "audio_codec": 401,
//             "channels": 2, "sample_rate": 48000, "audio_bitrate": 1,
//             "probe_ms": 300}   each probe takes that long, as a real one
//                                of a large file on a busy machine does
//   "snapshot": true         Snapshot_accurate writes a small file
// }
// A family without a script finishes at once with no progress. The double
// prints "[engine double] loaded" on standard error when a script is read.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "multimedia/capi/cmediainterface.h"

namespace {

// Reads the script on the first call and keeps it for the life of the process, so a later change
// to the variable or the file has no effect. With no variable set, or text that is not a JSON
// object, the result is an empty object and the families fall back to their defaults.
const nlohmann::json& script()
{
    static const nlohmann::json loaded = [] {
        const char* path = std::getenv("LUMET_ENGINE_SCRIPT");
        if (path == nullptr) {
            return nlohmann::json::object();
        }
        std::ifstream file(path);
        // The third argument turns parse exceptions off: bad text gives a discarded value, which
        // fails the is_object() test below and becomes an empty script.
        nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
        std::fprintf(stderr, "[engine double] loaded\n");
        return parsed.is_object() ? parsed : nlohmann::json::object();
    }();
    return loaded;
}

// Returns a copy, and an empty object when the entry is missing or of another type, because
// value() on the result throws for anything but an object.
nlohmann::json family(const char* name)
{
    const nlohmann::json& all = script();
    return all.contains(name) && all[name].is_object() ? all[name] : nlohmann::json::object();
}

// Only a negative entry counts as a failure: "start": -5 gives -5, while 5 or no entry gives 0,
// which callers take as "go on".
int scriptedFailure(const nlohmann::json& plan, const char* key)
{
    int value = plan.value(key, 0);
    return value < 0 ? value : 0;
}

void writeOutput(const std::string& path, const nlohmann::json& plan)
{
    if (path.empty() || !plan.contains("output_bytes")) {
        return;
    }
    // Truncating replaces a file left by "partial_bytes", so a finished job's output has exactly
    // the scripted size.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string bytes(plan["output_bytes"].get<size_t>(), 'x');
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reports one state of a job to whoever listens.
using Report = std::function<void(int state, float progress)>;

// One scripted job: progress steps on a thread of its own, pause and stop
// honoured between steps, then the closing state.
class Job {
public:
    // The plan is copied here, so a job keeps one plan through all its starts.
    explicit Job(std::string familyName) : plan_(family(familyName.c_str())) {}
    // The run has to be joined before the members go: it uses them, and destroying a joinable
    // std::thread ends the process.
    ~Job() { stopAndWait(); }

    const nlohmann::json& plan() const { return plan_; }
    // Set this before start(): the run reads it without a lock.
    std::string output;

    // Starts a new run, after ending and joining the one before. A scripted refusal returns first,
    // so it neither disturbs an earlier run nor produces a report.
    int start(Report report)
    {
        int refused = scriptedFailure(plan_, "start");
        if (refused != 0) {
            return refused;
        }
        requestStop();
        // Lock order is joinLock_, then mutex_. The join must come before mutex_ is taken, because
        // the old run needs mutex_ to see its stop and to clear running_.
        std::lock_guard<std::mutex> joining(joinLock_);
        joinRun();
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
        paused_ = false;
        // Set before the thread exists, so a running() call cannot fall into a gap between the
        // start and the run's first step.
        running_ = true;
        thread_ = std::thread(&Job::run, this, std::move(report));
        return 0;
    }

    // Leaves a request for run() to pick up. There is one slot and the last request wins: a pause
    // followed by a resume before the run has looked is never reported as paused. Without
    // "pausable" the call does nothing.
    void pause(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_ && plan_.value("pausable", false)) {
            pauseRequest_ = on ? 1 : 2;
            changed_.notify_all();
        }
    }

    // Returns once the job has reported its end, unless the plan has a lagging
    // stop.
    void stop()
    {
        // With a lag the caller gets control back while the run still reports, so progress and a
        // closing state can arrive after this returns.
        if (plan_.value("stop_lag_ms", 0) > 0) {
            requestStop();
            return;
        }
        stopAndWait();
    }

    // Ends the run whatever "stop_lag_ms" says, then waits for it. Calling it for a job that never
    // started, or twice, is harmless, since there is then nothing to join.
    void stopAndWait()
    {
        requestStop();
        // This test comes before joinLock_ is taken: another thread may hold that lock while it
        // joins this very run, and waiting for it here would block both for good.
        if (std::this_thread::get_id() == runThread_.load()) {
            return;  // a stop from inside a report: the run ends after it
        }
        std::lock_guard<std::mutex> joining(joinLock_);
        joinRun();
    }

    // Stays true until the closing report has returned, so a listener that asks from inside that
    // report still sees a running job.
    bool running()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }

private:
    // The flag changes under mutex_ so that run() cannot miss it between testing its condition and
    // going to sleep. It stays set until the next start() clears it.
    void requestStop()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }

    // joinLock_ held: a stop on a thread of its own (as the stop calls make)
    // and the next start may both wait for one run, and a thread is joined once.
    void joinRun()
    {
        // Not joinable means never started or already joined. The id test keeps the run from
        // joining itself.
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
            thread_.join();
        }
    }

    // The body of the job's thread. With steps 10, 50, 90 and step_ms 20 it reports state 1 at
    // about 20, 40 and 60 ms, then state 3 with 100. Reports are made with mutex_ released,
    // because a listener may call pause() or stop(), which lock it.
    void run(Report report)
    {
        runThread_ = std::this_thread::get_id();
        if (plan_.contains("partial_bytes")) {
            // Wraps the partial size as an "output_bytes" plan, so writeOutput() serves both
            // files.
            writeOutput(output, {{"output_bytes", plan_["partial_bytes"]}});
        }
        auto stepTime = std::chrono::milliseconds(plan_.value("step_ms", 0));
        if (plan_.value("deaf", false)) {
            report(1, 1.0f);
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is never true, so neither a stop nor a notification ends this wait. A
            // caller in stopAndWait() stays in its join.
            changed_.wait(lock, [] { return false; });
        }
        nlohmann::json steps = plan_.value("steps", nlohmann::json::array());
        bool lateFinish = false;
        for (const nlohmann::json& step : steps) {
            std::unique_lock<std::mutex> lock(mutex_);
            // Sleeps for one step but wakes early for a stop or a pause. The result is not needed,
            // as the flags are tested again below. A leftover resume request (2) does not wake it.
            changed_.wait_for(lock, stepTime, [this] { return stopping_ || pauseRequest_ == 1; });
            while (pauseRequest_ == 1 && !stopping_) {
                // Cleared before the lock is released for the report, so that a resume arriving
                // during the report is kept and ends the wait below at once.
                pauseRequest_ = 0;
                paused_ = true;
                lock.unlock();
                report(2, 0);
                lock.lock();
                // Holds here without a time limit until a resume or a stop. After a resume the
                // interrupted step is reported straight away, without waiting out the rest of its
                // time.
                changed_.wait(lock, [this] { return stopping_ || pauseRequest_ == 2; });
                paused_ = false;
                pauseRequest_ = 0;
            }
            if (stopping_) {
                // Example: with stop_lag_ms 100 and a stop during step 50, the run sleeps 100 ms,
                // reports 50 and then closes with 4, or with the scripted final state if
                // "finish_on_stop" is set. Without a lag it goes directly to 4.
                const int lag = plan_.value("stop_lag_ms", 0);
                if (lag > 0) {
                    lock.unlock();
                    std::this_thread::sleep_for(std::chrono::milliseconds(lag));
                    report(1, step.get<float>());
                    lateFinish = plan_.value("finish_on_stop", false);
                }
                // Skips the remaining steps.
                break;
            }
            lock.unlock();
            report(1, step.get<float>());
        }
        bool stopped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Read once, under the lock: a stop that comes after the last step but before this
            // point still closes the job with 4, and a later one no longer changes the outcome.
            stopped = stopping_ && !lateFinish;
        }
        // State 4, stopped, takes precedence over the scripted "final".
        int final = stopped ? 4 : plan_.value("final", 3);
        if (final == 3) {
            // Written before the closing report, so a listener told of state 3 finds the file in
            // place. Other closing states leave a partial file as it is.
            writeOutput(output, plan_);
        }
        report(final, final == 3 ? 100.0f : 0.0f);
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }

    nlohmann::json plan_;
    std::mutex mutex_;  // guards the flags below
    // Wakes run() from its step, pause and deaf waits; pause() and requestStop() signal it.
    std::condition_variable changed_;
    bool running_ = false;
    bool stopping_ = false;
    bool paused_ = false;
    int pauseRequest_ = 0;  // 1 pause, 2 resume
    std::mutex joinLock_;   // guards thread_
    std::thread thread_;
    // Atomic because stopAndWait() compares it without holding a lock.
    std::atomic<std::thread::id> runThread_{};
};

// The jobs of one family by id.
class Registry {
public:
    explicit Registry(const char* familyName) : family_(familyName) {}

    // Returns the new id, counting from 0, or the scripted negative result. A failed create uses
    // up no id.
    int create()
    {
        int failed = scriptedFailure(family(family_), "create");
        if (failed != 0) {
            return failed;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        int id = next_++;
        jobs_[id] = std::make_shared<Job>(family_);
        return id;
    }

    // Returns shared ownership, so the job stays alive for the caller even if another thread
    // destroys the id meanwhile; null for an unknown id.
    std::shared_ptr<Job> find(int id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = jobs_.find(id);
        return found == jobs_.end() ? nullptr : found->second;
    }

    // Takes the job out of the map first, so new lookups fail while its run is ending; a second
    // destroy of the same id gives -1.
    int destroy(int id)
    {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto found = jobs_.find(id);
            if (found == jobs_.end()) {
                return -1;
            }
            job = found->second;
            jobs_.erase(found);
        }
        // Waits outside the lock, or a slow end would block create() and find() for the whole
        // family. It uses stopAndWait() rather than stop() so that a lagging plan is waited for
        // too.
        job->stopAndWait();
        return 0;
    }

private:
    // The pointer is kept, not the text, so it must outlive the registry; the families pass string
    // literals.
    const char* family_;
    std::mutex mutex_;  // guards jobs_ and next_
    std::map<int, std::shared_ptr<Job>> jobs_;
    // Never goes back, so an id is not used again after its destroy.
    int next_ = 0;
};

// Convert and edit jobs: sources, destination and the edit callback.
struct EditJobState {
    std::mutex mutex;  // guards the members below
    std::vector<std::string> uuids;
    std::string destination;
    CallbackEditProto callback = nullptr;
    int userData = 0;
};

// Pairs a registry of jobs with what callers configured for each id. The setters fill the state,
// start() hands the sources and destination to the job, and the reports read the callback back
// from the state.
class EditFamily {
public:
    explicit EditFamily(const char* name) : registry(name) {}

    Registry registry;
    std::mutex mutex;  // guards states
    std::map<int, std::shared_ptr<EditJobState>> states;

    // Creates the entry on first use, so callers check the id with the registry first. It returns
    // a shared pointer, which lets them work on the state under its own lock without holding the
    // family's.
    std::shared_ptr<EditJobState> state(int id)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::shared_ptr<EditJobState>& entry = states[id];
        if (!entry) {
            entry = std::make_shared<EditJobState>();
        }
        return entry;
    }

    int create() { return registry.create(); }

    int addSrc(int id, const char* json)
    {
        if (!registry.find(id) || json == nullptr) {
            return -1;
        }
        nlohmann::json source = nlohmann::json::parse(json, nullptr, false);
        std::shared_ptr<EditJobState> s = state(id);
        std::lock_guard<std::mutex> lock(s->mutex);
        // Source text that is not a JSON object still counts as a source, with an empty uuid, and
        // the call returns 0.
        s->uuids.push_back(source.is_object() ? source.value("uuid", "") : "");
        return 0;
    }

    int clearSrc(int id)
    {
        if (!registry.find(id)) {
            return -1;
        }
        std::shared_ptr<EditJobState> s = state(id);
        std::lock_guard<std::mutex> lock(s->mutex);
        s->uuids.clear();
        return 0;
    }

    int setDst(int id, const char* json)
    {
        if (!registry.find(id) || json == nullptr) {
            return -1;
        }
        nlohmann::json destination = nlohmann::json::parse(json, nullptr, false);
        std::shared_ptr<EditJobState> s = state(id);
        std::lock_guard<std::mutex> lock(s->mutex);
        // Without a usable "filename" the destination becomes empty, and writeOutput() then writes
        // nothing.
        s->destination = destination.is_object() ? destination.value("filename", "") : "";
        return 0;
    }

    int setCallback(int id, CallbackEditProto callback, int userData)
    {
        if (!registry.find(id)) {
            return -1;
        }
        std::shared_ptr<EditJobState> s = state(id);
        std::lock_guard<std::mutex> lock(s->mutex);
        s->callback = callback;
        s->userData = userData;
        return 0;
    }

    // Returns 0, the scripted refusal, or -1 for an unknown id. The uuids are copied for the run,
    // so sources added or cleared later count from the next start.
    int start(int id)
    {
        std::shared_ptr<Job> job = registry.find(id);
        if (!job) {
            return -1;
        }
        std::shared_ptr<EditJobState> s = state(id);
        std::vector<std::string> uuids;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            job->output = s->destination;
            uuids = s->uuids;
        }
        // Called with s->mutex released: Job::start() may wait for an earlier run, whose reports
        // need that mutex.
        return job->start([s, uuids](int reported, float progress) {
            CallbackEditProto callback;
            CallbackEditInfo info{};
            {
                // The callback is looked up for each report, so a new one takes effect during a
                // run. The lock ends before the call, which lets the callback use the setters of
                // its own job.
                std::lock_guard<std::mutex> lock(s->mutex);
                callback = s->callback;
                // Hands back the number given to setCallback(), not the job id.
                info.sdk_id = s->userData;
            }
            info.state = reported;
            info.total = static_cast<int>(uuids.size());
            // The double does not walk through the sources. With three sources and step 50, total
            // is 3, index 1, both progress values are 50 and the uuid is the first one's.
            info.index = uuids.empty() ? 0 : 1;
            info.single_progress = progress;
            info.total_progress = progress;
            // Points into the lambda's own copy of the uuids, so clearing the sources meanwhile
            // does not affect it. It is null when there are none.
            info.uuid = uuids.empty() ? nullptr : uuids.front().c_str();
            if (callback != nullptr) {
                callback(&info);
            }
        });
    }

    int pause(int id, bool on)
    {
        std::shared_ptr<Job> job = registry.find(id);
        if (!job) {
            return -1;
        }
        // The result is 0 even if the plan is not pausable and nothing will happen.
        job->pause(on);
        return 0;
    }

    int stop(int id)
    {
        std::shared_ptr<Job> job = registry.find(id);
        if (!job) {
            return -1;
        }
        // Runs on the caller's thread: without a lag it returns after the closing report, unlike
        // Transcoder_stop and Gif_stop, which leave the wait to another thread.
        job->stop();
        return 0;
    }
};

// Built on first use. Convert and edit have separate families, so their ids overlap: both begin at
// 0.
EditFamily& convertFamily()
{
    static EditFamily family("convert");
    return family;
}

EditFamily& editFamily()
{
    static EditFamily family("edit");
    return family;
}

// Compression and GIF jobs report through the common message callback.
struct CommonState {
    CommonMessageCallback callback = nullptr;
    int handle = 0;
};

// Like EditFamily, but it translates the job's states into the arguments of the common message
// callback.
class CommonFamily {
public:
    explicit CommonFamily(const char* name) : registry(name) {}

    Registry registry;
    std::mutex mutex;  // guards callbacks
    std::map<int, CommonState> callbacks;

    int setCallback(int id, CommonMessageCallback callback, int handle)
    {
        if (!registry.find(id)) {
            return -1;
        }
        std::lock_guard<std::mutex> lock(mutex);
        callbacks[id] = {callback, handle};
        return 0;
    }

    int start(int id, const std::string& destination)
    {
        std::shared_ptr<Job> job = registry.find(id);
        if (!job) {
            return -1;
        }
        job->output = destination;
        // The lambda keeps a pointer to the family, which has to outlive its jobs' runs; the two
        // families are function-local statics.
        return job->start([this, id](int reported, float progress) {
            CommonState target;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // An id with no callback gets an empty entry here, and its report is dropped
                // below.
                target = callbacks[id];
            }
            if (target.callback == nullptr) {
                return;
            }
            // One argument carries each state: progress sets the first to 2, a pause the second to
            // 2, and the ends set the third to 100 (finished), 101 (stopped) or 102 (failed). A
            // resume has no message of its own; the next progress shows it.
            switch (reported) {
            case 1:
                target.callback(2, 0, 0, progress, "", target.handle);
                break;
            case 2:
                target.callback(0, 2, 0, 0, "", target.handle);
                break;
            case 3:
                target.callback(0, 0, 100, 100, "", target.handle);
                break;
            case 4:
                target.callback(0, 0, 101, 0, "", target.handle);
                break;
            default:
                // A scripted failure such as 10 or 99 makes two calls, the error text first and
                // the closing 102 after it.
                target.callback(1, 0, 0, 0, "errFileOpen_", target.handle);
                target.callback(0, 0, 102, 0, "", target.handle);
                break;
            }
        });
    }
};

CommonFamily& compressionFamily()
{
    static CommonFamily family("compression");
    return family;
}

CommonFamily& gifFamily()
{
    static CommonFamily family("gif");
    return family;
}

// The AI jobs: one job each, no ids.
class AiRunner {
public:
    Job job{"ai"};

    // Missing or unreadable JSON does not refuse the start; the reports then carry an empty uuid.
    int start(const char* json, CallbackSpleeterProto callback, int userData)
    {
        nlohmann::json document = json ? nlohmann::json::parse(json, nullptr, false) : nlohmann::json();
        std::string uuid = document.is_object() ? document.value("uuid", "") : "";
        // Without this test Job::start() would stop the job under way and replace it; here the
        // newcomer gets -3 instead.
        if (job.running()) {
            return -3;
        }
        job.start([callback, userData, uuid](int reported, float progress) {
            CallbackSpleeterInfo info{};
            info.state = reported;
            info.progress = progress;
            info.msg = "msg";
            // The string belongs to the lambda, so the pointer is good during the callback.
            info.uuid = uuid.c_str();
            info.sdk_id = userData;
            if (callback != nullptr) {
                callback(&info);
            }
        });
        return 0;
    }
};

// Shared by Spleeter and VoiceDenoise: while one runs, a start of the other returns -3.
AiRunner& separationRunner()
{
    static AiRunner runner;
    return runner;
}

// Separate from the runner above, so a Voice2Text job can run beside a separation job.
AiRunner& speechRunner()
{
    static AiRunner runner;
    return runner;
}

std::mutex speechMutex;  // guards speechCallback and speechUserData
CallbackSpleeterProto speechCallback = nullptr;
int speechUserData = 0;

}  // namespace

extern "C" {

LUMET_EXPORT int Transcoder_create(void) { return compressionFamily().registry.create(); }
LUMET_EXPORT int Transcoder_destroy(int id) { return compressionFamily().registry.destroy(id); }
LUMET_EXPORT int Transcoder_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData)
{
    return compressionFamily().setCallback(id, callback, userData);
}
// Accepts the call and registers nothing; reports go through Transcoder_setCommonMessageCallback.
LUMET_EXPORT int Transcoder_setCallback(void) { return 0; }
LUMET_EXPORT int Transcoder_setCommonCallback(void) { return 0; }
// The three configs must be given, but the destination is the one value used.
LUMET_EXPORT int Transcoder_start(int id, const CTranscoderConfig* config, const CVideoConfig* video,
                                  const CAudioConfig* audio)
{
    if (config == nullptr || video == nullptr || audio == nullptr) {
        return -1;
    }
    return compressionFamily().start(id, config->dst_ ? config->dst_ : "");
}
LUMET_EXPORT int Transcoder_stop(int id)
{
    std::shared_ptr<Job> job = compressionFamily().registry.find(id);
    if (!job) {
        return -1;
    }
    // The wait for the run's end moves to a thread of its own, so the call returns at once and the
    // closing message comes later. The captured pointer keeps the job alive until then, even after
    // a destroy.
    std::thread([job] { job->stop(); }).detach();
    return 0;
}
LUMET_EXPORT int Transcoder_pause(int id, int pause)
{
    std::shared_ptr<Job> job = compressionFamily().registry.find(id);
    if (!job) {
        return -1;
    }
    // A value of 1 pauses, any other resumes.
    job->pause(pause == 1);
    return 0;
}

LUMET_EXPORT int Transcoder2_create(void) { return convertFamily().create(); }
LUMET_EXPORT int Transcoder2_destroy(int id) { return convertFamily().registry.destroy(id); }
LUMET_EXPORT int Transcoder2_addSrcConfig(int id, const char* json) { return convertFamily().addSrc(id, json); }
LUMET_EXPORT int Transcoder2_clearSrcConfig(int id) { return convertFamily().clearSrc(id); }
LUMET_EXPORT int Transcoder2_setDstConfig(int id, const char* json) { return convertFamily().setDst(id, json); }
LUMET_EXPORT int Transcoder2_setCallback(int id, CallbackEditProto callback, int userData)
{
    return convertFamily().setCallback(id, callback, userData);
}
LUMET_EXPORT int Transcoder2_start(int id) { return convertFamily().start(id); }
LUMET_EXPORT int Transcoder2_stop(int id) { return convertFamily().stop(id); }
LUMET_EXPORT int Transcoder2_pause(int id) { return convertFamily().pause(id, true); }
LUMET_EXPORT int Transcoder2_resume(int id) { return convertFamily().pause(id, false); }

LUMET_EXPORT int EditTranscoder_create(void) { return editFamily().create(); }
LUMET_EXPORT int EditTranscoder_destroy(int id) { return editFamily().registry.destroy(id); }
LUMET_EXPORT int EditTranscoder_addSrcConfig(int id, const char* json) { return editFamily().addSrc(id, json); }
LUMET_EXPORT int EditTranscoder_clearSrcConfig(int id) { return editFamily().clearSrc(id); }
LUMET_EXPORT int EditTranscoder_setDstConfig(int id, const char* json) { return editFamily().setDst(id, json); }
LUMET_EXPORT int EditTranscoder_setCallback(int id, CallbackEditProto callback, int userData)
{
    return editFamily().setCallback(id, callback, userData);
}
LUMET_EXPORT int EditTranscoder_start(int id) { return editFamily().start(id); }
LUMET_EXPORT int EditTranscoder_stop(int id) { return editFamily().stop(id); }
LUMET_EXPORT int EditTranscoder_pause(int id) { return editFamily().pause(id, true); }
LUMET_EXPORT int EditTranscoder_resume(int id) { return editFamily().pause(id, false); }
LUMET_EXPORT void EditTranscoder_test1(void) {}
LUMET_EXPORT int EditTranscoder_test2(const char* srcJson, const char* dstJson) { return -1; }

LUMET_EXPORT int Gif_create(void) { return gifFamily().registry.create(); }
LUMET_EXPORT int Gif_destroy(int id) { return gifFamily().registry.destroy(id); }
LUMET_EXPORT int Gif_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData)
{
    // The GIF callback's handle is the job id.
    return gifFamily().setCallback(id, callback, id);
}
// Sources are not recorded; a GIF job depends on its script and destination alone.
LUMET_EXPORT void Gif_sourceAdd(int id, const char* path) {}
LUMET_EXPORT void Gif_sourceReset(int id) {}
LUMET_EXPORT int Gif_start(int id, const CGifMakerConfig* config)
{
    if (config == nullptr) {
        return -1;
    }
    return gifFamily().start(id, config->pDst ? config->pDst : "");
}
LUMET_EXPORT int Gif_stop(int id)
{
    std::shared_ptr<Job> job = gifFamily().registry.find(id);
    if (!job) {
        return -1;
    }
    // As in Transcoder_stop, the caller does not wait and the lambda holds on to the job.
    std::thread([job] { job->stop(); }).detach();
    return 0;
}

// Merging has no scripted family: create fails, and so do the other calls that return a result.
LUMET_EXPORT int Merger_create(void) { return -1; }
LUMET_EXPORT int Merger_destroy(int id) { return -1; }
LUMET_EXPORT int Merger_setCallback(int id, MergerStateCallback state, MergerNotifyCallback notify,
                                    MergerErrorCallback error, MergerProgressCallback progress, int userData)
{
    return -1;
}
LUMET_EXPORT void Merger_sourceAdd(int id, const char* path) {}
LUMET_EXPORT void Merger_sourceReset(int id) {}
LUMET_EXPORT int Merger_start(int id, char** dst) { return -1; }
LUMET_EXPORT int Merger_stop(int id) { return -1; }

// A script's "probe" may name where a source's data ends ("data_end_ms").
LUMET_EXPORT int MediaInfo_getShortDataEnd(const char* path, long long* data_end_ms)
{
    const nlohmann::json& all = script();
    if (path == nullptr || data_end_ms == nullptr || !all.contains("probe")) {
        return -1;
    }
    const nlohmann::json& probe = all["probe"];
    if (!probe.contains("data_end_ms")) {
        return 0;
    }
    *data_end_ms = probe.value("data_end_ms", 0LL);
    return 1;
}

// The path is checked for null but never opened, so any path, even of a text file, gets the
// scripted answer.
LUMET_EXPORT int MediaInfo_getInfo(const char* path, CMediaInfoDetail* out)
{
    const nlohmann::json& all = script();
    if (path == nullptr || out == nullptr || !all.contains("probe")) {
        return -1;
    }
    const nlohmann::json& probe = all["probe"];
    // Blocks the calling thread, as a slow probe would.
    std::this_thread::sleep_for(std::chrono::milliseconds(probe.value("probe_ms", 0)));
    *out = CMediaInfoDetail{};
    out->b_has_video_ = probe.value("has_video", 0);
    out->b_has_audio_ = probe.value("has_audio", 0);
    out->format_ = probe.value("format", 0);
    // value() returns the type of its default, so 0LL is needed for sizes beyond the range of an
    // int.
    out->file_size_ = probe.value("file_size", 0LL);
    out->duration_ = probe.value("duration", 0);
    out->video_info_.codec_type_ = probe.value("video_codec", 0);
    out->video_info_.width_ = probe.value("width", 0);
    out->video_info_.height_ = probe.value("height", 0);
    out->video_info_.bitrate_ = probe.value("video_bitrate", 0);
    // The float default keeps fractions: with a plain 0, a rate of 29.97 would come back as 29.
    out->video_info_.frame_rate_ = probe.value("frame_rate", 0.0f);
    out->audio_info_.codec_type_ = probe.value("audio_codec", 0);
    out->audio_info_.channels_ = probe.value("channels", 0);
    out->audio_info_.sample_rate_ = probe.value("sample_rate", 0);
    out->audio_info_.bitrate_ = probe.value("audio_bitrate", 0);
    return 0;
}

LUMET_EXPORT int Snapshot_fast(const CSnapshotConfig* config) { return Snapshot_accurate(config); }

LUMET_EXPORT int Snapshot_accurate(const CSnapshotConfig* config)
{
    if (config == nullptr || config->dst_ == nullptr || !script().value("snapshot", false)) {
        return -1;
    }
    std::ofstream out(config->dst_, std::ios::binary | std::ios::trunc);
    out << "snapshot";
    // If the destination could not be opened, the stream is in a failed state and the result is
    // -1.
    return out ? 0 : -1;
}

LUMET_EXPORT const char* CMedia_version(void) { return "engine double"; }
LUMET_EXPORT void CMediaWrapper_init(void) {}
LUMET_EXPORT void CMediaWrapper_cleanup(void) {}
LUMET_EXPORT void CMediaWrapper_prcessAllEvent(void) {}
LUMET_EXPORT int Media_exportSubtitles(const CExportSubtitlesConfig* config, CExportSubtitlesResult* result)
{
    if (config == nullptr || result == nullptr) {
        return -1;
    }
    // Reports success with no subtitles found.
    result->count = 0;
    return 0;
}
LUMET_EXPORT int Media_getInfo(void) { return 0; }

LUMET_EXPORT int Voice2Text_setCallback(CallbackSpleeterProto callback, int userData)
{
    std::lock_guard<std::mutex> lock(speechMutex);
    speechCallback = callback;
    speechUserData = userData;
    return 0;
}
// Copies the callback and its number under the lock and starts outside it. A callback set during a
// run therefore applies from the next start, unlike in the families with ids.
LUMET_EXPORT int Voice2Text_start(const char* json)
{
    CallbackSpleeterProto callback;
    int userData;
    {
        std::lock_guard<std::mutex> lock(speechMutex);
        callback = speechCallback;
        userData = speechUserData;
    }
    return speechRunner().start(json, callback, userData);
}
LUMET_EXPORT int Voice2Text_stop(void)
{
    // Waits for the closing report unless the plan has a lag; with no job running there is nothing
    // to wait for and the result is still 0.
    speechRunner().job.stop();
    return 0;
}
LUMET_EXPORT int Spleeter_start(const char* json, CallbackSpleeterProto callback, int userData)
{
    return separationRunner().start(json, callback, userData);
}
LUMET_EXPORT int Spleeter_stop(void)
{
    separationRunner().job.stop();
    return 0;
}
LUMET_EXPORT int VoiceDenoise_start(const char* json, CallbackSpleeterProto callback, int userData)
{
    return separationRunner().start(json, callback, userData);
}
// Stops whichever job the shared runner holds, a separation or a denoise.
LUMET_EXPORT int VoiceDenoise_stop(void) { return Spleeter_stop(); }

}  // extern "C"
