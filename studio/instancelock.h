#pragma once

#include <QString>

// The application's single-instance lock: one per user, held for the whole
// run and released by the system when the process ends.
class InstanceLock {
public:
    enum class Outcome {
        Taken,          // this process now holds it
        HeldElsewhere,  // another instance of this user holds it
        Failed,         // the file cannot be used: `reason` says why
    };

    // "$XDG_RUNTIME_DIR/tarvio_nuvex_lockfile", or without that folder
    // "/tmp/tarvio_nuvex_lockfile_<uid>": a file left by another user never
    // shuts this user out.
    static QString path();

    // Takes the lock; a failure is also said on stderr.
    static Outcome acquire(QString* reason = nullptr);
};
