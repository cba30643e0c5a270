/*
 * Exercises a queue that lets one job run at a time and a one-shot result that threads wait on.
 * The queue test takes three jobs through enqueue, next, withdraw and release on a single thread.
 * The result test settles a value from another thread, then by dismissal.
 */
#include <gtest/gtest.h>

#include <thread>

#include "service/app/services/serialjobs.h"
#include "service/global/completion.h"

namespace {

TEST(SerialJobs, OneRunsAtATimeInArrivalOrderAndAWithdrawnJobNeverRuns)
{
    services::SerialJobs<int> jobs;
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto third = std::make_shared<int>(3);
    jobs.enqueue(first);
    jobs.enqueue(second);
    jobs.enqueue(third);
    EXPECT_EQ(jobs.next(), first);
    EXPECT_EQ(jobs.next(), nullptr);  // the first holds the engine job
    EXPECT_FALSE(jobs.release(second));
    // A job still waiting can be withdrawn once; after that next() passes over it and hands out
    // the third.
    EXPECT_TRUE(jobs.withdraw(second));
    EXPECT_FALSE(jobs.withdraw(second));
    EXPECT_TRUE(jobs.release(first));
    EXPECT_FALSE(jobs.release(first));
    EXPECT_EQ(jobs.next(), third);
    EXPECT_EQ(jobs.running(), third);
    EXPECT_TRUE(jobs.release(third));
    EXPECT_EQ(jobs.next(), nullptr);
}

TEST(Completion, TheFirstSettlementCountsAndAWaitIsBounded)
{
    using Outcome = global::Completion<int>::Outcome;
    global::Completion<int> pending;
    std::optional<int> value;
    EXPECT_EQ(pending.wait(std::chrono::milliseconds(10), value), Outcome::TimedOut);

    global::Completion<int> finished;
    std::thread reporter([&] { finished.finish(7); });
    EXPECT_EQ(finished.wait(std::chrono::seconds(10), value), Outcome::Finished);
    reporter.join();
    EXPECT_EQ(value, 7);
    finished.dismiss();
    EXPECT_EQ(finished.wait(std::chrono::milliseconds(0), value), Outcome::Finished);

    global::Completion<int> cancelled;
    // Dismissal comes before finish(8), so the later value is dropped and the wait leaves value
    // empty.
    cancelled.dismiss();
    cancelled.finish(8);
    value.reset();
    EXPECT_EQ(cancelled.wait(std::chrono::milliseconds(0), value), Outcome::Dismissed);
    EXPECT_FALSE(value.has_value());
}

}  // namespace
