/*
 * Moves queued convert and edit tasks to the engine and winds them down at shutdown. Each
 * dispatcher thread marks the head of its queue as running in a holder and offers it over a
 * channel; a single worker thread receives from those channels and from the two merge channels and
 * calls the matching handler. The queues are shared with other code and are read under their
 * family's lock, while bells wake the threads between their timed looks. The stop functions copy
 * the engine job under that lock and stop it after releasing it. The rest clears temporary folders
 * and records unfinished jobs in a journal for the next start.
 */
#include "service/app/services/taskservice/taskservice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "multimedia/base/platform.h"
#include "multimedia/capi/cmediainterface.h"
#include "service/app/applog/debugout.h"
#include "service/app/code/code.h"
#include "service/app/common/paths.h"
#include "service/app/services/compressionservice/compressionservice.h"
#include "service/app/services/convertservice/convertmerge.h"
#include "service/app/services/convertservice/converttask.h"
#include "service/app/services/editservice/edittask.h"
#include "service/app/services/sqlitedb.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/global/serverquit.h"
#include "service/ortam_sdk/multimedia/outputjournal.h"
#include "service/utils/datetime.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace taskservice {

namespace {

using namespace std::chrono_literals;

// A dispatcher looks at its queue at least this often, and at once when a
// task is queued or the running one ends (its bell).
constexpr auto kDispatchTick = 200ms;
// How long a dispatcher offers the head before it looks at its queue again.
constexpr auto kHandOverWait = 1s;
// Shutdown waits at most this long for a stopped job's end.
constexpr auto kStopWait = 5s;

void say(const std::string& line) { utils::PlainLine(line); }

// Lexically below `root` and not `root` itself: no ".." climbs out of it.
bool isBelow(const std::filesystem::path& root, const std::filesystem::path& folder)
{
    // Works on the path text alone. With root /home/u, the folder /home/u/tmp/../../x normalises
    // to /home/x, whose relative path ../x starts with ".." and is turned down. The result is
    // empty when no relative path exists, as between an absolute and a relative one.
    std::filesystem::path base = root.lexically_normal();
    std::filesystem::path inside = folder.lexically_normal().lexically_relative(base);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

// What a dispatcher needs of its family, read under the family lock.
struct QueueView {
    global::TaskQueue* queue;
    global::TaskQueue* percent;
};

// One dispatcher loop over a queue. `withLock` runs its argument on the
// family's lists while the family lock is held.
void dispatch(const char* name, const std::function<void(const std::function<void(QueueView)>&)>& withLock,
              handlemodel::RunningTaskHolder& holder, global::HandOver<std::string>& channel,
              const std::shared_ptr<global::Doorbell>& bell)
{
    // Without this ring the next task would wait for the tick after the running one ends. The
    // lambda holds its own reference, so the bell lives as long as the callback.
    holder.OnEmptied([bell] { bell->ring(); });
    for (;;) {
        // Taken before the look: a ring during it is not missed.
        const uint64_t seen = bell->rings();
        std::string head;
        bool emptyHead = false;
        withLock([&](QueueView view) {
            if (view.queue->empty()) {
                // An empty queue also ends the batch its progress entries belong to, so the next
                // batch starts with none.
                view.percent->clear();
                return;
            }
            // One task per queue at a time: while the holder names a task, or the process is
            // quitting, the head stays where it is.
            if (!holder.Get().empty() || global::Quitting()) {
                return;
            }
            // The head is read, not popped. It stays in the queue while it runs, and the holder
            // keeps it from being offered a second time.
            head = view.queue->front();
            if (head.empty()) {
                // An empty id cannot go into the holder, where empty means that nothing runs. It
                // is reported below, after the lock is released.
                emptyHead = true;
                return;
            }
            // Set under the same lock as the look at the queue, so code that holds the lock sees
            // the queue and its running task agree.
            holder.Set(head);
        });
        if (emptyHead) {
            say(std::string(name) + " Get First task error " + utils::LocalDateTime());
        }
        if (head.empty()) {
            bell->waitAfter(seen, kDispatchTick);
            continue;
        }
        // Offer the head until the worker takes it; give up when the task
        // was cancelled meanwhile (the holder no longer names it).
        while (!channel.send(head, kHandOverWait)) {
            if (holder.Get() != head) {
                break;
            }
        }
    }
}

void dispatchConvertTask()
{
    dispatch(
        "DispatchConvertTask",
        [](const std::function<void(QueueView)>& act) {
            // The lock lives until the lambda returns, so the pointers in the view are valid only
            // inside act and must not be kept.
            auto state = global::ConvertJobs().lock();
            act({&state->ConvertTaskList, &state->ConvertPercentTotal});
        },
        global::ConvertRunningTaskUuid(), global::ConvertRunningChan(), global::ConvertDispatchBell());
}

void dispatchEditTask()
{
    dispatch(
        "DispatchEditTask",
        [](const std::function<void(QueueView)>& act) {
            auto state = global::EditJobs().lock();
            act({&state->EditTaskList, &state->EditPercentTotal});
        },
        global::EditRunningTaskUuid(), global::EditRunningChan(), global::EditDispatchBell());
}

// Takes one ready hand-over, the kinds tried in a random order so that none
// has priority; false when none was ready.
bool takeOne(std::mt19937& random)
{
    std::array<int, 4> kinds = {0, 1, 2, 3};
    // With a fixed order, a kind that always had something ready could starve those after it. The
    // function returns after one hand-over, so the order is drawn afresh for each task.
    std::shuffle(kinds.begin(), kinds.end(), random);
    for (int kind : kinds) {
        switch (kind) {
        case 0:
            if (global::ConvertMergeChan().tryReceive()) {
                applog::DebugOut("start convert merge task");
                // The handlers run on the calling thread, so the next hand-over is not taken until
                // this one returns.
                convertservice::convertMergeTaskHandle();
                return true;
            }
            break;
        case 1:
            if (std::optional<std::string> id = global::ConvertRunningChan().tryReceive()) {
                applog::DebugOut("start convert task", *id);
                convertservice::convertTaskHandle(*id);
                return true;
            }
            break;
        case 2:
            if (global::EditMergeChan().tryReceive()) {
                say("start edit merge task");
                editservice::editMergeTaskHandle();
                return true;
            }
            break;
        default:
            if (std::optional<std::string> id = global::EditRunningChan().tryReceive()) {
                applog::DebugOut("start edit task", *id);
                editservice::editTaskHandle(*id);
                return true;
            }
            break;
        }
    }
    return false;
}

void taskWork()
{
    std::mt19937 random(std::random_device{}());
    const std::shared_ptr<global::Doorbell> bell = global::SetupWorkerBell();
    for (;;) {
        // Read before the channels are tried: a ring that comes during takeOne makes waitAfter
        // return at once instead of sleeping for the full second.
        const uint64_t seen = bell->rings();
        if (!takeOne(random)) {
            bell->waitAfter(seen, 1s);
        }
    }
}

// Creation is serialised per slot: one engine job however many ask at once.
template <typename Job>
std::shared_ptr<Job> getOrCreate(global::EngineJobSlot<Job>& slot, std::mutex& creating, const char* label,
                                 const char* failure)
{
    // The lock is held through Create, so a second caller waits and then finds the finished job in
    // the slot. A failed creation leaves the slot empty, which lets the next call try again.
    std::lock_guard<std::mutex> lock(creating);
    if (std::shared_ptr<Job> job = slot.Get()) {
        return job;
    }
    say(label);
    std::string error;
    std::shared_ptr<Job> job = Job::Create(error);
    if (!job) {
        say(std::string(failure) + error);
        return nullptr;
    }
    slot.Set(job);
    return job;
}

global::EngineJobSlot<ortam_sdk::convert::SdkMng>& ConvertMergeWork()
{
    // The merge job has a slot of its own, apart from the one global::ConvertWork gives, so both
    // jobs can exist side by side.
    static global::EngineJobSlot<ortam_sdk::convert::SdkMng> slot;
    return slot;
}

// Polls until `done` holds or the shutdown wait is over.
bool waitUntil(const std::function<bool()>& done)
{
    // The steady clock keeps a change of the system time from stretching or cutting the wait. The
    // condition is tested before the deadline, so it is checked at least once.
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Stops the running job of a queue and waits (bounded) for its end. The task
// is marked stopped first, so that a finish the engine still reports ends it
// as a stop.
template <typename State, typename Holder, typename Map>
void stopRunning(global::Guarded<State>& family, Holder& holder, Map& map)
{
    const std::string id = holder.GetIsRunningTaskUuid();
    std::string error;
    // Nothing is running, or the task has already left the map: there is nothing to stop.
    auto info = id.empty() ? nullptr : map.Get(id, error);
    if (!info) {
        return;
    }
    // Takes the job's pointer type from the map entry, so one template serves convert and edit.
    decltype(info->Worker) job;
    {
        auto state = family.lock();
        // The copy keeps the engine job alive after the lock is released. Stop and the wait below
        // run without the lock, so code that needs the family's lists can go on meanwhile.
        job = info->Worker;
        if (job) {
            handlemodel::MarkStopped(info->Status);
        }
    }
    if (job) {
        job->Stop();
        // The holder no longer naming this id is the sign of the end; it may be empty by then or
        // name the next task. After kStopWait the shutdown goes on regardless.
        waitUntil([&] { return holder.Get() != id; });
    }
}

}  // namespace

void Start()
{
    static std::once_flag started;
    // The three loops never return, so the threads are detached: destroying a std::thread that is
    // still joinable would end the program.
    std::call_once(started, [] {
        std::thread(dispatchEditTask).detach();
        std::thread(taskWork).detach();
        std::thread(dispatchConvertTask).detach();
    });
}

std::shared_ptr<ortam_sdk::convert::SdkMng> GetGlobalConvertWork()
{
    // Each getter has a mutex of its own, so a slow creation of one engine job does not hold up
    // the others.
    static std::mutex creating;
    return getOrCreate(global::ConvertWork(), creating, "create convert work", "Create ConvertWork error: ");
}

std::shared_ptr<ortam_sdk::convert::SdkMng> GetGlobalConvertMergeWork()
{
    static std::mutex creating;
    return getOrCreate(ConvertMergeWork(), creating, "create convert merge work", "Create ConvertWork error: ");
}

std::shared_ptr<ortam_sdk::edit::SdkMng> getGlobalEditWork()
{
    static std::mutex creating;
    return getOrCreate(global::EditWork(), creating, "create edit work", "Create EditWork error: ");
}

void StopCompressionTask() { compressionservice::StopCompressionTask(); }

void StopEditTask()
{
    stopRunning(global::EditJobs(), global::EditRunningTaskUuid(), global::EditInfoMap());
}

void StopConvertTask()
{
    stopRunning(global::ConvertJobs(), global::ConvertRunningTaskUuid(), global::ConvertInfoMap());
}

int PauseAnswer(const std::optional<global::PauseReport>& report)
{
    // No report means that the wait ran out, which is kept apart from a job that reported its end.
    if (!report) {
        return code::Error;
    }
    return *report == global::PauseReport::Paused ? code::Success : code::TaskNotRunning;
}

void StopEditMerge()
{
    std::shared_ptr<ortam_sdk::edit::SdkMng> job;
    {
        auto state = global::EditJobs().lock();
        if (state->EditMergeTaskList.empty()) {
            return;
        }
        job = state->EditMergeConfig->Worker;
    }
    // The ticket is taken before Stop, so an end reported while Stop is still running counts for
    // the wait below.
    global::Notice<global::Empty>::Ticket ended = global::EditMergeEndChan().expect();
    if (job) {
        job->Stop();
        ended.wait(kStopWait);
    }
}

void StopConvertMerge()
{
    // Same order as in StopEditMerge: copy the job under the lock, take the ticket, then stop and
    // wait without the lock.
    std::shared_ptr<ortam_sdk::convert::SdkMng> job;
    {
        auto state = global::ConvertJobs().lock();
        if (state->ConvertMergeTaskList.empty()) {
            return;
        }
        job = state->ConvertMergeConfig->Worker;
    }
    global::Notice<global::Empty>::Ticket ended = global::ConvertMergeEndChan().expect();
    if (job) {
        job->Stop();
        ended.wait(kStopWait);
    }
}

void StopAiTasks()
{
    Spleeter_stop();
    VoiceDenoise_stop();
    Voice2Text_stop();
}

bool removeTempFolders(const std::string& home, const std::string& dataRoot, const std::vector<std::string>& folders)
{
    if (home.empty() || home.front() != '/') {
        global::NuvexZap().error("ClearTempDir refused: the home folder \"{}\" is not an absolute path", home);
        return false;
    }
    // Every folder is checked before the first is removed, so one bad path leaves all of them
    // untouched. An empty or relative dataRoot is passed over, and then only home counts.
    for (const std::string& folder : folders) {
        bool anchored = !folder.empty() && folder.front() == '/' &&
                        (isBelow(home, folder) || (!dataRoot.empty() && dataRoot.front() == '/' && isBelow(dataRoot, folder)));
        if (!anchored) {
            global::NuvexZap().error("ClearTempDir refused: \"{}\" is not below the home folder", folder);
            return false;
        }
    }
    for (const std::string& folder : folders) {
        std::error_code ignored;
        // The error_code overload does not throw for file system errors, so a folder that cannot
        // be removed does not keep the later ones from being tried. True therefore means that the
        // paths were accepted, not that every folder is gone.
        std::filesystem::remove_all(folder, ignored);
    }
    return true;
}

void ClearTempDir()
{
    const char* home = std::getenv("HOME");
    // A missing HOME becomes an empty string, which removeTempFolders refuses; building a
    // std::string from a null pointer would be undefined.
    removeTempFolders(home ? home : "", multimedia::applicationSupportDir(),
                      {common::GetSpleeterLocalTempDirectorPath(), common::GetVoiceDenoiseLocalTempDirectorPath(),
                       common::GetVoice2TextLocalTempDirectorPath()});
}

void RecoverKilledRun()
{
    // The journal lies beside the database, so SetSqliteDbPath has to come before this call if
    // another path is to be used.
    const std::string journal =
        utils::slashpath::Join({utils::slashpath::Dir(services::SqliteDbPath()), "running-jobs.json"});
    for (const ortam_sdk::LostOutput& lost : ortam_sdk::OpenOutputJournal(journal)) {
        console_response::v2::result(
            {code::Error, "Error", "job_lost", nlohmann::ordered_json{{"job", lost.job}, {"output", lost.output}}});
    }
    ClearTempDir();
    multimedia::removeStalePrivateTempDirs();
}

void KeepUndoneJobsForNextStart()
{
    std::vector<std::pair<std::string, std::string>> undone;
    // The running task is journaled already, under its engine job.
    const std::string convertRunning = global::ConvertRunningTaskUuid().Get();
    // The lock is a temporary that ends with this statement; the loop runs over a copy, and later
    // changes to the queue cannot disturb it.
    const global::TaskQueue converts = global::ConvertJobs().lock()->ConvertTaskList;
    for (const std::string& uuid : converts) {
        std::string error;
        // A task that has left the map since the copy was made gives null and is skipped, just
        // like the running one.
        auto item = uuid == convertRunning ? nullptr : global::ConvertInfoMap().Get(uuid, error);
        if (item) {
            // Locked again only while the target is read. Task a1 with folder /out and file x.mp4
            // is noted as "queued convert:a1" with /out/x.mp4.
            auto state = global::ConvertJobs().lock();
            undone.emplace_back("queued convert:" + uuid,
                                utils::slashpath::Join({item->TargetFile.FileDir, item->TargetFile.FileName}));
        }
    }
    const std::string editRunning = global::EditRunningTaskUuid().Get();
    const global::TaskQueue edits = global::EditJobs().lock()->EditTaskList;
    for (const std::string& uuid : edits) {
        std::string error;
        auto item = uuid == editRunning ? nullptr : global::EditInfoMap().Get(uuid, error);
        if (item) {
            auto state = global::EditJobs().lock();
            // Unlike the other two kinds, an edit's file name is built by outputName from its name
            // and format.
            undone.emplace_back("queued edit:" + uuid,
                                utils::slashpath::Join({item->TargetFile.FileDir, editservice::outputName(
                                                            item->TargetFile.FileName, item->TargetFile.Format)}));
        }
    }
    const std::string compressionRunning = global::CompressionRunningTask().Get();
    const global::TaskQueue compressions = global::CompressionJobs().lock()->CompressionTaskList;
    for (const std::string& id : compressions) {
        std::string error;
        auto item = id == compressionRunning ? nullptr : global::CompressionMap().Get(id, error);
        if (item) {
            auto state = global::CompressionJobs().lock();
            undone.emplace_back("queued compression:" + id,
                                utils::slashpath::Join({item->TargetFile.FileDir, item->TargetFile.FileName}));
        }
    }
    // Journaling waits until all three queues are collected, so no family lock is held while it
    // runs.
    for (const auto& [job, output] : undone) {
        ortam_sdk::JournalOutput(job, output);
    }
    // Comes last, so that the queued entries are already in the journal when it is told to stay.
    ortam_sdk::KeepOutputJournal();
}

}  // namespace taskservice
