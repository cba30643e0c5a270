#pragma once

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/exportguard.h"
#include "multimedia/engines/editjobdocument.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace multimedia {

// The bodies of the ten exports that the conversion and the edit export
// families share (Transcoder2_*, EditTranscoder_*). `Mng` is the family's
// registry (an EditJobMng) with its `kLogTag` and `kDestinationKeys`.
// Nothing throws out of them: a null text or an id that is not registered
// gives -1, a job without an engine -2, anything thrown -1 with one line.
template <typename Mng>
class EditJobExports {
public:
    using Channel = typename Mng::Channel;

    static int create()
    {
        return guarded(-1, [] { return Mng::getInstance().create(); });
    }

    static int destroy(int id)
    {
        guarded(0, [id] { return Mng::getInstance().destroy(id); });
        return 0;
    }

    static int addSrcConfig(int id, const char* json)
    {
        if (json == nullptr) {
            return -1;
        }
        return onJob(id, [json](Channel& job) {
            logFormat(LogLevel::Debug, "editjobexports", "[SDK]addSrcConfig:%s\n", json);
            auto source = readSourceDocument(json);
            std::lock_guard<std::mutex> lock(job.settingsMutex);
            job.config.src_configs.push_back(std::move(source));
            return 0;
        });
    }

    static int clearSrcConfig(int id)
    {
        return onJob(id, [](Channel& job) {
            std::lock_guard<std::mutex> lock(job.settingsMutex);
            job.config.src_configs.clear();
            return 0;
        });
    }

    static int setDstConfig(int id, const char* json)
    {
        if (json == nullptr) {
            return -1;
        }
        return onJob(id, [json](Channel& job) {
            logFormat(LogLevel::Debug, "editjobexports", "[SDK]setDstConfig:%s\n", json);
            std::lock_guard<std::mutex> lock(job.settingsMutex);
            return readDestinationDocument(json, Mng::kDestinationKeys, job.config);
        });
    }

    static int setCallback(int id, CallbackEditProto callback, int userData)
    {
        return guarded(-1, [=] { return Mng::getInstance().updateCallback(id, callback, userData); });
    }

    // The engine gets its own copy; the job keeps its settings for a later
    // start.
    static int start(int id)
    {
        return onJob(id, [](Channel& job) {
            decltype(job.config) config;
            {
                std::lock_guard<std::mutex> lock(job.settingsMutex);
                config = job.config;
            }
            return job.engine->start(std::move(config));
        });
    }

    static int stop(int id)
    {
        return onJob(id, [](Channel& job) { return job.engine->stop(); });
    }

    static int pause(int id)
    {
        return onJob(id, [](Channel& job) { return job.engine->pause(true); });
    }

    static int resume(int id)
    {
        return onJob(id, [](Channel& job) { return job.engine->pause(false); });
    }

private:
    template <typename Action>
    static int guarded(int onThrow, Action action)
    {
        return guardedExport(Mng::kLogTag, onThrow, action);
    }

    // Runs `action` on the registered job.
    template <typename Action>
    static int onJob(int id, Action action)
    {
        return onRegisteredJob(Mng::getInstance(), Mng::kLogTag, id, action);
    }
};

}  // namespace multimedia
