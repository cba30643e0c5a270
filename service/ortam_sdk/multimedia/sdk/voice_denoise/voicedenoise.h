#pragma once

#include <string>

#include "service/ortam_sdk/multimedia/sdk/aijob.h"

// The binding of the engine's noise removal job.
namespace ortam_sdk::voice_denoise {

using CBCallBack = sdk::AiCallback;

struct VoiceDenoiseConfig {
    std::string Src;
    std::string SrcVoice;
    std::string DstVoice;
    std::string Dst;
    std::string Uuid;
    std::string Model;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src", Src);
        visit("src_voice", SrcVoice);
        visit("dst_voice", DstVoice);
        visit("dst", Dst);
        visit("uuid", Uuid);
        visit("model", Model);
    }
};

// The engine runs one job of the family at a time and has no job ids; the
// handlers use key 0.
class SdkMng {
public:
    explicit SdkMng(int taskChnId = 0) : id_(taskChnId) {}
    int TaskChnId() const { return id_; }

    // False with `error` set when the document cannot be written or the
    // engine refuses the start ("voiceDenoise_start error_code: <n>").
    bool Start(const VoiceDenoiseConfig& config, CBCallBack callback, std::any userData, std::string& error);
    int Stop();

private:
    int id_;
};

}  // namespace ortam_sdk::voice_denoise

extern "C" void callbackVoiceDenoiseMessage(CallbackSpleeterInfo* info);
