#pragma once

#include "service/app/handlemodel/editinfo.h"
#include "service/global/jsonfield.h"

// What the daemon's start-up calls of the edit job service.
namespace editservice {

// Rebuilds the edit display list and the edit task map from the editing_list
// rows, rewriting rows of the older settings layout (one audio track, a plain
// crop) in the current one. Runs once at start, after the schema step.
void LoadingEdtingList();

// Whether a stored record has the older layout (configure.audio.volume set).
bool isOlderEditLayout(const global::Json& stored);
// The older audio and crop of the stored text as mixers and crop_src/crop_dst.
void convertOlderEditLayout(const global::Json& stored, handlemodel::EditInfo& info);

}  // namespace editservice
