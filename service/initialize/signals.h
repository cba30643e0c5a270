#pragma once

#include <csignal>

namespace initialize {

// Blocks SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2 and SIGALRM in the
// calling thread and in every thread it starts afterwards. Called first
// thing in main, before any thread exists.
void blockQuitSignals();

// Starts the one thread that reads those signals with sigwait and hands
// SIGINT, SIGTERM and SIGHUP to the quit channel; SIGUSR1, SIGUSR2 and
// SIGALRM are read and dropped, as is a quit signal that arrives after the
// channel has closed.
void startSignalThread();

// The name of the environment variable by which the application asks the
// daemon to end with it.
extern const char* const kEndWithStdin;

// What the watch below hands to the quit channel: no signal's number, so
// that a SIGHUP from outside is not taken for the application's end.
constexpr int kParentGone = -1;

// When the environment holds kEndWithStdin=1, starts a thread that reads
// standard input to its end and then hands kParentGone to the quit channel. The
// application holds the other end of that pipe, and the system closes it
// when the application ends, however it ends: a daemon it started never
// outlives it. Without it the daemon does not look at its standard input.
void startParentWatch();

}  // namespace initialize
