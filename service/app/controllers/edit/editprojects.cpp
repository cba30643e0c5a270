/*
 * Serves the lists of projects, of items being edited and of finished exports, with the import,
 * rename and delete requests on them. AddFiles replies once it has a project and leaves the
 * probing to a detached thread, which reports accepted files one by one and rejected ones
 * together, then appends the accepted ids to the project's stored order. Items in memory are
 * shared under the edit lock, the stored order under a lock taken by project id. Deleting items or
 * projects first stops the jobs that use them. Finished exports are rows with numeric ids, and
 * their handlers work on those rows and on the files on disk.
 */
#include <ctime>
#include <map>
#include <set>
#include <thread>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/mediamath.h"
#include "service/app/common/targetname.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/edit/edit.h"
#include "service/app/controllers/edit/editjobs.h"
#include "service/app/encode/encode.h"
#include "service/app/services/editservice/editedlist.h"
#include "service/app/services/editservice/editexportconfig.h"
#include "service/app/services/editservice/edititems.h"
#include "service/app/services/editservice/editproject.h"
#include "service/app/services/editservice/edittask.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/utils/decimal.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::edit {

using editservice::sortedObject;
using global::Json;
using handlemodel::EditInfo;

namespace {

// Text of nothing but white space gives "", which AddFiles takes as no project named. For " p1 "
// the first and last kept positions are 1 and 2, so 2 characters are copied.
std::string trimSpace(const std::string& text)
{
    const char* space = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Unix seconds of a stored local date-time; 0 when it is not one.
int64_t unixSeconds(const std::string& dateTime)
{
    // The layout is exactly 19 characters: 10 for the date, a space and 8 for the time. The length
    // test is needed because strptime would accept a string with more text after the seconds.
    std::tm tm{};
    if (dateTime.size() != 19 || strptime(dateTime.c_str(), "%Y-%m-%d %H:%M:%S", &tm) == nullptr) {
        return 0;
    }
    // Lets mktime work out whether daylight saving applied at that local time; a fixed 0 would put
    // summer times an hour off where it is observed.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// Writes sizes in the "1920*1080" form; a file without a picture size shows as "0*0".
std::string resolution(int64_t width, int64_t height)
{
    return std::to_string(width) + "*" + std::to_string(height);
}

std::string percentText(int64_t index, int64_t total)
{
    // The index counts from 1, so file 1 of 3 gives "33.33" and file 3 of 3 "100.00". The total
    // must not be zero; the import returns early on an empty list.
    double percent = ((utils::Decimal(index) / utils::Decimal(total)) * utils::Decimal(100)).toDouble();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

// The "edit_add_files" data of an accepted item (a copy).
Json editItemData(const EditInfo& item, int64_t index, int64_t total)
{
    // Works on a copy so that no lock is needed while the event is built. The index is the file's
    // place in the request, rejected files included: if the first of 4 files is rejected, the
    // first event has index 2 and "50.00". The current percentage is fixed, as the event is sent
    // only once a file has been added.
    Json source = Json::object();
    source["thumbnail"] = item.SourceFile.Thumbnail;
    source["file_dir"] = item.SourceFile.FileDir;
    source["file_name"] = item.SourceFile.FileName;
    source["format"] = item.SourceFile.Format;
    source["duration"] = item.SourceFile.Duration;
    source["size"] = item.SourceFile.Size;
    source["has_video"] = item.MediaInfo.HasVideo;
    source["has_audio"] = item.MediaInfo.HasAudio;
    source["resolution"] = resolution(item.MediaInfo.VideoInfo.Width, item.MediaInfo.VideoInfo.Height);
    Json target = Json::object();
    target["thumbnail"] = item.TargetFile.Thumbnail;
    target["file_dir"] = item.TargetFile.FileDir;
    target["file_name"] = item.TargetFile.FileName;
    target["format"] = item.TargetFile.Format;
    target["duration"] = item.TargetFile.Duration;
    target["size"] = item.TargetFile.Size;
    target["resolution"] =
        resolution(item.TargetFile.Video.ResolutionWidth, item.TargetFile.Video.ResolutionHeight);
    Json data = Json::object();
    data["uuid"] = item.Uuid;
    data["status"] = item.Status;
    data["file_type"] = item.FileType;
    data["progress"] = sortedObject({{"current_index", index},
                                     {"current_percent", "100.00"},
                                     {"total", total},
                                     {"total_percent", percentText(index, total)}});
    data["source_file"] = std::move(source);
    data["target_file"] = std::move(target);
    data["updated"] = item.Updated;
    return data;
}

// The import outlives its request, so its results go out as console events, not as a reply.
void addEvent(int code, const Json& data)
{
    console_response::v2::result({code, code::message(code), "edit_add_files", data});
}

// Runs on a detached thread and takes its arguments by value, because the request's own variables
// may be gone by then. The last argument says whether the project was created just for this
// import.
void addFilesInBackground(std::vector<std::string> files, std::string projectId, bool madeForRequest)
{
    if (files.empty()) {
        addEvent(code::ParamMissing, Json::object());
        return;
    }
    // Clears a cancel left from earlier, which would otherwise end this import after its first
    // accepted file.
    global::EditCancelAddFile() = false;
    std::vector<std::string> rejected;
    std::vector<std::string> accepted;
    const int64_t total = static_cast<int64_t>(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        ortam_sdk::MediaInfomation probe;
        // The tests run from left to right, so the probe is given regular files only. A probe that
        // succeeds but leaves Format at 0 also counts as a rejection.
        if (!utils::IsRegularFile(path) || ortam_sdk::MediaInfoGetInfo(path, probe) < 0 || probe.Format == 0) {
            rejected.push_back(path);
            continue;
        }
        auto item = std::make_shared<EditInfo>(editservice::NewEditItem(path, projectId, probe));
        // An item the database did not take would be gone at the next start.
        if (std::string error = editservice::AddEditItem(item); !error.empty()) {
            global::NuvexZap().error("{}: {}", path, error);
            rejected.push_back(path);
            continue;
        }
        // Only ids the database took get here, so the stored order never gains an id from a failed
        // insert.
        accepted.push_back(item->Uuid);
        EditInfo copy;
        {
            // The item is already shared with other requests at this point, so it is copied under
            // the lock and the event is built from the copy.
            auto state = global::EditJobs().lock();
            copy = *item;
        }
        addEvent(code::Success, editItemData(copy, static_cast<int64_t>(i) + 1, total));
        // Looked at after an accepted file only, so a run of rejected files goes on to its end.
        // Leaving the loop does not undo anything: the files accepted so far are still reported
        // and added to the order below.
        if (global::EditCancelAddFile()) {
            utils::PlainLine("cancel add file ...");
            break;
        }
    }
    // One event for all rejected files, whose data is an array of paths instead of an object.
    if (!rejected.empty()) {
        Json list = Json::array();
        for (const std::string& path : rejected) {
            list.push_back(path);
        }
        addEvent(code::FileAddError, list);
    }
    // A project made for this import would be left empty, so it is deleted again; one the client
    // named is kept.
    if (accepted.empty()) {
        if (madeForRequest) {
            editservice::DeleteEditProjectByProjectId(projectId);
        }
        return;
    }
    // Reading, appending and writing happen under one hold of the lock; otherwise two imports into
    // the same project could overwrite each other's ids. It is taken after the slow probing, so
    // the order is blocked only briefly. A stored a, b with c accepted becomes a, b, c.
    auto orderLock = editservice::LockEditOrder(projectId);
    std::vector<std::string> order = editservice::ReadEditOrder(projectId);
    order.insert(order.end(), accepted.begin(), accepted.end());
    if (std::string error = editservice::WriteEditOrder(projectId, order); !error.empty()) {
        addEvent(code::SystemError, Json{{"project_id", projectId}, {"error", error}});
    }
}

// Searches a list the caller has already fetched, so checking several ids needs one fetch.
bool projectExists(const std::vector<model::EditProject>& projects, const std::string& projectId)
{
    for (const model::EditProject& project : projects) {
        if (project.ProjectId == projectId) {
            return true;
        }
    }
    return false;
}

// Text that is not an integer becomes 0. An id such as "abc" is thus looked up as 0, and an absent
// remove_local means that files are kept.
int64_t decimalOrZero(const std::string& text)
{
    int64_t value = 0;
    return appmiddleware::parseInteger(text, value) ? value : 0;
}

}  // namespace

// Validates or creates the project, replies, and leaves the files to the thread. An empty file
// list is not refused here but reported by the thread as an event.
void AddFiles(routes::Context& context)
{
    std::vector<std::string> files;
    std::string projectId;
    appmiddleware::FormBinder(context).texts("files", files).text("project_id", projectId);
    projectId = trimSpace(projectId);
    bool made = false;
    if (!projectId.empty()) {
        // A named project has to exist already; an unknown id is refused, not created.
        if (!editservice::IsExistEditProject(projectId)) {
            context.reply(code::ParamMissing, sortedObject({{"project_id", projectId}}));
            return;
        }
    } else {
        projectId = ::common::GenerateUuid();
        // Stored before the reply, because the client is about to receive this id.
        if (std::string error = editservice::NewEditProject(projectId); !error.empty()) {
            context.reply(code::Error, error, Json::object());
            return;
        }
        // Allows the thread to delete the project again if no file is accepted.
        made = true;
    }
    // Sent before the thread starts, so the client can be told the project id without waiting for
    // any probing. The thread is not given the context, which belongs to the request.
    context.reply(code::Success, sortedObject({{"project_id", projectId}}));
    std::thread(addFilesInBackground, std::move(files), projectId, made).detach();
}

// Replies at once without waiting for the import to stop, and succeeds even when none is running.
void CancelAddFiles(routes::Context& context)
{
    global::EditCancelAddFile() = true;
    context.reply(code::Success);
}

// Builds a summary per project from its items, then joins the summaries with the project list and
// sorts by last edit.
void EditProjectList(routes::Context& context)
{
    struct Summary {
        std::string thumbnail;
        std::string latest;
        bool seen = false;
    };
    std::map<std::string, Summary> summaries;
    // Fetched before the edit lock is taken, which then covers only the walk over the items.
    std::vector<model::EditingList> rows = editservice::GetEditingInfoList("");
    {
        auto state = global::EditJobs().lock();
        for (const model::EditingList& row : rows) {
            std::shared_ptr<EditInfo> item = editservice::FindEditItem(row.Uuid);
            if (!item) {
                continue;
            }
            Summary& summary = summaries[item->ProjectId];
            // The first item found for a project supplies its thumbnail, so the order of the rows
            // decides which one is shown.
            if (!summary.seen) {
                summary.thumbnail = item->SourceFile.Thumbnail;
                summary.seen = true;
            }
            // Compared as text: with the year first and fixed-width fields, the greater string is
            // also the later time.
            summary.latest = std::max(summary.latest, item->Updated);
        }
    }
    std::vector<std::pair<int64_t, Json>> entries;
    for (const model::EditProject& project : editservice::GetEditProjectList()) {
        // The lookup creates an empty summary for a project without items, which gives an empty
        // thumbnail and the date 0.
        const Summary& summary = summaries[project.ProjectId];
        int64_t recent = summary.seen ? unixSeconds(summary.latest) : 0;
        entries.emplace_back(recent, sortedObject({{"project_id", project.ProjectId},
                                                   {"name", project.Name},
                                                   {"thumbnail", summary.thumbnail},
                                                   {"recent_edit_date", recent}}));
    }
    // Newest first. The sort is stable, so projects with the same date, such as the empty ones at
    // 0, keep the order of the project list.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Json list = Json::array();
    for (auto& entry : entries) {
        list.push_back(std::move(entry.second));
    }
    context.reply(code::Success, sortedObject({{"list", list}}));
}

void DeleteEditProject(routes::Context& context)
{
    std::vector<std::string> projectIds;
    appmiddleware::FormBinder(context).texts("project_ids", projectIds);
    if (projectIds.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    std::vector<model::EditProject> projects = editservice::GetEditProjectList();
    // All ids are checked before anything is stopped or deleted, so one unknown id refuses the
    // whole request.
    for (const std::string& projectId : projectIds) {
        if (!projectExists(projects, projectId)) {
            context.reply(code::InvalidProjectId, sortedObject({{"project_id", projectId}}));
            return;
        }
    }
    // The item ids are collected while the rows still exist, since they tell which items belong to
    // the projects. The set also absorbs project ids sent twice.
    std::set<std::string> wanted(projectIds.begin(), projectIds.end());
    std::vector<std::string> uuids;
    for (const model::EditingList& row : editservice::GetEditingInfoList("")) {
        if (wanted.count(row.ProjectId) != 0) {
            uuids.push_back(row.Uuid);
        }
    }
    // Has to come before the deletion, while the jobs' items are still in place.
    StopEditJobsOf(uuids);
    editservice::DeleteEditProjectAndEditingInfo(projectIds);
    context.reply(code::Success);
}

void EditProjectRename(routes::Context& context)
{
    std::string projectId;
    std::string name;
    appmiddleware::FormBinder(context).text("project_id", projectId).text("new_project_name", name);
    std::vector<model::EditProject> projects = editservice::GetEditProjectList();
    if (!projectExists(projects, projectId)) {
        context.reply(code::InvalidProjectId, sortedObject({{"project_id", projectId}}));
        return;
    }
    // The project itself is left out of the comparison, so saving its present name again succeeds.
    // Names that differ only in case count as different here, unlike the item names in
    // EditingRename.
    for (const model::EditProject& project : projects) {
        if (project.ProjectId != projectId && project.Name == name) {
            context.reply(code::ProjectNameExists, sortedObject({{"project_name", name}}));
            return;
        }
    }
    if (std::string error = editservice::UpdatesEditProjectByProjectId(projectId, {{"name", name}}); !error.empty()) {
        context.reply(code::Error, error, Json::object());
        return;
    }
    context.reply(code::Success);
}

// Lists a project's items in their stored order, not in the order they have in memory.
void ListEditing(routes::Context& context)
{
    std::string projectId = context.param("project_id");
    if (!editservice::IsExistEditProject(projectId)) {
        context.reply(code::InvalidProjectId, sortedObject({{"project_id", projectId}}));
        return;
    }
    std::vector<std::string> order;
    {
        // The order is copied and its lock released before the edit lock is taken, so this
        // function does not hold both at once.
        auto orderLock = editservice::LockEditOrder(projectId);
        order = editservice::ReadEditOrder(projectId);
    }
    Json list = Json::array();
    // Held to the end of the function, because the loop reads fields that other requests may
    // change.
    auto state = global::EditJobs().lock();
    for (const std::string& uuid : order) {
        std::shared_ptr<EditInfo> item = editservice::FindEditItem(uuid);
        // An id in the stored order without an item in memory is left out of the list and is no
        // error.
        if (!item) {
            continue;
        }
        // The source's duration and size come from the probe data here. The time is sent as Unix
        // seconds, whereas the "edit_add_files" event carries the stored text.
        list.push_back(sortedObject(
            {{"uuid", item->Uuid},
             {"project_id", item->ProjectId},
             {"status", item->Status},
             {"file_type", item->FileType},
             {"source_file",
              sortedObject({{"file_dir", item->SourceFile.FileDir},
                            {"file_name", item->SourceFile.FileName},
                            {"resolution", resolution(item->MediaInfo.VideoInfo.Width, item->MediaInfo.VideoInfo.Height)},
                            {"has_video", item->MediaInfo.HasVideo},
                            {"has_audio", item->MediaInfo.HasAudio},
                            {"duration", item->MediaInfo.Duration},
                            {"size", item->MediaInfo.FileSize}})},
             {"target_file", sortedObject({{"duration", item->TargetFile.Duration},
                                           {"file_dir", item->TargetFile.FileDir},
                                           {"file_name", item->TargetFile.FileName},
                                           {"format", item->TargetFile.Format},
                                           {"size", item->TargetFile.Size},
                                           {"thumbnail", item->TargetFile.Thumbnail}})},
             {"updated", unixSeconds(item->Updated)}}));
    }
    context.reply(code::Success, sortedObject({{"list", list}}));
}

// Probes the file of each row on every call, because the stored row supplies no has_audio or
// has_video value.
void ListEdited(routes::Context& context)
{
    std::vector<std::pair<int64_t, Json>> entries;
    for (const model::EditedList& row : editservice::GetEditedInfoList()) {
        ortam_sdk::MediaInfomation probe;
        std::string path = utils::slashpath::Join({row.FileDir, row.FileName});
        // A row whose file is gone or unreadable stays in the list. The probe is reset so that
        // values from a failed read are not shown; duration and size come from the row in any
        // case.
        if (!utils::PathExists(path).exists || ortam_sdk::MediaInfoGetInfo(path, probe) < 0) {
            probe = ortam_sdk::MediaInfomation();
        }
        int64_t created = unixSeconds(row.Created);
        entries.emplace_back(created, sortedObject({{"id", row.Id},
                                                    {"uuid", row.Uuid},
                                                    {"format", row.Format},
                                                    {"thumbnail", row.Thumbnail},
                                                    {"file_dir", row.FileDir},
                                                    {"file_name", row.FileName},
                                                    {"duration", row.Duration},
                                                    {"size", row.Size},
                                                    {"has_audio", probe.HasAudio},
                                                    {"has_video", probe.HasVideo},
                                                    {"created", created}}));
    }
    // Newest first; a row whose creation time cannot be parsed has 0 and ends up last.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Json list = Json::array();
    for (auto& entry : entries) {
        list.push_back(std::move(entry.second));
    }
    context.reply(code::Success, sortedObject({{"list", list}}));
}

void EditingRename(routes::Context& context)
{
    std::string uuid;
    std::string name;
    std::string projectId;
    appmiddleware::FormBinder(context).text("uuid", uuid).text("new_file_name", name).text("project_id", projectId);
    if (uuid.empty() || name.empty() || projectId.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    if (!editservice::IsExistEditProject(projectId)) {
        context.reply(code::InvalidProjectId, sortedObject({{"project_id", projectId}}));
        return;
    }
    std::shared_ptr<EditInfo> item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // The name becomes the export's file name inside the chosen folder, with
    // the extension of the format chosen then.
    std::string fault = ::common::FileNameFault(name);
    const nlohmann::json offered = editservice::EditExportConfig();
    // The format is chosen only at export, so the name is tried with each one offered. The first
    // fault found is kept and the remaining formats are skipped.
    for (const auto& format : offered["format"]) {
        if (fault.empty()) {
            fault = ::common::FileNameFault(editservice::outputName(name, format.get<std::string>()));
        }
    }
    if (!fault.empty()) {
        context.reply(code::ParamMissing, fault, sortedObject({{"new_file_name", name}}));
        return;
    }
    {
        // The search for a clash and the change of name share one hold of the lock, so two
        // requests cannot both take the same name.
        auto state = global::EditJobs().lock();
        std::string wanted = editservice::lowerText(name);
        for (const std::string& other : state->EditList) {
            std::shared_ptr<EditInfo> peer = editservice::FindEditItem(other);
            // Names are compared in lower case within the project, so "Clip" clashes with "clip".
            // Leaving out the item itself lets it change just the case of its own name.
            if (peer && other != uuid && peer->ProjectId == projectId &&
                editservice::lowerText(peer->TargetFile.FileName) == wanted) {
                context.reply(code::FileAlreadyExists);
                return;
            }
        }
        item->TargetFile.FileName = name;
    }
    // Saves the changed item after the lock has been released.
    editservice::UpdateEditingInfoAndMapInfo(uuid, item);
    context.reply(code::Success, sortedObject({{"uuid", uuid}}));
}

void EditingDelete(routes::Context& context)
{
    std::vector<std::string> uuids;
    std::string projectId;
    appmiddleware::FormBinder(context).texts("uuids", uuids).text("project_id", projectId);
    if (uuids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    {
        // All ids are checked before the first deletion, so a bad one leaves every item in place.
        auto state = global::EditJobs().lock();
        for (const std::string& uuid : uuids) {
            std::shared_ptr<EditInfo> item = editservice::FindEditItem(uuid);
            if (!item) {
                context.reply(code::InvalidUuid, sortedObject({{"uuid", uuid}}));
                return;
            }
            // Items of another project are refused because only the order of the given project is
            // rewritten below.
            if (item->ProjectId != projectId) {
                context.reply(code::ParamMismatch, sortedObject({{"uuid", uuid}}));
                return;
            }
        }
    }
    // Called after the block above has ended, since it takes the edit lock itself.
    StopEditJobsOf(uuids);
    for (const std::string& uuid : uuids) {
        {
            // The lists and the map are changed under one hold of the lock, so code that takes it
            // does not find the item in some of them and not in others.
            auto state = global::EditJobs().lock();
            global::removeKey(state->EditList, uuid);
            global::EditInfoMap().Delete(uuid);
            global::removeKey(state->EditTaskList, uuid);
            global::removeKey(state->EditMergeTaskList, uuid);
        }
        editservice::DeleteEditingInfo(uuid);
    }
    // Read, filtered and written under the order lock, the same one the import holds while it
    // appends. Deleting b from a, b, c writes back a, c.
    auto orderLock = editservice::LockEditOrder(projectId);
    std::set<std::string> deleted(uuids.begin(), uuids.end());
    std::vector<std::string> kept;
    for (const std::string& uuid : editservice::ReadEditOrder(projectId)) {
        if (deleted.count(uuid) == 0) {
            kept.push_back(uuid);
        }
    }
    // With its last item gone the project is deleted too, along with its stored order.
    if (kept.empty()) {
        utils::PlainLine("warning: project list empty");
        editservice::DeleteEditProjectByProjectId(projectId);
        editservice::DeleteEditingSortByProjectId(projectId);
    } else {
        editservice::WriteEditOrder(projectId, kept);
    }
    context.reply(code::Success);
}

// Renames the file on disk and then the row. Replies repeat the id as the client sent it, even
// when it was not a number.
void EditedRename(routes::Context& context)
{
    std::string idText = context.postForm("id");
    std::string name = context.postForm("new_file_name");
    int64_t id = decimalOrZero(idText);
    std::optional<model::EditedList> row = editservice::GetEditedInfoById(id);
    if (!row) {
        context.reply(code::InvalidId, sortedObject({{"id", idText}}));
        return;
    }
    std::string current = utils::slashpath::Join({row->FileDir, row->FileName});
    if (!utils::PathExists(current).exists) {
        context.reply(code::FileNotFound, sortedObject({{"id", idText}}));
        return;
    }
    // The new name stays inside the row's folder.
    if (const std::string fault = ::common::FileNameFault(name); !name.empty() && !fault.empty()) {
        context.reply(code::ParamMissing, fault, sortedObject({{"id", idText}, {"new_file_name", name}}));
        return;
    }
    // Needed because rename() on POSIX replaces an existing target without an error. Sending the
    // present name again is refused as well, since that file exists.
    if (name.empty() || utils::PathExists(utils::slashpath::Join({row->FileDir, name})).exists) {
        context.reply(code::FileAlreadyExists, sortedObject({{"id", idText}, {"new_file_name", name}}));
        return;
    }
    std::string target = utils::slashpath::Join({row->FileDir, name});
    // The file goes first, so if the rename fails the row still names the file that is there.
    if (std::rename(current.c_str(), target.c_str()) != 0) {
        context.reply(code::Error, sortedObject({{"err", std::string(std::strerror(errno))}}));
        return;
    }
    if (std::string error = editservice::UpdatesEditedById(id, {{"file_name", name}}); !error.empty()) {
        context.reply(code::Error, sortedObject({{"err", error}}));
        return;
    }
    context.reply(code::Success, sortedObject({{"id", idText}}));
}

void EditedDelete(routes::Context& context)
{
    std::vector<std::string> idTexts;
    appmiddleware::FormBinder(context).texts("ids", idTexts);
    int64_t removeLocal = decimalOrZero(context.postForm("remove_local"));
    // Nothing to delete is a success, with null in place of the id list.
    if (idTexts.empty()) {
        context.reply(code::Success, sortedObject({{"ids", nullptr}}));
        return;
    }
    std::vector<int64_t> ids;
    std::vector<model::EditedList> rows;
    // Resolves all ids before any file or row is removed, so one unknown id stops the request with
    // nothing lost. The rows are kept because their folder and name are needed to find the files.
    for (const std::string& text : idTexts) {
        int64_t id = decimalOrZero(text);
        std::optional<model::EditedList> row = editservice::GetEditedInfoById(id);
        if (!row) {
            context.reply(code::InvalidId, sortedObject({{"id", id}}));
            return;
        }
        ids.push_back(id);
        rows.push_back(*row);
    }
    // Files are removed for the value 1 only; with any other value just the rows go.
    if (removeLocal == 1) {
        for (const model::EditedList& row : rows) {
            // The result is not looked at, so a file that is already gone does not keep its row
            // from being deleted.
            std::remove(utils::slashpath::Join({row.FileDir, row.FileName}).c_str());
        }
    }
    editservice::DeleteEditedInfo(ids);
    context.reply(code::Success, sortedObject({{"ids", ids}}));
}

// Combines the stored row with a fresh probe: name, format and resolution come from the row, while
// duration, size, bit rates and the other stream values are read from the file.
void EditedMediainfo(routes::Context& context)
{
    std::string idText = context.param("id");
    std::optional<model::EditedList> row = editservice::GetEditedInfoById(decimalOrZero(idText));
    if (!row) {
        context.reply(code::InvalidId, sortedObject({{"id", idText}}));
        return;
    }
    std::string path = utils::slashpath::Join({row->FileDir, row->FileName});
    if (!utils::PathExists(path).exists) {
        context.reply(code::FileNotFound, sortedObject({{"id", idText}}));
        return;
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(path, probe);
    // A codec without a known name is sent as an empty string, not as an error.
    encode::CodeName video = encode::VideoRealCode2Str(probe.VideoInfo.CodeType);
    encode::CodeName audio = encode::AudioRealCode2Str(probe.AudioInfo.CodeType);
    context.reply(
        code::Success,
        sortedObject(
            {{"id", row->Id},
             {"base_info", sortedObject({{"duration", probe.Duration},
                                         {"size", probe.FileSize},
                                         {"file_name", row->FileName},
                                         {"format", row->Format}})},
             {"video_info",
              sortedObject({{"bitrate", probe.VideoInfo.Bitrate},
                            {"frame_rate", global::jsonFloat32(probe.VideoInfo.FrameRate)},
                            {"encode", video.ok() ? video.name : ""},
                            {"ratio", ::common::CaculAsepectRate(probe.VideoInfo.Width, probe.VideoInfo.Height)},
                            {"resolution", row->Resolution}})},
             {"audio_info", sortedObject({{"bitrate", probe.AudioInfo.Bitrate},
                                          {"channel", probe.AudioInfo.Channels},
                                          {"rate", probe.AudioInfo.SampleRate},
                                          {"encode", audio.ok() ? audio.name : ""}})}}));
}

void TestMediaInfo(routes::Context& context)
{
    std::shared_ptr<EditInfo> item = editservice::FindEditItem(context.postForm("uuid"));
    if (!item) {
        context.reply(code::Error, "not found", Json::object());
        return;
    }
    std::string path;
    {
        // The lock covers building the path only; the probe reads the file after it is released.
        auto state = global::EditJobs().lock();
        path = utils::slashpath::Join({item->SourceFile.FileDir, item->SourceFile.FileName});
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(path, probe);
    context.reply(code::Success, sortedObject({{"has_video", probe.HasVideo},
                                               {"has_audio", probe.HasAudio},
                                               {"format", probe.Format},
                                               {"file_size", probe.FileSize}}));
}

}  // namespace controllers::edit
