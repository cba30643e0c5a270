#pragma once

#include <memory>
#include <string>

#include "service/ortam_sdk/multimedia/sdkmng.h"

namespace ortam_sdk::compression {

// A compression job: one transcode job handle.
class Compression {
public:
    // Null with the error "sdkMng create failed" when the engine refuses.
    static std::shared_ptr<Compression> Create(std::string& error);

    int TaskChnId() const { return job_->TaskChnId(); }
    int Callback(CBCallBack callback, std::any userData) { return job_->Callback(std::move(callback), std::move(userData)); }
    int Start(const SdkConfig& config, const SdkVideoMediaConfig& video, const SdkAudioMediaConfig& audio)
    {
        return job_->Start(config, video, audio);
    }
    int Stop() { return job_->Stop(); }
    int Pause(int flag) { return job_->Pause(flag); }
    int Destroy() { return job_->Destroy(); }

private:
    explicit Compression(std::shared_ptr<SdkMng> job) : job_(std::move(job)) {}
    const std::shared_ptr<SdkMng> job_;
};

}  // namespace ortam_sdk::compression
