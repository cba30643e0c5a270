#pragma once

#include <QObject>

#include <functional>

// A second start of the application brings the running one's window to the
// front, as desktop applications answer a second launch: the instance that
// holds the lock serves Raise on the session bus.
class RunningInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.tarvio.Veloment")
public:
    explicit RunningInstance(std::function<void()> raise, QObject* parent = nullptr);

    // Takes the application's name on the session bus; false without a
    // session bus or when the name is taken.
    bool serve();

    // Asks the running instance to raise its window; true once it answered
    // within `timeoutMs`.
    static bool raiseRunning(int timeoutMs);

public slots:
    Q_SCRIPTABLE void Raise();

private:
    std::function<void()> raise_;
};
