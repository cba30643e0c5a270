#pragma once

// Runs the real lumetcfg on the test's own home folder, signed as the GUI
// signs it, and reads its output as the GUI does.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lumetcfgtest {

// The signing text this test's home folder holds.
const std::string& signText();

// Lays the private settings (with signText) into the test home once.
void prepareHome();

// The shared database of the test home, freshly copied from the seeded
// nuvex.db of the build.
std::string installSeededDatabase();
std::string sharedDatabasePath();

struct Run {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> results;  // the output lines that are JSON objects
    // The one result line; null unless there was exactly one.
    nlohmann::json result() const;
};

// lumetcfg with `args` (the command and its options), signed; `cwd` empty
// keeps the test's folder.
Run runSigned(const std::vector<std::string>& args, const std::string& cwd = "");

// lumetcfg with exactly these arguments.
Run runRaw(const std::vector<std::string>& args, const std::string& cwd = "");

// `<command> --params <params JSON>` signed.
Run command(const std::string& name, const nlohmann::json& params);

// The result line of a command that must print exactly one.
nlohmann::json resultOf(const std::string& name, const nlohmann::json& params);

// Every row of a query on the shared database, as texts.
std::vector<std::vector<std::string>> rows(const std::string& sql, const std::string& path = sharedDatabasePath());

// The whole content of a database file: each table's schema in name order,
// then its rows in insertion order.
std::string dumpOf(const std::string& path);

// A test on a fresh copy of the seeded database as the shared database.
class SeededDatabase : public testing::Test {
protected:
    void SetUp() override { db_ = installSeededDatabase(); }
    // Runs SQL of the test's own on the shared database.
    void exec(const std::string& sql);
    std::string db_;
};

// The result line of a refused command.
nlohmann::json failure(const std::string& message);

}  // namespace lumetcfgtest
