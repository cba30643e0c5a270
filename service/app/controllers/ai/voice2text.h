#pragma once

#include <string>

#include "service/global/request.h"

// The speech-to-text route group ("/voicetotext") and its subtitle export.
namespace controllers::ai {

void Voice2TextAddFile(routes::Context& context);
void Voice2TextCancelAddFile(routes::Context& context);
void Voice2TextChangeLang(routes::Context& context);
void Voice2TextExport(routes::Context& context);
void Voice2TextExportCancel(routes::Context& context);

// Stops a running subtitle render (at shutdown).
void StopVoice2TextExport();

// The text version of an SRT file: one line per block, its text lines joined
// by " - ", written to `txt` (created or truncated, 0644). "" on success,
// else the error text; nothing is written when the SRT cannot be read.
std::string SrtToText(const std::string& srt, const std::string& txt);

// A font family that fontconfig has: `name` when it is installed, else the
// family fontconfig falls back to for it; `name` when fontconfig finds none.
std::string InstalledFontFamily(const std::string& name);

}  // namespace controllers::ai
