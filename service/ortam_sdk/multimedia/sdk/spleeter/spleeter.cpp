/*
 * Binds the Spleeter entries to the shared AI job code: Start registers the callback and passes on
 * the config, and callbackSpleeterMessage looks reports up in the same registry.
 */
#include "service/ortam_sdk/multimedia/sdk/spleeter/spleeter.h"

namespace ortam_sdk::spleeter {

namespace {

sdk::AiRegistry& registry()
{
    static sdk::AiRegistry jobs;
    return jobs;
}

}  // namespace

bool SdkMng::Start(const SpleeterConfig& config, CBCallBack callback, std::any userData, std::string& error)
{
    return sdk::startRunnerJob(registry(), id_, std::move(callback), std::move(userData), config,
                               "spleeterConfigString", Spleeter_start, callbackSpleeterMessage, "spleeter_start",
                               error);
}

int SdkMng::Stop()
{
    // The engine's stop takes no id, so this handle's id_ plays no part in it.
    return Spleeter_stop();
}

}  // namespace ortam_sdk::spleeter

extern "C" void callbackSpleeterMessage(CallbackSpleeterInfo* info)
{
    ortam_sdk::sdk::dispatchAiReport(ortam_sdk::spleeter::registry(), info);
}
