/*
 * Decides whether the shared SQLite file can be used, and reports the answer as text in which an
 * empty string means it passed. CheckDatabase works from the cheapest test to the strongest: the
 * folder, then InspectDatabaseFile over a read connection, then a second connection that must
 * commit a real write. The inspection's connection is local to that function, so it is closed
 * before the writing one opens. The first failure ends the run and its reason reaches the caller.
 */
#include "service/app/services/databasecheck.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "service/app/common/paths.h"
#include "service/app/services/compatible.h"
#include "service/app/services/sqlitedb.h"

namespace services {

namespace {

// A write the file must take, which changes nothing: the version number
// written back as it is.
void writeOnce(SQLite::Database& database)
{
    const int version = database.execAndGet("PRAGMA user_version").getInt();
    // IMMEDIATE takes the write lock here instead of at the first write. It stands before the try
    // because a failed BEGIN leaves no transaction to roll back.
    database.exec("BEGIN IMMEDIATE");
    try {
        database.exec("PRAGMA user_version = " + std::to_string(version));
        database.exec("COMMIT");
    } catch (...) {
        database.exec("ROLLBACK");
        throw;
    }
}

}  // namespace

const std::vector<std::string>& PresetTables()
{
    // The names are looked up as spelled here, categroy_type included, so changing one changes
    // which table the inspection demands.
    static const std::vector<std::string> names = {
        "categroy_type",  "format_type",           "format_type_item",        "format_type_item_custom",
        "recent_used",    "encode_base",           "encode_base_video_param", "encode_base_audio_param"};
    return names;
}

std::string InspectDatabaseFile(const std::string& path)
{
    const std::string name = "the database " + path;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return name + (errno == ENOENT ? " does not exist" : " cannot be examined: " + std::string(std::strerror(errno)));
    }
    if (!S_ISREG(status.st_mode)) {
        return name + " is not a file";
    }
    // SQLite takes a zero-byte file for a valid database without tables, so the quick check would
    // not object to it.
    if (status.st_size == 0) {
        return name + " is empty";
    }
    std::string error;
    std::unique_ptr<SQLite::Database> database = SqlitePool::openConnection(path, DbAccess::Read, error);
    if (!database) {
        return name + " does not open: " + error;
    }
    try {
        // quick_check gives the single row "ok" or rows describing problems; only the first of
        // them is read and reported.
        const std::string check = database->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            return name + " is damaged: " + check;
        }
        for (const std::string& table : PresetTables()) {
            if (!IsExistTable(*database, table)) {
                return name + " holds no presets: the table " + table + " is missing";
            }
        }
    } catch (const SQLite::Exception& e) {
        // SQLite does not read the header when it opens a file, so one that is no database may
        // only fail at a statement above, with SQLITE_NOTADB.
        const int code = e.getErrorCode();
        return name + (code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? " is damaged: " : " cannot be used: ") +
               e.what();
    } catch (const std::exception& e) {
        return name + " cannot be used: " + e.what();
    }
    return "";
}

bool CheckDatabase(std::string& error)
{
    const std::string path = SqliteDbPath();
    const std::string folderError = common::GetSqliteDbDir(path).error;
    if (!folderError.empty()) {
        error = "the database " + path + " does not open: " + folderError;
        return false;
    }
    error = InspectDatabaseFile(path);
    if (!error.empty()) {
        return false;
    }
    // A connection of its own, closed before a refused start ends the
    // process: one left open would leave its WAL files beside the database.
    std::unique_ptr<SQLite::Database> database = SqlitePool::openConnection(path, DbAccess::Write, error);
    if (!database) {
        // The right side is built before the assignment, so the reason left by openConnection is
        // kept at the end of the new text.
        error = "the database " + path + " cannot be written: " + error;
        return false;
    }
    try {
        // SQLite may fall back to a read-only connection when the file's permissions forbid
        // writing, so a successful open proves nothing yet.
        if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
            error = "the database " + path + " cannot be written";
            return false;
        }
        // Brings out what the read-only flag cannot show, such as a full disk or a lock held by
        // another connection.
        writeOnce(*database);
    } catch (const std::exception& e) {
        error = "the database " + path + " cannot be used: " + e.what();
        return false;
    }
    return true;
}

}  // namespace services
