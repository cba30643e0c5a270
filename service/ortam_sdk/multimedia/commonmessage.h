#pragma once

#include <any>
#include <functional>

#include "service/ortam_sdk/multimedia/callbackregistry.h"

namespace ortam_sdk {

// The daemon's callback of compression and GIF jobs: (state, progress,
// value, user data). States: 1 progress, 2 paused, 3 finished, 4 stopped,
// 10 failed (value = the engine's error number); any other engine state is
// passed through.
using CBCallBack = std::function<void(int state, float progress, int value, const std::any& userData)>;
using CommonMessageRegistry = CallbackRegistry<CBCallBack>;

// Which family a message belongs to: the label of its diagnostic line and
// how an end with sub-state 102 (failed) reads.
struct CommonMessageFamily {
    const char* label;
    // The GIF engine ends a failed job with sub-state 102 and no error
    // message, so for it 102 is the failure; the compression engine sends
    // an error message first and its 102 is silent.
    bool failedEndIsFailure;
    const char* journalName;  // the family in the output journal
};

// Turns one engine message into at most one callback, on the calling thread.
// A message type the engine does not send is logged and dropped.
void dispatchCommonMessage(const CommonMessageFamily& family, CommonMessageRegistry& registry, int msgType,
                           int value1, int value2, float progress, const char* msg, int handle);

}  // namespace ortam_sdk
