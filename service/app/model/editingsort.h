#pragma once

#include <cstdint>
#include <string>

namespace model {

// The file order of an edit project. Fields map one to one onto the columns of its table.
struct EditingSort {
    int64_t Id = 0;
    std::string ProjectId;
    std::string Uuids;  // the ordered ids
    std::string Updated;

    static const char* TableName() { return "editing_sort"; }
};

}  // namespace model
