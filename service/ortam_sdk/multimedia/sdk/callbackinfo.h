#pragma once

#include <string>

#include "multimedia/capi/cmediainterface.h"

namespace ortam_sdk::sdk {

// The daemon's copy of one conversion or edit report, made while the engine's
// record is still valid.
struct CallbackInfo {
    int State = 0;
    int Total = 0;
    int Index = 0;
    float SignalProcess = 0;
    float TotalProcess = 0;
    float Reserve = 0;
    std::string Msg;
    std::string Uuid;
    int SdkId = 0;
};

// The daemon's copy of one AI audio report.
struct CallbackInfoVersion2 {
    int State = 0;
    float Process = 0;
    float Reserve = 0;
    std::string Msg;
    std::string Uuid;
    int SdkId = 0;
};

CallbackInfo copyCallbackInfo(const CallbackEditInfo& info);
CallbackInfoVersion2 copyCallbackInfo(const CallbackSpleeterInfo& info);

// The lines printed for a report that no callback was registered for:
// "not register callback", the start rule, the fields, the end rule.
void printUnregistered(const CallbackInfo& info);
void printUnregistered(const CallbackInfoVersion2& info);

}  // namespace ortam_sdk::sdk
