#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/base/mediasettings.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/engines/editjobdocument.h"
#include "multimedia/io/fileinput.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace multimedia {

// The steps the two edit engines (the conversion and the edit export) take
// the same way: how long a source plays on the output timeline, the audio
// encoder, and the silence that keeps audio in step with pictures. Each
// works on objects its caller owns; one thread at a time.

// The container's duration in ms; 0 when the container gives none.
int64_t containerDurationMs(const FileInput& input);

// The speed factor of a source's speed text as its pipelines apply it:
// anything but a finite factor above 0 means 1.
float editSpeedFactor(const std::string& speedText);

// The summed length in ms of a cut list (an array of {"begin", "end"});
// empty when the list cannot be used. Each range is traced on standard
// error with `traceLine`.
std::optional<int64_t> editCutLength(const std::string& cutText, int traceLine);

// What a source adds to the output timeline, in ms: its cut ranges at its
// speed, or the whole file at its speed when it has no usable (or an empty)
// cut list, since its pipelines then play the whole file.
int64_t editSourceDuration(const EditSourceConfig& source, const FileInput& input, int cutTraceLine,
                           int speedTraceLine);

// Opens the audio encoder for the destination settings: planar float, the
// default layout of the channel count, time base 1 / sample rate, the bit
// rate as the "b" option. `encoderInfo` receives the format as opened (the
// codec's sample format and frame size, 1024 when it sets none). False, with
// one diagnostic line under `logPrefix`, when it does not open.
bool openEditAudioEncoder(const AudioMediaInfo& wanted, const std::string& logPrefix, Encoder& encoder,
                          AudioInfo& encoderInfo);

// A frame without a channel layout gets the default layout of its own
// channel count.
void giveDefaultChannelLayout(AVFrame& frame);

// The audio encoder stamps by the samples it was given, so a source without
// audio (or with less audio than pictures) would pull the audio of later
// sources forward. Encodes whole frames of silence until `samples` (what the
// encoder has had so far, updated) reaches `untilMs`, handing the packets
// to `write`.
void encodeSilenceUntil(Encoder& encoder, const AudioInfo& encoderInfo, int64_t untilMs, int64_t& samples,
                        const std::function<void(PacketList)>& write);

}  // namespace multimedia
