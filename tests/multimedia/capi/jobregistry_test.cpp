/*
 * Checks how JobRegistry hands out ids, guards its entries and takes them down while their engines
 * are still reporting. A small engine ticks on its lifecycle and sends each report with its job id
 * to a free function, which looks up the listener in the registry and calls it outside the lookup.
 * The fixture publishes the registry through a global pointer for that function and clears it only
 * after the registry has gone. The tests then destroy jobs from outside, from inside a report,
 * while another thread holds the entry, and together with the whole registry.
 */
#include "multimedia/capi/jobregistry.h"

#include "multimedia/engines/enginelifecycle.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace multimedia;

namespace {

// An engine that reports a tick per step until it is stopped; its reports go
// to a forwarding function with the job id, as the engines' callbacks do.
class TickEngine {
public:
    using Forward = void (*)(int id, const char* what);

    ~TickEngine()
    {
        // Shut down before any member is destroyed, because the posted steps capture this. The
        // counter goes up afterwards, so a test that sees it change knows the shutdown is over.
        lifecycle_.shutdown();
        ++destroyed;
    }

    void setForward(Forward forward, int id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        forward_ = forward;
        id_ = id;
    }
    int start()
    {
        // When the claim fails, nothing is posted, so a repeated start does not set a second chain
        // of ticks going; it still returns 0.
        if (lifecycle_.tryClaim()) {
            lifecycle_.post([this] { setUp(); });
        }
        return 0;
    }
    // The comma operator discards the result of the stop request, so the answer is 0 in every
    // case.
    int stop() { return lifecycle_.requestStop(true), 0; }

    // Shared by all engines of the process, so tests compare it with a value taken beforehand
    // instead of a fixed number.
    static inline std::atomic<int> destroyed{0};

private:
    void report(const char* what)
    {
        // Target and id are copied as a pair under the lock and called without it, so a report
        // that leads back into setForward cannot deadlock.
        Forward forward;
        int id;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            forward = forward_;
            id = id_;
        }
        if (forward != nullptr) {
            forward(id, what);
        }
    }
    void setUp()
    {
        // When running cannot begin, the job ends here with a stopped report and without a single
        // tick.
        if (!lifecycle_.beginRunning()) {
            lifecycle_.endJob([this] { report("stopped"); });
            return;
        }
        lifecycle_.post([this] { tick(); });
    }
    void tick()
    {
        // Each tick is one posted step that posts the next, so a stop takes effect between steps
        // and does not cut a report short.
        if (lifecycle_.nextStep() == EngineLifecycle::Step::Stop) {
            lifecycle_.endJob([this] { report("stopped"); });
            return;
        }
        report("tick");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        lifecycle_.post([this] { tick(); });
    }

    std::mutex mutex_;
    Forward forward_ = nullptr;
    int id_ = -1;
    EngineLifecycle lifecycle_;
};

using Listener = std::function<void(int userData, const std::string& what)>;

struct TickChannel {
    explicit TickChannel(int jobId) : id(jobId) {}
    const int id;
    // Not owned by the entry. The listener is a local of the test body, which ends before
    // TearDown, so a test must have its started jobs finished before it returns.
    Listener* listener = nullptr;  // guarded by the registry's lock
    int userData = -1;
    TickEngine engine;
};

using TickRegistry = JobRegistry<TickChannel>;
// Atomic because engine reports read it while the test thread sets or clears it.
std::atomic<TickRegistry*> current{nullptr};  // the registry the forwarding function serves

void forward(int id, const char* what)
{
    Listener* listener = nullptr;
    int userData = -1;
    TickRegistry* registry = current;
    // Listener and user data are read together, so they belong to the same registration. With no
    // registry or an unknown id the report is dropped here.
    if (registry == nullptr || !registry->read(id, [&](const TickChannel& c) {
            listener = c.listener;
            userData = c.userData;
        })) {
        return;
    }
    if (listener != nullptr) {
        // The listener is called after the read has ended but inside a ReportScope, so it may call
        // back into the registry; one test destroys its own job from there.
        TickRegistry::ReportScope scope(*registry);
        (*listener)(userData, what);
    }
}

// Sets all three parts in one update, so a report cannot see a new listener with old user data.
// Connecting again replaces the earlier listener; an unknown id gives -1.
int connect(TickRegistry& registry, int id, Listener* listener, int userData)
{
    return registry.update(id, [&](TickChannel& c) {
        c.listener = listener;
        c.userData = userData;
        c.engine.setForward(&forward, c.id);
    });
}

class JobRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        registry = std::make_unique<TickRegistry>();
        current = registry.get();
    }
    void TearDown() override
    {
        // The order matters: engines may still report while the registry is destroyed, and
        // forward() then needs the pointer in `current`.
        registry.reset();
        current = nullptr;
    }

    std::unique_ptr<TickRegistry> registry;
};

