#include "service/initialize/signals.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "service/global/global.h"
#include "service/global/serverquit.h"

namespace initialize {

namespace {

// A closed terminal (SIGHUP) ends the daemon as SIGTERM does, by the
// orderly path that stops the jobs and removes their partial output.
bool endsTheDaemon(int signal)
{
    return signal == SIGINT || signal == SIGTERM || signal == SIGHUP;
}

// The quit signals, and the ones whose default action would end the
// process without its shutdown; those are read and dropped.
sigset_t handledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM}) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

void blockQuitSignals()
{
    sigset_t set = handledSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void startSignalThread()
{
    std::thread([] {
        sigset_t set = handledSignals();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0 && endsTheDaemon(signal)) {
                // After the first signal the channel is closed and a later one
                // is dropped at once.
                global::ServerQuit().send(signal, std::chrono::hours(24));
            }
        }
    }).detach();
}

const char* const kEndWithStdin = "LUMET_END_WITH_STDIN";

void startParentWatch()
{
    const char* asked = std::getenv(kEndWithStdin);
    if (asked == nullptr || std::strcmp(asked, "1") != 0) {
        return;
    }
    std::thread([] {
        // What the application writes (a "stop" line before it stops the
        // daemon) is not waited for: the signal follows it.
        char buffer[256];
        for (;;) {
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd input{STDIN_FILENO, POLLIN, 0};
                ::poll(&input, 1, -1);
            } else if (count == 0 || (count < 0 && errno != EINTR)) {
                break;
            }
        }
        global::NuvexZap().info("standard input ended: the application is gone, quitting");
        global::ServerQuit().send(kParentGone, std::chrono::hours(24));
    }).detach();
}

}  // namespace initialize
