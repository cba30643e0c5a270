#include "multimedia/view/thread.h"

#include <QCoreApplication>

namespace multimedia {

Thread& Thread::getInstance()
{
    static Thread instance;
    return instance;
}

Thread::Thread() : thread_(std::make_unique<QThread>())
{
    thread_->setObjectName("multimedia_thread");
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        thread_->moveToThread(application->thread());
        QObject::moveToThread(application->thread());
    }
}

Thread::~Thread()
{
    std::map<QObject*, QMetaObject::Connection> left;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        left.swap(hosted_);
        started_ = false;
    }
    for (auto& entry : left) QObject::disconnect(entry.second);
    thread_->quit();
    thread_->wait(1000);
}

void Thread::moveToThread(QObject* object)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (object == nullptr || object->parent() != nullptr || hosted_.count(object) != 0) return;
    if (!started_) {
        // A thread that was asked to quit may still be winding down.
        if (thread_->isRunning() && QThread::currentThread() != thread_.get()) thread_->wait();
        // Started directly rather than queued to the main thread: a worker
        // that hosts an object and then waits on it must not depend on the
        // main thread's event loop.
        thread_->start(QThread::NormalPriority);
        started_ = true;
    }
    object->moveToThread(thread_.get());
    hosted_[object] = QObject::connect(object, &QObject::destroyed, this,
                                       [this, object] { forget(object); }, Qt::DirectConnection);
}

void Thread::forget(QObject* object)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (hosted_.erase(object) == 0 || !hosted_.empty()) return;
    thread_->quit();
    started_ = false;
}

void runBlocking(QObject* host, const std::function<void()>& step)
{
    if (QThread::currentThread() == host->thread()) {
        step();
        return;
    }
    QMetaObject::invokeMethod(host, step, Qt::BlockingQueuedConnection);
}

}  // namespace multimedia
