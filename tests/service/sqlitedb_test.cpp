/*
 * Checks access to the SQLite database through a shared pool, a plain separate handle and the
 * WithSharedDb wrapper. Tests point the services at a file in a temporary folder with
 * SetSqliteDbPath before asking for a connection. They cover a failed open followed by a retry,
 * the limit on lent connections, writes from several threads and the fallback value after an
 * exception.
 */
#include "service/app/services/sqlitedb.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <future>
#include <vector>

#include "service/global/global.h"
#include "support/testsupport.h"

namespace {

// Flushes the logger before reading, so that lines just logged are in the file. The file is named
// after the local date, as in "/2026-12-14.log".
std::string todaysLog()
{
    global::NuvexZap().flush();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    std::strftime(name, sizeof(name), "/%Y-%m-%d.log", &local);
    return lumettest::readFile(global::NuvexConfig().Zap.Director + name);
}

std::string pragma(SQLite::Database& db, const std::string& name)
{
    SQLite::Statement query(db, "PRAGMA " + name);
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

TEST(SqliteDb, SharedHandleIsOpenedOnceAndRetriedAfterAFailure)
{
    const std::string data = lumettest::makeTempDir("db") + "/data";
    // The parent folder does not exist yet, so both ways of opening fail, and neither may create
    // it.
    services::SetSqliteDbPath(data + "/nuvex.db");
    EXPECT_EQ(services::GetSqliteGormDb(), nullptr);
    EXPECT_EQ(services::GetSqliteDb(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(data));
    const std::string log = todaysLog();
    EXPECT_NE(log.find("\terror\t"), std::string::npos);
    EXPECT_NE(log.find("GetSqliteGormDb failed to connect database err: stat " + data), std::string::npos) << log;
    EXPECT_NE(log.find("GetSqliteDb failed to connect database err: stat " + data), std::string::npos) << log;

    std::filesystem::create_directory(data);
    std::shared_ptr<services::SqlitePool> first = services::GetSqliteGormDb();
    ASSERT_NE(first, nullptr);
    // Asking again returns the same pool, not a second one.
    EXPECT_EQ(services::GetSqliteGormDb(), first);
    EXPECT_TRUE(std::filesystem::exists(data + "/nuvex.db"));

    services::SqlitePool::Connection connection = first->acquire();
    ASSERT_TRUE(connection);
    EXPECT_EQ(pragma(*connection, "journal_mode"), "wal");
    EXPECT_EQ(pragma(*connection, "busy_timeout"), "5000");

    std::unique_ptr<SQLite::Database> plain = services::GetSqliteDb();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(pragma(*plain, "busy_timeout"), "5000");
}

TEST(SqliteDb, NoMoreThanTwentyConnectionsAreLentAtOnce)
{
    const std::string data = lumettest::makeTempDir("db");
    services::SetSqliteDbPath(data + "/nuvex.db");
    std::shared_ptr<services::SqlitePool> pool = services::GetSqliteGormDb();
    ASSERT_NE(pool, nullptr);

    std::vector<services::SqlitePool::Connection> held;
    for (int i = 0; i < services::SqlitePool::kMaxOpen; ++i) {
        held.push_back(pool->acquire());
        ASSERT_TRUE(held.back()) << i;
    }
    std::atomic<bool> got{false};
    auto waiting = std::async(std::launch::async, [&] {
        services::SqlitePool::Connection extra = pool->acquire();
        got = static_cast<bool>(extra);
        return static_cast<bool>(extra);
    });
    // With kMaxOpen connections held, the extra acquire must block; still waiting after 300 ms
    // shows that it neither failed nor got one.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_FALSE(got);
    // Destroying a held connection returns it to the pool, which wakes the waiting thread.
    held.pop_back();
    EXPECT_TRUE(waiting.get());
}

TEST(SqliteDb, ConnectionsWorkFromManyThreads)
{
    services::SetSqliteDbPath(lumettest::makeTempDir("db") + "/nuvex.db");
    ASSERT_TRUE(services::WithSharedDb("create", false, [](SQLite::Database& db) {
        db.exec("CREATE TABLE counter (n integer)");
        return true;
    }));
    std::vector<std::future<bool>> writers;
    for (int t = 0; t < 8; ++t) {
        writers.push_back(std::async(std::launch::async, [] {
            bool ok = true;
            for (int i = 0; i < 25; ++i) {
                // The call stands to the left of &&, so the insert still runs after an earlier
                // failure.
                ok = services::WithSharedDb("insert", false, [](SQLite::Database& db) {
                         db.exec("INSERT INTO counter VALUES (1)");
                         return true;
                     }) && ok;
            }
            return ok;
        }));
    }
    for (auto& writer : writers) {
        EXPECT_TRUE(writer.get());
    }
    std::string count = services::WithSharedDb("count", std::string(), [](SQLite::Database& db) {
        return services::FirstTextRow(db, "SELECT count(*) FROM counter", {}).value_or(services::TextRow{""})[0];
    });
    // 8 threads with 25 inserts each make 200 rows; a lost write would show here.
    EXPECT_EQ(count, "200");
}

TEST(SqliteDb, AQueryThatThrowsGivesTheFallback)
{
    services::SetSqliteDbPath(lumettest::makeTempDir("db") + "/nuvex.db");
    int result = services::WithSharedDb("broken", -7, [](SQLite::Database& db) {
        db.exec("SELECT * FROM no_such_table");
        return 1;
    });
    EXPECT_EQ(result, -7);
}

}  // namespace
