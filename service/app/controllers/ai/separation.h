#pragma once

#include <string>

#include "service/global/request.h"

// The vocal separation ("/spleeter") and noise removal ("/voice_denoise")
// route groups. Both run on the engine's one separation runner.
namespace controllers::ai {

void SpleeterAddFile(routes::Context& context);
void SpleeterCancelAddFile(routes::Context& context);
void SpleeterExport(routes::Context& context);

void VoiceDenoiseAddFile(routes::Context& context);
void VoiceDenoiseCancelAddFile(routes::Context& context);
void VoiceDenoiseExport(routes::Context& context);

// The cleaned copy's name in the temporary folder: the source's own name, or
// "<stem>(1)<ext>" when that would fall on the "<stem>.wav" wave copy
// (compared without regard to case).
std::string DenoiseTargetName(const std::string& src);

}  // namespace controllers::ai
