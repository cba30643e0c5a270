#pragma once

#include <QString>

// The application's single-instance lock: one per user, held for the whole
// run and released by the system when the process ends.
class InstanceLock {
public:
    // "$XDG_RUNTIME_DIR/tarvio_nuvex_lockfile", or without that folder
    // "/tmp/tarvio_nuvex_lockfile_<uid>": a file left by another user never
    // shuts this user out.
    static QString path();

    // True when this process now holds the lock; false when another
    // instance holds it or the file cannot be opened (said on stderr).
    static bool acquire();
};
