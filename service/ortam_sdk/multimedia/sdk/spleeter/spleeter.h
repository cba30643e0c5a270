#pragma once

#include <string>

#include "service/ortam_sdk/multimedia/sdk/aijob.h"

// The binding of the engine's vocal separation job.
namespace ortam_sdk::spleeter {

using CBCallBack = sdk::AiCallback;

struct SpleeterConfig {
    std::string Src;
    std::string SrcVoice;
    std::string DstVoice;
    std::string DstMusic;
    std::string Uuid;
    std::string Model;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src", Src);
        visit("src_voice", SrcVoice);
        visit("dst_voice", DstVoice);
        visit("dst_music", DstMusic);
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
    // engine refuses the start ("spleeter_start error_code: <n>").
    bool Start(const SpleeterConfig& config, CBCallBack callback, std::any userData, std::string& error);
    int Stop();

private:
    int id_;
};

}  // namespace ortam_sdk::spleeter

extern "C" void callbackSpleeterMessage(CallbackSpleeterInfo* info);
