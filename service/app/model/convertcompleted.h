#pragma once

#include <cstdint>
#include <string>

namespace model {

// A finished conversion. Fields map one to one onto the columns of its table.
struct ConvertCompleted {
    int64_t Id = 0;
    std::string Uuid;
    std::string FileDir;
    std::string FileName;
    int64_t FileType = 0;  // 0 invalid, 1 audio, 2 video
    int64_t TaskType = 0;  // 1 video conversion, 2 audio conversion, 3 audio extraction
    int64_t Mode = 0;  // 0 normal, 1 fast conversion, 2 GPU acceleration
    std::string Format;
    int64_t Duration = 0;  // milliseconds
    std::string Resolution;  // "W*H"
    int64_t Size = 0;  // bytes
    int64_t VideoBitrate = 0;
    int64_t AudioBitrate = 0;
    std::string Thumbnail;
    std::string TaskId;
    std::string ConvertInfo;  // the task at conversion time as JSON text
    std::string Updated;
    std::string Created;

    static const char* TableName() { return "convert_completed"; }
};

}  // namespace model
