#pragma once

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/jobregistry.h"
#include "multimedia/engines/enginelifecycle.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace multimedia {

// The registry of a job family whose jobs are described by source and
// destination documents and report through CallbackEditInfo records: the
// conversion jobs (EditTranscoder2) and the edit export jobs
// (EditTranscoder). Each family derives its registry from this one and adds
// the forwarding functions that its engine's callbacks need.
template <typename Engine>
class EditJobMng {
public:
    struct Channel {
        explicit Channel(int jobId) : id(jobId), engine(std::make_unique<Engine>()) {}

        int id;
        // The callback members and `lastProgressIndex` are read and written
        // through the registry's update and read only.
        int32_t userData = -1;
        CallbackEditProto callback = nullptr;
        // Source of this job's latest progress report, for an engine whose
        // state reports name no source.
        int32_t lastProgressIndex = 0;
        // Sources and destination; a report reads the sources' uuids.
        mutable std::mutex settingsMutex;
        typename Engine::EditConfig config;
        std::unique_ptr<Engine> engine;
    };
    using ChannelPtr = typename JobRegistry<Channel>::ChannelPtr;

    EditJobMng(const EditJobMng&) = delete;
    EditJobMng& operator=(const EditJobMng&) = delete;

    int create() { return jobs_.create(); }

    // Stops a running job, so that its final report still reaches the
    // daemon, then removes it with its engine. Always 0.
    int destroy(int id)
    {
        if (ChannelPtr job = jobs_.find(id)) {
            job->engine->stop();
        }
        return jobs_.destroy(id);
    }

    // Null when the id is not registered.
    ChannelPtr find(int id) { return jobs_.find(id); }

protected:
    EditJobMng() = default;
    ~EditJobMng() = default;

    // Stores the callback and user data, then lets `registerWith(Engine&,
    // jobId)` hand the family's forwarding functions to the engine: 0, or -1
    // when the id is not registered.
    template <typename Register>
    int storeCallback(int id, CallbackEditProto callback, int userData, Register registerWith)
    {
        const int found = jobs_.update(id, [&](Channel& job) {
            logText(LogLevel::Debug, "editjobmng", "operator() - 93\n");
            job.callback = callback;
            job.userData = userData;
        });
        if (found != 0) {
            return -1;
        }
        if (ChannelPtr job = jobs_.find(id)) {
            logText(LogLevel::Debug, "editjobmng", "operator() - 98\n");
            registerWith(*job->engine, id);
        }
        return 0;
    }

    // A report of an engine as the daemon's record, to the job's callback;
    // dropped when the job is gone or has no callback. The record starts
    // with the job's user data, its number of sources, the source `index`
    // (the job's last progress index when none is given) and that source's
    // uuid; `fill` sets the rest and may overwrite the number of sources.
    void deliver(int jobId, std::optional<int32_t> index, const std::function<void(CallbackEditInfo&)>& fill)
    {
        CallbackEditProto callback = nullptr;
        CallbackEditInfo info{};
        std::string uuid;
        bool hasUuid = false;
        const bool found = jobs_.read(jobId, [&](const Channel& job) {
            callback = job.callback;
            info.sdk_id = job.userData;
            info.index = index.value_or(job.lastProgressIndex);
            std::lock_guard<std::mutex> lock(job.settingsMutex);
            const auto& sources = job.config.src_configs;
            info.total = static_cast<int>(sources.size());
            if (info.index >= 1 && static_cast<size_t>(info.index) <= sources.size()) {
                uuid = sources[static_cast<size_t>(info.index) - 1].uuid;
                hasUuid = true;
            }
        });
        if (!found || callback == nullptr) {
            return;
        }
        fill(info);
        info.uuid = hasUuid ? uuid.c_str() : nullptr;
        typename JobRegistry<Channel>::ReportScope reporting(jobs_);
        callback(&info);
    }

    JobRegistry<Channel> jobs_;
};

// The record state of an engine state report: 2 paused, 3 finished,
// 4 stopped, 10 failed, 0 any other; nullopt for running, which is not
// reported.
inline std::optional<int> editReportState(int state, int subState)
{
    if (state == kEngineRunning) {
        return std::nullopt;
    }
    if (state == kEnginePaused) {
        return 2;
    }
    if (state == kEngineStopped) {
        switch (subState) {
        case kSubStateFinished:
            return 3;
        case kSubStateStopped:
            return 4;
        case kSubStateFailed:
            return 10;
        default:
            break;
        }
    }
    return 0;
}

}  // namespace multimedia
