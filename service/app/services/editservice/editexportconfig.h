#pragma once

#include <nlohmann/json.hpp>

// The output choices of the edit export dialog and the one audio format every
// edit export and edit merge writes.
namespace editservice {

// A fresh map on every call: "resolutions", "quality", "format",
// "video_code", "video_frame_rate" and the four audio rows.
nlohmann::json EditExportConfig();

}  // namespace editservice