// Ids run 0, 1, 2 although 0 is destroyed before the third is created. Destroying an unknown id
// returns 0 just like a real removal.
TEST_F(JobRegistryTest, IdsCountFromZeroAndAreNeverReused)
{
    int first = registry->create();
    int second = registry->create();
    EXPECT_EQ(registry->destroy(first), 0);
    int third = registry->create();
    EXPECT_EQ((std::vector<int>{first, second, third}), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(registry->find(first));
    ASSERT_TRUE(registry->find(second));
    EXPECT_EQ(registry->find(second)->id, 1);
    EXPECT_EQ(registry->destroy(first), 0);  // no longer registered: ignored
    EXPECT_EQ(registry->destroy(42), 0);
}

TEST_F(JobRegistryTest, CallbacksAreRegisteredOnlyForKnownIdsAndReplaced)
{
    Listener listener = [](int, const std::string&) {};
    EXPECT_EQ(connect(*registry, 0, &listener, 5), -1);  // empty registry
    int id = registry->create();
    EXPECT_EQ(connect(*registry, id + 1, &listener, 5), -1);
    EXPECT_EQ(connect(*registry, id, &listener, 5), 0);
    EXPECT_EQ(connect(*registry, id, &listener, 9), 0);
    int userData = 0;
    EXPECT_TRUE(registry->read(id, [&](const TickChannel& c) { userData = c.userData; }));
    EXPECT_EQ(userData, 9);
    EXPECT_FALSE(registry->read(id + 1, [&](const TickChannel&) {}));
}

TEST_F(JobRegistryTest, DestroyStopsARunningJobAndReturnsAfterItsLastReport)
{
    std::mutex mutex;
    std::vector<std::string> seen;
    Listener listener = [&](int userData, const std::string& what) {
        // The listener runs on the engine's side while the test reads the list, so both take this
        // mutex.
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(std::to_string(userData) + " " + what);
    };
    int id = registry->create();
    connect(*registry, id, &listener, 3);
    int destroyedBefore = TickEngine::destroyed;
    registry->find(id)->engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size() > 5;
    }));
    // Bounded, so that a destroy that hangs fails the test instead of blocking the run.
    ASSERT_TRUE(lumettest::finishesWithin([&] { registry->destroy(id); }));
    EXPECT_EQ(TickEngine::destroyed, destroyedBefore + 1);
    std::lock_guard<std::mutex> lock(mutex);
    // The stopped report of a destroyed job is dropped: nothing reaches the
    // caller after destroy began except what was already on its way.
    for (const std::string& line : seen) {
        EXPECT_EQ(line, "3 tick");
    }
}

TEST_F(JobRegistryTest, DestroyFromInsideAReportReturnsAtOnceAndTheEngineGoesAfterIt)
{
    std::atomic<int> calls{0};
    std::atomic<bool> returned{false};
    int id = registry->create();
    int destroyedBefore = TickEngine::destroyed;
    Listener listener = [&](int, const std::string&) {
        // The counter is compared before it is raised, so only the fourth report, which sees 3,
        // destroys the job. A destroy that waited here for the engine to finish would wait for the
        // very report it is called from.
        if (calls++ == 3) {
            registry->destroy(id);
            returned = true;
        }
    };
    connect(*registry, id, &listener, 0);
    registry->find(id)->engine.start();
    ASSERT_TRUE(lumettest::waitUntil([&] { return returned.load(); }));
    EXPECT_FALSE(registry->find(id));
    // The engine goes some time after destroy has returned, so its end has to be awaited. This
    // also keeps the listener alive until no more reports can come.
    ASSERT_TRUE(lumettest::waitUntil([&] { return TickEngine::destroyed == destroyedBefore + 1; }));
}

TEST_F(JobRegistryTest, ReportsRacingDestroyNeverTouchAFreedEntry)
{
    std::atomic<int> reports{0};
    Listener listener = [&](int, const std::string&) { ++reports; };
    for (int round = 0; round < 20; ++round) {
        int id = registry->create();
        connect(*registry, id, &listener, round);
        std::shared_ptr<TickChannel> channel = registry->find(id);
        channel->engine.start();
        std::thread exporter([&, channel] {
            // An export that still works on the entry while it is removed.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            channel->engine.stop();
        });
        // Drops the test's own reference, leaving the one captured by the exporter thread. Keeping
        // it would make the destroy below wait for a holder that does not let go.
        channel.reset();
        // Destroy starts after about 1 millisecond and the exporter wakes after about 2, so
        // removal usually begins while the entry is still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(lumettest::finishesWithin([&] { registry->destroy(id); }));
        exporter.join();
        EXPECT_FALSE(registry->find(id));
    }
    EXPECT_GT(reports.load(), 0);
}

TEST_F(JobRegistryTest, DestroyWaitsForAnExportThatStillHoldsTheEntry)
{
    int id = registry->create();
    int destroyedBefore = TickEngine::destroyed;
    std::shared_ptr<TickChannel> held = registry->find(id);
    ASSERT_TRUE(held);
    std::atomic<bool> returned{false};
    std::thread remover([&] {
        registry->destroy(id);
        returned = true;
    });
    ASSERT_TRUE(lumettest::waitUntil([&] { return !registry->find(id); }));  // gone for new exports
    // Gives a destroy that fails to wait the time to return, so the check below would catch it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load());
    EXPECT_EQ(TickEngine::destroyed, destroyedBefore);
    held->engine.start();  // the export goes on with a live engine
    // Releases the last outside reference, which is what lets the remover thread finish.
    held.reset();
    remover.join();
    EXPECT_EQ(TickEngine::destroyed, destroyedBefore + 1);
}

TEST_F(JobRegistryTest, RegistryGoingAwayStopsTheJobsStillRegistered)
{
    std::atomic<int> stopped{0};
    Listener listener = [&](int, const std::string& what) { stopped += what == "stopped" ? 1 : 0; };
    int destroyedBefore = TickEngine::destroyed;
    for (int i = 0; i < 3; ++i) {
        int id = registry->create();
        connect(*registry, id, &listener, i);
        registry->find(id)->engine.start();
    }
    // The forwarding function still reads the registry while it goes away:
    // its entries are gone first, so the final reports are dropped.
    ASSERT_TRUE(lumettest::finishesWithin([&] { registry.reset(); }));
    current = nullptr;
    EXPECT_EQ(TickEngine::destroyed, destroyedBefore + 3);
    EXPECT_EQ(stopped.load(), 0);
}

}  // namespace
