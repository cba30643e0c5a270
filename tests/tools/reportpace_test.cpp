#include "tools/common/reportpace.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(ReportPace, WholePercentsAtOnceSmallerStepsTwiceASecond)
{
    struct Step {
        float percent;
        std::chrono::milliseconds at;
        bool due;
    };
    const Step steps[] = {
        {0.2f, 0ms, true},       // the first report
        {0.9f, 100ms, false},
        {1.2f, 200ms, true},     // a whole percent on
        {1.3f, 600ms, false},
        {1.4f, 700ms, true},     // half a second after the last report
        {1.4f, 1500ms, false},   // no move, however long
        {2.3f, 1600ms, true},
        {2.35f, 1700ms, false},
        {99.9f, 1800ms, true},
        {100.0f, 1900ms, true},  // the end, however close
        {100.0f, 3000ms, false},
    };
    ReportPace pace;
    const ReportPace::Clock::time_point start{};
    for (const Step& step : steps) {
        EXPECT_EQ(pace.due(step.percent, start + step.at), step.due) << step.percent << " at " << step.at.count();
    }
}

}  // namespace
