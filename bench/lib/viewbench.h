#pragma once

// What the view library's benchmarks share: process CPU time, how late
// pictures came, and an event loop that waits without spending a core.

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace viewbench {

using Clock = std::chrono::steady_clock;

inline double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

inline rusage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

inline double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The largest delay of a picture behind its due time, picture i being due
// i frame intervals after the first one; meaningful when none was dropped.
inline double maxLagMs(const std::vector<Clock::time_point>& arrivals, double frameMs)
{
    double worst = 0;
    for (size_t i = 0; i < arrivals.size(); ++i) {
        worst = std::max(worst, msBetween(arrivals.front(), arrivals[i]) - static_cast<double>(i) * frameMs);
    }
    return worst;
}

// Runs the event loop until `done` holds; false after the deadline. The loop
// sleeps between events (a polling loop would spend a core and be counted as
// the measured side's); the heartbeat wakes it for the deadline.
template <class Done>
bool waitFor(Done done, Clock::time_point deadline)
{
    QTimer heartbeat;
    heartbeat.start(100);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace viewbench
