#pragma once

#include <memory>
#include <string>
#include <vector>

#include "service/ortam_sdk/multimedia/sdk/dstconfig.h"
#include "service/ortam_sdk/multimedia/sdk/multisourcejob.h"

// The binding of the engine's conversion jobs (Transcoder2_*): conversions,
// convert merges and the subtitle render of speech to text.
namespace ortam_sdk::convert {

using CBCallBack = sdk::MultiSourceCallback;
using DstVideoConfig = sdk::DstVideoConfig;
using DstAudioConfig = sdk::DstAudioConfig;

// Config: a JSON text of the source's edit settings, possibly empty.
struct SrcConfig {
    std::string FileName;
    std::string Uuid;
    std::string Config;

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
    int64_t HasVideo = 0;
    int64_t HasAudio = 0;
    int64_t Mode = 0;
    DstVideoConfig VideoConfig;
    DstAudioConfig AudioConfig;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("filename", FileName);
        visit("bitrate_mode", BitrateMode);
        visit("compress_profile", CompressProfile);
        visit("b_has_video", HasVideo);
        visit("b_has_audio", HasAudio);
        visit("mode", Mode);
        visit("video_config", VideoConfig);
        visit("audio_config", AudioConfig);
    }
};

class SdkMng : public sdk::MultiSourceJob {
public:
    // Null with the error "convert sdk create failed" when the engine refuses.
    static std::shared_ptr<SdkMng> Create(std::string& error);

    // Sends each source's document in order; an error only when a source's
    // Config is not JSON (the sources before it have been sent).
    bool AddSrcConfig(const std::vector<SrcConfig>& sources, std::string& error);
    bool SetDstConfig(const DstConfig& destination, std::string& error);

private:
    explicit SdkMng(int id);
};

// The document of one source: {"filename","uuid","config":""} when Config
// is empty, else {"config":<Config as JSON>,"filename","uuid"}. Empty with
// `error` set when Config is not JSON.
std::string sourceDocument(const SrcConfig& source, std::string& error);

}  // namespace ortam_sdk::convert

extern "C" void callbackConvertMessage(CallbackEditInfo* info);
