#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ortam_sdk {

struct SdkVideoMediaConfig {
    int CodeType = 0;
    int ExternalCodeType = 0;
    int Width = 0;
    int Height = 0;
    int Bitrate = 0;
    float FrameRate = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("CodeType", CodeType);
        visit("ExternalCodeType", ExternalCodeType);
        visit("Width", Width);
        visit("Height", Height);
        visit("Bitrate", Bitrate);
        visit("FrameRate", FrameRate);
    }
};

struct SdkAudioMediaConfig {
    int CodeType = 0;
    int ExternalCodeType = 0;
    int Channels = 0;
    int SampleRate = 0;
    int Bitrate = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("CodeType", CodeType);
        visit("ExternalCodeType", ExternalCodeType);
        visit("Channels", Channels);
        visit("SampleRate", SampleRate);
        visit("Bitrate", Bitrate);
    }
};

// The engine's probe of one file. Format: 1 audio file, 2 video file, 0 when
// the probe found nothing. Inside task records it is written with its member
// names as keys.
struct MediaInfomation {
    int HasVideo = 0;
    int HasAudio = 0;
    int Format = 0;
    int64_t FileSize = 0;
    int64_t Duration = 0;  // milliseconds
    SdkVideoMediaConfig VideoInfo;
    SdkAudioMediaConfig AudioInfo;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("HasVideo", HasVideo);
        visit("HasAudio", HasAudio);
        visit("Format", Format);
        visit("FileSize", FileSize);
        visit("Duration", Duration);
        visit("VideoInfo", VideoInfo);
        visit("AudioInfo", AudioInfo);
    }
};

// The engine's probe as the daemon calls it; installed at start-up once the
// engine is loaded. Negative on failure.
using MediaInfoEngine = std::function<int(const std::string& path, MediaInfomation& info)>;

void SetMediaInfoEngine(MediaInfoEngine engine);
bool HasMediaInfoEngine();

// Probes the file into info (left zeroed when it cannot be probed). Negative
// on failure, -1 also while no engine is installed.
int MediaInfoGetInfo(const std::string& path, MediaInfomation& info);

// Where a file's data ends when it was cut short (see the engine's
// MediaInfo_getShortDataEnd): 1 with `dataEndMs` set, 0 for a whole file, -1
// when it cannot be read or while no engine is installed.
using DataEndEngine = std::function<int(const std::string& path, int64_t& dataEndMs)>;

void SetDataEndEngine(DataEndEngine engine);
int MediaInfoGetShortDataEnd(const std::string& path, int64_t& dataEndMs);

// Whether a job's output is there and holds what the job made: a regular,
// non-empty file that the probe reads as media, with a video stream when
// `video` and a sound stream when `audio`. An engine that reports a job
// finished cannot tell that its folder was removed or its drive unplugged
// meanwhile.
bool OutputHoldsStreams(const std::string& path, bool video, bool audio);

// OutputHoldsStreams for a job that ended as finished; a file that fails it
// is removed, so that the job's failure leaves nothing under its name.
bool KeepOutputIfWhole(const std::string& path, bool video, bool audio);

}  // namespace ortam_sdk
