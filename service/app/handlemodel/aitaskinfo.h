/*
 * Describes the tasks of vocal separation, noise removal and speech-to-text as plain records. Each
 * record has a fields method that calls a visitor with a key and a reference to the member, so one
 * listing can serve for reading as well as for filling a record. Nested records are handed over
 * whole, and the visitor has to descend into them. The engine workers are left out of the listings
 * and exist only in memory.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/app/handlemodel/taskstatus.h"
#include "service/app/handlemodel/editconfigure.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"
#include "service/ortam_sdk/multimedia/sdk/spleeter/spleeter.h"
#include "service/ortam_sdk/multimedia/sdk/voice2text/voice2text.h"
#include "service/ortam_sdk/multimedia/sdk/voice_denoise/voicedenoise.h"

// The current task of each AI audio tool.
namespace handlemodel {

// A record of its own although it has one member, so the path sits one level down, under
// "source_file" and then "src".
struct AiSourceFile {
    std::string Src;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src", Src);
    }
};

// The target part of SpleeterInfo. SeparationTaskInfo hands it to the visitor whole, so these keys
// need not match those of VoiceDenoiseTargetFile.
struct SpleeterTargetFile {
    std::string SrcVoice;
    std::string DstVoice;
    std::string DstMusic;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src_voice", SrcVoice);
        visit("dst_voice", DstVoice);
        visit("dst_music", DstMusic);
    }
};

// The target part of VoiceDenoiseInfo. It differs from the spleeter's in its third member, whose
// key is "dst".
struct VoiceDenoiseTargetFile {
    std::string SrcVoice;
    std::string DstVoice;
    std::string Dst;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("src_voice", SrcVoice);
        visit("dst_voice", DstVoice);
        visit("dst", Dst);
    }
};

struct Voice2TextTargetFile {
    std::string Dst;
    std::string Format;
    std::string Lang;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("dst", Dst);
        visit("format", Format);
        visit("lang", Lang);
    }
};

// The latest subtitle export of a speech-to-text task.
struct Voice2TextExportRequest {
    std::string Uuid;
    std::string SavePath;
    ::handlemodel::Subtitle Subtitle;
    uint8_t SrtType = 0;  // 0 video only, 1 and an SRT copy, 2 and a text version

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("uuid", Uuid);
        visit("save_path", SavePath);
        visit("subtitle", Subtitle);
        // The value is a uint8_t, which C++ streams print as a character, so a visitor has to
        // treat it as a number.
        visit("srt_type", SrtType);
    }
};

// The current task of vocal separation or of noise removal: the same record
// with its own engine binding and outputs.
template <typename WorkerJob, typename TargetRecord>
struct SeparationTaskInfo {
    std::string Uuid;
    std::string TaskId;
    uint8_t Status = 0;
    // Shared ownership: whoever holds a copy of the pointer keeps the worker alive even after the
    // task record is replaced. It is null until one is assigned.
    std::shared_ptr<WorkerJob> Worker;  // not written
    ortam_sdk::MediaInfomation MediaInfo;
    int64_t SdkId = 0;
    std::string ModelSrc;
    AiSourceFile SourceFile;
    // The one written part whose type depends on the tool.
    TargetRecord TargetFile;
    std::string Msg;
    std::string Updated;
    std::string Created;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        // A member added to the record is written only if it is listed here too. Changing a key
        // cuts the link to data stored under the old one.
        visit("uuid", Uuid);
        visit("task_id", TaskId);
        visit("status", Status);
        visit("media_info", MediaInfo);
        visit("sdk_id", SdkId);
        visit("model_src", ModelSrc);
        visit("source_file", SourceFile);
        visit("target_file", TargetFile);
        visit("msg", Msg);
        visit("updated", Updated);
        visit("created", Created);
    }
};

using SpleeterInfo = SeparationTaskInfo<ortam_sdk::spleeter::SdkMng, SpleeterTargetFile>;
using VoiceDenoiseInfo = SeparationTaskInfo<ortam_sdk::voice_denoise::SdkMng, VoiceDenoiseTargetFile>;

// Kept apart from SeparationTaskInfo because it carries a second worker with its configurations
// and a pending export request.
struct Voice2TextInfo {
    std::string Uuid;
    std::string TaskId;
    uint8_t Status = 0;
    std::shared_ptr<ortam_sdk::voice2text::SdkMng> Worker;      // not written
    // Separate from Worker and of the convert engine's type, so the export can be held and
    // released without touching the recognition.
    std::shared_ptr<ortam_sdk::convert::SdkMng> ExportWorker;  // not written
    ortam_sdk::MediaInfomation MediaInfo;
    int64_t SdkId = 0;
    std::string Model;
    AiSourceFile SourceFile;
    Voice2TextTargetFile TargetFile;
    // Unlike ExportWorker, the two export configurations are listed in fields.
    ortam_sdk::convert::SrcConfig ExportSrcConfig;
    ortam_sdk::convert::DstConfig ExportDstConfig;
    // Copying the task copies this pointer and not the request, so a change made through one copy
    // shows in the other.
    std::shared_ptr<Voice2TextExportRequest> RVoice2TextExportRequest;  // null when none
    std::string Msg;
    std::string Updated;
    std::string Created;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("uuid", Uuid);
        visit("task_id", TaskId);
        visit("status", Status);
        visit("media_info", MediaInfo);
        visit("sdk_id", SdkId);
        // The key is "model" here, while the separation tasks use "model_src".
        visit("model", Model);
        visit("source_file", SourceFile);
        visit("target_file", TargetFile);
        visit("export_src_config", ExportSrcConfig);
        visit("export_dst_config", ExportDstConfig);
        // The visitor receives the shared pointer itself and must cope with null.
        visit("r_voice2text_export_request", RVoice2TextExportRequest);
        visit("msg", Msg);
        visit("updated", Updated);
        visit("created", Created);
    }
};

}  // namespace handlemodel
