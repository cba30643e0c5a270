#pragma once

namespace initialize {

// Blocks SIGINT and SIGTERM in the calling thread and in every thread it
// starts afterwards. Called first thing in main, before any thread exists.
void blockQuitSignals();

// Starts the one thread that reads SIGINT and SIGTERM with sigwait and hands
// each to the quit channel; a signal that arrives after the channel has
// closed is read and dropped.
void startSignalThread();

}  // namespace initialize
