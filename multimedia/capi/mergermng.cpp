/*
 * Keeps the merge jobs in a registry and passes each engine report to the callback stored for its
 * job. updateCallback stores the caller's pointers in the Channel and gives the engine four static
 * forwarders with the job id. A report comes back through a forwarder to deliver, which looks the
 * job up by that id and makes the call. The engine holds an id and no Channel pointer for this, so
 * a report for a removed job finds nothing and is dropped.
 */
#include "multimedia/capi/mergermng.h"

#include "multimedia/base/log.h"

#include <cstdio>
#include <memory>
#include <string>

namespace multimedia {

MergerMng::Channel::Channel(int jobId) : id(jobId), engine(std::make_unique<AVMerger>()) {}

MergerMng& MergerMng::getInstance()
{
    // A function-local static is built on first use, and only once even when several threads
    // arrive together.
    static MergerMng registry;
    return registry;
}

int MergerMng::create()
{
    return jobs_.create();
}

int MergerMng::destroy(int id)
{
    return jobs_.destroy(id);
}

MergerMng::ChannelPtr MergerMng::find(int id)
{
    return jobs_.find(id);
}

int MergerMng::updateCallback(int id, MergerStateCallback state, MergerNotifyCallback notify, MergerErrorCallback error,
                              MergerProgressCallback progress, int userData)
{
    // All four callbacks and the user data are replaced in one update; passing null for a callback
    // turns that kind of report off, since deliver skips null.
    const int found = jobs_.update(id, [&](Channel& job) {
        logText(LogLevel::Debug, "mergermng", "operator() - 76\n");
        job.callback_state = state;
        job.callback_notify = notify;
        job.callback_error = error;
        job.callback_progress = progress;
        job.userData = userData;
    });
    if (found != 0) {
        return -1;
    }
    if (ChannelPtr job = jobs_.find(id); job && job->engine) {
        logText(LogLevel::Debug, "mergermng", "operator() - 84\n");
        job->engine->setCallback(&callback_state, &callback_notify, &callback_error, &callback_progress, id);
    }
    return 0;
}

// The member pointer selects the callback, and args must match its parameters before the trailing
// user data. A progress report of index 2 at 0.5 with user data 7 becomes callback(2, 0.5f, 7).
template <typename Callback, typename... Args>
bool MergerMng::deliver(int jobId, Callback Channel::*member, Args... args)
{
    JobRegistry<Channel>& jobs = getInstance().jobs_;
    Callback callback = nullptr;
    int userData = -1;
    const bool found = jobs.read(jobId, [&](const Channel& job) {
        // The values are copied out so the callback runs after read has returned, and not while
        // the registry is still busy with this job.
        callback = job.*member;
        userData = job.userData;
    });
    if (!found || callback == nullptr) {
        return false;
    }
    JobRegistry<Channel>::ReportScope reporting(jobs);
    callback(args..., userData);
    return true;
}

void MergerMng::callback_state(int state, int jobId)
{
    logText(LogLevel::Debug, "mergermng", "callback_state - 181\n");
    if (deliver(jobId, &Channel::callback_state, state)) {
        logText(LogLevel::Debug, "mergermng", "callback_state - 189\n");
    }
}

void MergerMng::callback_notify(int value, int jobId)
{
    deliver(jobId, &Channel::callback_notify, value);
}

void MergerMng::callback_error(int errorNo, char* msg, int jobId)
{
    deliver(jobId, &Channel::callback_error, errorNo, static_cast<const char*>(msg));
}

void MergerMng::callback_progress(int index, float progress, int jobId)
{
    deliver(jobId, &Channel::callback_progress, index, progress);
}

}  // namespace multimedia
