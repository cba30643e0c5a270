#pragma once

#include "multimedia/ai/aijobrunner.h"
#include "multimedia/capi/cmediainterface.h"

namespace multimedia {

// The C callback of the AI jobs as the runner takes it: each report becomes
// one CallbackSpleeterInfo record, valid during the call. A null callback
// gives none.
inline AiJobCallback aiJobCallback(CallbackSpleeterProto callback)
{
    if (callback == nullptr) {
        return {};
    }
    return [callback](const AiJobReport& report) {
        CallbackSpleeterInfo info{report.state, report.progress, 0.0f, "msg", report.uuid.c_str(), report.userData};
        callback(&info);
    };
}

}  // namespace multimedia
