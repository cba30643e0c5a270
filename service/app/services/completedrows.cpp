#include "service/app/services/completedrows.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>

#include "service/app/services/sqlitedb.h"
#include "service/global/global.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"

namespace services {

namespace {

// Well below every SQLite build's limit of bound parameters per statement.
constexpr size_t kIdsPerStatement = 500;

void bindValue(SQLite::Statement& statement, int index, const ColumnValue& value)
{
    if (const int64_t* number = std::get_if<int64_t>(&value)) {
        statement.bind(index, *number);
    } else {
        statement.bind(index, std::get<std::string>(value));
    }
}

std::string placeholders(size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

// Runs `write` on a borrowed connection: "" when it ran, else the error text.
template <typename Write>
std::string writeWithSharedDb(const std::string& label, Write&& write)
{
    std::shared_ptr<SqlitePool> pool = GetSqliteGormDb();
    if (!pool) {
        return SharedDbError(label);
    }
    SqlitePool::Connection connection = pool->acquire();
    if (!connection) {
        std::string error = "no database connection could be had";
        global::NuvexZap().error("{} err: {}", label, error);
        return error;
    }
    try {
        write(*connection);
        return "";
    } catch (const std::exception& e) {
        global::NuvexZap().error("{} err: {}", label, e.what());
        return e.what();
    }
}

}  // namespace

namespace detail {

void logRecordError(const std::string& label, const std::string& error)
{
    global::NuvexZap().error("{} record error: {}", label, error);
}

}  // namespace detail

std::string SharedDbError(const std::string& label)
{
    if (GetSqliteGormDb()) {
        return "";
    }
    std::string error = label + " db error";
    global::NuvexZap().error("{}", error);
    return error;
}

ProbedOutput ProbeOutput(const std::string& path)
{
    ortam_sdk::MediaInfomation info;
    if (ortam_sdk::MediaInfoGetInfo(path, info) < 0) {
        info = ortam_sdk::MediaInfomation();
    }
    ProbedOutput probed;
    probed.Duration = info.Duration;
    probed.Size = info.FileSize;
    probed.VideoBitrate = info.VideoInfo.Bitrate;
    probed.AudioBitrate = info.AudioInfo.Bitrate;
    probed.Width = info.VideoInfo.Width;
    probed.Height = info.VideoInfo.Height;
    probed.Resolution = std::to_string(probed.Width) + "*" + std::to_string(probed.Height);
    return probed;
}

std::string InsertRow(const std::string& label, const char* table, const RowValues& values)
{
    return writeWithSharedDb(label, [&](SQLite::Database& database) {
        std::string columns;
        for (const auto& [column, value] : values) {
            columns += columns.empty() ? column : std::string(", ") + column;
        }
        SQLite::Statement insert(database, std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" +
                                               placeholders(values.size()) + ")");
        int index = 1;
        for (const auto& entry : values) {
            bindValue(insert, index++, entry.second);
        }
        insert.exec();
    });
}

std::string UpdateRowById(const std::string& label, const char* table, int64_t id, const ColumnValues& columns,
                          const std::set<std::string>& allowed)
{
    for (const auto& entry : columns) {
        if (allowed.count(entry.first) == 0) {
            std::string error = "column can not be changed: " + entry.first;
            global::NuvexZap().error("{} err: {}", label, error);
            return error;
        }
    }
    if (columns.empty()) {
        return "";
    }
    return writeWithSharedDb(label, [&](SQLite::Database& database) {
        std::string assignments;
        for (const auto& entry : columns) {
            assignments += (assignments.empty() ? "" : ", ") + entry.first + " = ?";
        }
        SQLite::Statement update(database, std::string("UPDATE ") + table + " SET " + assignments + " WHERE id = ?");
        int index = 1;
        for (const auto& entry : columns) {
            update.bind(index++, entry.second);
        }
        update.bind(index, id);
        update.exec();
    });
}

void DeleteRowsById(const std::string& label, const char* table, const std::vector<int64_t>& ids)
{
    if (ids.empty()) {
        return;
    }
    writeWithSharedDb(label, [&](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        for (size_t first = 0; first < ids.size(); first += kIdsPerStatement) {
            size_t count = std::min(kIdsPerStatement, ids.size() - first);
            SQLite::Statement remove(database,
                                     std::string("DELETE FROM ") + table + " WHERE id IN (" + placeholders(count) + ")");
            for (size_t i = 0; i < count; ++i) {
                remove.bind(static_cast<int>(i + 1), ids[first + i]);
            }
            remove.exec();
        }
        transaction.commit();
    });
}

bool ForEachRow(const std::string& label, const std::string& sql, const std::vector<ColumnValue>& params,
                const std::function<void(SQLite::Statement&)>& read)
{
    return WithSharedDb(label, false, [&](SQLite::Database& database) {
        SQLite::Statement query(database, sql);
        for (size_t i = 0; i < params.size(); ++i) {
            bindValue(query, static_cast<int>(i + 1), params[i]);
        }
        while (query.executeStep()) {
            read(query);
        }
        return true;
    });
}

std::string ExecStatement(const std::string& label, const std::string& sql, const std::vector<ColumnValue>& params)
{
    return ExecInTransaction(label, {{sql, params}});
}

std::string ExecInTransaction(const std::string& label, const std::vector<BoundStatement>& statements)
{
    return writeWithSharedDb(label, [&statements](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        for (const BoundStatement& statement : statements) {
            SQLite::Statement query(database, statement.first);
            for (size_t i = 0; i < statement.second.size(); ++i) {
                bindValue(query, static_cast<int>(i + 1), statement.second[i]);
            }
            query.exec();
        }
        transaction.commit();
    });
}

}  // namespace services
