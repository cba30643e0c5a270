#pragma once

#include "multimedia/engines/enginelifecycle.h"

#include <cstdint>
#include <string>

namespace multimedia {

// The reports the job engines make the same way, whatever their user data
// (an integer, or a pointer whose value stands in the engine's lines).

inline int32_t lineUserData(int32_t userData)
{
    return userData;
}

inline int32_t lineUserData(void* userData)
{
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(userData));
}

// Calls `callback` with `args` when it is set.
template <typename Callback, typename... Args>
void callIfSet(Callback callback, Args... args)
{
    if (callback) {
        callback(args...);
    }
}

// The state line, then `callback` (when set) with the state.
template <typename UserData>
void reportEngineState(const EngineLines& lines, void (*callback)(int, UserData), int32_t state, int32_t subState,
                       UserData userData)
{
    printStateLine(lines, state, subState, lineUserData(userData));
    callIfSet(callback, state, userData);
}

// The error line, then `callback` (when set) with the error's name.
template <typename UserData>
void reportEngineError(const EngineLines& lines, void (*callback)(int, char*, UserData), int32_t errorNo,
                       UserData userData)
{
    printErrorLine(lines, errorNo, lineUserData(userData));
    if (callback) {
        std::string name = engineErrorName(errorNo);
        callback(errorNo, name.data(), userData);
    }
}

}  // namespace multimedia
