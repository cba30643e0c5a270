#pragma once

#include <SQLiteCpp/Database.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace services {

// How a process opens the database file. Neither program makes a missing
// file (only the settings tool's init_db does, on its own): the GUI copies
// its seeded database only where there is none. The settings tool lists
// presets from a file it may not write.
enum class DbAccess {
    Create,  // read and write; a missing file is made
    Write,   // read and write; a missing or write-protected file fails the open
    Read,    // nothing written; a file or folder the process cannot write is
             // opened read-only
};

// Connections to one SQLite file for callers on many threads: each caller
// borrows a connection of its own for as long as it holds the Connection.
// At most 20 are open and at most 3 are kept idle. Every connection waits for
// a busy file (the settings tool writes the same file) and uses WAL.
class SqlitePool : public std::enable_shared_from_this<SqlitePool> {
public:
    static constexpr int kMaxOpen = 20;
    static constexpr int kMaxIdle = 3;

    // A borrowed connection; goes back to the pool when destroyed. Empty when
    // none could be had.
    class Connection {
    public:
        Connection() = default;
        Connection(std::shared_ptr<SqlitePool> pool, std::unique_ptr<SQLite::Database> database);
        Connection(Connection&&) noexcept = default;
        Connection& operator=(Connection&& other) noexcept;
        ~Connection();

        explicit operator bool() const { return database_ != nullptr; }
        SQLite::Database& operator*() const { return *database_; }
        SQLite::Database* operator->() const { return database_.get(); }

    private:
        void giveBack();

        std::shared_ptr<SqlitePool> pool_;
        std::unique_ptr<SQLite::Database> database_;
    };

    // Opens the file as `access` says (its folder must exist) and keeps the
    // first connection idle. Null with the error text when that fails.
    static std::shared_ptr<SqlitePool> open(const std::string& path, DbAccess access, std::string& error);

    // One connection with the settings above; null with the error text. A
    // Read connection leaves the journal mode as the file has it.
    static std::unique_ptr<SQLite::Database> openConnection(const std::string& path, DbAccess access,
                                                            std::string& error);

    // Waits up to 30 s while all connections are lent out.
    Connection acquire();

    const std::string& path() const { return path_; }
    DbAccess access() const { return access_; }

private:
    struct PrivateTag {};

public:
    SqlitePool(PrivateTag, std::string path, DbAccess access);

private:
    void release(std::unique_ptr<SQLite::Database> database);

    const std::string path_;
    const DbAccess access_;
    std::mutex mutex_;  // guards idle_ and openCount_
    std::condition_variable released_;
    std::vector<std::unique_ptr<SQLite::Database>> idle_;
    int openCount_ = 0;
};

}  // namespace services
