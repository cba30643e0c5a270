#pragma once

#include <csignal>

namespace initialize {

// Blocks SIGINT and SIGTERM in the calling thread and in every thread it
// starts afterwards. Called first thing in main, before any thread exists.
void blockQuitSignals();

// Starts the one thread that reads SIGINT and SIGTERM with sigwait and hands
// each to the quit channel; a signal that arrives after the channel has
// closed is read and dropped.
void startSignalThread();

// The name of the environment variable by which the application asks the
// daemon to end with it.
extern const char* const kEndWithStdin;

// What the watch below hands to the quit channel.
constexpr int kParentGone = SIGHUP;

// When the environment holds kEndWithStdin=1, starts a thread that reads
// standard input to its end and then hands kParentGone to the quit channel. The
// application holds the other end of that pipe, and the system closes it
// when the application ends, however it ends: a daemon it started never
// outlives it. Without it the daemon does not look at its standard input.
void startParentWatch();

}  // namespace initialize
