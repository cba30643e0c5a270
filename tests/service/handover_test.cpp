// Hand-overs between tasks: bounded, and each value taken exactly once.
// Also built under ThreadSanitizer.
#include "service/global/handover.h"
#include "service/global/jobstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(HandOver, SenderWaitsUntilTaken)
{
    global::HandOver<std::string> channel;
    // The async policy forces a thread of its own. A deferred call would not start before get(),
    // and wait_for would then report deferred instead of a timeout.
    auto sent = std::async(std::launch::async, [&] { return channel.send("u1", 10s); });
    EXPECT_EQ(sent.wait_for(50ms), std::future_status::timeout);  // nobody took it yet
    EXPECT_EQ(channel.receive(10s), std::optional<std::string>("u1"));
    EXPECT_TRUE(sent.get());
}

TEST(HandOver, UntakenValueIsWithdrawn)
{
    global::HandOver<int> channel;
    // With no receiver the send gives up after 20 ms and takes its value back. Both ways of
    // receiving must then come up empty, or a value reported as unsent would still arrive.
    EXPECT_FALSE(channel.send(7, 20ms));
    EXPECT_EQ(channel.tryReceive(), std::nullopt);
    EXPECT_EQ(channel.receive(20ms), std::nullopt);
}

TEST(HandOver, EveryValueTakenExactlyOnce)
{
    // Each value is unique, s * 200 + i running from 0 to 799, so a value taken twice shows up as
    // a duplicate.
    global::HandOver<int> channel;
    constexpr int kSenders = 4;
    constexpr int kEach = 200;
    std::atomic<int> delivered{0};
    std::atomic<bool> sendersDone{false};
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([&, s] {
            for (int i = 0; i < kEach; ++i) {
                // Short bounds make some sends time out: those must never arrive.
                if (channel.send(s * kEach + i, std::chrono::milliseconds(i % 3 == 0 ? 0 : 200))) {
                    ++delivered;
                }
            }
        });
    }
    // One list per receiver, so they need no lock; they are read only after the threads are
    // joined.
    std::vector<std::vector<int>> received(2);
    std::vector<std::thread> receivers;
    for (size_t r = 0; r < received.size(); ++r) {
        receivers.emplace_back([&, r] {
            while (!sendersDone) {
                // One receiver waits and the other polls, so both ways of taking compete for the
                // same values.
                if (auto value = r == 0 ? channel.receive(5ms) : channel.tryReceive()) {
                    received[r].push_back(*value);
                }
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    // Set only after all senders are joined. Receivers that stopped earlier could leave a send
    // without a taker.
    sendersDone = true;
    for (std::thread& receiver : receivers) {
        receiver.join();
    }
    std::vector<int> all = received[0];
    all.insert(all.end(), received[1].begin(), received[1].end());
    std::set<int> distinct(all.begin(), all.end());
    // A smaller set would mean a value was taken twice. The count below catches the rest: values
    // reported as sent but lost, or withdrawn and received all the same.
    EXPECT_EQ(distinct.size(), all.size());
    EXPECT_EQ(static_cast<int>(all.size()), delivered.load());
}

TEST(HandOver, OneWorkerServesSeveralChannelsThroughItsDoorbell)
{
    // Both channels share this bell, so one thread can sleep on it instead of on a single channel.
    auto bell = std::make_shared<global::Doorbell>();
    global::HandOver<std::string> first(bell);
    global::HandOver<int> second(bell);
    std::vector<std::string> taken;
    std::thread worker([&] {
        // The count is read before the channels are looked at. If a value arrives after both looks
        // but before the wait, the bell has moved past seen and the wait need not sleep. Reading
        // it after the looks would miss that ring.
        uint64_t seen = bell->rings();
        while (taken.size() < 2) {
            if (auto id = first.tryReceive()) {
                taken.push_back(*id);
            } else if (auto number = second.tryReceive()) {
                taken.push_back(std::to_string(*number));
            } else {
                bell->waitAfter(seen, 10s);
                seen = bell->rings();
            }
        }
    });
    // Each send returns only when its value is taken, so 42 is in the list before "gif" is offered
    // and the order is certain.
    EXPECT_TRUE(second.send(42, 10s));
    EXPECT_TRUE(first.send("gif", 10s));
    worker.join();
    EXPECT_EQ(taken, (std::vector<std::string>{"42", "gif"}));
}

TEST(Notice, PostNeverBlocksAndReleasesEachTicketOnce)
{
    global::Notice<int> notice;
    EXPECT_EQ(notice.post(1), 0u);  // nobody waits: dropped at once

    // One post releases every ticket open at that moment, hence the 2 below; the following post
    // finds none.
    auto ticket = notice.expect();
    auto late = notice.expect();
    EXPECT_EQ(notice.post(2), 2u);
    EXPECT_EQ(notice.post(3), 0u);  // both were released already
    EXPECT_EQ(ticket.wait(10s), std::optional<int>(2));
    // A ticket yields its value once; a second wait on it runs into its bound.
    EXPECT_EQ(ticket.wait(10ms), std::nullopt);
    // This wait begins after both posts and still gets 2, not 3: the ticket keeps the value that
    // released it.
    EXPECT_EQ(late.wait(10s), std::optional<int>(2));
}

TEST(Notice, WaiterThatGaveUpIsForgotten)
{
    global::Notice<global::Empty> notice;
    {
        // The inner block ends the ticket's life before the post, which must then count no waiter.
        auto ticket = notice.expect();
        EXPECT_FALSE(ticket.wait(10ms).has_value());
    }
    EXPECT_EQ(notice.post({}), 0u);
}

TEST(Notice, ReportFromAnotherThreadReachesTheWaiter)
{
    // The route takes its ticket before it asks the engine to pause; the
    // report may come before or after the wait begins.
    for (int round = 0; round < 50; ++round) {
        // A new notice each round, so no report is left over from the last. Repeating gives the
        // thread the chance to post both before and after the wait begins.
        global::Notice<global::Empty> paused;
        auto ticket = paused.expect();
        std::thread engine([&] { paused.post({}); });
        EXPECT_TRUE(ticket.wait(10s).has_value());
        engine.join();
    }
}

TEST(JobState, ConcurrentEnqueueDeleteAndDispatchNeverSplitAStep)
{
    constexpr int kItems = 300;
    {
        // The job state is global, so leftovers of other tests are cleared first. The block
        // releases the lock before the threads start, as they need it themselves.
        auto state = global::EditJobs().lock();
        state->EditTaskList.clear();
        state->EditPercentTotal.clear();
    }
    std::thread adder([] {
        for (int i = 0; i < kItems; ++i) {
            global::SendEditExportTask("e" + std::to_string(i));
        }
    });
    std::thread deleter([] {
        // Deletes every second id, e0, e2 and so on. A delete may run before its id is queued and
        // then removes nothing, so the final length is not fixed.
        for (int i = 0; i < kItems; i += 2) {
            auto state = global::EditJobs().lock();
            global::removeKey(state->EditTaskList, "e" + std::to_string(i));
            global::removeKey(state->EditPercentTotal, "e" + std::to_string(i));
        }
    });
    std::atomic<int> dispatched{0};
    std::thread dispatcher([&] {
        auto& holder = global::EditRunningTaskUuid();
        for (int tick = 0; tick < 2000; ++tick) {
            // The lock is held for the whole tick, so picking an id, removing it and clearing the
            // holder form one step for the other threads.
            auto state = global::EditJobs().lock();
            if (!state->EditTaskList.empty() && holder.Get().empty()) {
                holder.Set(state->EditTaskList.front());
            }
            if (!holder.Get().empty()) {
                // The end handler removes its own id, not whatever is at the head.
                global::removeKey(state->EditTaskList, holder.Get());
                holder.Set("");
                ++dispatched;
            }
        }
    });
    adder.join();
    deleter.join();
    dispatcher.join();
    auto state = global::EditJobs().lock();
    // Whatever the interleaving, the queue and percent list hold each id at most once.
    std::set<std::string> queued(state->EditTaskList.begin(), state->EditTaskList.end());
    EXPECT_EQ(queued.size(), state->EditTaskList.size());
    // An id is queued once and then waits, is deleted or is dispatched, so waiting plus dispatched
    // ids cannot exceed 300. An id dispatched but left in the queue would count twice.
    EXPECT_LE(state->EditTaskList.size() + static_cast<size_t>(dispatched.load()), static_cast<size_t>(kItems));
    state->EditTaskList.clear();
    state->EditPercentTotal.clear();
}

TEST(TaskMap, ConcurrentSetGetDeleteKeepTheMapWhole)
{
    handlemodel::TaskMap<handlemodel::GifVideoInfo> map;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // Only 50 keys for 500 passes: each thread meets each key ten times, so writers
                // and readers keep colliding.
                const std::string key = std::to_string(i % 50);
                std::string error;
                if (t % 2 == 0) {
                    map.Set(key, std::make_shared<handlemodel::GifVideoInfo>());
                } else if (auto record = map.Get(key, error)) {
                    EXPECT_EQ(error, "");
                } else {
                    EXPECT_EQ(error, "not found");
                    // Another thread may have set or deleted the key since the miss, so Delete has
                    // to cope with a present and an absent key alike.
                    map.Delete(key);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace
