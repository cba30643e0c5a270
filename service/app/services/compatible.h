#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

namespace services {

// Whether sqlite_master holds an entry of that name.
bool IsExistTable(SQLite::Database& database, const std::string& name);
bool IsExistTable(const std::string& name);

// Drops one of the tables of earlier versions (converting, process_table,
// misc_table, process_state, converted); any other name is refused.
bool deleteTable(SQLite::Database& database, const std::string& name);
bool deleteTable(const std::string& name);

// Moves every row of the oldest table layout "converted" whose file still
// exists into convert_completed, probing each file, and drops "converted" -
// all in one transaction, so a failure leaves both tables as they were.
// Waits (keeps "converted") while no media probe is installed.
bool migrateConvertedData(SQLite::Database& database);

// The start-up schema step of the daemon: drops the tables of earlier
// versions, creates the missing job tables, seeds compression_format when it
// is new and moves the oldest finished conversions. Existing tables are never
// altered. False with the reason when the database cannot be brought up to
// date; the daemon then stops.
bool Compatible(std::string& error);

}  // namespace services
