#include "service/app/services/sqlitepool.h"

#include <SQLiteCpp/Exception.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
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
    if (pool_ && database_) {
        pool_->release(std::move(database_));
    }
    pool_.reset();
    database_.reset();
}

SqlitePool::SqlitePool(PrivateTag, std::string path, DbAccess access) : path_(std::move(path)), access_(access) {}

std::unique_ptr<SQLite::Database> SqlitePool::openConnection(const std::string& path, DbAccess access,
                                                             std::string& error)
{
    int flags = SQLite::OPEN_READWRITE;
    if (access == DbAccess::Create) {
        flags |= SQLite::OPEN_CREATE;
    } else if (::access(path.c_str(), W_OK) != 0) {
        // SQLite would open a write-protected file read-only without a word.
        if (access == DbAccess::Write || errno == ENOENT) {
            error = path + ": " + std::strerror(errno);
            return nullptr;
        }
        flags = SQLite::OPEN_READONLY;
    }
    try {
        auto database = std::make_unique<SQLite::Database>(path, flags);
        database->setBusyTimeout(kBusyTimeoutMs);
        if (flags != SQLite::OPEN_READONLY) {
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
    auto pool = std::make_shared<SqlitePool>(PrivateTag{}, path, access);
    pool->openCount_ = 1;
    pool->idle_.push_back(std::move(first));
    return pool;
}

SqlitePool::Connection SqlitePool::acquire()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!released_.wait_for(lock, kAcquireWait, [this] { return !idle_.empty() || openCount_ < kMaxOpen; })) {
        return Connection();
    }
    if (!idle_.empty()) {
        std::unique_ptr<SQLite::Database> database = std::move(idle_.back());
        idle_.pop_back();
        return Connection(shared_from_this(), std::move(database));
    }
    ++openCount_;
    lock.unlock();
    std::string error;
    std::unique_ptr<SQLite::Database> database = openConnection(path_, access_, error);
    if (!database) {
        lock.lock();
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
        database.reset();
        --openCount_;
    }
    released_.notify_one();
}

}  // namespace services
