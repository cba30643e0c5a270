#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

// Builds what the documents create asynchronously (the downloader page's
// Loader) a few milliseconds at a time between events, for as long as the
// program runs. The engine otherwise takes its first window's controller,
// which is the splash's and goes with it: an object still being built then
// was never finished, and its page stayed empty.
class IncubationController : public QObject, public QQmlIncubationController
{
public:
    explicit IncubationController(QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
};
