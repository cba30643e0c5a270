#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/editinfo.h"
#include "service/app/model/editingsort.h"
#include "service/app/model/editinglist.h"
#include "service/app/model/editproject.h"
#include "service/app/services/completedrows.h"

// Edit projects, their items' stored records (editing_list) and the display
// order of each project (editing_sort). Writers return "" or the error text.
namespace editservice {

// Inserts a project named after today's date ("MMDD", then "MMDD(n)").
std::string NewEditProject(const std::string& projectId);
// The name rule alone, for a date's base name and the names already used.
std::string nextProjectName(const std::string& base, const std::vector<std::string>& taken);
bool IsExistEditProject(const std::string& projectId);
std::vector<model::EditProject> GetEditProjectList();
std::vector<model::EditProject> getEditProjectNames(const std::string& prefix);
// Only `name` may be changed.
std::string UpdatesEditProjectByProjectId(const std::string& projectId, const services::ColumnValues& columns);
std::string DeleteEditProjectByProjectId(const std::string& projectId);

// Removes the projects with their items from memory, the queues and the
// database (the three tables in one transaction). A running export or merge
// of their items is the caller's to stop first.
void DeleteEditProjectAndEditingInfo(const std::vector<std::string>& projectIds);

// The rows of one project, or of all when the id is empty.
std::vector<model::EditingList> GetEditingInfoList(const std::string& projectId);
std::string SaveEditingInfo(const handlemodel::EditInfo& info);
std::string UpdateEditingInfo(const std::string& uuid, const handlemodel::EditInfo& info);
std::string DeleteEditingInfo(const std::string& uuid);

// The record text of a shared item, read under the edit job-state lock.
std::string EditRecordText(const std::shared_ptr<handlemodel::EditInfo>& info);
// Registers the shared item under the uuid and rewrites its row. Takes the
// edit job-state lock itself: the caller must not hold it.
std::string UpdateEditingInfoAndMapInfo(const std::string& uuid, const std::shared_ptr<handlemodel::EditInfo>& info);
// A new item: its row, then registry and display list; the error text of a
// row that could not be written, and then the item is not kept.
std::string AddEditItem(const std::shared_ptr<handlemodel::EditInfo>& info);

std::string NewEditingSortInfo(const std::string& projectId, const std::vector<std::string>& uuids);
std::optional<model::EditingSort> GetEditingSortInfo(const std::string& projectId);
// Only `uuids` may be changed.
std::string UpdatesEditingSortByProjectId(const std::string& projectId, const services::ColumnValues& columns);
std::string DeleteEditingSortByProjectId(const std::string& projectId);

// Serialises the read, change and write of one project's order row. Never
// held across a job-state lock acquisition by the holder of that lock.
std::unique_lock<std::mutex> LockEditOrder(const std::string& projectId);
// The stored order, empty for a project without an order row.
std::vector<std::string> ReadEditOrder(const std::string& projectId);
// Writes the order, making the row when the project has none.
std::string WriteEditOrder(const std::string& projectId, const std::vector<std::string>& uuids);

std::vector<std::string> splitUuids(const std::string& text);
std::string joinUuids(const std::vector<std::string>& uuids);

}  // namespace editservice
