/*
 * Keeps the list of finished work in the convert_completed table, from the copy taken when a job
 * ends to later listing, renaming and deleting. The snapshot functions read the live task record,
 * so they belong under the job-state lock; the save functions use only that copy, which lets them
 * probe the output and write the row after the lock is released. Both saves check the shared
 * database, start from the probed columns, add the copied ones and go through one insert. The two
 * reads share one column list, and the decoder depends on its order.
 */
#include "service/app/services/convertservice/convertcompleted.h"

#include "service/app/common/thumbnail.h"
#include "service/global/jsonfield.h"
#include "service/utils/datetime.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace convertservice {

namespace {

// fromRow reads these by position, counted from 0: uuid is 1 and created is 17. A column added,
// dropped or moved here needs the same change there.
const char* const kColumns =
    "id, uuid, file_dir, file_name, file_type, task_type, mode, format, duration, resolution, size, video_bitrate, "
    "audio_bitrate, thumbnail, task_id, convert_info, updated, created";

// Works only on a row selected with kColumns, since each index below is a place in that list.
model::ConvertCompleted fromRow(SQLite::Statement& row)
{
    model::ConvertCompleted completed;
    completed.Id = row.getColumn(0).getInt64();
    completed.Uuid = row.getColumn(1).getString();
    completed.FileDir = row.getColumn(2).getString();
    completed.FileName = row.getColumn(3).getString();
    completed.FileType = row.getColumn(4).getInt64();
    completed.TaskType = row.getColumn(5).getInt64();
    completed.Mode = row.getColumn(6).getInt64();
    completed.Format = row.getColumn(7).getString();
    completed.Duration = row.getColumn(8).getInt64();
    completed.Resolution = row.getColumn(9).getString();
    completed.Size = row.getColumn(10).getInt64();
    completed.VideoBitrate = row.getColumn(11).getInt64();
    completed.AudioBitrate = row.getColumn(12).getInt64();
    completed.Thumbnail = row.getColumn(13).getString();
    completed.TaskId = row.getColumn(14).getString();
    completed.ConvertInfo = row.getColumn(15).getString();
    completed.Updated = row.getColumn(16).getString();
    completed.Created = row.getColumn(17).getString();
    return completed;
}

// The id is not among the values, so whatever row.Id holds plays no part. The text returned is
// that of InsertRow, which the save functions pass on as their own result.
std::string insert(const std::string& label, const model::ConvertCompleted& row)
{
    return services::InsertRow(label, model::ConvertCompleted::TableName(),
                               {{"uuid", row.Uuid},
                                {"file_dir", row.FileDir},
                                {"file_name", row.FileName},
                                {"file_type", row.FileType},
                                {"task_type", row.TaskType},
                                {"mode", row.Mode},
                                {"format", row.Format},
                                {"duration", row.Duration},
                                {"resolution", row.Resolution},
                                {"size", row.Size},
                                {"video_bitrate", row.VideoBitrate},
                                {"audio_bitrate", row.AudioBitrate},
                                {"thumbnail", row.Thumbnail},
                                {"task_id", row.TaskId},
                                {"convert_info", row.ConvertInfo},
                                {"updated", row.Updated},
                                {"created", row.Created}});
}

// The probed columns and the time; the caller fills in the rest.
model::ConvertCompleted probedRow(const services::ProbedOutput& probed)
{
    model::ConvertCompleted row;
    row.Duration = probed.Duration;
    row.Resolution = probed.Resolution;
    row.Size = probed.Size;
    row.VideoBitrate = probed.VideoBitrate;
    row.AudioBitrate = probed.AudioBitrate;
    row.Updated = utils::LocalDateTime();
    // Copied rather than read from the clock again, so a new row has equal times even when the
    // second turns over in between.
    row.Created = row.Updated;
    return row;
}

}  // namespace

FinishedConversion FinishedConversionOf(const handlemodel::ConvertInfo& info)
{
    FinishedConversion conversion;
    conversion.Uuid = info.Uuid;
    conversion.TaskId = info.TaskId;
    conversion.FileDir = info.TargetFile.FileDir;
    // The stored file name is later cut from this path, while the folder comes from the item's
    // target settings.
    conversion.OutputPath = info.SdkDstConfig.FileName;
    conversion.FileType = info.FileType;
    conversion.TaskType = info.TaskType;
    conversion.Mode = info.Mode;
    conversion.Format = info.TargetFile.Format;
    conversion.Thumbnail = info.TargetFile.Thumbnail;
    // The record is turned into text here and not at save time, because the save runs without the
    // lock and the record may have changed by then.
    conversion.ConvertInfo = services::RecordText("SaveConvertCompletedInfo", info);
    return conversion;
}

