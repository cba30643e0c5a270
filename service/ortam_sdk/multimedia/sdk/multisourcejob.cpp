/*
 * Runs one engine job through its family's C entries and ties it to two shared tables, the
 * family's callback registry and the output journal. createJob makes the registry entry, Callback
 * replaces it, Start journals the output path noted with the destination, and dispatchReport
 * closes the journal entry and calls the callback. The destination has to be sent before Start, or
 * the journal gets an empty or earlier path.
 */
#include "service/ortam_sdk/multimedia/sdk/multisourcejob.h"

#include "service/ortam_sdk/multimedia/outputjournal.h"
#include "service/ortam_sdk/multimedia/sdk/callbackinfo.h"
#include "service/utils/plainline.h"

namespace ortam_sdk::sdk {

int MultiSourceJob::createJob(const MultiSourceFamily& family, std::string& error)
{
    const int id = family.create();
    if (id < 0) {
        error = family.createError;
        return id;
    }
    // The callback is still empty, so a report that comes before Callback is dumped by
    // dispatchReport.
    family.registry().set(id, {MultiSourceCallback(), std::any(), id});
    error.clear();
    return id;
}

int MultiSourceJob::Callback(MultiSourceCallback callback, std::any userData)
{
    // Registered before the entry is installed, so the first report through it already finds this
    // callback.
    family_.registry().set(id_, {std::move(callback), std::move(userData), id_});
    family_.setCallback(id_, family_.entry, id_);
    return 0;
}

void MultiSourceJob::sendSource(const std::string& text)
{
    utils::PlainLine("srcConfigString =  " + text);
    family_.addSrcConfig(id_, text.c_str());
}

void MultiSourceJob::sendDestinationText(const std::string& text, const std::string& output)
{
    utils::PlainLine("dstConfigString =  " + text);
    {
        std::lock_guard<std::mutex> lock(outputMutex_);
        output_ = output;
    }
    family_.setDstConfig(id_, text.c_str());
}

// For example "convert:7". dispatchReport builds the same key from the report's id, and the two
// must match or a final report would not close the entry.
std::string MultiSourceJob::journalKey() const
{
    return std::string(family_.name) + ":" + std::to_string(id_);
}

int MultiSourceJob::Start()
{
    std::string output;
    {
        std::lock_guard<std::mutex> lock(outputMutex_);
        // Copied out so that the lock is not held during the journal call and the engine's start.
        output = output_;
    }
    // Before the start: the job may end before the start returns.
    JournalOutput(journalKey(), output);
    const int started = family_.start(id_);
    if (started < 0) {
        // Takes back the entry made above, or a refused start would count as a job under way.
        JournalEnd(journalKey());
    }
    return started;
}

int MultiSourceJob::Stop()
{
    return family_.stop(id_);
}

int MultiSourceJob::Pause()
{
    return family_.pause(id_);
}

int MultiSourceJob::Resume()
{
    return family_.resume(id_);
}

int MultiSourceJob::Clear()
{
    return family_.clearSrcConfig(id_);
}

int MultiSourceJob::Destroy()
{
    // The engine job goes first, so a report sent while it is being destroyed can still find its
    // callback.
    const int result = family_.destroy(id_);
    family_.registry().remove(id_);
    JournalEnd(journalKey());
    return result;
}

void dispatchReport(const MultiSourceFamily& family, const CallbackEditInfo* info)
{
    if (info == nullptr) {
        return;
    }
    const CallbackInfo copy = copyCallbackInfo(*info);
    // Progress (1) and pause (2) go on; every other state ends the job.
    if (copy.State != 1 && copy.State != 2) {
        // Done before the lookup, so a job without a callback closes its entry too.
        JournalEnd(std::string(family.name) + ":" + std::to_string(copy.SdkId));
    }
    const MultiSourceRegistry::Entry entry = family.registry().find(copy.SdkId);
    if (!entry.CbBack) {
        printUnregistered(copy);
        return;
    }
    // The engine's record has the number of sources before the index; the
    // daemon's callback takes the index first.
    entry.CbBack(copy.State, copy.Index, copy.Total, copy.SignalProcess, copy.TotalProcess, copy.Reserve, copy.Msg,
                 copy.Uuid, copy.SdkId, entry.UserData);
}

}  // namespace ortam_sdk::sdk
