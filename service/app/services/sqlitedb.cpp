/*
 * Holds the process-wide database settings, hands out connections and runs text-only queries.
 * GetSqliteGormDb opens one pool on first use and shares it, while GetSqliteDb opens a separate
 * connection on each call; both check the file first. Changing the path or access drops a pool
 * that no longer fits, and the next request opens a new one. TextRows and FirstTextRow bind the
 * parameters, step the statement and return the columns as text.
 */
#include "service/app/services/sqlitedb.h"

#include <SQLiteCpp/Statement.h>

#include <mutex>

#include "service/app/common/paths.h"
#include "service/app/services/databasecheck.h"
#include "service/global/global.h"

namespace services {

namespace {

struct SharedHandle {
    std::mutex mutex;  // guards all members
    std::string path;
    // Tells a path that was set, even an empty one, from none set, in which case the configured
    // path applies.
    bool pathSet = false;
    DbAccess access = DbAccess::Create;
    std::shared_ptr<SqlitePool> pool;
    // The file InspectDatabaseFile looked at, and what it found.
    std::string inspectedPath;
    // Empty when the inspected file is usable.
    std::string refusal;
};

// The handle is created on first use, which C++ makes safe when several threads arrive together.
SharedHandle& shared()
{
    static SharedHandle handle;
    return handle;
}

// The caller must hold the mutex, as for the other function ending in Locked.
std::string pathLocked(SharedHandle& handle)
{
    return handle.pathSet ? handle.path : global::NuvexConfig().Sqlite.FilePath;
}

// The folder must already exist: the daemon never makes it. A file that
// may not be made here must be a usable database before anything opens it
// as one (opening for writing turns an empty file into a database).
std::string checkFileLocked(SharedHandle& handle, const std::string& path, DbAccess access)
{
    std::string error = common::GetSqliteDbDir(path).error;
    if (!error.empty() || access == DbAccess::Create) {
        return error;
    }
    // The verdict is kept per path, a refusal included, so repeated requests do not inspect the
    // file again. The setters clear inspectedPath to force a new look.
    if (handle.inspectedPath != path) {
        handle.refusal = InspectDatabaseFile(path);
        handle.inspectedPath = path;
    }
    return handle.refusal;
}

}  // namespace

// Setting the same path again keeps the open pool. When the path differs, only this reference is
// dropped: callers still holding the shared pointer keep the old pool alive until they finish.
void SetSqliteDbPath(const std::string& path)
{
    SharedHandle& handle = shared();
    std::lock_guard<std::mutex> lock(handle.mutex);
    if (handle.pool && handle.pool->path() != path) {
        handle.pool.reset();
    }
    handle.path = path;
    handle.pathSet = true;
    handle.inspectedPath.clear();
}

void SetSqliteDbAccess(DbAccess access)
{
    SharedHandle& handle = shared();
    std::lock_guard<std::mutex> lock(handle.mutex);
    if (handle.pool && handle.pool->access() != access) {
        handle.pool.reset();
    }
    handle.access = access;
    handle.inspectedPath.clear();
}

std::string SqliteDbPath()
{
    SharedHandle& handle = shared();
    std::lock_guard<std::mutex> lock(handle.mutex);
    return pathLocked(handle);
}

std::shared_ptr<SqlitePool> GetSqliteGormDb(std::string& error)
{
    SharedHandle& handle = shared();
    std::lock_guard<std::mutex> lock(handle.mutex);
    // Only a successful open is remembered, so after a failure the next call tries again. With an
    // open pool, `error` is left untouched.
    if (handle.pool) {
        return handle.pool;
    }
    const std::string path = pathLocked(handle);
    error = checkFileLocked(handle, path, handle.access);
    if (error.empty()) {
        handle.pool = SqlitePool::open(path, handle.access, error);
    }
    if (!handle.pool) {
        global::NuvexZap().error("GetSqliteGormDb failed to connect database err: {}", error);
    }
    return handle.pool;
}

std::shared_ptr<SqlitePool> GetSqliteGormDb()
{
    std::string error;
    return GetSqliteGormDb(error);
}

// The settings are copied under the lock, but the connection is opened after it is released, so a
// slow open does not hold up other threads. The caller owns the result, which is null on failure.
std::unique_ptr<SQLite::Database> GetSqliteDb()
{
    std::string path;
    DbAccess access;
    std::string error;
    {
        SharedHandle& handle = shared();
        std::lock_guard<std::mutex> lock(handle.mutex);
        path = pathLocked(handle);
        access = handle.access;
        error = checkFileLocked(handle, path, access);
    }
    std::unique_ptr<SQLite::Database> database;
    if (error.empty()) {
        database = SqlitePool::openConnection(path, access, error);
    }
    if (!database) {
        global::NuvexZap().error("GetSqliteDb failed to connect database err: {}", error);
    }
    return database;
}

namespace {

void bindTexts(SQLite::Statement& statement, const std::vector<std::string>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        statement.bind(static_cast<int>(i + 1), params[i]);
    }
}

// Reads each column as text whatever its type: the number 12 becomes "12" and NULL becomes an
// empty text, so the two kinds of empty look alike to callers.
TextRow readRow(SQLite::Statement& statement)
{
    TextRow row;
    for (int column = 0; column < statement.getColumnCount(); ++column) {
        row.push_back(statement.getColumn(column).getString());
    }
    return row;
}

}  // namespace

// Collects all rows before returning, so callers can loop over them with no statement left open.
// SQL errors are thrown to the caller.
std::vector<TextRow> TextRows(SQLite::Database& database, const std::string& sql, const std::vector<std::string>& params)
{
    SQLite::Statement statement(database, sql);
    bindTexts(statement, params);
    std::vector<TextRow> rows;
    while (statement.executeStep()) {
        rows.push_back(readRow(statement));
    }
    return rows;
}

// Steps once only, so further matches are ignored; nullopt means no row, which differs from a row
// of empty texts.
std::optional<TextRow> FirstTextRow(SQLite::Database& database, const std::string& sql,
                                    const std::vector<std::string>& params)
{
    SQLite::Statement statement(database, sql);
    bindTexts(statement, params);
    if (!statement.executeStep()) {
        return std::nullopt;
    }
    return readRow(statement);
}

namespace detail {

void logQueryError(const std::string& label, const std::string& error)
{
    global::NuvexZap().error("{} err: {}", label, error);
}

}  // namespace detail

}  // namespace services