FinishedMerge FinishedMergeOf(const handlemodel::ConvertMergeConfig& config)
{
    FinishedMerge merge;
    // Without a first item the id and format stay empty and the types 0; the merge can still be
    // saved.
    if (config.FirstConvertInfo) {
        merge.FirstUuid = config.FirstConvertInfo->Uuid;
        merge.FileType = config.FirstConvertInfo->FileType;
        merge.TaskType = config.FirstConvertInfo->TaskType;
        merge.Format = config.FirstConvertInfo->TargetFile.Format;
    }
    merge.Mode = config.SdkDstConfig.Mode;
    merge.SavePath = config.SavePath;
    // This has to be the path the engine was really given, so the merge's destination settings
    // must be stored in the record before the job starts.
    merge.OutputPath = config.SdkDstConfig.FileName;
    merge.MergeConfig = services::RecordText("SaveMergeCompletedInfo", config);
    return merge;
}

std::string SaveConvertCompletedInfo(const FinishedConversion& conversion)
{
    const char* label = "SaveConvertCompletedInfo";
    // Checked first, so that no output is probed when the row could not be stored anyway.
    if (std::string error = services::SharedDbError(label); !error.empty()) {
        return error;
    }
    model::ConvertCompleted row = probedRow(services::ProbeOutput(conversion.OutputPath));
    row.Uuid = conversion.Uuid;
    row.TaskId = conversion.TaskId;
    row.FileDir = conversion.FileDir;
    // Only the last part of the path is kept: "/out/clip.mp4" is stored as "clip.mp4".
    row.FileName = utils::slashpath::Base(conversion.OutputPath);
    row.FileType = conversion.FileType;
    row.TaskType = conversion.TaskType;
    row.Mode = conversion.Mode;
    row.Format = conversion.Format;
    row.Thumbnail = conversion.Thumbnail;
    row.ConvertInfo = conversion.ConvertInfo;
    return insert(label, row);
}

std::string SaveMergeCompletedInfo(const FinishedMerge& merge)
{
    const char* label = "SaveMergeCompletedInfo";
    if (std::string error = services::SharedDbError(label); !error.empty()) {
        return error;
    }
    // Comes before the probe and the thumbnail, which both need a file to work on.
    if (!utils::IsFile(merge.OutputPath)) {
        return "all file merge failed";
    }
    // Kept in a variable because the thumbnail needs width and height as numbers, while the row
    // holds the resolution only as text.
    services::ProbedOutput probed = services::ProbeOutput(merge.OutputPath);
    model::ConvertCompleted row = probedRow(probed);
    // A merge row carries the id of its first item and leaves task_id empty, as FinishedMerge has
    // none.
    row.Uuid = merge.FirstUuid;
    row.FileDir = merge.SavePath;
    row.FileName = utils::slashpath::Base(merge.OutputPath);
    row.FileType = merge.FileType;
    row.TaskType = merge.TaskType;
    row.Mode = merge.Mode;
    row.Format = merge.Format;
    row.Thumbnail = common::GetThumbnail(merge.OutputPath, probed.Width, probed.Height, probed.Duration);
    row.ConvertInfo = merge.MergeConfig;
    return insert(label, row);
}

std::vector<model::ConvertCompleted> GetConvertCompletedList(int64_t taskType)
{
    std::string sql = std::string("SELECT ") + kColumns + " FROM convert_completed";
    std::vector<services::ColumnValue> params;
    // A task type of 2 adds the condition and binds 2 to its placeholder; 0 or -1 leaves both out,
    // so the placeholders and parameters match in number either way.
    if (taskType > 0) {
        sql += " WHERE task_type = ?";
        params.emplace_back(taskType);
    }
    // The time text sorts as the time does; ties keep the order of writing.
    sql += " ORDER BY created DESC, id";
    std::vector<model::ConvertCompleted> rows;
    if (!services::ForEachRow("GetConvertCompletedList", sql, params,
                              [&rows](SQLite::Statement& row) { rows.push_back(fromRow(row)); })) {
        // The query may fail after some rows were read; they are dropped so that a caller never
        // takes part of the list for the whole.
        rows.clear();
    }
    return rows;
}

std::optional<model::ConvertCompleted> GetConvertedInfoById(int64_t id)
{
    std::optional<model::ConvertCompleted> found;
    // The result of the query is not passed on: with no row read, a failed query and an unknown id
    // both give an empty optional.
    services::ForEachRow("GetConvertedInfoById",
                         std::string("SELECT ") + kColumns + " FROM convert_completed WHERE id = ? LIMIT 1", {id},
                         [&found](SQLite::Statement& row) { found = fromRow(row); });
    return found;
}

std::string UpdatesConvertCompletedById(int64_t id, const services::ColumnValues& columns)
{
    // The last argument lists the columns that may be changed; a further editable column has to be
    // added there.
    return services::UpdateRowById("UpdatesConvertCompletedById", model::ConvertCompleted::TableName(), id, columns,
                                   {"file_name"});
}

void DeleteConvertCompleted(const std::vector<int64_t>& ids)
{
    // Only the table name and the ids are handed over, and the caller gets no result back.
    services::DeleteRowsById("DeleteConvertCompleted", model::ConvertCompleted::TableName(), ids);
}

}  // namespace convertservice
