#include "studio/incubationcontroller.h"

#include <QTimerEvent>

namespace {

// A third of a frame at 60 Hz per step, and as long again for the events
// between steps, as a window's own controller shares its time.
constexpr int kStepMs = 5;

}  // namespace

IncubationController::IncubationController(QObject* parent) : QObject(parent) {}

void IncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer.isActive()) {
        m_timer.start(kStepMs, this);
    } else if (count == 0) {
        m_timer.stop();
    }
}

void IncubationController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(kStepMs);
    if (incubatingObjectCount() == 0) {
        m_timer.stop();
    }
}
