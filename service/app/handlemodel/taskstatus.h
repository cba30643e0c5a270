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

// A task on its engine job that no stop has reached: a stop sets the status
// back (MarkStopped) before it asks the engine to stop.
inline bool RunningOrPaused(uint8_t status)
{
    return status == TaskRunning || status == TaskPaused;
}

// A stopped or unqueued task is listed again; one whose end is already being
// recorded keeps its final status.
inline void MarkStopped(uint8_t& status)
{
    if (status != TaskFinished && status != TaskFailed) {
        status = TaskAdded;
    }
}

}  // namespace handlemodel
