#pragma once

#include <cstdint>
#include <string>

namespace model {

// One file of an edit project. Fields map one to one onto the columns of its table.
struct EditingList {
    int64_t Id = 0;
    std::string Uuid;
    std::string ProjectId;
    std::string Configure;  // the file's edit record as JSON text
    std::string Updated;
    std::string Created;

    static const char* TableName() { return "editing_list"; }
};

}  // namespace model
