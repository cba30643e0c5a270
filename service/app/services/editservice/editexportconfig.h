#pragma once

#include <nlohmann/json.hpp>

#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

// The output choices of the edit export dialog and the one audio format every
// edit export and edit merge writes.
namespace editservice {

// A fresh map on every call: "resolutions", "quality", "format",
// "video_code", "video_frame_rate" and the four audio rows.
nlohmann::json EditExportConfig();

// The audio half of every edit export's and edit merge's destination, read
// from the table's four audio rows.
ortam_sdk::edit::DstAudioConfig EditExportAudioConfig();

}  // namespace editservice
