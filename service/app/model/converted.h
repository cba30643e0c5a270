#pragma once

#include <cstdint>
#include <string>

namespace model {

// A finished conversion in the oldest table layout; read only to move it. Fields map one to one onto the columns of its table.
struct Converted {
    int64_t Id = 0;
    int64_t TaskType = 0;
    std::string TargetFileLocation;  // output folder
    std::string TargetInfoName;  // output file name
    std::string Thumbnail;

    static const char* TableName() { return "converted"; }
};

}  // namespace model
