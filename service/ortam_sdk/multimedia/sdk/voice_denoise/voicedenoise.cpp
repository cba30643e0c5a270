/*
 * Starts and stops the engine's noise removal job. Start hands the registry, the caller's function
 * and the C entry point to the shared runner helper in one call, so there is no separate
 * registration step; reports are dispatched through that same registry.
 */
#include "service/ortam_sdk/multimedia/sdk/voice_denoise/voicedenoise.h"

namespace ortam_sdk::voice_denoise {

namespace {

sdk::AiRegistry& registry()
{
    static sdk::AiRegistry jobs;
    return jobs;
}

}  // namespace

bool SdkMng::Start(const VoiceDenoiseConfig& config, CBCallBack callback, std::any userData, std::string& error)
{
    return sdk::startRunnerJob(registry(), id_, std::move(callback), std::move(userData), config,
                               "voiceDenoiseConfigString", VoiceDenoise_start, callbackVoiceDenoiseMessage, "voiceDenoise_start",
                               error);
}

int SdkMng::Stop()
{
    return VoiceDenoise_stop();
}

}  // namespace ortam_sdk::voice_denoise

extern "C" void callbackVoiceDenoiseMessage(CallbackSpleeterInfo* info)
{
    ortam_sdk::sdk::dispatchAiReport(ortam_sdk::voice_denoise::registry(), info);
}
