#include "service/app/services/compressionservice/compressioncompleted.h"

#include "service/app/services/sqlitedb.h"
#include "service/utils/datetime.h"
#include "service/utils/slashpath.h"

namespace compressionservice {

namespace {

const char* const kColumns =
    "id, compression_id, task_id, format, duration, bitrate_type, resolution, size, thumbnail, file_dir, file_name, "
    "compression_setting, is_del, updated, created";

model::CompressionCompleted fromRow(SQLite::Statement& row)
{
    model::CompressionCompleted completed;
    completed.Id = row.getColumn(0).getInt64();
    completed.CompressionId = row.getColumn(1).getString();
    completed.TaskId = row.getColumn(2).getString();
    completed.Format = row.getColumn(3).getString();
    completed.Duration = row.getColumn(4).getInt64();
    completed.BitrateType = row.getColumn(5).getInt64();
    completed.Resolution = row.getColumn(6).getString();
    completed.Size = row.getColumn(7).getInt64();
    completed.Thumbnail = row.getColumn(8).getString();
    completed.FileDir = row.getColumn(9).getString();
    completed.FileName = row.getColumn(10).getString();
    completed.CompressionSetting = row.getColumn(11).getString();
    completed.IsDel = row.getColumn(12).getInt64();
    completed.Updated = row.getColumn(13).getString();
    completed.Created = row.getColumn(14).getString();
    return completed;
}

}  // namespace

FinishedCompression FinishedCompressionOf(const handlemodel::CompressionInfo& info)
{
    FinishedCompression compression;
    compression.CompressionId = info.CompressionId;
    compression.TaskId = info.TaskId;
    compression.BitrateType = info.Configure.BitrateType;
    compression.OutFormat = info.TargetFile.OutFormat;
    compression.SourceThumbnail = info.SourceFile.Thumbnail;
    compression.FileDir = info.TargetFile.FileDir;
    compression.OutputPath = info.SdkInfo.Dst;
    compression.CompressionSetting = services::RecordText("SaveCompressionCompletedInfo", info);
    return compression;
}

std::string SaveCompressionCompletedInfo(const FinishedCompression& compression)
{
    const char* label = "SaveCompressionCompletedInfo";
    if (std::string error = services::SharedDbError(label); !error.empty()) {
        return error;
    }
    services::ProbedOutput probed = services::ProbeOutput(compression.OutputPath);
    std::string now = utils::LocalDateTime();
    return services::InsertRow(label, model::CompressionCompleted::TableName(),
                               {{"compression_id", compression.CompressionId},
                                {"bitrate_type", compression.BitrateType},
                                {"task_id", compression.TaskId},
                                {"format", compression.OutFormat},
                                {"duration", probed.Duration},
                                {"resolution", probed.Resolution},
                                {"size", probed.Size},
                                {"thumbnail", compression.SourceThumbnail},
                                {"file_dir", compression.FileDir},
                                {"file_name", utils::slashpath::Base(compression.OutputPath)},
                                {"compression_setting", compression.CompressionSetting},
                                {"is_del", int64_t{0}},
                                {"updated", now},
                                {"created", now}});
}

std::optional<model::CompressionCompleted> GetCompressionCompletedById(int64_t id)
{
    std::optional<model::CompressionCompleted> found;
    if (!services::ForEachRow(
            "GetCompressionCompletedById",
            std::string("SELECT ") + kColumns + " FROM compression_completed WHERE id = ? LIMIT 1",
            {id}, [&found](SQLite::Statement& row) { found = fromRow(row); })) {
        return model::CompressionCompleted();
    }
    return found;
}

std::vector<model::CompressionCompleted> GetCompressionCompletedList()
{
    std::vector<model::CompressionCompleted> rows;
    if (!services::ForEachRow("GetCompressionCompletedList",
                              std::string("SELECT ") + kColumns + " FROM compression_completed ORDER BY id", {},
                              [&rows](SQLite::Statement& row) { rows.push_back(fromRow(row)); })) {
        rows.clear();
    }
    return rows;
}

void DeleteCompressionCompletedInfo(const std::vector<int64_t>& ids)
{
    services::DeleteRowsById("DeleteCompressionCompletedInfo", model::CompressionCompleted::TableName(), ids);
}

std::string UpdatesCompressionCompletedById(int64_t id, const services::ColumnValues& fields)
{
    return services::UpdateRowById("UpdatesCompressionCompletedById", model::CompressionCompleted::TableName(),
                                   id, fields, {"file_name"});
}

std::string GetFormatTypeNameByCfgId(const std::string& cfgId)
{
    const char* label = "GetFormatTypeNameByCfgId";
    if (!services::SharedDbError(label).empty()) {
        return "";
    }
    return services::WithSharedDb(label, std::string(), [&cfgId](SQLite::Database& database) {
        auto row = services::FirstTextRow(database,
                                          "SELECT format_type.name FROM format_type LEFT JOIN format_type_item "
                                          "ON format_type.format_type_id = format_type_item.format_type_id "
                                          "WHERE format_type_item.cfg_id = ? LIMIT 1",
                                          {cfgId});
        return row ? (*row)[0] : std::string();
    });
}

}  // namespace compressionservice
