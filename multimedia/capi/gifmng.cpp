/*
 * Keeps the GIF jobs and passes their engines' messages on to the daemon. A callback is stored in
 * the task under the registry's lock, then the engine gets a static function and the job id; each
 * message uses that id to find the stored callback again.
 */
#include "multimedia/capi/gifmng.h"

#include "multimedia/base/linewriter.h"
#include "multimedia/base/log.h"

#include <cstdio>
#include <memory>
#include <string>

namespace multimedia {

GifMng::GifTask::GifTask(int jobId) : id(jobId), engine(std::make_unique<AVGif>()) {}

GifMng& GifMng::getInstance()
{
    static GifMng registry;
    return registry;
}

int GifMng::create()
{
    const int id = jobs_.create();
    LineWriter::instance().writeLine("return the index.");
    return id;
}

int GifMng::destroy(int id)
{
    // The pointer must end with this block: the removal below waits until no use of the task is
    // left, so holding it longer would make the call wait for itself.
    if (TaskPtr task = jobs_.find(id)) {
        task->engine->stopAndWait();
    }
    return jobs_.destroy(id);
}

GifMng::TaskPtr GifMng::find(int id)
{
    return jobs_.find(id);
}

int GifMng::updateCallback(int id, CommonMessageCallback callback)
{
    LineWriter::instance().writeLine("Update common msg callback for " + std::to_string(id) + ".");
    const int found = jobs_.update(id, [&](GifTask& task) {
        logText(LogLevel::Debug, "gifmng", "operator() - 93\n");
        task.callback = callback;
        task.userData = -1;
    });
    if (found != 0) {
        return -1;
    }
    // Looked up again because engine calls stay outside the registry's lock; a job destroyed in
    // between is skipped and the result is still 0.
    if (TaskPtr task = jobs_.find(id)) {
        logText(LogLevel::Debug, "gifmng", "operator() - 102\n");
        LineWriter::instance().writeLine("Set call back for commonMessage(GIF)");
        task->engine->setCallback(&callback_commonMessage, id);
    }
    return 0;
}

void GifMng::callback_commonMessage(int msgType, int value1, int value2, float progress, char* msg, int id)
{
    JobRegistry<GifTask>& jobs = getInstance().jobs_;
    CommonMessageCallback callback = nullptr;
    if (!jobs.read(id, [&](const GifTask& task) { callback = task.callback; }) || callback == nullptr) {
        return;
    }
    JobRegistry<GifTask>::ReportScope reporting(jobs);
    callback(msgType, value1, value2, progress, msg, id);
}

}  // namespace multimedia
