#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/editinfo.h"
#include "service/app/model/editedlist.h"
#include "service/app/services/completedrows.h"

// The list of edited files (table edited_list): finished edit exports and
// edit merges.
namespace editservice {

// What a finished export or merge leaves behind, copied from its record
// while the job-state lock is held.
struct FinishedEdit {
    std::string Uuid;  // for a merge, its first item's
    std::string TaskId;  // empty for a merge
    std::string ProjectId;
    std::string Format;      // the target format
    std::string FileDir;     // the target folder
    std::string OutputPath;  // the destination the engine wrote
    std::string EditingSetting;  // the whole record as JSON text
};

// The copy the end handlers take under the edit job-state lock: of the
// finished item, or of the record a merge fills for its output.
FinishedEdit FinishedEditOf(const handlemodel::EditInfo& info);

// Stores the output with its probe and a snapshot. "" when stored, else the
// error text.
std::string SaveEditCompletedInfo(const FinishedEdit& edit);

// Every row in storage order; empty on failure.
std::vector<model::EditedList> GetEditedInfoList();

std::optional<model::EditedList> GetEditedInfoById(int64_t id);

// Only `file_name` may be changed. "" when done, else the error text.
std::string UpdatesEditedById(int64_t id, const services::ColumnValues& columns);

// Errors are logged only; an empty list removes nothing.
void DeleteEditedInfo(const std::vector<int64_t>& ids);

}  // namespace editservice
