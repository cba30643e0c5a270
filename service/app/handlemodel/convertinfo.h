/*
 * Describes a convert item: what the source is, what the target shall be, and how far the job has
 * come. ConvertInfo holds the source and target records by value, and the target in turn holds the
 * video and audio settings. Each record passes its keys and references to its members to a visitor
 * through fields, so the nesting of the records becomes the nesting of the keys. The worker is the
 * one member that is not listed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/app/handlemodel/taskstatus.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"

namespace handlemodel {

// The size in pixels is kept as two numbers only, without the joined text that the compression
// records have.
struct ConvertSourceFile {
    std::string Thumbnail;
    std::string FileDir;
    std::string FileName;
    std::string Format;
    int64_t Duration = 0;  // ms
    int64_t Size = 0;      // bytes
    int64_t ResolutionWidth = 0;
    int64_t ResolutionHeight = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("file_dir", FileDir);
        visit("file_name", FileName);
        visit("format", Format);
        visit("duration", Duration);
        visit("size", Size);
        visit("resolution_width", ResolutionWidth);
        visit("resolution_height", ResolutionHeight);
    }
};

// Also the video settings of an edit target.
struct ConvertVideo {
    int64_t CodeType = 0;  // scene id, 0 none
    int64_t ResolutionWidth = 0;
    int64_t ResolutionHeight = 0;
    // Binary floating point, so a rate such as 23.976 is rounded; compare with a tolerance.
    float FrameRate = 0;
    int64_t Bitrate = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("code_type", CodeType);
        visit("resolution_width", ResolutionWidth);
        visit("resolution_height", ResolutionHeight);
        visit("frame_rate", FrameRate);
        visit("bitrate", Bitrate);
    }
};

// Also the audio settings of an edit target.
struct ConvertAudio {
    int64_t CodeType = 0;  // scene id, 0 none
    int64_t SampleRate = 0;
    int64_t Channel = 0;
    int64_t Bitrate = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("code_type", CodeType);
        visit("sample_rate", SampleRate);
        visit("channel", Channel);
        visit("bitrate", Bitrate);
    }
};

// Video and Audio start with a CodeType of 0, so a fresh target has no codec until one is chosen.
struct ConvertTargetFile {
    std::string Thumbnail;
    std::string FileDir;
    std::string FileName;
    std::string Format;
    int64_t Duration = 0;
    int64_t Size = 0;
    // False until set, and written as a value of its own, apart from the settings in Audio.
    bool AudioUsed = false;
    ConvertVideo Video;
    ConvertAudio Audio;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("file_dir", FileDir);
        visit("file_name", FileName);
        visit("format", Format);
        visit("duration", Duration);
        visit("size", Size);
        visit("audio_used", AudioUsed);
        visit("video", Video);
        visit("audio", Audio);
    }
};

// One convert item, keyed by Uuid in ConvertInfoMap.
struct ConvertInfo {
    std::string Uuid;
    std::string TaskId;
    std::string CfgId;
    // Like FileType, TaskType and Mode this is an 8-bit number, which C++ streams would print as a
    // character.
    uint8_t Status = 0;
    // Copies of the item share the worker, and the last holder releases it.
    std::shared_ptr<ortam_sdk::convert::SdkMng> Worker;  // not written
    ortam_sdk::MediaInfomation MediaInfo;
    int64_t SdkId = 0;
    // Written with the item although the worker is not, so the engine's target settings outlast
    // the worker.
    ortam_sdk::convert::DstConfig SdkDstConfig;
    uint8_t FileType = 0;  // 1 audio, 2 video
    uint8_t TaskType = 0;  // the converter page, 1 to 4
    uint8_t Mode = 0;      // 0 normal, 1 stream copy, 2 hardware encoder
    ConvertSourceFile SourceFile;
    ConvertTargetFile TargetFile;
    // Both stay 0 unless they are set.
    int64_t MergeIndex = 0;
    int64_t MergeTotal = 0;
    std::string Msg;
    std::string Updated;
    std::string Created;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("uuid", Uuid);
        visit("task_id", TaskId);
        visit("cfg_id", CfgId);
        visit("status", Status);
        visit("media_info", MediaInfo);
        visit("sdk_id", SdkId);
        visit("sdk_dst_config", SdkDstConfig);
        visit("file_type", FileType);
        visit("task_type", TaskType);
        visit("mode", Mode);
        visit("source_file", SourceFile);
        visit("target_file", TargetFile);
        // These two keys are spelled like the members and not in snake case. A reader that asks
        // for "merge_index" finds nothing, and a change of spelling would lose the values already
        // stored.
        visit("MergeIndex", MergeIndex);
        visit("MergeTotal", MergeTotal);
        visit("msg", Msg);
        visit("updated", Updated);
        visit("created", Created);
    }
};

}  // namespace handlemodel
