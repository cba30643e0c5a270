/*
 * Keeps the compression jobs and folds the engine's reports into a single message callback. The
 * engine gets static forwarders and the job id, and each forwarder calls deliver with its message
 * type: 0 for a state, 1 for an error, 2 for progress. Values that a type does not use are sent as
 * 0. deliver finds the job by id, so a report for a removed job goes nowhere.
 */
#include "multimedia/capi/transcodermng.h"

#include "multimedia/base/log.h"

#include <cstdio>
#include <memory>
#include <string>

namespace multimedia {

TranscoderMng::Channel::Channel(int jobId) : id(jobId), engine(std::make_unique<AVTranscoder>()) {}

TranscoderMng& TranscoderMng::getInstance()
{
    static TranscoderMng registry;
    return registry;
}

int TranscoderMng::create()
{
    return jobs_.create();
}

int TranscoderMng::destroy(int id)
{
    // The wait has to come before the removal: deliver looks the job up by id, so a last report
    // sent after jobs_.destroy would find no callback.
    if (ChannelPtr job = jobs_.find(id)) {
        job->engine->stopAndWait();
    }
    return jobs_.destroy(id);
}

TranscoderMng::ChannelPtr TranscoderMng::find(int id)
{
    return jobs_.find(id);
}

int TranscoderMng::updateCallback(int id, CommonMessageCallback callback, int userData)
{
    // Callback and user data change in one update, because deliver reads them as a pair.
    const int found = jobs_.update(id, [&](Channel& job) {
        job.callback = callback;
        job.userData = userData;
        logText(LogLevel::Debug, "transcodermng", "operator() - 86\n");
    });
    if (found != 0) {
        return -1;
    }
    if (ChannelPtr job = jobs_.find(id)) {
        // Only the common state, error and progress reports reach the
        // caller; the plain state and notify reports have no message.
        logText(LogLevel::Debug, "transcodermng", "operator() - 96\n");
        job->engine->setCallback(nullptr, nullptr, &callback_error, &callback_progress, id);
        job->engine->setCallback2(&callback_commonState, nullptr, &callback_error, &callback_progress, id);
    }
    return 0;
}

void TranscoderMng::deliver(int jobId, int msgType, int value1, int value2, float progress, const char* msg)
{
    JobRegistry<Channel>& jobs = getInstance().jobs_;
    CommonMessageCallback callback = nullptr;
    int handle = -1;
    const bool found = jobs.read(jobId, [&](const Channel& job) {
        // Copied out so the caller's function runs after read has returned.
        callback = job.callback;
        handle = job.userData;
    });
    if (!found || callback == nullptr) {
        return;
    }
    JobRegistry<Channel>::ReportScope reporting(jobs);
    callback(msgType, value1, value2, progress, msg, handle);
}

void TranscoderMng::callback_commonState(int state, int subState, int jobId)
{
    deliver(jobId, 0, state, subState, 0.0f, "ok");
}

void TranscoderMng::callback_error(int errorNo, char* name, int jobId)
{
    // The local string turns a null name into an empty text and lives until deliver returns. The
    // pointer is good only during the callback, so a receiver that keeps the message has to copy
    // it.
    const std::string message = name ? name : "";
    deliver(jobId, 1, errorNo, 0, 0.0f, message.c_str());
}

void TranscoderMng::callback_progress(float progress, int jobId)
{
    deliver(jobId, 2, 0, 0, progress, "ok");
}

}  // namespace multimedia
