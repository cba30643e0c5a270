#include "multimedia/readers/threadframereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/worker.h"
#include "multimedia/readers/framereader.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace multimedia {

namespace {

constexpr size_t kBufferLimit = 10;
// While the owner takes no frames the task waits this long before it looks
// again, instead of keeping a pool thread spinning.
constexpr auto kFullBufferPause = std::chrono::milliseconds(5);

}  // namespace

struct ThreadFrameReader::Content {
    std::atomic<FrameReader*> reader{nullptr};
    std::list<FramePtr> buffer;
    std::mutex lock;
    std::atomic<bool> atEnd{false};
    std::atomic<int> running{0};
    // Each start begins a new chain of reading tasks; one left over from
    // before a stop ends when it sees another generation.
    std::atomic<unsigned> generation{0};
    // Last: destroyed first, waiting for the task that uses the rest.
    Worker worker;

    void post(unsigned forGeneration);
    void work(unsigned forGeneration);
    size_t bufSize();
    FramePtr bufPop();
};

void ThreadFrameReader::Content::post(unsigned forGeneration)
{
    worker.invoke(std::packaged_task<void()>([this, forGeneration] { work(forGeneration); }));
}

void ThreadFrameReader::Content::work(unsigned forGeneration)
{
    if (!running || !reader || generation != forGeneration) {
        return;
    }
    if (bufSize() >= kBufferLimit) {
        std::this_thread::sleep_for(kFullBufferPause);
        post(forGeneration);
        return;
    }
    FrameReader* source = reader;
    if (FramePtr frame = source->getNext()) {
        std::lock_guard<std::mutex> guard(lock);
        buffer.push_back(std::move(frame));
    }
    if (source->isAtEnd()) {
        logFormat(LogLevel::Debug, "threadframereader", "%s - %d end\n", "work", 109);
        if (bufSize() == 0) {
            // In this order, an owner that sees the task stopped also sees
            // the end, and a start right after it clears the end for good.
            atEnd = true;
            running = 0;
            return;
        }
    }
    post(forGeneration);
}

size_t ThreadFrameReader::Content::bufSize()
{
    std::lock_guard<std::mutex> guard(lock);
    return buffer.size();
}

FramePtr ThreadFrameReader::Content::bufPop()
{
    std::lock_guard<std::mutex> guard(lock);
    if (buffer.empty()) {
        return nullptr;
    }
    FramePtr frame = std::move(buffer.front());
    buffer.pop_front();
    return frame;
}

ThreadFrameReader::ThreadFrameReader() : content_(std::make_unique<Content>()) {}

ThreadFrameReader::~ThreadFrameReader()
{
    stop();
}

int ThreadFrameReader::start(FrameReader* reader)
{
    if (!reader) {
        return -1;
    }
    Content& c = *content_;
    if (c.running) {
        return 0;
    }
    c.atEnd = false;
    c.reader = reader;
    c.running = 1;
    c.post(++c.generation);
    return 0;
}

int ThreadFrameReader::stop()
{
    Content& c = *content_;
    if (c.running) {
        c.running = 0;
        c.atEnd = true;
    }
    return 0;
}

FramePtr ThreadFrameReader::getNext()
{
    return content_->bufPop();
}

bool ThreadFrameReader::isAtEnd()
{
    return content_->atEnd;
}

}  // namespace multimedia
