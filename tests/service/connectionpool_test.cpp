/*
 * Checks how the pool adds workers, stops at its limit, lets idle workers end and shuts down. The
 * constructor takes the largest number of workers, the number kept when idle and the idle time.
 * Tests block workers on a gate so that the number of busy ones is known, then open it and wait
 * for the counters.
 */
#include "service/routes/connectionpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "support/boundedwait.h"

namespace {

using namespace std::chrono_literals;
using lumettest::Gate;
using lumettest::waitUntil;

// Jobs that hold their worker until the gate opens, as idle connections do.
struct HeldJobs {
    Gate gate;
    std::atomic<int> started{0};
    std::atomic<int> ended{0};

    std::function<void()> job()
    {
        // The job captures this, so the struct must outlive it. Tests declare it after the pool,
        // which destroys it first, so they call shutdown() before returning.
        return [this] {
            ++started;
            gate.pass();
            ++ended;
        };
    }
};

TEST(ConnectionPool, EveryJobBeyondTheBusyWorkersGetsAWorkerOfItsOwn)
{
    routes::ConnectionPool pool(64, 2, 60s);
    HeldJobs held;
    for (int i = 0; i < 40; ++i) {
        pool.enqueue(held.job());
    }
    // All 40 jobs block at once, which takes 40 workers even though just 2 are kept when idle.
    EXPECT_TRUE(waitUntil([&] { return held.started == 40; }));
    held.gate.open();
    EXPECT_TRUE(waitUntil([&] { return held.ended == 40; }));
    pool.shutdown();
}

TEST(ConnectionPool, AtItsLimitAJobWaitsForAWorkerToFree)
{
    routes::ConnectionPool pool(3, 1, 60s);
    HeldJobs held;
    for (int i = 0; i < 3; ++i) {
        pool.enqueue(held.job());
    }
    ASSERT_TRUE(waitUntil([&] { return held.started == 3; }));
    std::atomic<bool> extraRan{false};
    pool.enqueue([&] { extraRan = true; });
    EXPECT_EQ(pool.workers(), 3u);
    // This does not depend on timing: all three workers are blocked, so none can take the fourth
    // job before the gate opens.
    EXPECT_FALSE(extraRan);
    held.gate.open();
    EXPECT_TRUE(waitUntil([&] { return extraRan.load(); }));
    pool.shutdown();
}

TEST(ConnectionPool, IdleWorkersEndDownToTheKeptOnesAndTheRestStillServe)
{
    routes::ConnectionPool pool(16, 2, 20ms);
    HeldJobs held;
    for (int i = 0; i < 8; ++i) {
        pool.enqueue(held.job());
    }
    ASSERT_TRUE(waitUntil([&] { return held.started == 8; }));
    held.gate.open();
    // Eight workers were needed at once. After 20 ms without work six of them end.
    EXPECT_TRUE(waitUntil([&] { return pool.workers() == 2; }));
    std::atomic<int> later{0};
    for (int i = 0; i < 5; ++i) {
        pool.enqueue([&] { ++later; });
    }
    EXPECT_TRUE(waitUntil([&] { return later == 5; }));
    pool.shutdown();
}

TEST(ConnectionPool, ShutdownRunsTheQueuedJobsAndJoinsEveryWorker)
{
    auto pool = std::make_unique<routes::ConnectionPool>(1, 1, 60s);
    HeldJobs held;
    pool->enqueue(held.job());
    ASSERT_TRUE(waitUntil([&] { return held.started == 1; }));
    std::atomic<int> queued{0};
    for (int i = 0; i < 3; ++i) {
        pool->enqueue([&] { ++queued; });
    }
    // The gate has to open first, because shutdown() joins the worker and would otherwise wait for
    // the held job forever.
    held.gate.open();
    pool->shutdown();
    EXPECT_EQ(queued, 3);
    EXPECT_EQ(pool->workers(), 0u);
    // Destroying a pool that is already shut down must work as well.
    pool.reset();
}

}  // namespace
