#include "multimedia/view/sourceprobe.h"

#include "multimedia/base/worker.h"
#include "multimedia/io/iointerrupt.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace multimedia {

namespace {

// A local file that has not opened by then is stalled (a disk that does not
// answer): a healthy one opens in milliseconds, also on a machine loaded
// many times over, where the preview's whole start can take seconds.
constexpr std::chrono::milliseconds kLocalWait{10000};

}  // namespace

struct SourceProbe::Content {
    void run(const std::string& path, int generation);

    Finished finished;
    std::mutex lock;
    std::condition_variable changed;
    std::optional<Answer> kept;  // under lock
    std::string probing;         // the path under probe, empty when none; under lock
    // Counts the probes begun and given up; a probe whose number is no
    // longer the last gives up.
    std::atomic<int> generation{0};
    Worker worker;
};

void SourceProbe::Content::run(const std::string& path, int number)
{
    if (generation != number) return;
    Answer found;
    found.path = path;
    {
        IoInterrupt::Scope giveUp(
            std::make_shared<const IoInterrupt::Check>([this, number] { return generation != number; }));
        MediaInfo probe(path);
        found.opened = probe.isValid();
        found.detail = probe.getInfo();
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        if (generation != number) return;
        kept = found;
        probing.clear();
    }
    changed.notify_all();
    if (finished) finished(found);
}

SourceProbe::SourceProbe(Finished finished) : content_(std::make_unique<Content>())
{
    content_->finished = std::move(finished);
}

SourceProbe::~SourceProbe()
{
    reset();
    content_->worker.wait();
}

std::optional<SourceProbe::Answer> SourceProbe::answer(const std::string& path)
{
    Content& c = *content_;
    std::unique_lock<std::mutex> guard(c.lock);
    auto ready = [&c, &path] { return c.kept && c.kept->path == path; };
    if (ready()) return c.kept;
    if (c.probing != path) {
        c.probing = path;
        const int number = ++c.generation;
        c.worker.invoke(std::packaged_task<void()>([&c, path, number] { c.run(path, number); }));
    }
    if (c.changed.wait_for(guard, callerWait(path), ready)) return c.kept;
    return std::nullopt;
}

void SourceProbe::reset()
{
    Content& c = *content_;
    std::lock_guard<std::mutex> guard(c.lock);
    ++c.generation;
    c.kept.reset();
    c.probing.clear();
}

bool SourceProbe::isNetworkAddress(const std::string& path)
{
    const size_t colon = path.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char ch = path[i];
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        const bool other = (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.';
        if (!letter && !(i > 0 && other)) return false;
    }
    return path.compare(0, colon, "file") != 0;
}

std::chrono::milliseconds SourceProbe::callerWait(const std::string& path)
{
    return isNetworkAddress(path) ? std::chrono::milliseconds(0) : kLocalWait;
}

}  // namespace multimedia
