#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/app/handlemodel/aitaskinfo.h"
#include "service/app/handlemodel/compressioninfo.h"
#include "service/app/handlemodel/convertinfo.h"
#include "service/app/handlemodel/editinfo.h"
#include "service/app/handlemodel/gifinfo.h"
#include "service/app/handlemodel/mergeconfig.h"
#include "service/app/handlemodel/taskmap.h"
#include "service/global/handover.h"

// The process-wide job state of lumetd: display lists, queues, percent lists,
// merge lists and records by family, the registries, the running holders,
// the hand-overs and the engine job slots. Made on first use (start-up
// touches them before the listener opens) and kept until the process ends.
//
// Lock order, kept everywhere:
//  1. One job-state lock per family (convert, edit, compression with its
//     previews, GIF, AI). It guards the family's lists below AND every field
//     of the family's task records, however the record was reached.
//  2. A registry (TaskMap) lock or a holder's mutex may be taken inside a
//     family lock, for one operation. Never the other way round, and never
//     two family locks at once.
//  3. A compound step (a dispatcher's look at queue and holder and its
//     setting of the holder; an end handler's removal of its task, status
//     change and emptying of the holder; building a progress event's total;
//     an enqueue; a delete from list, queue, percent list and registry) is
//     one critical section.
//  4. No family lock is held across an engine call, a hand-over, or database
//     and file work: copy under the lock, release, act, lock again.
namespace global {

// Keys in the order the user interface shows them.
using DisplayList = std::list<std::string>;
// A queue, percent list or merge list; index 0 is the head.
using TaskQueue = std::vector<std::string>;

// A value reachable only while its lock is held.
template <typename State>
class Guarded {
public:
    class Access {
    public:
        explicit Access(Guarded& owner) : lock_(owner.mutex_), state_(&owner.state_) {}
        State* operator->() const { return state_; }
        State& operator*() const { return *state_; }

    private:
        std::unique_lock<std::mutex> lock_;
        State* state_;
    };

