#pragma once

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

namespace services {

// The tables lumetcfg seeds and every preset query reads.
const std::vector<std::string>& PresetTables();

// Whether the database can hold the daemon's work: it opens for writing, a
// write reaches the file, it passes SQLite's quick check and it holds the
// preset tables. False with the reason otherwise; the daemon then refuses to
// start rather than accept work it would silently lose.
bool CheckDatabase(SQLite::Database& database, std::string& error);
bool CheckDatabase(std::string& error);

}  // namespace services
