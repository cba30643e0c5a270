/*
 * Brings one AI audio report from the engine's record to the callback registered under its job id,
 * and words the document print and the start error that the header's start templates use.
 */
#include "service/ortam_sdk/multimedia/sdk/aijob.h"

#include "service/ortam_sdk/multimedia/sdk/callbackinfo.h"
#include "service/utils/plainline.h"

namespace ortam_sdk::sdk {

void dispatchAiReport(AiRegistry& registry, const CallbackSpleeterInfo* info)
{
    if (info == nullptr) {
        return;
    }
    const CallbackInfoVersion2 copy = copyCallbackInfo(*info);
    // entry is a local copy, so the callback being run survives even if its registration changes
    // meanwhile.
    const AiRegistry::Entry entry = registry.find(copy.SdkId);
    if (!entry.CbBack) {
        printUnregistered(copy);
        return;
    }
    entry.CbBack(copy.State, copy.Process, copy.Reserve, copy.Msg, copy.Uuid, copy.SdkId, entry.UserData);
}

void printAiDocument(const char* label, const std::string& text)
{
    utils::PlainLine(std::string(label) + " =  " + text);
}

std::string aiStartError(const char* name, int code)
{
    return std::string(name) + " error_code: " + std::to_string(code);
}

}  // namespace ortam_sdk::sdk
