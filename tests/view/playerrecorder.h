#pragma once

#include "multimedia/view/playerengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QThread>

#include <functional>
#include <vector>

namespace lumettest {

// Collects what a player reports, on the test's thread, in arrival order.
class PlayerRecorder : public QObject {
public:
    explicit PlayerRecorder(multimedia::PlayerEngine& player)
    {
        connect(&player, &multimedia::PlayerEngine::statusChanged, this, [this](int state) { states.push_back(state); },
                Qt::QueuedConnection);
        connect(&player, &multimedia::PlayerEngine::updateFrameSig, this,
                [this](const QImage& image) { frames.push_back(image); }, Qt::QueuedConnection);
        connect(&player, &multimedia::PlayerEngine::updateCurrentTimeSig, this,
                [this](int ms) { positions.push_back(ms); }, Qt::QueuedConnection);
        connect(&player, &multimedia::PlayerEngine::errorNotifySig, this, [this](int error) { errors.push_back(error); },
                Qt::QueuedConnection);
    }

    int lastState() const { return states.empty() ? -1 : states.back(); }

    // Waits for the next report of `state` after the one this last found.
    bool waitFor(int state, int timeoutMs);
    int lastPosition() const { return positions.empty() ? -1 : positions.back(); }

    std::vector<int> states;
    std::vector<QImage> frames;
    std::vector<int> positions;
    std::vector<int> errors;

private:
    size_t matched_ = 0;
};

// Runs the event loop until `done` holds; false after `timeoutMs`.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Waits for the next report of `state` in `states` after index `matched`,
// and moves `matched` past it.
inline bool waitForNext(const std::vector<int>& states, size_t& matched, int state, int timeoutMs)
{
    return waitUntil(
        [&] {
            for (size_t i = matched; i < states.size(); ++i) {
                if (states[i] == state) {
                    matched = i + 1;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

inline bool PlayerRecorder::waitFor(int state, int timeoutMs) { return waitForNext(states, matched_, state, timeoutMs); }

// Runs the event loop for `ms`.
inline void spin(int ms)
{
    waitUntil([] { return false; }, ms);
}

// The frame number of the luma test clip from a picture's centre: its luma
// is 16 + twice the frame number, so its grey level is about 2.33 × that.
inline int lumaFrameNumber(const QImage& picture)
{
    int grey = qGreen(picture.pixel(picture.width() / 2, picture.height() / 2));
    return static_cast<int>(grey * 219.0 / 255.0 / 2 + 0.5);
}

}  // namespace lumettest
