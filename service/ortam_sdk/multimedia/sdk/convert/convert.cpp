/*
 * Binds the shared multi-source job code to the Transcoder2 entries. Create asks the engine for a
 * job id and wraps it in a handle, and the sources and the destination go out as JSON texts
 * through the base class. Reports come back through callbackConvertMessage, which finds the
 * callback by job id in this binding's registry.
 */
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"

#include "service/global/jsonfield.h"

namespace ortam_sdk::convert {

namespace {

// Built on first use, so kFamily can hold the function's address without depending on the order in
// which statics are initialized.
sdk::MultiSourceRegistry& registry()
{
    static sdk::MultiSourceRegistry jobs;
    return jobs;
}

const sdk::MultiSourceFamily kFamily = {
    Transcoder2_create,  Transcoder2_destroy, Transcoder2_addSrcConfig, Transcoder2_clearSrcConfig,
    Transcoder2_setDstConfig, Transcoder2_setCallback, Transcoder2_start,  Transcoder2_stop,
    Transcoder2_pause,   Transcoder2_resume,  callbackConvertMessage,    "convert sdk create failed",
    registry,           "convert",
};

}  // namespace

SdkMng::SdkMng(int id) : MultiSourceJob(kFamily, id) {}

std::shared_ptr<SdkMng> SdkMng::Create(std::string& error)
{
    const int id = createJob(kFamily, error);
    // The constructor is private, so std::make_shared could not call it.
    return id < 0 ? nullptr : std::shared_ptr<SdkMng>(new SdkMng(id));
}

std::string sourceDocument(const SrcConfig& source, std::string& error)
{
    if (source.Config.empty()) {
        return global::encodeRecord(source, error);
    }
    global::Json document = global::Json::object();
    try {
        // Parsed so that it nests as a value: {"a":1} becomes "config":{"a":1} and not a quoted
        // string with escapes.
        document["config"] = global::Json::parse(source.Config);
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return std::string();
    }
    document["filename"] = source.FileName;
    document["uuid"] = source.Uuid;
    return global::encodeJson(document, error);
}

bool SdkMng::AddSrcConfig(const std::vector<SrcConfig>& sources, std::string& error)
{
    return sendSources(sources, sourceDocument, error);
}

bool SdkMng::SetDstConfig(const DstConfig& destination, std::string& error)
{
    return sendDestination(destination, error);
}

}  // namespace ortam_sdk::convert

extern "C" void callbackConvertMessage(CallbackEditInfo* info)
{
    ortam_sdk::sdk::dispatchReport(ortam_sdk::convert::kFamily, info);
}
