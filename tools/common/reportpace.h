#pragma once

#include <chrono>

// When a tool's progress is worth a report to the engine. Each report
// becomes an event line of the daemon, so a fast job reports whole percents;
// a slow one (a long recording, or sound the recogniser labours over) also
// reports smaller steps, at most twice a second, so that its progress still
// moves while the tool works.
class ReportPace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr float kStep = 1.0f;
    static constexpr std::chrono::milliseconds kInterval{500};

    // True when `percent`, reached at `now`, is to be reported; it then
    // counts as the last report.
    bool due(float percent, Clock::time_point now)
    {
        const bool first = last_ < 0.0f;
        const bool moved = percent > last_;
        const bool report = first || percent - last_ >= kStep || (percent >= 100.0f && moved) ||
                            (moved && now - lastTime_ >= kInterval);
        if (report) {
            last_ = percent;
            lastTime_ = now;
        }
        return report;
    }

private:
    float last_ = -1.0f;
    Clock::time_point lastTime_{};
};
