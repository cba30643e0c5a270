#pragma once

#include <string>
#include <vector>

// The tables of lumetd's own records. Both the daemon's start-up step and the
// settings tool's seeding make them from these statements, so the two can
// never disagree on a column.
namespace database {

// convert_completed, compression_format, compression_completed, editing_list,
// edited_list, edit_project, editing_sort, in the order the daemon makes them.
const std::vector<std::string>& JobTableNames();

// "CREATE TABLE IF NOT EXISTS <name> (...)"; "" for a name that is not a job
// table.
std::string JobTableCreateSql(const std::string& name);

// "DROP TABLE IF EXISTS <name>;" followed by the create statement: a fresh
// empty table, for seeding a new database.
std::string JobTableDdl(const std::string& name);

}  // namespace database
