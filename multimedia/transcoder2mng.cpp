/*
 * Keeps the conversion jobs and turns the reports of their engines into CallbackEditInfo records.
 * updateCallback() stores the caller's function in the job and registers the static callback_
 * functions with its engine, giving the job id as the way back. Each of these describes its report
 * as a small fill function, and deliver() looks the job up again by id, completes the record and
 * calls the stored function.
 */
#include "multimedia/transcoder2mng.h"

#include "multimedia/enginelifecycle.h"

#include <cstdio>
#include <string>

Transcoder2Mng::Channel::Channel(int jobId) : id(jobId), engine(std::make_unique<multimedia::EditTranscoder2>()) {}

Transcoder2Mng& Transcoder2Mng::getInstance()
{
    static Transcoder2Mng registry;
    return registry;
}

int Transcoder2Mng::create()
{
    return jobs_.create();
}

int Transcoder2Mng::destroy(int id)
{
    if (ChannelPtr job = jobs_.find(id)) {
        job->engine->stop();
    }
    return jobs_.destroy(id);
}

Transcoder2Mng::ChannelPtr Transcoder2Mng::find(int id)
{
    return jobs_.find(id);
}

int Transcoder2Mng::updateCallback(int id, CallbackEditProto callback, int userData)
{
    const int found = jobs_.update(id, [&](Channel& job) {
        std::fputs("operator() - 93\n", stderr);
        job.callback = callback;
        job.userData = userData;
    });
    if (found != 0) {
        return -1;
    }
    // Done after the new callback is stored, so the first report through these functions already
    // finds it.
    if (ChannelPtr job = jobs_.find(id)) {
        // The end of a job is known from its state report; notify adds nothing.
        std::fputs("operator() - 98\n", stderr);
        job->engine->setCallback(&callback_state, nullptr, &callback_error, &callback_combineProgress, id);
    }
    return 0;
}

void Transcoder2Mng::deliver(int jobId, int32_t index, const std::function<void(CallbackEditInfo&)>& fill)
{
    JobRegistry<Channel>& jobs = getInstance().jobs_;
    CallbackEditProto callback = nullptr;
    CallbackEditInfo info{};
    std::string uuid;
    bool hasUuid = false;
    // Only copies are taken here, and settingsMutex is free again before the callback runs, so the
    // callback may itself change the job's sources. The uuid is copied because a clear could free
    // the original.
    const bool found = jobs.read(jobId, [&](const Channel& job) {
        callback = job.callback;
        info.sdk_id = job.userData;
        std::lock_guard<std::mutex> lock(job.settingsMutex);
        const auto& sources = job.config.src_configs;
        info.total = static_cast<int>(sources.size());
        // Indexes count from 1: index 2 reads sources[1], while 0 or an index past the end leaves
        // the uuid null.
        if (index >= 1 && static_cast<size_t>(index) <= sources.size()) {
            uuid = sources[static_cast<size_t>(index) - 1].uuid;
            hasUuid = true;
        }
    });
    if (!found || callback == nullptr) {
        return;
    }
    info.index = index;
    fill(info);
    // Points into the local string, so the receiver must copy the uuid to keep it after the
    // callback returns.
    info.uuid = hasUuid ? uuid.c_str() : nullptr;
    JobRegistry<Channel>::ReportScope reporting(jobs);
    callback(&info);
}

void Transcoder2Mng::callback_state(int state, int subState, int jobId, int index)
{
    // Running is already told by callback_combineProgress, as state 1.
    if (state == multimedia::kEngineRunning) {
        return;
    }
    // Stays 0 for a combination not listed below. The progress values are 100 for each of these
    // states, a pause included.
    int reported = 0;
    if (state == multimedia::kEnginePaused) {
        reported = 2;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateFinished) {
        reported = 3;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateStopped) {
        reported = 4;
    } else if (state == multimedia::kEngineStopped && subState == multimedia::kSubStateFailed) {
        reported = 10;
    }
    deliver(jobId, index, [reported](CallbackEditInfo& info) {
        info.state = reported;
        info.single_progress = 100.0f;
        info.total_progress = 100.0f;
    });
}

void Transcoder2Mng::callback_error(int errorNo, char*, int jobId, int index, float progress)
{
    deliver(jobId, index, [errorNo, progress](CallbackEditInfo& info) {
        // A failed load of the next source shares 10 with a job that stopped as failed; other
        // errors become 99.
        info.state = errorNo == multimedia::kErrLoadNext ? 10 : 99;
        info.single_progress = 100.0f;
        info.total_progress = progress;
    });
}

void Transcoder2Mng::callback_combineProgress(int index, float single, float total, int count, int jobId)
{
    deliver(jobId, index, [single, total, count](CallbackEditInfo& info) {
        info.state = 1;
        // Replaces the number of sources that deliver() filled in with the engine's own count.
        info.total = count;
        info.single_progress = single;
        info.total_progress = total;
    });
}
