#pragma once

#include <SQLiteCpp/Database.h>

#include <string>
#include <vector>

namespace services {

// The tables lumetcfg seeds and every preset query reads.
const std::vector<std::string>& PresetTables();

// Whether the file at `path` can serve as the shared database: it exists,
// is not empty, passes SQLite's quick check and holds the preset tables.
// "" when it can, else the reason, "the database <path> ...". Looked at
// without changing the file or leaving anything beside it, so that a
// database the application may still repair stays as it was.
std::string InspectDatabaseFile(const std::string& path);

// Whether the database can hold the daemon's work: its folder exists, the
// file passes InspectDatabaseFile, it opens for writing and a write reaches
// it. False with the reason otherwise; the daemon then refuses to start
// rather than accept work it would silently lose.
bool CheckDatabase(std::string& error);

}  // namespace services
