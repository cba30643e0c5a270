// The C exports of the conversion jobs. Nothing may throw out of them.

#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/editjobexports.h"
#include "multimedia/capi/transcoder2mng.h"

using multimedia::Transcoder2Mng;
using multimedia::EditJobExports;

namespace {

using Exports = EditJobExports<Transcoder2Mng>;

}  // namespace

extern "C" {

// The exports here hold no logic of their own: each forwards its arguments unchanged to the
// EditJobExports template, instantiated for Transcoder2Mng.
LUMET_EXPORT int Transcoder2_create(void)
{
    return Exports::create();
}

LUMET_EXPORT int Transcoder2_destroy(int id)
{
    return Exports::destroy(id);
}

// The JSON pointer is handed on as it came, null included.
LUMET_EXPORT int Transcoder2_addSrcConfig(int id, const char* json)
{
    return Exports::addSrcConfig(id, json);
}

LUMET_EXPORT int Transcoder2_clearSrcConfig(int id)
{
    return Exports::clearSrcConfig(id);
}

LUMET_EXPORT int Transcoder2_setDstConfig(int id, const char* json)
{
    return Exports::setDstConfig(id, json);
}

LUMET_EXPORT int Transcoder2_setCallback(int id, CallbackEditProto callback, int userData)
{
    return Exports::setCallback(id, callback, userData);
}

// A job takes its settings from earlier calls, so the sources and the destination have to be set
// before this one.
LUMET_EXPORT int Transcoder2_start(int id)
{
    return Exports::start(id);
}

LUMET_EXPORT int Transcoder2_stop(int id)
{
    return Exports::stop(id);
}

LUMET_EXPORT int Transcoder2_pause(int id)
{
    return Exports::pause(id);
}

// Resuming has its own export here, unlike Transcoder_pause, which takes a flag for both
// directions.
LUMET_EXPORT int Transcoder2_resume(int id)
{
    return Exports::resume(id);
}

}  // extern "C"
