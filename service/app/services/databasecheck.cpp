#include "service/app/services/databasecheck.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include "service/app/services/compatible.h"
#include "service/app/services/sqlitedb.h"

namespace services {

namespace {

// A write the file must take, which changes nothing: the version number
// written back as it is.
void writeOnce(SQLite::Database& database)
{
    const int version = database.execAndGet("PRAGMA user_version").getInt();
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
    static const std::vector<std::string> names = {
        "categroy_type",  "format_type",           "format_type_item",        "format_type_item_custom",
        "recent_used",    "encode_base",           "encode_base_video_param", "encode_base_audio_param"};
    return names;
}

bool CheckDatabase(SQLite::Database& database, std::string& error)
{
    const std::string name = "the database " + database.getFilename();
    try {
        if (sqlite3_db_readonly(database.getHandle(), "main") == 1) {
            error = name + " cannot be written";
            return false;
        }
        const std::string check = database.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            error = name + " is damaged: " + check;
            return false;
        }
        for (const std::string& table : PresetTables()) {
            if (!IsExistTable(database, table)) {
                error = name + " holds no presets: the table " + table + " is missing";
                return false;
            }
        }
        writeOnce(database);
    } catch (const std::exception& e) {
        error = name + " cannot be used: " + e.what();
        return false;
    }
    return true;
}

bool CheckDatabase(std::string& error)
{
    std::shared_ptr<SqlitePool> pool = GetSqliteGormDb(error);
    if (!pool) {
        error = "the database " + SqliteDbPath() + " does not open: " + error;
        return false;
    }
    SqlitePool::Connection connection = pool->acquire();
    if (!connection) {
        error = "the database " + SqliteDbPath() + " does not open";
        return false;
    }
    return CheckDatabase(*connection, error);
}

}  // namespace services
