#include "service/app/services/compatible.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "service/app/common/paths.h"
#include "service/app/common/uuid.h"
#include "service/app/model/compressioncompleted.h"
#include "service/app/model/convertcompleted.h"
#include "service/app/model/converted.h"
#include "service/app/model/editedlist.h"
#include "service/app/model/editinglist.h"
#include "service/app/model/editingsort.h"
#include "service/app/model/editproject.h"
#include "service/app/services/sqlitedb.h"
#include "service/database/compressionformats.h"
#include "service/database/jobtables.h"
#include "service/global/global.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/datetime.h"
#include "service/utils/slashpath.h"

namespace services {

namespace {

const char* const kCompatibleFailed = "database compatible failed";

const std::vector<std::string>& oldTables()
{
    static const std::vector<std::string> names = {"converting", "process_table", "misc_table", "process_state"};
    return names;
}

bool isDroppable(const std::string& name)
{
    return std::find(oldTables().begin(), oldTables().end(), name) != oldTables().end() ||
           name == model::Converted::TableName();
}

// Throws on a database error, so a failed look-up is never taken for "missing".
bool tableExists(SQLite::Database& database, const std::string& name)
{
    SQLite::Statement query(database, "SELECT count(*) FROM sqlite_master WHERE name = ?");
    query.bind(1, name);
    return query.executeStep() && query.getColumn(0).getInt64() > 0;
}

// Creates only what is missing: an existing table, whatever its columns, stays.
void createTable(SQLite::Database& database, const std::string& name)
{
    database.exec(database::JobTableCreateSql(name));
}

std::vector<model::Converted> readConverted(SQLite::Database& database)
{
    std::vector<model::Converted> rows;
    SQLite::Statement query(database,
                            "SELECT id, task_type, target_file_location, target_info_name, thumbnail FROM converted");
    while (query.executeStep()) {
        model::Converted row;
        row.Id = query.getColumn(0).getInt64();
        row.TaskType = query.getColumn(1).getInt64();
        row.TargetFileLocation = query.getColumn(2).getString();
        row.TargetInfoName = query.getColumn(3).getString();
        row.Thumbnail = query.getColumn(4).getString();
        rows.push_back(std::move(row));
    }
    return rows;
}

model::ConvertCompleted completedFromProbe(const model::Converted& row, const std::string& path)
{
    ortam_sdk::MediaInfomation info;
    ortam_sdk::MediaInfoGetInfo(path, info);
    model::ConvertCompleted completed;
    completed.Uuid = common::GenerateUuid();
    completed.TaskId = common::GenerateUuid();
    completed.FileDir = row.TargetFileLocation;
    completed.FileName = row.TargetInfoName;
    completed.FileType = info.Format;
    completed.TaskType = row.TaskType;
    completed.Mode = 0;
    completed.Format = common::GetFileExt(path);
    completed.Duration = info.Duration;
    completed.Resolution = std::to_string(info.VideoInfo.Width) + "*" + std::to_string(info.VideoInfo.Height);
    completed.Size = info.FileSize;
    completed.VideoBitrate = info.VideoInfo.Bitrate;
    completed.AudioBitrate = info.AudioInfo.Bitrate;
    completed.Thumbnail = row.Thumbnail;
    completed.Updated = utils::LocalDateTime();
    completed.Created = completed.Updated;
    return completed;
}

void insertCompleted(SQLite::Database& database, const model::ConvertCompleted& row)
{
    SQLite::Statement insert(database,
                             "INSERT INTO convert_completed (uuid, file_dir, file_name, file_type, task_type, mode, "
                             "format, duration, resolution, size, video_bitrate, audio_bitrate, thumbnail, task_id, "
                             "convert_info, updated, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, row.Uuid);
    insert.bind(2, row.FileDir);
    insert.bind(3, row.FileName);
    insert.bind(4, row.FileType);
    insert.bind(5, row.TaskType);
    insert.bind(6, row.Mode);
    insert.bind(7, row.Format);
    insert.bind(8, row.Duration);
    insert.bind(9, row.Resolution);
    insert.bind(10, row.Size);
    insert.bind(11, row.VideoBitrate);
    insert.bind(12, row.AudioBitrate);
    insert.bind(13, row.Thumbnail);
    insert.bind(14, row.TaskId);
    insert.bind(15, row.ConvertInfo);
    insert.bind(16, row.Updated);
    insert.bind(17, row.Created);
    insert.exec();
}

// The table and its rows come together or not at all.
void seedCompressionFormat(SQLite::Database& database)
{
    SQLite::Transaction transaction(database);
    if (tableExists(database, model::CompressionFormat::TableName())) {
        return;
    }
    createTable(database, model::CompressionFormat::TableName());
    SQLite::Statement insert(database,
                             "INSERT INTO compression_format (format_type_id, name, categroy_type_id, "
                             "same_as_source_id) VALUES (?, ?, ?, ?)");
    for (const model::CompressionFormat& format : database::CompressionFormats()) {
        insert.bind(1, format.FormatTypeId);
        insert.bind(2, format.Name);
        insert.bind(3, format.CategroyTypeId);
        insert.bind(4, format.SameAsSourceId);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

// Runs one part of the schema step; a database error gives the failure text
// (or the database's own text when failure is empty).
template <typename Step>
bool runStep(const char* failure, std::string& error, Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        global::NuvexZap().error("Compatible err: {}", e.what());
        error = failure ? failure : e.what();
        return false;
    }
}

}  // namespace

bool IsExistTable(SQLite::Database& database, const std::string& name)
{
    try {
        return tableExists(database, name);
    } catch (const std::exception& e) {
        global::NuvexZap().error("IsExistTable {} err: {}", name, e.what());
        return false;
    }
}

bool IsExistTable(const std::string& name)
{
    return WithSharedDb("IsExistTable", false,
                        [&](SQLite::Database& database) { return IsExistTable(database, name); });
}

bool deleteTable(SQLite::Database& database, const std::string& name)
{
    if (!isDroppable(name)) {
        return false;
    }
    try {
        database.exec("DROP TABLE " + name);
        return true;
    } catch (const std::exception& e) {
        global::NuvexZap().error("deleteTable {} err: {}", name, e.what());
        return false;
    }
}

bool deleteTable(const std::string& name)
{
    return WithSharedDb("deleteTable", false,
                        [&](SQLite::Database& database) { return deleteTable(database, name); });
}

bool migrateConvertedData(SQLite::Database& database)
{
    if (!ortam_sdk::HasMediaInfoEngine()) {
        global::NuvexZap().warn("migrateConvertedData waits for the media probe; converted kept");
        return false;
    }
    try {
        SQLite::Transaction transaction(database);
        for (const model::Converted& row : readConverted(database)) {
            const std::string path = utils::slashpath::Join({row.TargetFileLocation, row.TargetInfoName});
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) {
                continue;
            }
            insertCompleted(database, completedFromProbe(row, path));
        }
        database.exec("DROP TABLE converted");
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        global::NuvexZap().error("migrateConvertedData err: {}", e.what());
        return false;
    }
}

bool Compatible(std::string& error)
{
    std::shared_ptr<SqlitePool> pool = GetSqliteGormDb(error);
    if (!pool) {
        return false;
    }
    SqlitePool::Connection connection = pool->acquire();
    if (!connection) {
        error = kCompatibleFailed;
        return false;
    }
    SQLite::Database& database = *connection;

    return runStep(kCompatibleFailed, error,
                   [&] {
                       for (const std::string& name : oldTables()) {
                           if (tableExists(database, name)) {
                               deleteTable(database, name);
                           }
                       }
                       createTable(database, model::ConvertCompleted::TableName());
                       if (tableExists(database, model::Converted::TableName())) {
                           migrateConvertedData(database);
                       }
                   }) &&
           runStep(nullptr, error, [&] { seedCompressionFormat(database); }) &&
           runStep(kCompatibleFailed, error, [&] {
               for (const char* name : {model::CompressionCompleted::TableName(), model::EditingList::TableName(),
                                        model::EditedList::TableName(), model::EditProject::TableName(),
                                        model::EditingSort::TableName()}) {
                   createTable(database, name);
               }
           });
}

}  // namespace services
