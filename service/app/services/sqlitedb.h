#pragma once

#include <SQLiteCpp/Database.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/app/services/sqlitepool.h"

namespace services {

// The database file of this process: the configured one unless start-up (or
// a test) names another. Naming another path drops the shared handle of the
// old one.
void SetSqliteDbPath(const std::string& path);
std::string SqliteDbPath();

// How this process opens that file; DbAccess::Create unless set. Another
// access drops the shared handle opened with the old one.
void SetSqliteDbAccess(DbAccess access);

// The shared handle, opened on first use and kept for the whole run; null
// when its folder is missing or opening failed (logged; the next call tries
// again).
std::shared_ptr<SqlitePool> GetSqliteGormDb();

// Like GetSqliteGormDb, with the reason when there is no handle.
std::shared_ptr<SqlitePool> GetSqliteGormDb(std::string& error);

// A connection of its own that the caller closes by dropping it; null when
// its folder is missing or opening failed (logged).
std::unique_ptr<SQLite::Database> GetSqliteDb();

using TextRow = std::vector<std::string>;

// Every row of the statement with the texts bound in order, each column read
// as text (NULL as ""). Throws the database's exceptions.
std::vector<TextRow> TextRows(SQLite::Database& database, const std::string& sql, const std::vector<std::string>& params);

// The first such row, or none.
std::optional<TextRow> FirstTextRow(SQLite::Database& database, const std::string& sql,
                                    const std::vector<std::string>& params);

namespace detail {
void logQueryError(const std::string& label, const std::string& error);
}

// Runs query(SQLite::Database&) on a borrowed connection of the shared handle.
// The fallback when there is no handle, no free connection, or the query
// throws (logged under the label); callers see no exception.
template <typename Result, typename Query>
Result WithSharedDb(const std::string& label, Result fallback, Query&& query)
{
    std::shared_ptr<SqlitePool> pool = GetSqliteGormDb();
    if (!pool) {
        return fallback;
    }
    SqlitePool::Connection connection = pool->acquire();
    if (!connection) {
        detail::logQueryError(label, "no database connection could be had");
        return fallback;
    }
    try {
        return query(*connection);
    } catch (const std::exception& e) {
        detail::logQueryError(label, e.what());
        return fallback;
    }
}

}  // namespace services
