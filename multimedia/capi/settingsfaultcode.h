/*
 * Maps the answer of a settings check to the integer that a C start export returns. Some faults
 * share a code, so the caller cannot tell BadMode from CropOutOfRange, both -2, or
 * NothingToConvert from EditValueOutOfRange, both -3.
 */
#pragma once

#include "multimedia/engines/settingsfault.h"

namespace multimedia {

// The start code of the C interface for a settings check's answer: 0, or
// -1 to -10.
inline int settingsFaultCode(SettingsFault fault)
{
    switch (fault) {
    case SettingsFault::None:
        return 0;
    case SettingsFault::BadSourceOrDestination:
        return -1;
    case SettingsFault::BadMode:
    case SettingsFault::CropOutOfRange:
        return -2;
    case SettingsFault::NothingToConvert:
    case SettingsFault::EditValueOutOfRange:
        return -3;
    case SettingsFault::BadClipTimes:
        return -4;
    case SettingsFault::BadVideoSettings:
        return -5;
    case SettingsFault::UnknownVideoCodec:
        return -6;
    case SettingsFault::BadAudioSettings:
        return -7;
    case SettingsFault::UnknownAudioCodec:
        return -8;
    case SettingsFault::NoVideoForContainer:
        return -9;
    case SettingsFault::NoAudioForContainer:
        return -10;
    }
    // Reached only by a value that matches none of the cases; it reads as -1, like
    // BadSourceOrDestination.
    return -1;
}

}  // namespace multimedia
