/*
 * Connects one speech-to-text job to the engine. Callback stores the caller's function under the
 * handle's id and points the engine at the C entry point, Start passes the settings over as a text
 * document, and reports travel back through the registry to the stored function. Start registers
 * nothing itself.
 */
#include "service/ortam_sdk/multimedia/sdk/voice2text/voice2text.h"

namespace ortam_sdk::voice2text {

namespace {

sdk::AiRegistry& registry()
{
    static sdk::AiRegistry jobs;
    return jobs;
}

}  // namespace

int SdkMng::Callback(CBCallBack callback, std::any userData)
{
    registry().set(id_, {std::move(callback), std::move(userData), id_});
    Voice2Text_setCallback(callbackVoice2TextMessage, id_);
    return 0;
}

bool SdkMng::Start(const Voice2TextConfig& config, std::string& error)
{
    std::string text;
    if (!sdk::writeAiDocument(config, "voice2TextConfigString", text, error)) {
        return false;
    }
    const int code = Voice2Text_start(text.c_str());
    // Only a negative code is a refusal; 0 and anything above it return true.
    if (code < 0) {
        error = sdk::aiStartError("Voice2Text_start", code);
        return false;
    }
    return true;
}

int SdkMng::Stop()
{
    return Voice2Text_stop();
}

}  // namespace ortam_sdk::voice2text

extern "C" void callbackVoice2TextMessage(CallbackSpleeterInfo* info)
{
    ortam_sdk::sdk::dispatchAiReport(ortam_sdk::voice2text::registry(), info);
}
