#pragma once

#include <cstdint>

namespace handlemodel {

// The status every task record carries (JSON key "status", or
// "compressionStatus" in the compression record).
enum TaskStatus : uint8_t {
    TaskAdded = 0,     // listed, not queued
    TaskQueued = 1,
    TaskRunning = 2,
    TaskPaused = 3,
    TaskFinished = 4,
    TaskFailed = 5,
};

}  // namespace handlemodel
