/*
 * Stores edit projects, their items' records and their display orders in SQLite, and keeps the
 * in-memory registry and queues in step where a call covers both. List reads collect rows through
 * services::ForEachRow and come back empty when the read fails, so a caller cannot tell a failure
 * from no rows. Memory shared with running jobs is touched under the global::EditJobs() lock,
 * which is released before the bulk delete or a shared item's rewrite reaches the database.
 * ReadEditOrder and WriteEditOrder take no lock themselves: a caller that changes an order holds
 * LockEditOrder around both.
 */
#include "service/app/services/editservice/editproject.h"

#include <algorithm>
#include <map>
#include <set>

#include "service/global/jobstate.h"
#include "service/utils/datetime.h"

namespace editservice {

namespace {

// Columns are read by position, so the order here must match the SELECT list in readProjects.
model::EditProject projectOf(SQLite::Statement& row)
{
    model::EditProject project;
    project.Id = row.getColumn(0).getInt64();
    project.Name = row.getColumn(1).getString();
    project.ProjectId = row.getColumn(2).getString();
    project.Created = row.getColumn(3).getString();
    return project;
}

// The where text is pasted straight after the table name, so it must be empty or start with a
// space. Values belong in params, one for each question mark.
std::vector<model::EditProject> readProjects(const std::string& label, const std::string& where,
                                             const std::vector<services::ColumnValue>& params)
{
    std::vector<model::EditProject> projects;
    if (!services::ForEachRow(label, "SELECT id, name, project_id, created FROM edit_project" + where + " ORDER BY id",
                              params, [&projects](SQLite::Statement& row) { projects.push_back(projectOf(row)); })) {
        // Rows gathered before a failure are dropped, so the caller gets the full result or
        // nothing, not part of a list.
        projects.clear();
    }
    return projects;
}

// Sets the allowed columns of the rows whose project_id matches.
std::string updateByProjectId(const std::string& label, const char* table, const std::string& projectId,
                              const services::ColumnValues& columns, const std::set<std::string>& allowed)
{
    // With no columns the SET list would be empty, which is not valid SQL. Nothing to change
    // therefore counts as success.
    if (columns.empty()) {
        return "";
    }
    std::string sql = std::string("UPDATE ") + table + " SET ";
    std::vector<services::ColumnValue> params;
    for (const auto& [column, value] : columns) {
        // A column name cannot be bound as a parameter and becomes part of the SQL text, so only
        // names from the allowed set get that far. One refused column stops the whole update
        // before anything is executed.
        if (allowed.count(column) == 0) {
            return "column " + column + " cannot be changed";
        }
        // params is empty only for the first column, which gives the separators: columns a and b
        // become "a = ?, b = ?". Each value is added in the same pass, so values and question
        // marks stay in the same order.
        sql += (params.empty() ? "" : ", ") + column + " = ?";
        params.emplace_back(value);
    }
    sql += " WHERE project_id = ?";
    // Bound last because its question mark comes last in the statement.
    params.emplace_back(projectId);
    return services::ExecStatement(label, sql, params);
}

// Replaces whatever SharedDbError reports with the caller's fixed text. An empty result means that
// the caller may go on to its statement.
std::string noHandle(const std::string& label, const std::string& error)
{
    return services::SharedDbError(label).empty() ? "" : error;
}

}  // namespace

std::string nextProjectName(const std::string& base, const std::vector<std::string>& taken)
{
    std::set<std::string> names(taken.begin(), taken.end());
    if (names.count(base) == 0) {
        return base;
    }
    // Takes the lowest free number, so gaps are filled: with "0314", "0314(1)" and "0314(3)"
    // taken, base "0314" gives "0314(2)". The loop ends because the taken names are finite.
    for (int n = 1;; ++n) {
        std::string candidate = base + "(" + std::to_string(n) + ")";
        if (names.count(candidate) == 0) {
            return candidate;
        }
    }
}

std::string NewEditProject(const std::string& projectId)
{
    if (std::string error = noHandle("CreateEditProject", "CreateEditProject db error"); !error.empty()) {
        return error;
    }
    std::string now = utils::LocalDateTime();
    // Relies on a time text that starts like "YYYY-MM-DD": characters 5 and 6 are the month, 8 and
    // 9 the day. Another layout from LocalDateTime would change the project names.
    std::string base = now.substr(5, 2) + now.substr(8, 2);
    std::vector<std::string> taken;
    // The prefix search also returns longer names, such as "0314 trip" for "0314". They do no
    // harm, since nextProjectName compares whole names.
    for (const model::EditProject& project : getEditProjectNames(base)) {
        taken.push_back(project.Name);
    }
    return services::InsertRow("CreateEditProject", model::EditProject::TableName(),
                               {{"name", nextProjectName(base, taken)}, {"project_id", projectId}, {"created", now}});
}

bool IsExistEditProject(const std::string& projectId)
{
    return !readProjects("IsExistEditProject", " WHERE project_id = ?", {projectId}).empty();
}

std::vector<model::EditProject> GetEditProjectList()
{
    return readProjects("GetEditProjectList", "", {});
}

std::vector<model::EditProject> getEditProjectNames(const std::string& prefix)
{
    // The prefix becomes part of a LIKE pattern, so a % or _ inside it acts as a wildcard, and an
    // empty prefix matches every name.
    return readProjects("getEditProjectNames", " WHERE name LIKE ?", {prefix + "%"});
}

std::string UpdatesEditProjectByProjectId(const std::string& projectId, const services::ColumnValues& columns)
{
    return updateByProjectId("UpdatesEditProjectByProjectId", model::EditProject::TableName(), projectId, columns,
                             {"name"});
}

// Removes only the project's own row. Its items and its order row stay;
// DeleteEditProjectAndEditingInfo removes all three.
std::string DeleteEditProjectByProjectId(const std::string& projectId)
{
    return services::ExecStatement("DeleteEditProjectByProjectId", "DELETE FROM edit_project WHERE project_id = ?",
                                   {projectId});
}

void DeleteEditProjectAndEditingInfo(const std::vector<std::string>& projectIds)
{
    if (projectIds.empty()) {
        return;
    }
    // The set drops repeated ids, so each project gets one DELETE for each table, and it makes the
    // row filter below a quick lookup.
    std::set<std::string> wanted(projectIds.begin(), projectIds.end());
    std::vector<std::string> uuids;
    // The empty id reads the rows of all projects in one query. This must come before the deletes,
    // because the rows are what links a project to its items' uuids.
    for (const model::EditingList& row : GetEditingInfoList("")) {
        if (wanted.count(row.ProjectId) != 0) {
            uuids.push_back(row.Uuid);
        }
    }
    {
        // One lock spans the registry and all three lists, so another holder of the lock never
        // sees an item removed from some of them only. It is released before the database work.
        auto state = global::EditJobs().lock();
        for (const std::string& uuid : uuids) {
            global::EditInfoMap().Delete(uuid);
            global::removeKey(state->EditList, uuid);
            global::removeKey(state->EditTaskList, uuid);
            global::removeKey(state->EditMergeTaskList, uuid);
        }
    }
    std::vector<services::BoundStatement> statements;
    // Two projects make six statements, three tables for each, run together in one transaction.
    for (const char* table : {"editing_list", "edit_project", "editing_sort"}) {
        for (const std::string& projectId : wanted) {
            statements.push_back({std::string("DELETE FROM ") + table + " WHERE project_id = ?", {projectId}});
        }
    }
    services::ExecInTransaction("DeleteEditProjectAndEditingInfo", statements);
}

std::vector<model::EditingList> GetEditingInfoList(const std::string& projectId)
{
    std::vector<model::EditingList> rows;
    std::string sql = "SELECT id, uuid, project_id, configure, updated, created FROM editing_list";
    std::vector<services::ColumnValue> params;
    if (!projectId.empty()) {
        sql += " WHERE project_id = ?";
        params.emplace_back(projectId);
    }
    sql += " ORDER BY id";
    // The column indexes follow the SELECT list above, so a column added there must be added here
    // in the same place.
    if (!services::ForEachRow("GetEditingInfoList", sql, params, [&rows](SQLite::Statement& row) {
            model::EditingList item;
            item.Id = row.getColumn(0).getInt64();
            item.Uuid = row.getColumn(1).getString();
            item.ProjectId = row.getColumn(2).getString();
            item.Configure = row.getColumn(3).getString();
            item.Updated = row.getColumn(4).getString();
            item.Created = row.getColumn(5).getString();
            rows.push_back(std::move(item));
        })) {
        rows.clear();
    }
    return rows;
}

// Reads info without taking a lock, so an item that other threads can already reach needs
// protection by the caller. The whole record goes into the configure column as text.
std::string SaveEditingInfo(const handlemodel::EditInfo& info)
{
    if (std::string error = noHandle("SaveEditingInfo", "SaveEditingInfo db error"); !error.empty()) {
        return error;
    }
    return services::InsertRow("SaveEditingInfo", model::EditingList::TableName(),
                               {{"uuid", info.Uuid},
                                {"project_id", info.ProjectId},
                                {"configure", services::RecordText("SaveEditingInfo", info)},
                                {"updated", info.Updated},
                                {"created", info.Created}});
}

// Replaces the stored record and stamps the row with the current time, not with info.Updated. A
// uuid without a row matches nothing, and no row is made.
std::string UpdateEditingInfo(const std::string& uuid, const handlemodel::EditInfo& info)
{
    if (std::string error = noHandle("UpdateEditingInfo", "UpdateEditingInfo db error"); !error.empty()) {
        return error;
    }
    return services::ExecStatement("UpdateEditingInfo",
                                   "UPDATE editing_list SET configure = ?, updated = ? WHERE uuid = ?",
                                   {services::RecordText("UpdateEditingInfo", info), utils::LocalDateTime(), uuid});
}

std::string EditRecordText(const std::shared_ptr<handlemodel::EditInfo>& info)
{
    auto state = global::EditJobs().lock();
    return services::RecordText("EditRecordText", *info);
}

std::string UpdateEditingInfoAndMapInfo(const std::string& uuid, const std::shared_ptr<handlemodel::EditInfo>& info)
{
    // Registration comes first and is not undone: if the write below fails, the registry still
    // holds this item while the row keeps its old text.
    global::EditInfoMap().Set(uuid, info);
    // The text is made under the lock but written after its release, so a slow database write does
    // not hold up other users of the job state.
    std::string text = EditRecordText(info);
    if (std::string error = noHandle("UpdateEditingInfo", "UpdateEditingInfo db error"); !error.empty()) {
        return error;
    }
    return services::ExecStatement("UpdateEditingInfo",
                                   "UPDATE editing_list SET configure = ?, updated = ? WHERE uuid = ?",
                                   {text, utils::LocalDateTime(), uuid});
}

std::string AddEditItem(const std::shared_ptr<handlemodel::EditInfo>& info)
{
    // Not shared yet: nothing else reads the item before it is registered.
    if (std::string error = SaveEditingInfo(*info); !error.empty()) {
        return error;
    }
    // The registry entry and the list entry are made under one lock, so a holder of it does not
    // find the new uuid in EditList without its item.
    auto state = global::EditJobs().lock();
    global::EditInfoMap().Set(info->Uuid, info);
    state->EditList.push_back(info->Uuid);
    return "";
}

// Deletes the row alone; the registry and the job queues are left as they are.
std::string DeleteEditingInfo(const std::string& uuid)
{
    if (std::string error = noHandle("DeleteEditingInfo", "DeleteEditingInfo db error"); !error.empty()) {
        return error;
    }
    return services::ExecStatement("DeleteEditingInfo", "DELETE FROM editing_list WHERE uuid = ?", {uuid});
}

std::string NewEditingSortInfo(const std::string& projectId, const std::vector<std::string>& uuids)
{
    if (std::string error = noHandle("SaveEditingInfo", "SaveEditingInfo db error"); !error.empty()) {
        return error;
    }
    return services::InsertRow(
        "NewEditingSortInfo", model::EditingSort::TableName(),
        {{"project_id", projectId}, {"uuids", joinUuids(uuids)}, {"updated", utils::LocalDateTime()}});
}

// Should a project have several order rows, the one with the lowest id is used. A failed read
// gives the same empty result as a project without a row.
std::optional<model::EditingSort> GetEditingSortInfo(const std::string& projectId)
{
    std::optional<model::EditingSort> found;
    services::ForEachRow("GetEditingSortInfo",
                         "SELECT id, project_id, uuids, updated FROM editing_sort WHERE project_id = ? ORDER BY id "
                         "LIMIT 1",
                         {projectId}, [&found](SQLite::Statement& row) {
                             model::EditingSort sort;
                             sort.Id = row.getColumn(0).getInt64();
                             sort.ProjectId = row.getColumn(1).getString();
                             sort.Uuids = row.getColumn(2).getString();
                             sort.Updated = row.getColumn(3).getString();
                             found = sort;
                         });
    return found;
}

std::string UpdatesEditingSortByProjectId(const std::string& projectId, const services::ColumnValues& columns)
{
    return updateByProjectId("UpdatesEditingSortByProjectId", model::EditingSort::TableName(), projectId, columns,
                             {"uuids"});
}

std::string DeleteEditingSortByProjectId(const std::string& projectId)
{
    return services::ExecStatement("DeleteEditingSortByProjectId", "DELETE FROM editing_sort WHERE project_id = ?",
                                   {projectId});
}

// Each project has its own mutex, so work on one order does not block another. The mutex is not
// recursive: a thread that already holds a project's lock must not ask for it again.
std::unique_lock<std::mutex> LockEditOrder(const std::string& projectId)
{
    static std::mutex registryMutex;  // guards locks
    static std::map<std::string, std::unique_ptr<std::mutex>> locks;
    std::mutex* mutex = nullptr;
    {
        std::lock_guard<std::mutex> registry(registryMutex);
        auto& slot = locks[projectId];
        if (!slot) {
            slot = std::make_unique<std::mutex>();
        }
        // The pointer outlives the registry lock because entries are never erased and each mutex
        // has its own heap allocation.
        mutex = slot.get();
    }
    // Waiting happens after registryMutex is released; otherwise one busy project would stall
    // callers for all the others. The project stays locked for as long as the caller keeps the
    // returned object.
    return std::unique_lock<std::mutex>(*mutex);
}

std::vector<std::string> ReadEditOrder(const std::string& projectId)
{
    std::optional<model::EditingSort> sort = GetEditingSortInfo(projectId);
    return sort ? splitUuids(sort->Uuids) : std::vector<std::string>();
}

std::string WriteEditOrder(const std::string& projectId, const std::vector<std::string>& uuids)
{
    // The look and the write are separate statements. Without LockEditOrder held by the caller,
    // two threads could both find no row and both insert one.
    if (!GetEditingSortInfo(projectId)) {
        return NewEditingSortInfo(projectId, uuids);
    }
    return UpdatesEditingSortByProjectId(projectId, {{"uuids", joinUuids(uuids)}});
}

std::vector<std::string> splitUuids(const std::string& text)
{
    std::vector<std::string> uuids;
    // The loop below yields at least one element, so without this check an empty text would become
    // a list with one empty uuid.
    if (text.empty()) {
        return uuids;
    }
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // Empty parts are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
        uuids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return uuids;
}

// The counterpart of splitUuids, as long as no uuid contains a comma. An empty list gives "",
// which splits back into an empty list.
std::string joinUuids(const std::vector<std::string>& uuids)
{
    std::string text;
    for (size_t i = 0; i < uuids.size(); ++i) {
        text += (i == 0 ? "" : ",") + uuids[i];
    }
    return text;
}

}  // namespace editservice
