#include "service/initialize/signals.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "service/global/serverquit.h"

namespace initialize {

namespace {

sigset_t quitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void blockQuitSignals()
{
    sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void startSignalThread()
{
    std::thread([] {
        sigset_t set = quitSignals();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0) {
                // After the first signal the channel is closed and a later one
                // is dropped at once.
                global::ServerQuit().send(signal, std::chrono::hours(24));
            }
        }
    }).detach();
}

}  // namespace initialize
