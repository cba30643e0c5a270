#pragma once

#include <cstdint>
#include <string>

namespace model {

// A finished edit export. Fields map one to one onto the columns of its table.
struct EditedList {
    int64_t Id = 0;
    std::string Uuid;
    std::string FileDir;
    std::string FileName;
    std::string Format;
    int64_t Duration = 0;
    std::string Resolution;
    int64_t Size = 0;
    std::string Thumbnail;
    std::string TaskId;
    std::string ProjectId;
    std::string EditingSetting;  // the edit settings used, as JSON text
    std::string Updated;
    std::string Created;

    static const char* TableName() { return "edited_list"; }
};

}  // namespace model
