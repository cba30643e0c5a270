// The C exports of the conversion jobs. Nothing may throw out of them.

#include "multimedia/cmediainterface.h"
#include "multimedia/editjobdocument.h"
#include "multimedia/tool.h"
#include "multimedia/transcoder2mng.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

namespace {

using multimedia::EditTranscoder2;

// Runs `action` on the registered job: -1 for a null text or an id that is
// not registered, -2 for a job without an engine, -1 for anything thrown.
template <typename Action>
int onJob(int id, Action action)
{
    try {
        Transcoder2Mng::ChannelPtr job = Transcoder2Mng::getInstance().find(id);
        if (!job) {
            return -1;
        }
        if (!job->engine) {
            return -2;
        }
        return action(*job);
    } catch (const std::exception& error) {
        multimedia::printError(std::string("[EditTranscoder2]") + error.what());
        return -1;
    }
}

}  // namespace

extern "C" {

LUMET_EXPORT int Transcoder2_create(void)
{
    try {
        return Transcoder2Mng::getInstance().create();
    } catch (const std::exception& error) {
        multimedia::printError(std::string("[EditTranscoder2]") + error.what());
        return -1;
    }
}

LUMET_EXPORT int Transcoder2_destroy(int id)
{
    try {
        return Transcoder2Mng::getInstance().destroy(id);
    } catch (const std::exception& error) {
        multimedia::printError(std::string("[EditTranscoder2]") + error.what());
    }
    // An exception is only printed, so the caller gets 0 for a failed removal as well.
    return 0;
}

LUMET_EXPORT int Transcoder2_addSrcConfig(int id, const char* json)
{
    // Checked before the lookup. The lambda below keeps just the pointer, which is enough because
    // onJob runs it before returning.
    if (json == nullptr) {
        return -1;
    }
    return onJob(id, [json](Transcoder2Mng::Channel& job) {
        std::fprintf(stderr, "[SDK]addSrcConfig:%s\n", json);
        // Read before the lock is taken, so a document that makes the reader throw leaves the list
        // as it was and onJob answers -1. Sources add up in call order, and reports count them
        // from 1: the source of the second call goes out as index 2.
        EditTranscoder2::SrcConfig source = multimedia::readSourceDocument(json);
        std::lock_guard<std::mutex> lock(job.settingsMutex);
        job.config.src_configs.push_back(std::move(source));
        return 0;
    });
}

LUMET_EXPORT int Transcoder2_clearSrcConfig(int id)
{
    return onJob(id, [](Transcoder2Mng::Channel& job) {
        std::lock_guard<std::mutex> lock(job.settingsMutex);
        // The destination settings in the same config stay. Reports take their uuids from this
        // list too, so those sent after a clear carry none.
        job.config.src_configs.clear();
        return 0;
    });
}

LUMET_EXPORT int Transcoder2_setDstConfig(int id, const char* json)
{
    if (json == nullptr) {
        return -1;
    }
    return onJob(id, [json](Transcoder2Mng::Channel& job) {
        std::fprintf(stderr, "[SDK]setDstConfig:%s\n", json);
        // Held while the document is read, because the reader writes straight into job.config.
        std::lock_guard<std::mutex> lock(job.settingsMutex);
        return multimedia::readDestinationDocument(json, multimedia::DestinationKeys::kConversion, job.config);
    });
}

LUMET_EXPORT int Transcoder2_setCallback(int id, CallbackEditProto callback, int userData)
{
    try {
        return Transcoder2Mng::getInstance().updateCallback(id, callback, userData);
    } catch (const std::exception& error) {
        multimedia::printError(std::string("[EditTranscoder2]") + error.what());
        return -1;
    }
}

LUMET_EXPORT int Transcoder2_start(int id)
{
    return onJob(id, [](Transcoder2Mng::Channel& job) {
        // The engine gets a copy, so the job keeps its settings for another start and later
        // changes do not touch the running one. The lock is released before start(), since
        // deliver() takes settingsMutex for every report and a report raised inside start() would
        // otherwise block on it.
        EditTranscoder2::EditConfig config;
        {
            std::lock_guard<std::mutex> lock(job.settingsMutex);
            config = job.config;
        }
        return job.engine->start(std::move(config));
    });
}

LUMET_EXPORT int Transcoder2_stop(int id)
{
    return onJob(id, [](Transcoder2Mng::Channel& job) { return job.engine->stop(); });
}

LUMET_EXPORT int Transcoder2_pause(int id)
{
    return onJob(id, [](Transcoder2Mng::Channel& job) { return job.engine->pause(true); });
}

LUMET_EXPORT int Transcoder2_resume(int id)
{
    return onJob(id, [](Transcoder2Mng::Channel& job) { return job.engine->pause(false); });
}

}  // extern "C"
