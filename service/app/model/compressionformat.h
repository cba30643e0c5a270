#pragma once

#include <string>

namespace model {

// An output format offered by the compressor. Fields map one to one onto the columns of its table.
struct CompressionFormat {
    std::string FormatTypeId;
    std::string Name;
    std::string CategroyTypeId;
    std::string SameAsSourceId;  // the preset meaning "same as source" for this format

    static const char* TableName() { return "compression_format"; }
};

}  // namespace model
