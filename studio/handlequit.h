#pragma once

#include <QObject>

class MacToolHelper;
class QSocketNotifier;

// Turns the system's request to quit (SIGTERM, SIGHUP) into the helper's
// quitSig on the main thread: the handler only writes to a pipe, whose
// reading end the event loop watches.
class HandleQuit : public QObject {
    Q_OBJECT
public:
    static HandleQuit* getInstance();
    // Routes later quit requests to `helper`; the signals are taken over
    // from here on (before, the system's default ends the process).
    void registerHelper(MacToolHelper* helper);

private:
    HandleQuit();
    void onSignalled();

    MacToolHelper* m_parent = nullptr;
    QSocketNotifier* notifier_ = nullptr;
};
