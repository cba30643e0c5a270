#pragma once

#include <future>
#include <memory>

namespace multimedia {

// The serial task queue of one object. Tasks run one at a time, in the order
// of the invoke calls, on threads of the ThreadPool; the Worker owns no
// thread. Whenever its queue turns non-empty it submits one drain to the
// pool, which runs the queued tasks until the queue is empty again.
//
// Locking: Content's `mutex` guards `queue` and `drainFuture`. Lock order:
// this lock, then the pool's (the drain is submitted under this lock); no
// task runs under either. A task may invoke on its own Worker, but must not
// wait for it or destroy it.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(Worker&& other) noexcept;
    Worker& operator=(Worker&& other) noexcept;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void invoke(std::packaged_task<void()> task);

    // Returns once every task queued so far, and any appended meanwhile, has
    // run; at once when nothing was submitted since the last wait.
    void wait();

private:
    class Content;

    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
