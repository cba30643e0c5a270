#pragma once

#include <string>

namespace common {

enum class InstanceLockResult {
    Held,           // this process is now the only daemon of the folder
    HeldElsewhere,  // another live process holds it
    Failed,         // the lock file could not be made or locked
};

struct InstanceLock {
    InstanceLockResult result = InstanceLockResult::Failed;
    std::string error;  // set when Failed
};

// Takes the exclusive lock of lumetd in the given folder (made when missing)
// without waiting. A held lock lasts for the rest of the process and is
// released by the kernel when the process ends, however it ends, so a dead
// daemon never blocks the next start; started programs do not inherit it.
InstanceLock LockSingleInstance(const std::string& folder);

}  // namespace common
