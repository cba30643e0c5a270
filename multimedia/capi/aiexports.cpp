// The C exports of the AI audio jobs. Nothing may throw out of them.

#include "multimedia/capi/aijobcallback.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/ai/spleeter.h"
#include "multimedia/ai/voice2textmng.h"

using multimedia::Voice2TextMng;

extern "C" {

LUMET_EXPORT int Voice2Text_setCallback(CallbackSpleeterProto callback, int userData)
{
    // The wrapper turns each report into a C record; a null callback is passed on as an empty
    // AiJobCallback.
    Voice2TextMng::getInstance()->setCallback(multimedia::aiJobCallback(callback), userData);
    return 0;
}

LUMET_EXPORT int Voice2Text_start(const char* json)
{
    // A null document is refused here, before the singleton is touched.
    return json == nullptr ? -1 : Voice2TextMng::getInstance()->start(json);
}

LUMET_EXPORT int Voice2Text_stop(void)
{
    return Voice2TextMng::getInstance()->stop();
}

LUMET_EXPORT int Spleeter_start(const char* json, CallbackSpleeterProto callback, int userData)
{
    return json == nullptr ? -1 : multimedia::Spleeter::getInstance()->start(json, multimedia::aiJobCallback(callback), userData);
}

LUMET_EXPORT int Spleeter_stop(void)
{
    return multimedia::Spleeter::getInstance()->stop();
}

// Makes the same call on the same singleton as Spleeter_start, so only the document can tell noise
// removal from vocal separation.
LUMET_EXPORT int VoiceDenoise_start(const char* json, CallbackSpleeterProto callback, int userData)
{
    return json == nullptr ? -1 : multimedia::Spleeter::getInstance()->start(json, multimedia::aiJobCallback(callback), userData);
}

LUMET_EXPORT int VoiceDenoise_stop(void)
{
    // The shared singleton is stopped, so this also reaches a job begun through Spleeter_start.
    return multimedia::Spleeter::getInstance()->stop();
}

}  // extern "C"
