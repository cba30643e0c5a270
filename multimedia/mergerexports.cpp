// The C exports of the merge jobs. Nothing may throw out of them.

#include "multimedia/cmediainterface.h"
#include "multimedia/mergermng.h"
#include "multimedia/tool.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace {

void reportThrown(const std::exception& error)
{
    multimedia::printError(std::string("[avmerger]") + error.what());
}

// Runs `action` on the registered job: -1 for an id that is not registered,
// -2 for a job without an engine, -1 for anything thrown.
template <typename Action>
int onJob(int id, Action action)
{
    try {
        MergerMng::ChannelPtr job = MergerMng::getInstance().find(id);
        if (!job) {
            return -1;
        }
        if (!job->engine) {
            return -2;
        }
        return action(*job);
    } catch (const std::exception& error) {
        reportThrown(error);
        return -1;
    }
}

}  // namespace

extern "C" {

// There is no id to look up yet, so this cannot go through onJob and needs its own try block.
LUMET_EXPORT int Merger_create(void)
{
    try {
        return MergerMng::getInstance().create();
    } catch (const std::exception& error) {
        reportThrown(error);
        return -1;
    }
}

LUMET_EXPORT int Merger_destroy(int id)
{
    try {
        return MergerMng::getInstance().destroy(id);
    } catch (const std::exception& error) {
        reportThrown(error);
    }
    return 0;
}

// Goes straight to the registry, so onJob's check for an engine does not apply here.
LUMET_EXPORT int Merger_setCallback(int id, MergerStateCallback state, MergerNotifyCallback notify,
                                    MergerErrorCallback error, MergerProgressCallback progress, int userData)
{
    try {
        return MergerMng::getInstance().updateCallback(id, state, notify, error, progress, userData);
    } catch (const std::exception& thrown) {
        reportThrown(thrown);
        return -1;
    }
}

// Appends in call order under the job's sourcesMutex, without looking for duplicates. As nothing
// is returned, the caller does not learn that an unknown id or a job without an engine left the
// path out.
LUMET_EXPORT void Merger_sourceAdd(int id, const char* path)
{
    if (path == nullptr) {
        return;
    }
    onJob(id, [path](MergerMng::Channel& job) {
        std::lock_guard<std::mutex> lock(job.sourcesMutex);
        job.sources.emplace_back(path);
        return 0;
    });
}

LUMET_EXPORT void Merger_sourceReset(int id)
{
    onJob(id, [](MergerMng::Channel& job) {
        std::lock_guard<std::mutex> lock(job.sourcesMutex);
        job.sources.clear();
        return 0;
    });
}

// Only dst[0] is read, as the destination; a null array or a null first entry gives -1 before the
// job is looked up. Otherwise the caller gets onJob's code or the engine's own result.
LUMET_EXPORT int Merger_start(int id, char** dst)
{
    if (dst == nullptr || dst[0] == nullptr) {
        return -1;
    }
    return onJob(id, [dst](MergerMng::Channel& job) {
        multimedia::AVMerger::Config config;
        {
            // The lock covers just the reading of the list and is released before the engine
            // starts, so Merger_sourceAdd and Merger_sourceReset need not wait for start to
            // return.
            std::lock_guard<std::mutex> lock(job.sourcesMutex);
            config.sources = job.sources;
        }
        config.destination = dst[0];
        return job.engine->start(std::move(config));
    });
}

LUMET_EXPORT int Merger_stop(int id)
{
    return onJob(id, [](MergerMng::Channel& job) { return job.engine->stop(); });
}

}  // extern "C"
