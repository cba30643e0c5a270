#pragma once

#include <chrono>

namespace conf {

// However a job holds its stop (a read that never returns, an engine that
// does not answer), lumetd ends this long after a quit request: a daemon
// that lingers holds the user's single-instance slot.
constexpr std::chrono::seconds kDaemonQuitDeadline{3};

// What the application allows lumetd beyond that deadline before it kills
// it: a kill leaves the partial output of the job being stopped behind.
constexpr std::chrono::seconds kDaemonQuitMargin{2};

}  // namespace conf
