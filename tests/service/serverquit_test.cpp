/*
 * Checks a channel that hands a quit signal from one of several senders to a receiver. A send
 * blocks until its signal is taken or its wait runs out, so the tests run senders through
 * std::async and receive on the test thread. Once a signal has been taken, later sends are
 * refused.
 */
#include "service/global/serverquit.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

TEST(QuitChannel, SenderWaitsUntilTakenAndLaterSendsFailAtOnce)
{
    global::QuitChannel channel;
    std::atomic<bool> returned{false};
    std::future<bool> first = std::async(std::launch::async, [&] {
        bool taken = channel.send(SIGINT, std::chrono::seconds(10));
        returned = true;
        return taken;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned) << "an unbuffered send returned before the receiver took it";
    EXPECT_EQ(channel.receive(std::chrono::seconds(10)), SIGINT);
    EXPECT_TRUE(first.get());
    auto before = std::chrono::steady_clock::now();
    // The refusal must come at once: the limit below is one second, while a send that waited for a
    // receiver would take ten.
    EXPECT_FALSE(channel.send(SIGTERM, std::chrono::seconds(10)));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_FALSE(channel.receive(std::chrono::milliseconds(10)));
}

TEST(QuitChannel, OnlyOneOfSeveralSendersIsTaken)
{
    global::QuitChannel channel;
    std::vector<std::future<bool>> senders;
    for (int signal : {SIGINT, SIGTERM, SIGINT}) {
        senders.push_back(std::async(std::launch::async, [&channel, signal] { return channel.send(signal, std::chrono::seconds(10)); }));
    }
    // A timeout becomes 0, which is neither signal, so the next check fails.
    int received = channel.receive(std::chrono::seconds(10)).value_or(0);
    EXPECT_TRUE(received == SIGINT || received == SIGTERM);
    int taken = 0;
    for (auto& sender : senders) {
        taken += sender.get() ? 1 : 0;
    }
    EXPECT_EQ(taken, 1);
}

TEST(QuitChannel, UntakenOfferIsWithdrawnAfterItsWait)
{
    global::QuitChannel channel;
    EXPECT_FALSE(channel.send(SIGTERM, std::chrono::milliseconds(20)));
    EXPECT_FALSE(channel.receive(std::chrono::milliseconds(20))) << "a withdrawn signal was delivered";
    // An offer that ran out does not use up the channel; a new send is still taken.
    std::future<bool> later = std::async(std::launch::async, [&] { return channel.send(SIGINT, std::chrono::seconds(10)); });
    EXPECT_EQ(channel.receive(std::chrono::seconds(10)), SIGINT);
    EXPECT_TRUE(later.get());
}

}  // namespace
