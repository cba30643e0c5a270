#pragma once

#include <string>

#include "service/ortam_sdk/multimedia/sdk/aijob.h"

// The binding of the engine's speech-to-text job.
namespace ortam_sdk::voice2text {

using CBCallBack = sdk::AiCallback;

struct Voice2TextConfig {
    std::string Src;
    std::string Dst;
    std::string Format;
    std::string Uuid;
    std::string Model;
    std::string Lang;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src", Src);
        visit("dst", Dst);
        visit("format", Format);
        visit("uuid", Uuid);
        visit("model", Model);
        visit("lang", Lang);
    }
};

// One job at a time, without job ids; the handlers use key 0. Callback comes
// before Start.
class SdkMng {
public:
    explicit SdkMng(int taskChnId = 0) : id_(taskChnId) {}
    int TaskChnId() const { return id_; }

    int Callback(CBCallBack callback, std::any userData);
    // False with `error` set when the document cannot be written or the
    // engine refuses the start ("Voice2Text_start error_code: <n>").
    bool Start(const Voice2TextConfig& config, std::string& error);
    int Stop();

private:
    int id_;
};

}  // namespace ortam_sdk::voice2text

extern "C" void callbackVoice2TextMessage(CallbackSpleeterInfo* info);
