#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace multimedia {

// The one Qt thread, "multimedia_thread", on which every Qt audio object of
// the view library lives. It runs from the first hosted object until the last
// one is destroyed.
//
// Locking: `mutex_` guards `hosted_` and `started_`.
class Thread : public QObject {
    Q_OBJECT
public:
    static Thread& getInstance();
    ~Thread() override;

    // Hosts a parentless object on the thread; others are left untouched.
    void moveToThread(QObject* object);
    QThread* thread() const { return thread_.get(); }

private:
    Thread();
    void forget(QObject* object);

    std::unique_ptr<QThread> thread_;
    std::mutex mutex_;
    std::map<QObject*, QMetaObject::Connection> hosted_;
    bool started_ = false;
};

// Runs `step` on the thread of `host` and waits for it; runs it directly
// when the caller already is on that thread.
void runBlocking(QObject* host, const std::function<void()>& step);

}  // namespace multimedia
