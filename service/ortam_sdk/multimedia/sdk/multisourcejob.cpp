#include "service/ortam_sdk/multimedia/sdk/multisourcejob.h"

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
    family.registry().set(id, {MultiSourceCallback(), std::any(), id});
    error.clear();
    return id;
}

int MultiSourceJob::Callback(MultiSourceCallback callback, std::any userData)
{
    family_.registry().set(id_, {std::move(callback), std::move(userData), id_});
    family_.setCallback(id_, family_.entry, id_);
    return 0;
}

void MultiSourceJob::sendSource(const std::string& text)
{
    utils::PlainLine("srcConfigString =  " + text);
    family_.addSrcConfig(id_, text.c_str());
}

void MultiSourceJob::sendDestinationText(const std::string& text)
{
    utils::PlainLine("dstConfigString =  " + text);
    family_.setDstConfig(id_, text.c_str());
}

int MultiSourceJob::Start()
{
    return family_.start(id_);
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
    const int result = family_.destroy(id_);
    family_.registry().remove(id_);
    return result;
}

void dispatchReport(MultiSourceRegistry& registry, const CallbackEditInfo* info)
{
    if (info == nullptr) {
        return;
    }
    const CallbackInfo copy = copyCallbackInfo(*info);
    const MultiSourceRegistry::Entry entry = registry.find(copy.SdkId);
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
