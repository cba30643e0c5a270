/*
 * Finds processes of the same user by name under /proc, asks them to end with SIGTERM and waits a
 * limited time for them. Each candidate is held through a pid descriptor from before the signal
 * until it has ended or the wait is over, and every descriptor is closed on the way out. A process
 * that outlasts the wait is logged and left running.
 */
#include "studio/daemonsweep.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <vector>

#include "studio/studiolog.h"

namespace {

// The kernel keeps at most 15 characters of a program name.
constexpr int kCommLength = 15;

// Called by number through syscall(). The result is negative on failure; otherwise the caller owns
// the descriptor and must close it.
int openPidFd(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

bool signalPidFd(int pidFd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0) == 0;
}

// The real user id from /proc/<pid>/status; -1 when unreadable.
long long ownerOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Uid:")) {
            // "Uid:" is followed by tab-separated ids, the real one first. With 1000, 1001, 1001,
            // 1001 the result is 1000.
            const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
            bool ok = false;
            const long long uid = fields.value(0).toLongLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

}  // namespace

QString DaemonSweep::processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // A process that ends meanwhile reads empty, without the newline.
    QString name = QString::fromLocal8Bit(comm.readAll());
    if (name.endsWith(QLatin1Char('\n'))) {
        name.chop(1);
    }
    // A shorter name is complete. At 15 characters it may be cut: "background-worker" appears as
    // "background-work", and the last path component of argv[0] supplies the rest.
    if (name.size() < kCommLength) {
        return name;
    }
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) {
        return name;
    }
    const QByteArray argv0 = cmdline.readAll().split('\0').value(0);
    const QString full = QString::fromLocal8Bit(argv0).section(QLatin1Char('/'), -1);
    // A process can rewrite its argv[0], so it counts only when it extends the kernel's name.
    return full.startsWith(name) ? full : name;
}

// Returns how many processes were signalled, including those that did not end in time. A waitMs of
// 0 does not wait at all, and -1 waits without limit.
int DaemonSweep::endStale(const QStringList& names, int waitMs)
{
    const long long self = ::getpid();
    const long long uid = ::getuid();
    std::vector<pollfd> ended;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        // An unreadable owner is -1, which equals no user id, so such a process is skipped.
        if (!numeric || pid == self || !names.contains(processName(pid)) || ownerOf(pid) != uid) {
            continue;
        }
        // The descriptor pins the process: the check below and the signal
        // reach the same one even if the id is reused meanwhile.
        const int pidFd = openPidFd(static_cast<pid_t>(pid));
        if (pidFd < 0) {
            continue;
        }
        if (names.contains(processName(pid)) && ownerOf(pid) == uid && signalPidFd(pidFd, SIGTERM)) {
            qCInfo(lcStartup) << "ended stale" << processName(pid) << "process" << pid;
            ended.push_back(pollfd{pidFd, POLLIN, 0});
        } else {
            ::close(pidFd);
        }
    }
    // Counted here because the loop below removes entries as processes end.
    const int signalled = static_cast<int>(ended.size());
    // A pid descriptor becomes readable when its process has ended.
    QDeadlineTimer deadline(waitMs);
    while (!ended.empty() && !deadline.hasExpired()) {
        const int ready = ::poll(ended.data(), ended.size(), static_cast<int>(deadline.remainingTime()));
        // An interrupted poll leaves revents at 0, so nothing is removed and the loop polls again
        // for the time that remains.
        if (ready < 0 && errno != EINTR) {
            break;
        }
        for (auto it = ended.begin(); it != ended.end();) {
            if (it->revents != 0) {
                ::close(it->fd);
                it = ended.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const pollfd& waiting : ended) {
        qCWarning(lcStartup) << "a stale daemon did not end within" << waitMs << "ms";
        ::close(waiting.fd);
    }
    return signalled;
}
