#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace global {

// The daemon's quit channel: unbuffered and read once. A sender waits
// (bounded) until the main task has taken its signal; once one signal has
// been taken the channel is closed and every later send returns false at
// once, so a second quit request never waits on a daemon already stopping.
class QuitChannel {
public:
    // True when the main task took this signal within the timeout.
    bool send(int signal, std::chrono::milliseconds timeout);

    // A signal, if one is offered within the timeout; taking it closes the
    // channel.
    std::optional<int> receive(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;  // guards everything below
    std::condition_variable changed_;
    bool offered_ = false;  // a sender's signal waits in value_
    int value_ = 0;
    bool closed_ = false;
    unsigned long long offers_ = 0;  // offers made so far
    unsigned long long taken_ = 0;   // number of the offer that was taken
};

// SIGINT and SIGTERM from the signal thread, SIGINT from the shutdown route.
QuitChannel& ServerQuit();

// Set once the daemon has begun to stop: the dispatchers start no queued job
// any more, so that none starts while the running ones are stopped.
std::atomic<bool>& Quitting();

}  // namespace global
