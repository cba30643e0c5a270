/*
 * Keeps a second process off a folder with an flock on a file inside it. The folder is made first,
 * then the file is opened and the lock tried. The lock decides, not the file's existence, so a
 * file left by an ended process does no harm.
 */
#include "service/app/common/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace common {

namespace {

constexpr const char* kLockFileName = "lumetd.lock";

InstanceLock failed(const std::string& what, const std::string& path, int error)
{
    return {InstanceLockResult::Failed, what + " " + path + ": " + std::strerror(error)};
}

}  // namespace

InstanceLock LockSingleInstance(const std::string& folder)
{
    if (folder.empty()) {
        return {InstanceLockResult::Failed, "instance lock: no application-support folder"};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return {InstanceLockResult::Failed, "instance lock: cannot make " + folder + ": " + ec.message()};
    }
    const std::string path = folder + "/" + kLockFileName;
    // Never closed: the descriptor carries the lock until the process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return failed("instance lock: cannot open", path, errno);
    }
    int rc;
    // A signal may interrupt flock with EINTR, which says nothing about the lock's owner, so the
    // call is repeated.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        return {InstanceLockResult::Held, ""};
    }
    // Saved before close, which may change errno; the test below needs flock's own error.
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        return {InstanceLockResult::HeldElsewhere, ""};
    }
    return failed("instance lock: cannot lock", path, error);
}

}  // namespace common
