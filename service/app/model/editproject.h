#pragma once

#include <cstdint>
#include <string>

namespace model {

// An edit project. Fields map one to one onto the columns of its table.
struct EditProject {
    int64_t Id = 0;
    std::string Name;
    std::string ProjectId;
    std::string Created;

    static const char* TableName() { return "edit_project"; }
};

}  // namespace model
