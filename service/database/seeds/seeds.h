#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

#include <nlohmann/json.hpp>

// The table functions of the seeding: each drops its table, creates it anew
// and, for a seeded table, inserts its rows one statement at a time from the
// media-parameter text. Each returns the database's error text, or "" when
// it succeeded; a failure leaves what was done before it.
namespace seeds {

using Text = nlohmann::json;

std::string CategroyTypeTable(SQLite::Database& database, const Text& text);
std::string FormatTypeTable(SQLite::Database& database, const Text& text);
std::string FormatTypeItemTable(SQLite::Database& database, const Text& text);
std::string FormatTypeItemCustomTable(SQLite::Database& database, const Text& text);
std::string EncodeBaseTable(SQLite::Database& database, const Text& text);
std::string EncodeBaseVideoParamTable(SQLite::Database& database, const Text& text);
std::string EncodeBaseAudioParamTable(SQLite::Database& database, const Text& text);
std::string RecentUsedTable(SQLite::Database& database, const Text& text);
std::string CompressionFormatTable(SQLite::Database& database, const Text& text);
std::string CompressionCompletedTable(SQLite::Database& database, const Text& text);
std::string EditingListTable(SQLite::Database& database, const Text& text);
std::string EditedListTable(SQLite::Database& database, const Text& text);
std::string EditProjectTable(SQLite::Database& database, const Text& text);
std::string EditingSortTable(SQLite::Database& database, const Text& text);

}  // namespace seeds
