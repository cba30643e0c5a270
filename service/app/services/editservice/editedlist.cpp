/*
 * Keeps the rows of finished edits in edited_list. A finished job is handled in two steps:
 * FinishedEditOf copies what is needed out of the live record, and SaveEditCompletedInfo then does
 * the slow probing, snapshot and insert from that copy alone, so it needs no job-state lock. Both
 * queries share one column list and one row reader, which must stay in step. Changes and deletions
 * go through the shared row helpers in services.
 */
#include "service/app/services/editservice/editedlist.h"

#include "service/app/common/thumbnail.h"
#include "service/utils/datetime.h"
#include "service/utils/slashpath.h"

namespace editservice {

namespace {

// The order is a contract with fromRow, which reads by position: id is 0, thumbnail is 8, created
// is 13. A column added in the middle shifts every index after it.
const char* const kColumns =
    "id, uuid, file_dir, file_name, format, duration, resolution, size, thumbnail, task_id, project_id, "
    "editing_setting, updated, created";

model::EditedList fromRow(SQLite::Statement& row)
{
    model::EditedList edited;
    edited.Id = row.getColumn(0).getInt64();
    edited.Uuid = row.getColumn(1).getString();
    edited.FileDir = row.getColumn(2).getString();
    edited.FileName = row.getColumn(3).getString();
    edited.Format = row.getColumn(4).getString();
    edited.Duration = row.getColumn(5).getInt64();
    edited.Resolution = row.getColumn(6).getString();
    edited.Size = row.getColumn(7).getInt64();
    edited.Thumbnail = row.getColumn(8).getString();
    edited.TaskId = row.getColumn(9).getString();
    edited.ProjectId = row.getColumn(10).getString();
    edited.EditingSetting = row.getColumn(11).getString();
    edited.Updated = row.getColumn(12).getString();
    edited.Created = row.getColumn(13).getString();
    return edited;
}

}  // namespace

FinishedEdit FinishedEditOf(const handlemodel::EditInfo& info)
{
    FinishedEdit edit;
    edit.Uuid = info.Uuid;
    edit.TaskId = info.TaskId;
    edit.ProjectId = info.ProjectId;
    edit.Format = info.TargetFile.Format;
    edit.FileDir = info.TargetFile.FileDir;
    // Taken from the engine's destination, not from TargetFile.FileName, so the stored file_name
    // is that of the file written.
    edit.OutputPath = info.SdkDstConfig.FileName;
    // The record is turned into text now, while the caller's lock keeps it still; later changes to
    // the item do not reach the row.
    edit.EditingSetting = services::RecordText("SaveEditCompletedInfo", info);
    return edit;
}

std::string SaveEditCompletedInfo(const FinishedEdit& edit)
{
    const char* label = "SaveEditCompletedInfo";
    // Tested first, so that no probe or snapshot is made for a row that could not be stored.
    if (std::string error = services::SharedDbError(label); !error.empty()) {
        return error;
    }
    // The size, duration and resolution stored come from the output itself, not from the values
    // planned in the record; the snapshot uses the same probe.
    services::ProbedOutput probed = services::ProbeOutput(edit.OutputPath);
    std::string thumbnail =
        common::GetThumbnailByTime(edit.OutputPath, probed.Width, probed.Height, probed.Duration, 0);
    // Read once, so that updated and created are equal in a new row.
    std::string now = utils::LocalDateTime();
    return services::InsertRow(label, model::EditedList::TableName(),
                               {{"uuid", edit.Uuid},
                                {"task_id", edit.TaskId},
                                {"project_id", edit.ProjectId},
                                {"format", edit.Format},
                                {"duration", probed.Duration},
                                {"resolution", probed.Resolution},
                                {"size", probed.Size},
                                {"thumbnail", thumbnail},
                                {"file_dir", edit.FileDir},
                                {"file_name", utils::slashpath::Base(edit.OutputPath)},
                                {"editing_setting", edit.EditingSetting},
                                {"updated", now},
                                {"created", now}});
}

std::vector<model::EditedList> GetEditedInfoList()
{
    std::vector<model::EditedList> rows;
    if (!services::ForEachRow("GetEditedInfoList", std::string("SELECT ") + kColumns + " FROM edited_list ORDER BY id",
                              {}, [&rows](SQLite::Statement& row) { rows.push_back(fromRow(row)); })) {
        // Rows gathered before a failure are dropped, so a caller never gets part of the list. It
        // also cannot tell a failure from an empty table.
        rows.clear();
    }
    return rows;
}

std::optional<model::EditedList> GetEditedInfoById(int64_t id)
{
    std::optional<model::EditedList> found;
    // The result is not looked at: a missing row and a failed query both leave `found` empty.
    services::ForEachRow("GetEditedInfoById", std::string("SELECT ") + kColumns + " FROM edited_list WHERE id = ? LIMIT 1",
                         {id}, [&found](SQLite::Statement& row) { found = fromRow(row); });
    return found;
}

std::string UpdatesEditedById(int64_t id, const services::ColumnValues& columns)
{
    // The last argument lists the columns open to change; a new editable column has to be added
    // there.
    return services::UpdateRowById("UpdatesEditedById", model::EditedList::TableName(), id, columns, {"file_name"});
}

void DeleteEditedInfo(const std::vector<int64_t>& ids)
{
    services::DeleteRowsById("DeleteEditedInfo", model::EditedList::TableName(), ids);
}

}  // namespace editservice
