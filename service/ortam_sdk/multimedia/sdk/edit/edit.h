#pragma once

#include <memory>
#include <string>
#include <vector>

#include "service/ortam_sdk/multimedia/sdk/dstconfig.h"
#include "service/ortam_sdk/multimedia/sdk/edit/editconfig.h"
#include "service/ortam_sdk/multimedia/sdk/multisourcejob.h"

// The binding of the engine's edit jobs (EditTranscoder_*): edit exports and
// edit merges. The twin of the convert binding.
namespace ortam_sdk::edit {

using CBCallBack = sdk::MultiSourceCallback;
using DstVideoConfig = sdk::DstVideoConfig;
using DstAudioConfig = sdk::DstAudioConfig;

struct SrcConfig {
    std::string FileName;
    std::string Uuid;
    ::ortam_sdk::edit::Config Config;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("filename", FileName);
        visit("uuid", Uuid);
        visit("config", Config);
    }
};

struct DstConfig {
    std::string FileName;
    int64_t BitrateMode = 0;
    int64_t CompressProfile = 0;
    DstVideoConfig VideoConfig;
    DstAudioConfig AudioConfig;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("filename", FileName);
        visit("bitrate_mode", BitrateMode);
        visit("compress_profile", CompressProfile);
        visit("video_config", VideoConfig);
        visit("audio_config", AudioConfig);
    }
};

class SdkMng : public sdk::MultiSourceJob {
public:
    // Null with the error "edit sdk create failed" when the engine refuses.
    static std::shared_ptr<SdkMng> Create(std::string& error);

    bool AddSrcConfig(const std::vector<SrcConfig>& sources, std::string& error);
    bool SetDstConfig(const DstConfig& destination, std::string& error);

private:
    explicit SdkMng(int id);
};

}  // namespace ortam_sdk::edit

extern "C" void callbackEditMessage(CallbackEditInfo* info);
