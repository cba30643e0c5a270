// The C exports of the edit export jobs, and the one-call edit job. Nothing
// may throw out of them.

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/editjobexports.h"
#include "multimedia/capi/edittranscodermng.h"

#include <cstdio>

using multimedia::EditTranscoderMng;
using multimedia::EditJobExports;

namespace {

using Exports = EditJobExports<EditTranscoderMng>;

// The user data of the one-call edit job.
constexpr int kTestUserData = 10;

void printReport(CallbackEditInfo* info)
{
    multimedia::logFormat(multimedia::LogLevel::Debug, "edittranscoderexports", "[common_state] - state:%d,size:%d,index:%d,single:%f,total:%f,id:%d\n", info->state,
                 info->total, info->index, static_cast<double>(info->single_progress),
                 static_cast<double>(info->total_progress), info->sdk_id);
}

}  // namespace

extern "C" {

LUMET_EXPORT int EditTranscoder_create(void)
{
    return Exports::create();
}

LUMET_EXPORT int EditTranscoder_destroy(int id)
{
    return Exports::destroy(id);
}

LUMET_EXPORT int EditTranscoder_addSrcConfig(int id, const char* json)
{
    return Exports::addSrcConfig(id, json);
}

LUMET_EXPORT int EditTranscoder_clearSrcConfig(int id)
{
    return Exports::clearSrcConfig(id);
}

LUMET_EXPORT int EditTranscoder_setDstConfig(int id, const char* json)
{
    return Exports::setDstConfig(id, json);
}

LUMET_EXPORT int EditTranscoder_setCallback(int id, CallbackEditProto callback, int userData)
{
    return Exports::setCallback(id, callback, userData);
}

LUMET_EXPORT int EditTranscoder_start(int id)
{
    return Exports::start(id);
}

LUMET_EXPORT int EditTranscoder_stop(int id)
{
    return Exports::stop(id);
}

LUMET_EXPORT int EditTranscoder_pause(int id)
{
    return Exports::pause(id);
}

LUMET_EXPORT int EditTranscoder_resume(int id)
{
    return Exports::resume(id);
}

// A job that lives until the process ends: nothing here destroys it.
LUMET_EXPORT int EditTranscoder_test2(const char* srcJson, const char* dstJson)
{
    if (srcJson == nullptr || dstJson == nullptr) {
        return -1;
    }
    const int id = Exports::create();
    Exports::addSrcConfig(id, srcJson);
    Exports::setDstConfig(id, dstJson);
    Exports::setCallback(id, &printReport, kTestUserData);
    return Exports::start(id);
}

}  // extern "C"
