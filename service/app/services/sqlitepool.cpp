/*
 * Lends SQLite connections to many threads and takes them back when the borrowed handle goes away.
 * Opening the pool also opens one connection, so a bad path fails at once; acquire then hands out
 * an idle connection or opens another, and giveBack passes it to release, which keeps or closes
 * it. The idle list and the open count share one mutex, and the count covers lent as well as idle
 * connections.
 */
#include "service/app/services/sqlitepool.h"

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace services {

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr auto kAcquireWait = std::chrono::seconds(30);

}  // namespace

SqlitePool::Connection::Connection(std::shared_ptr<SqlitePool> pool, std::unique_ptr<SQLite::Database> database)
    : pool_(std::move(pool)), database_(std::move(database))
{
}

SqlitePool::Connection& SqlitePool::Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // The connection held so far goes back first; merely overwritten, it would close without
        // openCount_ falling, and the pool would lose its slot.
        giveBack();
        pool_ = std::move(other.pool_);
        database_ = std::move(other.database_);
    }
    return *this;
}

SqlitePool::Connection::~Connection()
{
    giveBack();
}

void SqlitePool::Connection::giveBack()
{
    // A moved-from or empty Connection has nothing to return. pool_ is reset only after release,
    // because it may be the last reference keeping the pool alive.
    if (pool_ && database_) {
        pool_->release(std::move(database_));
    }
    pool_.reset();
    database_.reset();
}

SqlitePool::SqlitePool(PrivateTag, std::string path, DbAccess access) : path_(std::move(path)), access_(access) {}

namespace {

// A file URI of the path with the characters a URI gives meaning to escaped.
std::string fileUri(const std::string& path, const char* query)
{
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            // Holds '%', two hex digits and the terminating zero: '#' becomes %23, so /a#b.db
            // gives file:/a%23b.db?immutable=1.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

bool holdsData(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_size > 0;
}

bool folderWritable(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return ::access(folder.c_str(), W_OK) == 0;
}

// A file, or a folder, this process cannot write: the file is read as it is,
// without the shared-memory file a WAL reader makes, which such a folder
// cannot take and which a read-only connection would leave behind. Only
// committed pages still in a WAL file need it.
std::unique_ptr<SQLite::Database> openReadOnly(const std::string& path)
{
    if (holdsData(path + "-wal")) {
        return std::make_unique<SQLite::Database>(path, SQLite::OPEN_READONLY);
    }
    return std::make_unique<SQLite::Database>(fileUri(path, "immutable=1"), SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
}

}  // namespace

std::unique_ptr<SQLite::Database> SqlitePool::openConnection(const std::string& path, DbAccess access,
                                                             std::string& error)
{
    int flags = SQLite::OPEN_READWRITE;
    bool readOnly = false;
    if (access == DbAccess::Create) {
        flags |= SQLite::OPEN_CREATE;
    } else if (::access(path.c_str(), W_OK) != 0) {
        // SQLite would open a write-protected file read-only without a word.
        if (access == DbAccess::Write || errno == ENOENT) {
            error = path + ": " + std::strerror(errno);
            return nullptr;
        }
        // Only a Read of an existing file gets here; a missing one has failed above through the
        // errno of the access call.
        readOnly = true;
    } else if (access == DbAccess::Read && !folderWritable(path)) {
        readOnly = true;
    }
    try {
        std::unique_ptr<SQLite::Database> database =
            readOnly ? openReadOnly(path) : std::make_unique<SQLite::Database>(path, flags);
        database->setBusyTimeout(kBusyTimeoutMs);
        // A read leaves the file as it is.
        if (access != DbAccess::Read) {
            database->exec("PRAGMA journal_mode=WAL");
        }
        return database;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<SqlitePool> SqlitePool::open(const std::string& path, DbAccess access, std::string& error)
{
    std::unique_ptr<SQLite::Database> first = openConnection(path, access, error);
    if (!first) {
        return nullptr;
    }
    // make_shared needs a public constructor; the private tag keeps outside callers on open. No
    // lock is needed, as no other thread has the pool yet.
    auto pool = std::make_shared<SqlitePool>(PrivateTag{}, path, access);
    pool->openCount_ = 1;
    pool->idle_.push_back(std::move(first));
    return pool;
}

SqlitePool::Connection SqlitePool::acquire()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Fails only when the wait ends with nothing idle and every slot taken; the caller then gets
    // an empty Connection.
    if (!released_.wait_for(lock, kAcquireWait, [this] { return !idle_.empty() || openCount_ < kMaxOpen; })) {
        return Connection();
    }
    if (!idle_.empty()) {
        std::unique_ptr<SQLite::Database> database = std::move(idle_.back());
        idle_.pop_back();
        return Connection(shared_from_this(), std::move(database));
    }
    // The slot is counted before the lock is dropped, so the slow open blocks nobody and the limit
    // still holds: with 19 open and two callers, the first makes it 20 and the second waits.
    ++openCount_;
    lock.unlock();
    std::string error;
    std::unique_ptr<SQLite::Database> database = openConnection(path_, access_, error);
    if (!database) {
        lock.lock();
        // The reserved slot is given up again, and one waiter is woken to try in its place.
        --openCount_;
        released_.notify_one();
        return Connection();
    }
    return Connection(shared_from_this(), std::move(database));
}

void SqlitePool::release(std::unique_ptr<SQLite::Database> database)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (static_cast<int>(idle_.size()) < kMaxIdle) {
        idle_.push_back(std::move(database));
    } else {
        // With 3 already idle, the returned connection is closed and its slot becomes free for a
        // new one.
        database.reset();
        --openCount_;
    }
    released_.notify_one();
}

}  // namespace services
