/*
 * Binds the shared multi-source job code to the EditTranscoder entries. Create wraps a new engine
 * id in a handle, the configs leave as JSON through the base class, and callbackEditMessage routes
 * each report back by job id.
 */
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

#include "service/global/jsonfield.h"

namespace ortam_sdk::edit {

namespace {

// Separate from the convert registry, so a convert job and an edit job with the same id keep their
// own callbacks.
sdk::MultiSourceRegistry& registry()
{
    static sdk::MultiSourceRegistry jobs;
    return jobs;
}

const sdk::MultiSourceFamily kFamily = {
    EditTranscoder_create,       EditTranscoder_destroy, EditTranscoder_addSrcConfig, EditTranscoder_clearSrcConfig,
    EditTranscoder_setDstConfig, EditTranscoder_setCallback, EditTranscoder_start,    EditTranscoder_stop,
    EditTranscoder_pause,        EditTranscoder_resume,  callbackEditMessage,         "edit sdk create failed",
    registry,           "edit",
};

}  // namespace

SdkMng::SdkMng(int id) : MultiSourceJob(kFamily, id) {}

std::shared_ptr<SdkMng> SdkMng::Create(std::string& error)
{
    const int id = createJob(kFamily, error);
    return id < 0 ? nullptr : std::shared_ptr<SdkMng>(new SdkMng(id));
}

bool SdkMng::AddSrcConfig(const std::vector<SrcConfig>& sources, std::string& error)
{
    // The source's Config is a record here and not a JSON text, so encodeRecord writes it whole
    // with nothing to parse first.
    return sendSources(
        sources, [](const SrcConfig& source, std::string& failure) { return global::encodeRecord(source, failure); },
        error);
}

bool SdkMng::SetDstConfig(const DstConfig& destination, std::string& error)
{
    return sendDestination(destination, error);
}

}  // namespace ortam_sdk::edit

extern "C" void callbackEditMessage(CallbackEditInfo* info)
{
    ortam_sdk::sdk::dispatchReport(ortam_sdk::edit::kFamily, info);
}
