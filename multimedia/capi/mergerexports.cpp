// The C exports of the merge jobs. Nothing may throw out of them.

#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/exportguard.h"
#include "multimedia/capi/mergermng.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>

using multimedia::MergerMng;

namespace {

constexpr const char* kTag = "[avmerger]";

// Ties the shared helper to this registry and tag, so the exports that work on a job's contents
// pass only an id and an action on its Channel.
template <typename Action>
int onJob(int id, Action action)
{
    return multimedia::onRegisteredJob(MergerMng::getInstance(), kTag, id, action);
}

}  // namespace

extern "C" {

LUMET_EXPORT int Merger_create(void)
{
    return multimedia::guardedExport(kTag, -1, [] { return MergerMng::getInstance().create(); });
}

LUMET_EXPORT int Merger_destroy(int id)
{
    // The guarded result is discarded, so the caller gets 0 for an unknown id as well.
    multimedia::guardedExport(kTag, 0, [id] { return MergerMng::getInstance().destroy(id); });
    return 0;
}

LUMET_EXPORT int Merger_setCallback(int id, MergerStateCallback state, MergerNotifyCallback notify,
                                    MergerErrorCallback error, MergerProgressCallback progress, int userData)
{
    return multimedia::guardedExport(kTag, -1, [&] {
        return MergerMng::getInstance().updateCallback(id, state, notify, error, progress, userData);
    });
}

LUMET_EXPORT void Merger_sourceAdd(int id, const char* path)
{
    // Building a std::string from a null pointer is undefined, so a null path ends here; the void
    // export gives the caller no sign of it.
    if (path == nullptr) {
        return;
    }
    onJob(id, [path](MergerMng::Channel& job) {
        // Merger_start copies the list under the same mutex, so an add from another thread cannot
        // reallocate the vector during that copy. Paths keep their order and are not compared:
        // adding a.mp4 twice lists it twice.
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

LUMET_EXPORT int Merger_start(int id, char** dst)
{
    // Only the first entry of dst is read, as the destination path.
    if (dst == nullptr || dst[0] == nullptr) {
        return -1;
    }
    return onJob(id, [dst](MergerMng::Channel& job) {
        multimedia::AVMerger::Config config;
        {
            // The lock covers the copy alone and is released before the engine starts. The engine
            // gets its own list, so a later add or reset affects the next start and not this one.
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
