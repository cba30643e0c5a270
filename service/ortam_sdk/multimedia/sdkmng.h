#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "service/ortam_sdk/multimedia/commonmessage.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"

// The binding of the engine's single-source transcode jobs (compressions and
// compression previews) and GIF jobs.
namespace ortam_sdk {

struct SdkConfig {
    std::string Src;
    std::string Dst;
    int HasVideo = 0;
    int HasAudio = 0;
    int BClip = 0;
    int StartTime = 0;  // ms
    int EndTime = 0;    // ms
    int Mode = 0;
    int BitrateMode = 0;
    int CompressQuality = 0;
};

// A transcode job handle. Thread-safe: the id never changes and the callback
// lives in the registry.
class SdkMng {
public:
    // Null with the error "sdkMng create failed" when the engine refuses.
    static std::shared_ptr<SdkMng> Create(std::string& error);

    int TaskChnId() const { return id_; }

    // Registers the callback and user data (replacing earlier ones); 0.
    int Callback(CBCallBack callback, std::any userData);
    // The engine's result: 0 started, negative refused.
    int Start(const SdkConfig& config, const SdkVideoMediaConfig& video, const SdkAudioMediaConfig& audio);
    int Stop();
    // 1 pauses, 0 resumes.
    int Pause(int flag);
    int Destroy();

private:
    explicit SdkMng(int id) : id_(id) {}
    const int id_;
};

struct PictureWaterMarkInfo {
    int HasPictureMark = 0;
    std::string PicFullPath;
    int X = 0;
    int Y = 0;
};

// InType: 0 a clip of one video, 1 a list of pictures.
struct GifConfig {
    std::vector<std::string> FileNames;
    std::string Dst;
    int InType = 0;
    float Fps = 0;
    int Width = 0;
    int Height = 0;
    unsigned Begin = 0;  // ms
    unsigned End = 0;    // ms
    float Duration = 0;  // seconds per picture
    ::ortam_sdk::PictureWaterMarkInfo PictureWaterMarkInfo;
};

class GifMng {
public:
    int TaskChnId() const { return id_; }

    int CallBack(CBCallBack callback, std::any userData);
    // Adds the sources, starts, then empties the engine's source list; the
    // result of the start (0 or more started, negative refused).
    int Start(const GifConfig& config);
    int Stop();

private:
    friend std::shared_ptr<GifMng> GifCreate(std::string& error);
    explicit GifMng(int id) : id_(id) {}
    const int id_;
};

// Null with the error "GifMng create failed" when the engine refuses.
std::shared_ptr<GifMng> GifCreate(std::string& error);

// The engine's initialisation; start-up runs it on a task of its own.
void InitMedia();

// Makes MediaInfoGetInfo, MediaInfoGetShortDataEnd and SnapshotAccurate call
// the engine.
void UseEngineProbeAndSnapshot();

}  // namespace ortam_sdk

extern "C" void callbackCommonMessage(int msgType, int value1, int value2, float progress, const char* msg,
                                      int handle);
extern "C" void callbackCommonGifMessage(int msgType, int value1, int value2, float progress, const char* msg,
                                         int handle);
