/*
 * Keeps the column text of each job table in one map and builds SQL from it on request.
 * JobTableNames() gives the order, JobTableCreateSql() wraps the columns in a create statement,
 * and JobTableDdl() puts a drop in front of that. A new table therefore needs an entry both in the
 * map and in the name list.
 */
#include "service/database/jobtables.h"

#include <map>

namespace database {

namespace {

// SQLite picks the next id when an insert leaves it out, in spite of the default, and
// AUTOINCREMENT keeps it from reusing ids of deleted rows.
const char* const kId = "id integer PRIMARY KEY AUTOINCREMENT NOT NULL DEFAULT(0)";

// The text that goes between the brackets of each create statement. Column names, including the
// spelling categroy_type_id, are part of databases already on disk. compression_format is the one
// table here without the id column.
const std::map<std::string, std::string>& columnsByTable()
{
    static const std::map<std::string, std::string> columns = {
        {"convert_completed",
         std::string(kId) +
             ",\n uuid char(36) NULL,\n file_dir varchar(1024) NULL,\n file_name varchar(1024) NULL,"
             "\n file_type integer,\n task_type integer,\n mode integer,\n format varchar(10) NULL,"
             "\n duration integer,\n resolution varchar(32) NULL,\n size integer,\n video_bitrate integer,"
             "\n audio_bitrate integer,\n thumbnail varchar(1024) NULL,\n task_id char(36) NULL,"
             "\n convert_info varchar(16384) NULL,\n updated varchar(32) NULL,\n created varchar(32) NULL"},
        {"compression_format",
         "format_type_id char(10) NULL,\n name VARCHAR(32) NULL,\n categroy_type_id char(10) NULL,"
         "\n same_as_source_id char(10) NULL"},
        {"compression_completed",
         std::string(kId) +
             ",\n compression_id char(36) NULL,\n task_id char(36) NULL,\n format VARCHAR(10) NULL,"
             "\n duration integer,\n bitrate_type integer,\n resolution varchar(32) NULL,\n size integer,"
             "\n thumbnail varchar(1024) NULL,\n file_dir varchar(1024) NULL,\n file_name varchar(1024) NULL,"
             "\n compression_setting varchar(4096) NULL,\n is_del integer,\n updated varchar(32) NULL,"
             "\n created varchar(32) NULL"},
        {"editing_list",
         std::string(kId) +
             ",\n uuid char(36) NULL,\n project_id char(36) NULL,\n configure varchar(16384) NULL,"
             "\n updated varchar(32) NULL,\n created varchar(32) NULL"},
        {"edited_list",
         std::string(kId) +
             ",\n uuid char(36) NULL,\n file_dir varchar(1024) NULL,\n file_name varchar(1024) NULL,"
             "\n format VARCHAR(10) NULL,\n duration integer,\n resolution varchar(32) NULL,\n size integer,"
             "\n thumbnail varchar(1024) NULL,\n task_id char(36) NULL,\n project_id char(36) NULL,"
             "\n editing_setting varchar(16384) NULL,\n updated varchar(32) NULL,\n created varchar(32) NULL"},
        {"edit_project",
         std::string(kId) + ",\n name char(128) NULL,\n project_id char(36) NULL,\n created varchar(32) NULL"},
        {"editing_sort",
         std::string(kId) + ",\n project_id char(36) NULL,\n uuids varchar(1024000) NULL,\n updated varchar(32) NULL"},
    };
    return columns;
}

}  // namespace

// A separate list because the map above sorts by name and so cannot keep this order.
const std::vector<std::string>& JobTableNames()
{
    static const std::vector<std::string> names = {"convert_completed", "compression_format", "compression_completed",
                                                   "editing_list",      "edited_list",        "edit_project",
                                                   "editing_sort"};
    return names;
}

// The name enters the SQL only after it was found as a key of the map, so no other text can get
// into the statement. IF NOT EXISTS leaves an existing table as it is: a changed column text
// reaches new tables, not old ones.
std::string JobTableCreateSql(const std::string& name)
{
    auto found = columnsByTable().find(name);
    if (found == columnsByTable().end()) {
        return "";
    }
    return "CREATE TABLE IF NOT EXISTS " + name + " (\n " + found->second + "\n);";
}

// Running this deletes the rows of the table. An unknown name gives no text at all, not a lone
// drop. The result holds two statements, so it needs a call that runs more than the first.
std::string JobTableDdl(const std::string& name)
{
    std::string create = JobTableCreateSql(name);
    return create.empty() ? "" : "DROP TABLE IF EXISTS " + name + ";\n" + create;
}

}  // namespace database
