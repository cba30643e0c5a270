/*
 * Drives the process-wide thread pool through its shared instance and checks its limit of 32
 * threads, its queue order, the reaping of ended threads, and what happens when a thread can't
 * start or the process exits. The tests in one process share that pool, so those that compare
 * thread, queue or id counts check poolIsIdle before they count. Gates hold tasks on their
 * threads, which lets a test decide when a thread gets free, and futures tell when a task is done.
 * The exit tests end their process, so they run as death tests.
 */
#include "multimedia/base/threadpool.h"
#include "multimedia/base/worker.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace multimedia;
using lumettest::Gate;
using lumettest::isReady;

namespace {

// Plays a system that refuses new threads while it lives.
class RefusedThreads {
public:
    RefusedThreads()
    {
        // The lambda captures this, so the launcher must not outlive the object. It throws the
        // kind of error std::thread throws when the system is out of threads; the return type is
        // spelled out because the body returns nothing.
        ThreadPool::getInstance().setLauncher([this](std::function<void()>) -> std::future<void> {
            ++refusals;
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    }
    // An empty launcher takes the place of the lambda, so later tests can start threads again.
    ~RefusedThreads() { ThreadPool::getInstance().setLauncher({}); }

    std::atomic<int> refusals{0};
};

// The future has to be taken before the task is moved into the pool, since a moved-from
// packaged_task has no shared state left.
std::future<void> invokeOnPool(std::function<void()> work)
{
    std::packaged_task<void()> task(std::move(work));
    std::future<void> future = task.get_future();
    ThreadPool::getInstance().invoke(std::move(task));
    return future;
}

}  // namespace

// Fills all 32 threads with blocked tasks, adds two more and frees a single known thread, so the
// test can tell which thread takes the waiting task.
TEST(ThreadPool, ThirtyThirdTaskWaitsForTheFirstFreeThread)
{
    ASSERT_TRUE(lumettest::poolIsIdle());
    ThreadPool& pool = ThreadPool::getInstance();
    ASSERT_EQ(pool.getCount(), 32);

    std::array<Gate, 32> gates;
    std::array<std::thread::id, 32> threadOf;
    std::atomic<int> started{0};
    std::vector<std::future<void>> futures;
    for (int i = 0; i < 32; ++i) {
        futures.push_back(invokeOnPool([&, i] {
            // Each task writes its own slot before it raises started, so once the test reads 32
            // all the slots can be read without a lock.
            threadOf[i] = std::this_thread::get_id();
            ++started;
            gates[i].pass();
        }));
    }
    // Every thread must be held before the next task is invoked, otherwise that task might run at
    // once instead of waiting.
    ASSERT_TRUE(lumettest::waitUntil([&] { return started == 32; }));

    std::thread::id thirtyThirdThread;
    testing::internal::CaptureStderr();
    std::future<void> thirtyThird = invokeOnPool([&] { thirtyThirdThread = std::this_thread::get_id(); });
    std::future<void> thirtyFourth = invokeOnPool([] {});
    // A wait for a thread is said once, not for every task that waits.
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "[thread_pool]all threads are busy";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    // The second search begins one character after the first hit, so npos here means the line was
    // written exactly once for two waiting tasks.
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << said;
    ThreadPool::Stats stats = pool.stats();
    EXPECT_EQ(stats.threads, 32u);
    EXPECT_EQ(stats.queued, 2u);
    // A timeout shows that the task is still waiting while all gates are closed.
    EXPECT_EQ(thirtyThird.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

    // Only thread 7 gets free, so the 33rd task must report the id stored in threadOf[7]. Its
    // future is awaited first, which makes the id it wrote visible here.
    gates[7].open();
    ASSERT_TRUE(isReady(thirtyThird));
    EXPECT_EQ(thirtyThirdThread, threadOf[7]);

    for (int i = 0; i < 32; ++i) {
        if (i != 7) {
            gates[i].open();
        }
    }
    // The tasks refer to the gates and arrays of this function, so they are awaited before those
    // go out of scope.
    for (auto& future : futures) {
        ASSERT_TRUE(isReady(future));
    }
    ASSERT_TRUE(isReady(thirtyFourth));
}

// An invoke removes the threads that have ended, but the id counter goes on: with a nextThreadId
// of 5 before, it must be 6 after, although only one thread is left.
TEST(ThreadPool, ThreadIdsKeepIncreasingAfterReaping)
{
    ThreadPool& pool = ThreadPool::getInstance();
    std::future<void> first = invokeOnPool([] {});
    ASSERT_TRUE(isReady(first));
    ASSERT_TRUE(lumettest::poolIsIdle());
    ThreadPool::Stats before = pool.stats();
    // At least one ended thread must still be on the books, or the reaping checked below would
    // have nothing to do.
    ASSERT_GE(before.finished, 1u);

    // The gate keeps the new thread at work while the stats are read, so it counts as running and
    // not as finished.
    Gate gate;
    std::future<void> next = invokeOnPool([&] { gate.pass(); });
    ThreadPool::Stats after = pool.stats();
    EXPECT_EQ(after.threads, 1u);   // every thread that had left was reaped
    EXPECT_EQ(after.finished, 0u);
    EXPECT_EQ(after.nextThreadId, before.nextThreadId + 1);
    gate.open();
    ASSERT_TRUE(isReady(next));
}

TEST(ThreadPool, TasksLeaveTheQueueInSubmissionOrder)
{
    ASSERT_TRUE(lumettest::poolIsIdle());
    // One thread's worth of room: 31 tasks hold the other threads, so the
    // rest are taken one by one by the same thread.
    std::array<Gate, 31> gates;
    std::atomic<int> started{0};
    std::vector<std::future<void>> holders;
    for (auto& gate : gates) {
        holders.push_back(invokeOnPool([&] {
            ++started;
            gate.pass();
        }));
    }
    // With 31 of the 32 threads blocked, just one thread is left for the tasks below.
    ASSERT_TRUE(lumettest::waitUntil([&] { return started == 31; }));

    std::vector<int> order;   // written by the one free thread only
    Gate hold;
    std::vector<std::future<void>> ordered;
    // This task occupies the last thread while the 20 numbered ones are queued, so they wait
    // together and their order depends on the queue alone.
    ordered.push_back(invokeOnPool([&] { hold.pass(); }));
    for (int i = 0; i < 20; ++i) {
        ordered.push_back(invokeOnPool([&, i] { order.push_back(i); }));
    }
    hold.open();
    // Waiting for all the futures also makes it valid to read order, which the tasks fill without
    // a lock.
    for (auto& future : ordered) {
        ASSERT_TRUE(isReady(future));
    }
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(order, expected);
    for (auto& gate : gates) {
        gate.open();
    }
    for (auto& future : holders) {
        ASSERT_TRUE(isReady(future));
    }
}

// The packaged_task catches what its function throws and stores it in the future, so the exception
// comes out at get and the pool goes on with the next task.
TEST(ThreadPool, ThrowingTaskKeepsItsExceptionAndLaterTasksRun)
{
    std::future<void> throwing = invokeOnPool([] { throw std::runtime_error("boom"); });
    std::future<void> later = invokeOnPool([] {});
    ASSERT_TRUE(isReady(throwing));
    EXPECT_THROW(throwing.get(), std::runtime_error);
    ASSERT_TRUE(isReady(later));
    EXPECT_NO_THROW(later.get());
}

TEST(ThreadPool, EmptyTaskIsRefusedWithOneLine)
{
    ASSERT_TRUE(lumettest::poolIsIdle());
    ThreadPool::Stats before = ThreadPool::getInstance().stats();
    testing::internal::CaptureStderr();
    // A default-constructed packaged_task has no function and no shared state. It must be turned
    // away before it is queued, and the unchanged nextThreadId shows that no thread was started
    // for it.
    ThreadPool::getInstance().invoke(std::packaged_task<void()>());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[thread_pool]invalid task.\n");
    ThreadPool::Stats after = ThreadPool::getInstance().stats();
    EXPECT_EQ(after.queued, 0u);
    EXPECT_EQ(after.nextThreadId, before.nextThreadId);
}

TEST(ThreadPool, RefusedThreadLeavesTheTaskToARunningThread)
{
    ASSERT_TRUE(lumettest::poolIsIdle());
    Worker busy;
    Gate gate;
    std::thread::id busyThread;
    std::packaged_task<void()> blocking([&] {
        busyThread = std::this_thread::get_id();
        gate.pass();
    });
    std::future<void> blockingDone = blocking.get_future();
    busy.invoke(std::move(blocking));
    // An empty queue means the pool's thread has already taken the blocking work, so the next task
    // meets a busy thread and not an idle one.
    ASSERT_TRUE(lumettest::waitUntil([&] { return ThreadPool::getInstance().stats().queued == 0; }));

    Worker other;
    std::thread::id otherThread;
    std::future<void> otherDone;
    testing::internal::CaptureStderr();
    {
        // The refusal stays in force until otherDone is ready, so no second thread can start and
        // only the busy one can run the task.
        RefusedThreads refused;
        std::packaged_task<void()> task([&] { otherThread = std::this_thread::get_id(); });
        otherDone = task.get_future();
        other.invoke(std::move(task));
        EXPECT_EQ(refused.refusals, 1);
        // Not run on the caller: a thread exists that will take it.
        EXPECT_EQ(otherDone.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        // Opening the gate lets the busy thread end its task and turn to the queue, where the
        // refused task waits.
        gate.open();
        ASSERT_TRUE(isReady(otherDone));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[thread_pool]can not start thread.\n");
    ASSERT_TRUE(isReady(blockingDone));
    // Both ids were written before their futures became ready, so they can be compared without a
    // lock.
    EXPECT_EQ(otherThread, busyThread);
}

TEST(ThreadPool, WithNoThreadAtAllTheCallerRunsTheTasks)
{
    ASSERT_TRUE(lumettest::poolIsIdle());
    Worker worker;
    std::vector<std::thread::id> ranOn;
    std::vector<std::future<void>> futures;
    testing::internal::CaptureStderr();
    {
        RefusedThreads refused;
        for (int i = 0; i < 3; ++i) {
            // No lock is needed for ranOn, since the tasks run on the calling thread, inside
            // invoke.
            std::packaged_task<void()> task([&] { ranOn.push_back(std::this_thread::get_id()); });
            futures.push_back(task.get_future());
            worker.invoke(std::move(task));
            // Done by the time invoke returns: nothing else would ever run it.
            EXPECT_EQ(futures.back().wait_for(std::chrono::seconds(0)), std::future_status::ready);
        }
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("<multimedia>[thread_pool]can not start thread.\n"), std::string::npos) << err;
    // The wait must also return when the worker's tasks ran on the caller and no pool thread took
    // part.
    EXPECT_TRUE(lumettest::finishesWithin([&] { worker.wait(); }));
    ASSERT_EQ(ranOn.size(), 3u);
    for (const auto& id : ranOn) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }

    // With the launcher put back, the same worker must still take and run a task.
    std::packaged_task<void()> afterwards([] {});
    std::future<void> afterwardsDone = afterwards.get_future();
    worker.invoke(std::move(afterwards));
    EXPECT_TRUE(isReady(afterwardsDone));
}

namespace {

// Built before the pool, so destroyed after it stopped: its Worker's drain
// is refused, which must not hang.
struct LateUser {
    ~LateUser()
    {
        Worker worker;
        std::packaged_task<void()> task([] { std::fputs("late task ran\n", stderr); });
        std::future<void> done = task.get_future();
        worker.invoke(std::move(task));
        worker.wait();
        bool refused = false;
        try {
            done.get();
        } catch (const std::future_error& error) {
            // A packaged_task destroyed without having run leaves broken_promise in its future,
            // which tells a refused task from one that ran.
            refused = error.code() == std::future_errc::broken_promise;
        }
        std::fputs(refused ? "late task refused\n" : "late task not refused\n", stderr);
    }
};

// Static objects are destroyed in the reverse order of their construction, so lateUser and
// earlyWorker are built before the first use of the pool. The slow task is still sleeping when
// exit begins, and its line must appear nonetheless.
[[noreturn]] void exitWithWorkersOfStaticObjects()
{
    alarm(20);   // a hang ends by SIGALRM, which fails the exit check
    static LateUser lateUser;
    static Worker earlyWorker;
    std::packaged_task<void()> slow([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::fputs("slow task ran\n", stderr);
    });
    earlyWorker.invoke(std::move(slow));
    // After one started thread the counter stands at 1. Another value means the pool was in use
    // earlier, which would upset the order this check relies on.
    if (ThreadPool::getInstance().stats().nextThreadId != 1) {
        std::fputs("the pool was built before the static objects\n", stderr);
        // _Exit skips the static destructors and gives a code other than 0, so the death test
        // fails with this message.
        std::_Exit(2);
    }
    std::exit(0);
}

// Here exit runs on a pool thread, so the static destructors run there too, and a pool that waited
// for all its threads would wait for its own caller.
[[noreturn]] void exitFromATask()
{
    alarm(20);
    Worker worker;
    std::packaged_task<void()> task([] { std::exit(0); });
    worker.invoke(std::move(task));
    // The 30 seconds outlast the alarm of 20, so a hang ends by the signal before this thread gets
    // to _Exit.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    std::_Exit(3);
}

}  // namespace

TEST(ThreadPoolExit, QueuedTasksRunAndLateWorkersAreRefusedWithoutHanging)
{
    // The threadsafe style starts the test program anew for the child, which gives it a pool no
    // other test has used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithWorkersOfStaticObjects(), testing::ExitedWithCode(0),
                "slow task ran\n.*\\[thread_pool\\]is destroying\\.\nlate task refused\n");
}

TEST(ThreadPoolExit, ExitCalledFromATaskDoesNotWaitForItself)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts whatever stderr holds; what counts is that the process ends with
    // code 0.
    EXPECT_EXIT(exitFromATask(), testing::ExitedWithCode(0), "");
}
