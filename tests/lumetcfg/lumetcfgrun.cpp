/*
 * Runs the lumetcfg program as a child process for the tests and reads the SQLite databases it
 * works on. A command is signed, started with its standard output on a pipe and collected to the
 * end; output lines that parse as JSON objects become its results. The configuration holding the
 * signing text is written before the first run, so both sides use the same text. Its paths start
 * from XDG_DATA_HOME, which must be set beforehand.
 */
#include "lumetcfgrun.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "service/utils/md5.h"
#include "support/testsupport.h"

extern char** environ;

namespace lumetcfgtest {

namespace {

const int kBusyMs = 20000;

std::string appSupport()
{
    return std::string(std::getenv("XDG_DATA_HOME")) + "/Tarvio_Nuvex";
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

const std::string& signText()
{
    static const std::string text = "t3stS1gnText7";
    return text;
}

void prepareHome()
{
    static bool done = false;
    if (done) {
        return;
    }
    std::filesystem::create_directories(appSupport() + "/config");
    std::filesystem::create_directories(appSupport() + "/data");
    std::ofstream(appSupport() + "/config/secrets.json")
        << R"({"app_key":"tk","app_secret":"testsecret00000000000","sign_text":")" << signText() << "\"}\n";
    done = true;
}

std::string sharedDatabasePath()
{
    return appSupport() + "/data/nuvex.db";
}

std::string installSeededDatabase()
{
    prepareHome();
    // The -wal and -shm files must go with the database, or SQLite could apply an old log to the
    // fresh copy. The main file must go too, since copy_file throws when the target exists; remove
    // accepts a missing file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(sharedDatabasePath() + suffix);
    }
    std::filesystem::copy_file(lumettest::binDir() + "/nuvex.db", sharedDatabasePath());
    return sharedDatabasePath();
}

// Gives a null value unless the output held exactly one JSON object, so extra or absent results
// fail a comparison.
nlohmann::json Run::result() const
{
    return results.size() == 1 ? results.front() : nlohmann::json();
}

namespace {

// Starts argv[0] with standard output on `out`; -1 when it did not start.
pid_t start(std::vector<std::string> argv, const std::string& cwd, int out)
{
    // Built before the fork, because allocating memory in the child is not async-signal-safe. The
    // pointers refer to the by-value argv, which lives until this function returns.
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    // After fork only async-signal-safe calls, as the test may run threads.
    pid_t pid = fork();
    if (pid == 0) {
        // The copy made by dup2 lacks the close-on-exec flag, so standard output survives execve
        // while the pipe's own descriptors close. A failure here or in execve reaches the caller
        // as exit status 127, not as -1.
        if (dup2(out, STDOUT_FILENO) < 0 || (!cwd.empty() && chdir(cwd.c_str()) != 0)) {
            _exit(127);
        }
        execve(pointers[0], pointers.data(), environ);
        _exit(127);
    }
    return pid;
}

}  // namespace

Run runRaw(const std::vector<std::string>& args, const std::string& cwd)
{
    prepareHome();
    Run run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return run;
    }
    std::vector<std::string> argv = {lumettest::binDir() + "/lumetcfg"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = start(argv, cwd, pipeFds[1]);
    // While the parent holds a write end, read never sees the end of the output and the loop below
    // would hang.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }
    char buffer[4096];
    ssize_t n;
    // The pipe is drained before waitpid, as a child blocked on a full pipe would never exit.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        run.out.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is given -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (const std::string& line : splitLines(run.out)) {
        // With exceptions turned off, a line that is not JSON yields a discarded value and is
        // skipped; its text stays in out.
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object()) {
            run.results.push_back(parsed);
        }
    }
    return run;
}

Run runSigned(const std::vector<std::string>& args, const std::string& cwd)
{
    std::string joined;
    for (const std::string& arg : args) {
        joined += arg;
    }
    // The digest covers the arguments joined without separators, then the signing text: init_db,
    // --open and true start it as "init_db--opentrue". The timestamp and sign options are left out
    // of it.
    std::vector<std::string> signedArgs = {"-timestamp", "1700000000", "-sign", utils::StrToMd5(joined + signText())};
    signedArgs.insert(signedArgs.end(), args.begin(), args.end());
    return runRaw(signedArgs, cwd);
}

Run command(const std::string& name, const nlohmann::json& params)
{
    return runSigned({name, "--params", params.dump()});
}

nlohmann::json resultOf(const std::string& name, const nlohmann::json& params)
{
    Run run = command(name, params);
    if (run.status != 0 || run.results.size() != 1) {
        // Returns the raw output in an object unlike a normal result, so a failed comparison
        // prints what the program wrote.
        return {{"unexpected output", run.out}, {"status", run.status}};
    }
    return run.result();
}

std::vector<std::vector<std::string>> rows(const std::string& sql, const std::string& path)
{
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    // The shipped copy is in WAL mode and other test programs open it at
    // the same time; opening or closing one can hold the lock briefly.
    db.setBusyTimeout(kBusyMs);
    SQLite::Statement query(db, sql);
    std::vector<std::vector<std::string>> all;
    while (query.executeStep()) {
        std::vector<std::string> row;
        for (int i = 0; i < query.getColumnCount(); ++i) {
            row.push_back(query.getColumn(i).getString());
        }
        all.push_back(row);
    }
    return all;
}

std::string dumpOf(const std::string& path)
{
    std::string dump;
    for (const auto& table : rows("SELECT name, sql FROM sqlite_master ORDER BY name", path)) {
        dump += table[1] + "\n";
        // The schema text of SQLite's internal tables is part of the dump, but their rows are not.
        if (table[0].rfind("sqlite_", 0) == 0) {
            continue;
        }
        for (const auto& row : rows("SELECT * FROM \"" + table[0] + "\" ORDER BY rowid", path)) {
            for (const std::string& value : row) {
                dump += value + "|";
            }
            dump += "\n";
        }
    }
    return dump;
}

void SeededDatabase::exec(const std::string& sql)
{
    SQLite::Database db(db_, SQLite::OPEN_READWRITE);
    db.setBusyTimeout(kBusyMs);
    db.exec(sql);
}

nlohmann::json failure(const std::string& message)
{
    return {{"code", -1}, {"message", message}, {"data", nlohmann::json::object()}};
}

}  // namespace lumetcfgtest
