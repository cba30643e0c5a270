/*
 * Describes one edit item from its source file to its planned output: identity, status, media
 * data, edit settings and the engine object working on it. EditInfo nests the source, target and
 * settings records, and its fields method passes each of them whole under one key. Worker is a
 * shared pointer, so a copied EditInfo refers to the same engine object as the original.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/app/handlemodel/taskstatus.h"
#include "service/app/handlemodel/convertinfo.h"
#include "service/app/handlemodel/editconfigure.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

namespace handlemodel {

using EditVideo = ConvertVideo;
using EditAudio = ConvertAudio;

struct EditSourceFile {
    std::string Thumbnail;
    std::string FileAbsolutePath;
    std::string FileDir;
    std::string FileName;
    std::string Format;
    int64_t Duration = 0;
    int64_t Size = 0;
    int64_t ResolutionWidth = 0;
    int64_t ResolutionHeight = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("file_absolute_path", FileAbsolutePath);
        visit("file_dir", FileDir);
        visit("file_name", FileName);
        visit("format", Format);
        visit("duration", Duration);
        visit("size", Size);
        visit("resolution_width", ResolutionWidth);
        visit("resolution_height", ResolutionHeight);
    }
};

// Unlike the source record this one has no full path, only the folder and the file name.
struct EditTargetFile {
    std::string Thumbnail;
    std::string FileDir;
    std::string FileName;
    std::string Format;
    int64_t Duration = 0;
    int64_t Size = 0;
    uint8_t Quality = 0;
    // Video and Audio are the conversion records under other names, so a change to those types
    // also changes edit items.
    EditVideo Video;
    EditAudio Audio;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("file_dir", FileDir);
        visit("file_name", FileName);
        visit("format", Format);
        visit("duration", Duration);
        visit("size", Size);
        visit("quality", Quality);
        visit("video", Video);
        visit("audio", Audio);
    }
};

// One edit item, keyed by Uuid in EditInfoMap; stored whole as its JSON text
// in the editing list, so the text must survive a write and a read unchanged.
struct EditInfo {
    std::string Uuid;
    std::string TaskId;
    std::string ProjectId;
    // Kept as uint8_t rather than TaskStatus so that MarkStopped, which takes a uint8_t reference,
    // can change it in place. The default 0 is TaskAdded.
    uint8_t Status = 0;
    // Filling a record through fields leaves this pointer as it was, null in a fresh record, so
    // test it before use.
    std::shared_ptr<ortam_sdk::edit::SdkMng> Worker;  // not written
    ortam_sdk::MediaInfomation MediaInfo;
    int64_t SdkId = 0;
    ortam_sdk::edit::DstConfig SdkDstConfig;
    uint8_t FileType = 0;
    uint8_t IsClip = 0;
    int64_t Begin = 0;
    int64_t End = 0;
    EditSourceFile SourceFile;
    EditTargetFile TargetFile;
    EditConfigure Configure;
    std::string Msg;
    std::string Updated;
    std::string Created;

    // Worker is the one member without an entry. A new member needs a line here too, or its value
    // is lost when the item is written and read back.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("uuid", Uuid);
        visit("task_id", TaskId);
        visit("project_id", ProjectId);
        visit("status", Status);
        visit("media_info", MediaInfo);
        visit("sdk_id", SdkId);
        visit("sdk_dst_config", SdkDstConfig);
        visit("file_type", FileType);
        visit("is_clip", IsClip);
        visit("begin", Begin);
        visit("end", End);
        visit("source_file", SourceFile);
        visit("target_file", TargetFile);
        visit("configure", Configure);
        visit("msg", Msg);
        visit("updated", Updated);
        visit("created", Created);
    }
};

}  // namespace handlemodel
