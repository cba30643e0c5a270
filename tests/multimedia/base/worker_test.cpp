/*
 * Checks that a worker runs its tasks one at a time and in the order they were invoked, while
 * different workers run side by side. Tasks are handed over with post, and worker.wait is the
 * point after which the tests read what the tasks wrote without a lock. Waits that could hang run
 * inside finishesWithin, so a stuck worker fails the test instead of blocking it. Gates hold a
 * task in progress while its worker is destroyed or moved.
 */
#include "multimedia/base/worker.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace multimedia;
using lumettest::Gate;
using lumettest::isReady;

namespace {

// Callers may drop the returned future: unlike one from std::async, the future of a packaged_task
// doesn't block when it is destroyed.
std::future<void> post(Worker& worker, std::function<void()> work)
{
    std::packaged_task<void()> task(std::move(work));
    std::future<void> future = task.get_future();
    worker.invoke(std::move(task));
    return future;
}

}  // namespace

TEST(Worker, TasksRunInInvokeOrder)
{
    Worker worker;
    std::vector<int> order;   // no lock: the worker hands over between its tasks
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        post(worker, [&order, i] { order.push_back(i); });
        expected.push_back(i);
    }
    ASSERT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }));
    EXPECT_EQ(order, expected);
}

TEST(Worker, TasksInvokedFromTwoThreadsNeverOverlap)
{
    Worker worker;
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    std::vector<std::pair<int, int>> ran;   // (thread, index), written by the tasks only
    auto submit = [&](int thread) {
        for (int i = 0; i < 100; ++i) {
            post(worker, [&, thread, i] {
                // The counter is 1 while a task is alone. A second task that starts before the
                // first has ended sees 2 and is counted as an overlap.
                if (++running != 1) {
                    ++overlaps;
                }
                ran.emplace_back(thread, i);
                // Giving up the processor in the middle of a task makes an overlap more likely to
                // show.
                std::this_thread::yield();
                --running;
            });
        }
    };
    std::thread first(submit, 0);
    std::thread second(submit, 1);
    // Both threads must be done submitting before the wait, or it could return with tasks still to
    // come.
    first.join();
    second.join();
    ASSERT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }));

    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(ran.size(), 200u);
    // Tasks of the two threads may mix, only the order within one thread is fixed. The sequence
    // (0,0), (1,0), (0,1) passes, while (0,1) ahead of (0,0) fails, since next[0] is still 0.
    int next[2] = {0, 0};
    for (const auto& [thread, index] : ran) {
        EXPECT_EQ(index, next[thread]) << "thread " << thread;
        next[thread] = index + 1;
    }
}

TEST(Worker, ThrowingTaskKeepsItsExceptionAndLaterTasksRun)
{
    Worker worker;
    std::future<void> throwing = post(worker, [] { throw std::runtime_error("boom"); });
    bool laterRan = false;
    std::future<void> later = post(worker, [&] { laterRan = true; });
    ASSERT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }));
    ASSERT_TRUE(isReady(throwing));
    EXPECT_THROW(throwing.get(), std::runtime_error);
    ASSERT_TRUE(isReady(later));
    EXPECT_TRUE(laterRan);
}

TEST(Worker, WaitWithoutTasksReturnsAtOnceAlsoTheSecondTime)
{
    // A worker that never got a task has nothing that could wake a waiter, so wait must see by
    // itself that there is nothing to do.
    Worker unused;
    EXPECT_TRUE(lumettest::finishesWithin([&] {
        unused.wait();
        unused.wait();
    }, std::chrono::seconds(2)));

    Worker used;
    post(used, [] {});
    EXPECT_TRUE(lumettest::finishesWithin([&] {
        used.wait();
        used.wait();
    }));
}

TEST(Worker, DestructorRunsEveryQueuedTask)
{
    std::atomic<int> ran{0};
    Gate gate;
    auto worker = std::make_unique<Worker>();
    post(*worker, [&] {
        gate.pass();
        ++ran;
    });
    for (int i = 0; i < 50; ++i) {
        post(*worker, [&] { ++ran; });
    }
    // Destroyed while the first task still blocks and 50 wait behind it: the
    // gate opens once the destruction was called.
    std::atomic<bool> destroying{false};
    // The opening needs a thread of its own, because reset blocks until the gated task has ended.
    std::thread opener([&] {
        lumettest::waitUntil([&] { return destroying.load(); });
        gate.open();
    });
    ASSERT_TRUE(lumettest::finishesWithin([&] {
        destroying = true;
        worker.reset();
    }));
    opener.join();
    // The gated task and the 50 behind it make 51; a destructor that dropped its queue would leave
    // fewer.
    EXPECT_EQ(ran, 51);
}

TEST(Worker, TaskMayInvokeOnItsOwnWorkerAndWaitCoversIt)
{
    Worker worker;
    int count = 0;   // touched by the worker's tasks only, then after wait
    // The function posts itself again while count is below 10: the first post and nine more make
    // 10 runs. The wait starts when few of them may be queued, yet must cover those added later by
    // running tasks.
    std::function<void()> step = [&] {
        if (++count < 10) {
            post(worker, step);
        }
    };
    post(worker, step);
    ASSERT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }));
    EXPECT_EQ(count, 10);
}

TEST(Worker, DifferentWorkersRunInParallel)
{
    Worker left;
    Worker right;
    Gate leftStarted;
    Gate rightStarted;
    bool leftSaw = false;
    bool rightSaw = false;
    // Each task opens its own gate and then waits for the other's. If the workers ran one after
    // the other, the first task would wait for a gate that only the second opens.
    std::future<void> leftDone = post(left, [&] {
        leftStarted.open();
        leftSaw = rightStarted.pass();
    });
    std::future<void> rightDone = post(right, [&] {
        rightStarted.open();
        rightSaw = leftStarted.pass();
    });
    ASSERT_TRUE(isReady(leftDone));
    ASSERT_TRUE(isReady(rightDone));
    EXPECT_TRUE(leftSaw);
    EXPECT_TRUE(rightSaw);
}

TEST(Worker, EmptyTaskIsRefusedWithOneLine)
{
    Worker worker;
    testing::internal::CaptureStderr();
    worker.invoke(std::packaged_task<void()>());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[worker]invalid task.\n");
    // The refused task must not count as pending, or this wait would never return.
    EXPECT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }, std::chrono::seconds(2)));
}

TEST(Worker, MovedWorkerKeepsItsQueueAndAssignmentDrainsTheOldOne)
{
    Gate gate;
    bool firstRan = false;
    Worker source;
    std::future<void> first = post(source, [&] {
        gate.pass();
        firstRan = true;
    });
    // The first task may already be running and blocked at the gate while its worker is moved. It
    // must still finish, and tasks posted through the new object join the same queue.
    Worker moved(std::move(source));
    bool secondRan = false;
    std::future<void> second = post(moved, [&] { secondRan = true; });

    Worker target;
    bool oldRan = false;
    post(target, [&] { oldRan = true; });
    // The first task blocks until the assignment was called.
    std::atomic<bool> assigning{false};
    std::thread opener([&] {
        lumettest::waitUntil([&] { return assigning.load(); });
        gate.open();
    });
    ASSERT_TRUE(lumettest::finishesWithin([&] {
        assigning = true;
        target = std::move(moved);
        // No wait comes between, so the assignment itself must have run the old task of target
        // before it took over the other queue.
        EXPECT_TRUE(oldRan);
        // Now target stands for the queue begun in source, so this wait covers the first and the
        // second task.
        target.wait();
    }));
    opener.join();
    EXPECT_TRUE(firstRan);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(isReady(second));
}
