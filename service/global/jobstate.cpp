/*
 * Builds and hands out the job state that routes, dispatchers and workers share, and holds the few
 * operations that change its queues. The accessors wrap function-local statics, so a later call
 * reaches the same object as the first, and concurrent first calls still build it once. An enqueue
 * takes the family lock, adds a key to two lists, releases the lock and, where a bell is given,
 * rings it. The removeKey overloads take no lock, so a caller that passes a shared list must
 * already hold its family lock.
 */
#include "service/global/jobstate.h"

#include <algorithm>

namespace global {

namespace {

// The type alone selects the object: two accessors that ask for the same T get the same one. Where
// two objects of one type are needed, tagged has to be used instead.
template <typename T>
T& instance()
{
    static T object;
    return object;
}

// Distinct instances of one type, told apart by a tag.
template <typename T, typename Tag>
T& tagged()
{
    static T object;
    return object;
}

// One bell per tag, made on first use and kept for the process.
template <typename Tag>
std::shared_ptr<Doorbell> bellOf()
{
    static const std::shared_ptr<Doorbell> bell = std::make_shared<Doorbell>();
    return bell;
}

// The tags serve only as template arguments and need no definition; an incomplete type is enough,
// even inside std::pair, because no object of it is made.
struct SetupTag;
struct ConvertTag;
struct EditTag;
struct CompressionTag;
struct PreviewTag;
struct PictureTag;
struct VideoTag;
struct MergeTag;
struct MergeEndTag;
struct PauseTag;

}  // namespace

Guarded<ConvertJobState>& ConvertJobs() { return instance<Guarded<ConvertJobState>>(); }
Guarded<EditJobState>& EditJobs() { return instance<Guarded<EditJobState>>(); }
Guarded<CompressionJobState>& CompressionJobs() { return instance<Guarded<CompressionJobState>>(); }
Guarded<GifJobState>& GifJobs() { return instance<Guarded<GifJobState>>(); }
Guarded<AiJobState>& AiJobs() { return instance<Guarded<AiJobState>>(); }

handlemodel::TaskMap<handlemodel::ConvertInfo>& ConvertInfoMap()
{
    return instance<handlemodel::TaskMap<handlemodel::ConvertInfo>>();
}
handlemodel::TaskMap<handlemodel::EditInfo>& EditInfoMap()
{
    return instance<handlemodel::TaskMap<handlemodel::EditInfo>>();
}
// Both compression maps have the same type, so without the two tags tasks and previews would land
// in one registry.
handlemodel::TaskMap<handlemodel::CompressionInfo>& CompressionMap()
{
    return tagged<handlemodel::TaskMap<handlemodel::CompressionInfo>, CompressionTag>();
}
handlemodel::TaskMap<handlemodel::CompressionInfo>& CompressionPreviewMap()
{
    return tagged<handlemodel::TaskMap<handlemodel::CompressionInfo>, PreviewTag>();
}
handlemodel::TaskMap<handlemodel::GifPictureInfo>& GifPictureMap()
{
    return instance<handlemodel::TaskMap<handlemodel::GifPictureInfo>>();
}
handlemodel::TaskMap<handlemodel::GifVideoInfo>& GifVideoMap()
{
    return instance<handlemodel::TaskMap<handlemodel::GifVideoInfo>>();
}

handlemodel::RunningTaskHolder& ConvertRunningTaskUuid() { return tagged<handlemodel::RunningTaskHolder, ConvertTag>(); }
handlemodel::RunningTaskHolder& EditRunningTaskUuid() { return tagged<handlemodel::RunningTaskHolder, EditTag>(); }
handlemodel::RunningTaskHolder& CompressionRunningTask()
{
    return tagged<handlemodel::RunningTaskHolder, CompressionTag>();
}

std::shared_ptr<Doorbell> SetupWorkerBell() { return bellOf<SetupTag>(); }
std::shared_ptr<Doorbell> CompressionWorkerBell() { return bellOf<CompressionTag>(); }
std::shared_ptr<Doorbell> ConvertDispatchBell() { return bellOf<ConvertTag>(); }
std::shared_ptr<Doorbell> EditDispatchBell() { return bellOf<EditTag>(); }

// The channels are written out as statics because their constructor takes a bell, which instance
// cannot pass. A static belongs to its function, so this channel and EditRunningChan stay separate
// although their types match.
HandOver<std::string>& ConvertRunningChan()
{
    static HandOver<std::string> channel(SetupWorkerBell());
    return channel;
}
HandOver<Empty>& ConvertMergeChan()
{
    static HandOver<Empty> channel(SetupWorkerBell());
    return channel;
}
HandOver<std::string>& EditRunningChan()
{
    static HandOver<std::string> channel(SetupWorkerBell());
    return channel;
}
HandOver<Empty>& EditMergeChan()
{
    static HandOver<Empty> channel(SetupWorkerBell());
    return channel;
}
HandOver<std::string>& CompressionRunningChan()
{
    static HandOver<std::string> channel(CompressionWorkerBell());
    return channel;
}
HandOver<std::string>& CompressionPreviewChan()
{
    static HandOver<std::string> channel(CompressionWorkerBell());
    return channel;
}
HandOver<std::shared_ptr<handlemodel::GifPictureInfo>>& GifPictureChan()
{
    static HandOver<std::shared_ptr<handlemodel::GifPictureInfo>> channel(CompressionWorkerBell());
    return channel;
}
HandOver<std::shared_ptr<handlemodel::GifVideoInfo>>& GifVideoChan()
{
    static HandOver<std::shared_ptr<handlemodel::GifVideoInfo>> channel(CompressionWorkerBell());
    return channel;
}

// The family tag separates notices with the same payload type, so a convert pause cannot answer an
// edit pause request.
Notice<PauseReport>& ConvertPauseChan() { return tagged<Notice<PauseReport>, std::pair<ConvertTag, PauseTag>>(); }
Notice<Empty>& ConvertMergeEndChan() { return tagged<Notice<Empty>, std::pair<ConvertTag, MergeEndTag>>(); }
Notice<PauseReport>& EditPauseChan() { return tagged<Notice<PauseReport>, std::pair<EditTag, PauseTag>>(); }
Notice<Empty>& EditMergeEndChan() { return tagged<Notice<Empty>, std::pair<EditTag, MergeEndTag>>(); }
Notice<PauseReport>& CompressionPauseChan() { return tagged<Notice<PauseReport>, std::pair<CompressionTag, PauseTag>>(); }
Notice<std::shared_ptr<handlemodel::CompressionInfo>>& CompressionPreviewEndChan()
{
    return instance<Notice<std::shared_ptr<handlemodel::CompressionInfo>>>();
}
Notice<std::shared_ptr<handlemodel::GifPictureInfo>>& GifPictureEndChan()
{
    return instance<Notice<std::shared_ptr<handlemodel::GifPictureInfo>>>();
}
Notice<std::shared_ptr<handlemodel::GifVideoInfo>>& GifVideoEndChan()
{
    return instance<Notice<std::shared_ptr<handlemodel::GifVideoInfo>>>();
}

EngineJobSlot<ortam_sdk::convert::SdkMng>& ConvertWork() { return instance<EngineJobSlot<ortam_sdk::convert::SdkMng>>(); }
EngineJobSlot<ortam_sdk::edit::SdkMng>& EditWork() { return instance<EngineJobSlot<ortam_sdk::edit::SdkMng>>(); }
EngineJobSlot<ortam_sdk::compression::Compression>& CompressionWork()
{
    return tagged<EngineJobSlot<ortam_sdk::compression::Compression>, CompressionTag>();
}
EngineJobSlot<ortam_sdk::compression::Compression>& PreviewCompressionWork()
{
    return tagged<EngineJobSlot<ortam_sdk::compression::Compression>, PreviewTag>();
}
EngineJobSlot<ortam_sdk::GifMng>& GifWork() { return instance<EngineJobSlot<ortam_sdk::GifMng>>(); }

// The flags start false, because static storage is zeroed first. Without tags the three families
// would share one flag, and cancelling in one would reach the others.
std::atomic<bool>& ConvertCancelAddFile() { return tagged<std::atomic<bool>, ConvertTag>(); }
std::atomic<bool>& EditCancelAddFile() { return tagged<std::atomic<bool>, EditTag>(); }
std::atomic<bool>& CompressionCancelAddFile() { return tagged<std::atomic<bool>, CompressionTag>(); }

const std::vector<std::string>& Voice2TextLang()
{
    static const std::vector<std::string> languages = {
        "auto", "en", "zh", "de", "es", "ru", "ko", "fr", "ja", "pt", "tr", "pl", "ca", "nl", "ar", "sv", "it",
        "id",   "hi", "fi", "vi", "iw", "uk", "el", "ms", "cs", "ro", "da", "hu", "ta", "no", "th", "ur", "hr",
        "bg",   "lt", "la", "mi", "ml", "cy", "sk", "te", "fa", "lv", "bn", "sr", "az", "sl", "kn", "et", "mk",
        "br",   "eu", "is", "hy", "ne", "mn", "bs", "kk", "sq", "sw", "gl", "mr", "pa", "si", "km", "sn", "yo",
        "so",   "af", "oc", "ka", "be", "tg", "sd", "gu", "am", "yi", "lo", "uz", "fo", "ht", "ps", "tk", "nn",
        "mt",   "sa", "lb", "my", "bo", "tl", "mg", "as", "tt", "haw", "ln", "ha", "ba", "jw", "su",
    };
    return languages;
}

namespace {

// Pointers to members choose the two lists, so one body serves several state types. The caller
// must not hold the family lock, since its mutex is not recursive. A key sent twice stands twice
// in both lists.
template <typename State>
void enqueue(Guarded<State>& family, TaskQueue State::*percent, TaskQueue State::*queue, const std::string& key,
             Doorbell* dispatcher = nullptr)
{
    {
        // Both pushes share one lock, so nobody who holds it sees the key in just one list. The
        // braces release it before the bell rings, so a dispatcher that wakes at once finds the
        // key there and the lock no longer held here.
        auto state = family.lock();
        ((*state).*percent).push_back(key);
        ((*state).*queue).push_back(key);
    }
    if (dispatcher != nullptr) {
        dispatcher->ring();
    }
}

}  // namespace

void SendConvertTask(const std::string& uuid)
{
    enqueue(ConvertJobs(), &ConvertJobState::ConvertPercentTotal, &ConvertJobState::ConvertTaskList, uuid,
            ConvertDispatchBell().get());
}

void SendEditExportTask(const std::string& uuid)
{
    enqueue(EditJobs(), &EditJobState::EditPercentTotal, &EditJobState::EditTaskList, uuid,
            EditDispatchBell().get());
}

void SendCompressionTask(const std::string& compressionId)
{
    // No bell is passed, so this call only queues the id and rings nothing.
    enqueue(CompressionJobs(), &CompressionJobState::CompressionPercentTotal,
            &CompressionJobState::CompressionTaskList, compressionId);
}

bool removeKey(TaskQueue& list, const std::string& key)
{
    // std::remove moves the kept keys forward in their order and returns the new end. Removing a
    // from {a, b, a} puts b at index 0 and end at index 1; erase then drops the two leftover
    // places. key must not refer into list, since the moves could change it midway.
    const auto end = std::remove(list.begin(), list.end(), key);
    // Compared before erase, which invalidates end.
    const bool found = end != list.end();
    list.erase(end, list.end());
    return found;
}

bool removeKey(DisplayList& list, const std::string& key)
{
    // Sizes are compared because list::remove reports no count before C++20.
    const size_t before = list.size();
    list.remove(key);
    return list.size() != before;
}

}  // namespace global
