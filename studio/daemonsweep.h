#pragma once

#include <QStringList>

// Ends the processes a previous run left behind: those of this user whose
// program name is exactly one of `names`, with SIGTERM, then waits until
// they have ended or `waitMs` has passed. Other users' processes are never
// touched. Returns how many were signalled.
class DaemonSweep {
public:
    static int endStale(const QStringList& names, int waitMs);

    // The name a process of that id runs under, as the daemon counts its own
    // instances (the kernel's short name completed from the command line).
    static QString processName(qint64 pid);
};
