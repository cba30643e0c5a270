#include "studio/instancelock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

QString InstanceLock::path()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/')) {
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/tarvio_nuvex_lockfile");
    }
    return QStringLiteral("/tmp/tarvio_nuvex_lockfile_%1").arg(::getuid());
}

bool InstanceLock::acquire()
{
    const QByteArray file = path().toLocal8Bit();
    // The descriptor stays open for the whole run: closing it would drop the lock.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror("open lockfile");
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_uid != ::getuid() || !S_ISREG(status.st_mode)) {
        errno = EPERM;
        std::perror("open lockfile");
        ::close(fd);
        return false;
    }
    if (::lockf(fd, F_TLOCK, 0) != 0) {
        std::perror("lock file error");
        ::close(fd);
        return false;
    }
    return true;
}
