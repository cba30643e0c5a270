/*
 * A signal handler writes the signal's number into a non-blocking pipe, and a notifier on the
 * reading end wakes the event loop, which then emits quitSig. The constructor makes the pipe, so
 * it is there before registerHelper installs the handler.
 */
#include "studio/handlequit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include "studio/mactoolhelper.h"
#include "studio/studiolog.h"

namespace {

int g_quitPipe[2] = {-1, -1};

void onQuitSignal(int signal)
{
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a pending request.
    [[maybe_unused]] ssize_t written = ::write(g_quitPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

HandleQuit* HandleQuit::getInstance()
{
    static HandleQuit* instance = [] {
        qCDebug(lcStartup) << "getInstance";
        return new HandleQuit;
    }();
    return instance;
}

HandleQuit::HandleQuit()
{
    if (::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcStartup) << "no quit pipe:" << strerror(errno);
        return;
    }
    notifier_ = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HandleQuit::onSignalled);
}

void HandleQuit::registerHelper(MacToolHelper* helper)
{
    m_parent = helper;
    // Without the pipe the handler could pass nothing on, so the signals keep the action they had.
    if (!notifier_) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    qCDebug(lcStartup) << "HandleQuit register";
}

void HandleQuit::onSignalled()
{
    char bytes[16];
    // Emptied to the end, so signals that piled up give one quitSig; with nothing left, read fails
    // at once instead of blocking.
    while (::read(g_quitPipe[0], bytes, sizeof bytes) > 0) {
    }
    qCInfo(lcStartup) << "app quit --";
    if (m_parent) {
        emit m_parent->quitSig();
    }
}
