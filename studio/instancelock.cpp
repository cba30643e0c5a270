/*
 * Takes a lock on a per-user file and tells a lock held by another process from a file that cannot
 * be used. acquire opens what path() names, checks its owner and kind, then tries the lock without
 * waiting. On success the descriptor is stored nowhere, so no later call here can give the lock
 * up.
 */
#include "studio/instancelock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

InstanceLock::Outcome failed(const char* what, int error, QString* reason)
{
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(error));
    if (reason) {
        *reason = QString::fromLocal8Bit(std::strerror(error));
    }
    return InstanceLock::Outcome::Failed;
}

}  // namespace

QString InstanceLock::path()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A relative folder would make the file depend on the working directory.
    if (!runtime.isEmpty() && runtime.startsWith('/')) {
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/tarvio_nuvex_lockfile");
    }
    return QStringLiteral("/tmp/tarvio_nuvex_lockfile_%1").arg(::getuid());
}

InstanceLock::Outcome InstanceLock::acquire(QString* reason)
{
    const QByteArray file = path().toLocal8Bit();
    // The descriptor stays open for the whole run: closing it would drop the lock.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failed("open lockfile", errno, reason);
    }
    struct stat status {};
    // Whichever of these tests fails, the caller is told EPERM.
    if (::fstat(fd, &status) != 0 || status.st_uid != ::getuid() || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failed("open lockfile", EPERM, reason);
    }
    if (::lockf(fd, F_TLOCK, 0) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        // POSIX allows either value for a lock held elsewhere.
        if (error == EACCES || error == EAGAIN) {
            std::fprintf(stderr, "lock file error: %s\n", std::strerror(error));
            return Outcome::HeldElsewhere;
        }
        return failed("lock file error", error, reason);
    }
    return Outcome::Taken;
}
