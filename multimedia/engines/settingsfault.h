#pragma once

namespace multimedia {

// Why an engine's settings check refuses a job before it starts; None when
// it accepts it (possibly with repaired settings). The C interface turns
// these into its own codes.
enum class SettingsFault {
    None,
    BadSourceOrDestination,  // missing, too short, or the destination is a source
    BadMode,                 // not re-encode, stream copy or hardware re-encode
    CropOutOfRange,          // a crop value of a source
    NothingToConvert,        // neither video nor audio asked for
    EditValueOutOfRange,     // an effect, audio or watermark value of a source
    BadClipTimes,            // a clip with a negative start or end
    BadVideoSettings,        // size, bit rate or frame rate not above 0
    UnknownVideoCodec,       // no engine codec number
    BadAudioSettings,        // channels, sample rate or bit rate not above 0
    UnknownAudioCodec,       // no engine codec number
    NoVideoForContainer,     // the container takes neither the video settings nor nearest ones
    NoAudioForContainer,     // the container takes neither the audio settings nor a default
};

// The fault's name, for diagnostics.
const char* settingsFaultName(SettingsFault fault);

}  // namespace multimedia
