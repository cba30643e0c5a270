#include "multimedia/base/worker.h"

#include "multimedia/base/log.h"
#include "multimedia/base/threadpool.h"

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

namespace multimedia {

class Worker::Content {
public:
    void invoke(std::packaged_task<void()> task);
    void wait();
    void run();

private:
    std::mutex mutex;
    std::list<std::packaged_task<void()>> queue;   // the running task stays at the front
    std::future<void> drainFuture;
};

void Worker::Content::invoke(std::packaged_task<void()> task)
{
    bool submitted = false;
    std::list<std::packaged_task<void()>> refused;
    {
        std::lock_guard<std::mutex> lock(mutex);
        bool wasEmpty = queue.empty();
        queue.push_back(std::move(task));
        if (wasEmpty) {
            std::packaged_task<void()> drain([this] { run(); });
            drainFuture = drain.get_future();
            ThreadPool::getInstance().invoke(std::move(drain));
            // The drain cannot finish while this lock is held, so a ready
            // future means the pool refused it (it is shutting down). The
            // queue is dropped so that its tasks report a broken promise now
            // and a later submission tries again.
            if (drainFuture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                refused.swap(queue);
            } else {
                submitted = true;
            }
        }
    }
    if (submitted) {
        ThreadPool::getInstance().runQueuedIfNoThread();
    }
}

void Worker::Content::wait()
{
    std::future<void> drain;
    {
        std::lock_guard<std::mutex> lock(mutex);
        drain = std::move(drainFuture);
    }
    if (drain.valid()) {
        drain.wait();
    }
}

void Worker::Content::run()
{
    for (;;) {
        std::packaged_task<void()>* front = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            front = &queue.front();
        }
        (*front)();
        // Destroyed before the next task starts, but outside the lock: what
        // the task captured may invoke on this Worker from its destructor.
        *front = std::packaged_task<void()>();
        bool empty = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.pop_front();
            empty = queue.empty();
        }
        if (empty) {
            return;
        }
    }
}

Worker::Worker() : content_(std::make_unique<Content>()) {}

Worker::~Worker()
{
    wait();
}

Worker::Worker(Worker&& other) noexcept = default;

Worker& Worker::operator=(Worker&& other) noexcept
{
    if (this != &other) {
        wait();
        content_ = std::move(other.content_);
    }
    return *this;
}

void Worker::invoke(std::packaged_task<void()> task)
{
    if (!task.valid()) {
        printError("[worker]invalid task.");
        return;
    }
    if (!content_) {
        printError("[worker]moved from.");
        return;
    }
    content_->invoke(std::move(task));
}

void Worker::wait()
{
    if (content_) {
        content_->wait();
    }
}

}  // namespace multimedia
