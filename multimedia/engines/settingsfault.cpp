/*
 * Maps each reason for refusing an engine's settings to the spelling of its enumerator, for
 * diagnostics. The results are string literals, so the pointer stays valid for the whole run and
 * must not be freed.
 */
#include "multimedia/engines/settingsfault.h"

namespace multimedia {

const char* settingsFaultName(SettingsFault fault)
{
    switch (fault) {
    case SettingsFault::None:
        return "None";
    case SettingsFault::BadSourceOrDestination:
        return "BadSourceOrDestination";
    case SettingsFault::BadMode:
        return "BadMode";
    case SettingsFault::CropOutOfRange:
        return "CropOutOfRange";
    case SettingsFault::NothingToConvert:
        return "NothingToConvert";
    case SettingsFault::EditValueOutOfRange:
        return "EditValueOutOfRange";
    case SettingsFault::BadClipTimes:
        return "BadClipTimes";
    case SettingsFault::BadVideoSettings:
        return "BadVideoSettings";
    case SettingsFault::UnknownVideoCodec:
        return "UnknownVideoCodec";
    case SettingsFault::BadAudioSettings:
        return "BadAudioSettings";
    case SettingsFault::UnknownAudioCodec:
        return "UnknownAudioCodec";
    case SettingsFault::NoVideoForContainer:
        return "NoVideoForContainer";
    case SettingsFault::NoAudioForContainer:
        return "NoAudioForContainer";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new enumerator is left out.
    return "unknown";
}

}  // namespace multimedia