    Access lock() { return Access(*this); }

private:
    std::mutex mutex_;  // the family lock: guards state_ and the family's records
    State state_;
};

struct ConvertJobState {
    DisplayList ConvertList;
    TaskQueue ConvertTaskList;
    TaskQueue ConvertPercentTotal;
    TaskQueue ConvertMergeTaskList;
    std::shared_ptr<handlemodel::ConvertMergeConfig> ConvertMergeConfig =
        std::make_shared<handlemodel::ConvertMergeConfig>();
};

struct EditJobState {
    DisplayList EditList;
    TaskQueue EditTaskList;
    TaskQueue EditPercentTotal;
    TaskQueue EditMergeTaskList;
    std::shared_ptr<handlemodel::EditMergeConfig> EditMergeConfig = std::make_shared<handlemodel::EditMergeConfig>();
};

struct CompressionJobState {
    DisplayList CompressionList;
    TaskQueue CompressionTaskList;
    TaskQueue CompressionPercentTotal;
};

// The GIF lock guards only the fields of the GIF records.
struct GifJobState {};

// The one current task of each AI audio tool, null until the first.
struct AiJobState {
    std::shared_ptr<handlemodel::SpleeterInfo> SpleeterInfo;
    std::shared_ptr<handlemodel::VoiceDenoiseInfo> VoiceDenoiseInfo;
    std::shared_ptr<handlemodel::Voice2TextInfo> Voice2TextInfo;
};

Guarded<ConvertJobState>& ConvertJobs();
Guarded<EditJobState>& EditJobs();
Guarded<CompressionJobState>& CompressionJobs();
Guarded<GifJobState>& GifJobs();
Guarded<AiJobState>& AiJobs();

handlemodel::TaskMap<handlemodel::ConvertInfo>& ConvertInfoMap();
handlemodel::TaskMap<handlemodel::EditInfo>& EditInfoMap();
handlemodel::TaskMap<handlemodel::CompressionInfo>& CompressionMap();
handlemodel::TaskMap<handlemodel::CompressionInfo>& CompressionPreviewMap();
handlemodel::TaskMap<handlemodel::GifPictureInfo>& GifPictureMap();
handlemodel::TaskMap<handlemodel::GifVideoInfo>& GifVideoMap();

handlemodel::RunningTaskHolder& ConvertRunningTaskUuid();
handlemodel::RunningTaskHolder& EditRunningTaskUuid();
handlemodel::RunningTaskHolder& CompressionRunningTask();

// Task to task: the sender waits (bounded) until the receiver takes the value.
// The compression worker waits on its four through CompressionWorkerBell, the
// set-up worker on its four through SetupWorkerBell.
std::shared_ptr<Doorbell> SetupWorkerBell();
std::shared_ptr<Doorbell> CompressionWorkerBell();
// Rung when a task joins the convert or edit-export queue; the dispatcher of
// that queue waits on it between its looks.
std::shared_ptr<Doorbell> ConvertDispatchBell();
std::shared_ptr<Doorbell> EditDispatchBell();
HandOver<std::string>& ConvertRunningChan();
HandOver<Empty>& ConvertMergeChan();
HandOver<std::string>& EditRunningChan();
HandOver<Empty>& EditMergeChan();
HandOver<std::string>& CompressionRunningChan();
HandOver<std::string>& CompressionPreviewChan();
HandOver<std::shared_ptr<handlemodel::GifPictureInfo>>& GifPictureChan();
HandOver<std::shared_ptr<handlemodel::GifVideoInfo>>& GifVideoChan();

// What a job tells the pause request that waits for it: it paused, or it
// ended before it could pause.
enum class PauseReport { Paused, Ended };

// Engine report thread to a waiting route: never blocks the engine.
Notice<PauseReport>& ConvertPauseChan();
Notice<Empty>& ConvertMergeEndChan();
Notice<PauseReport>& EditPauseChan();
Notice<Empty>& EditMergeEndChan();
Notice<PauseReport>& CompressionPauseChan();
Notice<std::shared_ptr<handlemodel::CompressionInfo>>& CompressionPreviewEndChan();
Notice<std::shared_ptr<handlemodel::GifPictureInfo>>& GifPictureEndChan();
Notice<std::shared_ptr<handlemodel::GifVideoInfo>>& GifVideoEndChan();

// A shared engine job, made on first use and reused.
template <typename Job>
class EngineJobSlot {
public:
    std::shared_ptr<Job> Get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return job_;
    }
    void Set(std::shared_ptr<Job> job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = std::move(job);
    }

private:
    mutable std::mutex mutex_;  // guards job_
    std::shared_ptr<Job> job_;
};

EngineJobSlot<ortam_sdk::convert::SdkMng>& ConvertWork();
EngineJobSlot<ortam_sdk::edit::SdkMng>& EditWork();
EngineJobSlot<ortam_sdk::compression::Compression>& CompressionWork();
EngineJobSlot<ortam_sdk::compression::Compression>& PreviewCompressionWork();
EngineJobSlot<ortam_sdk::GifMng>& GifWork();

// Set by the cancel-add-files routes, read and cleared by the add-files loops.
std::atomic<bool>& ConvertCancelAddFile();
std::atomic<bool>& EditCancelAddFile();
std::atomic<bool>& CompressionCancelAddFile();

// The accepted speech-to-text languages, "auto" first.
const std::vector<std::string>& Voice2TextLang();

// Enqueue: the key joins the percent list and then the tail of the queue, in
// one critical section of the family lock.
void SendConvertTask(const std::string& uuid);
void SendEditExportTask(const std::string& uuid);
void SendCompressionTask(const std::string& compressionId);

// Removes every occurrence of key; true when there was one.
bool removeKey(TaskQueue& list, const std::string& key);
bool removeKey(DisplayList& list, const std::string& key);

}  // namespace global
