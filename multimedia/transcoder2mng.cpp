#include "multimedia/transcoder2mng.h"

#include "multimedia/enginelifecycle.h"
#include "multimedia/threadpool.h"

#include <cstdio>
#include <future>
#include <utility>
#include <vector>

Transcoder2Mng::Use::Use(Transcoder2Mng* owner, std::shared_ptr<Channel> channel)
    : owner_(owner), channel_(std::move(channel))
{
}

Transcoder2Mng::Use::~Use()
{
    if (owner_ != nullptr && channel_) {
        owner_->endUse(channel_);
    }
}

Transcoder2Mng::Use::Use(Use&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), channel_(std::move(other.channel_))
{
}

Transcoder2Mng& Transcoder2Mng::getInstance()
{
    static Transcoder2Mng registry;
    return registry;
}

Transcoder2Mng::Transcoder2Mng()
{
    // The pool is made first so that it is destroyed after the registry:
    // the jobs stopped at exit run their last steps on it.
    multimedia::ThreadPool::getInstance();
}

Transcoder2Mng::~Transcoder2Mng()
{
    std::list<std::shared_ptr<Channel>> remaining;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        remaining.swap(channels_);
    }
    // Each engine stops its job and waits for the job's last report.
    for (const std::shared_ptr<Channel>& channel : remaining) {
        channel->engine.reset();
    }
}

int Transcoder2Mng::create()
{
    auto channel = std::make_shared<Channel>();
    channel->engine = std::make_unique<multimedia::EditTranscoder2>();
    std::lock_guard<std::mutex> lock(mutex_);
    channel->id = nextId_++;
    channels_.push_back(channel);
    return channel->id;
}

void Transcoder2Mng::destroy(int id)
{
    std::packaged_task<void()> removal([this, id] { removeNow(id); });
    std::future<void> removed = removal.get_future();
    worker_.invoke(std::move(removal));
    removed.wait();
}

void Transcoder2Mng::removeNow(int id)
{
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channel = lookUp(id);
        if (!channel) {
            return;
        }
        // Exports find it no more; its reports still reach the daemon.
        channel->closing = true;
    }
    // A running job ends with its one final report before the entry goes.
    channel->engine->stop();
    {
        std::unique_lock<std::mutex> lock(mutex_);
        channels_.remove(channel);
        callsEnded_.wait(lock, [&] { return channel->calls == 0; });
    }
    // Waits for any step still running; later reports find no job.
    channel->engine.reset();
}

Transcoder2Mng::Use Transcoder2Mng::find(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::shared_ptr<Channel> channel = lookUp(id);
    if (!channel || channel->closing) {
        return Use();
    }
    ++channel->calls;
    return Use(this, std::move(channel));
}

void Transcoder2Mng::endUse(const std::shared_ptr<Channel>& channel)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --channel->calls;
    }
    callsEnded_.notify_all();
}

std::shared_ptr<Transcoder2Mng::Channel> Transcoder2Mng::lookUp(int id)
{
    std::shared_ptr<Channel> found;
    for (const std::shared_ptr<Channel>& channel : channels_) {
        if (channel->id == id) {
            found = channel;
        }
    }
    return found;
}

int Transcoder2Mng::updateCallback(int id, CallbackEditProto callback, int userData)
{
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channel = lookUp(id);
        if (!channel || channel->closing) {
            return -1;
        }
        std::fputs("operator() - 93\n", stderr);
        channel->callback = callback;
        channel->userData = userData;
        ++channel->calls;
    }
    Use use(this, std::move(channel));
    if (use->engine) {
        // The end of a job is known from its state report; notify adds nothing.
        std::fputs("operator() - 98\n", stderr);
        use->engine->setCallback(&callback_state, nullptr, &callback_error, &callback_combineProgress, use->id);
    }
    return 0;
}

void Transcoder2Mng::deliver(int jobId, const std::function<void(CallbackEditInfo&)>& fill, int32_t index)
{
    Transcoder2Mng& registry = getInstance();
    std::shared_ptr<Channel> channel;
    CallbackEditProto callback = nullptr;
    int32_t userData = -1;
    {
        std::lock_guard<std::mutex> lock(registry.mutex_);
        channel = registry.lookUp(jobId);
        if (!channel || channel->callback == nullptr) {
            return;
        }
        callback = channel->callback;
        userData = channel->userData;
    }
    CallbackEditInfo info{};
    std::string uuid;
    bool hasUuid = false;
    {
        std::lock_guard<std::mutex> lock(channel->settingsMutex);
        const auto& sources = channel->config.src_configs;
        info.total = static_cast<int>(sources.size());
        if (index >= 1 && static_cast<size_t>(index) <= sources.size()) {
            uuid = sources[static_cast<size_t>(index) - 1].uuid;
            hasUuid = true;
        }
    }
    info.index = index;
    fill(info);
    info.uuid = hasUuid ? uuid.c_str() : nullptr;
    info.sdk_id = userData;
    callback(&info);
}

void Transcoder2Mng::callback_state(int state, int subState, int jobId, int index)
{
    int reported = 0;
    if (state == multimedia::kEngineRunning) {
        return;
    }
    if (state == multimedia::kEnginePaused) {
        reported = 2;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateFinished) {
        reported = 3;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateStopped) {
        reported = 4;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateFailed) {
        reported = 10;
    }
    deliver(
        jobId,
        [reported](CallbackEditInfo& info) {
            info.state = reported;
            info.single_progress = 100.0f;
            info.total_progress = 100.0f;
        },
        index);
}

void Transcoder2Mng::callback_error(int errorNo, char*, int jobId, int index, float progress)
{
    deliver(
        jobId,
        [errorNo, progress](CallbackEditInfo& info) {
            info.state = errorNo == multimedia::kErrLoadNext ? 10 : 99;
            info.single_progress = 100.0f;
            info.total_progress = progress;
        },
        index);
}

void Transcoder2Mng::callback_combineProgress(int index, float single, float total, int count, int jobId)
{
    deliver(
        jobId,
        [single, total, count](CallbackEditInfo& info) {
            info.state = 1;
            info.total = count;
            info.single_progress = single;
            info.total_progress = total;
        },
        index);
}
