#pragma once

#include <cstdint>
#include <string>

namespace model {

// A finished compression. Fields map one to one onto the columns of its table.
struct CompressionCompleted {
    int64_t Id = 0;
    std::string CompressionId;
    std::string TaskId;
    std::string Format;
    int64_t Duration = 0;
    int64_t BitrateType = 0;
    std::string Resolution;
    int64_t Size = 0;
    std::string Thumbnail;
    std::string FileDir;
    std::string FileName;
    std::string CompressionSetting;  // the settings used, as JSON text
    int64_t IsDel = 0;  // 1 deleted
    std::string Updated;
    std::string Created;

    static const char* TableName() { return "compression_completed"; }
};

}  // namespace model
