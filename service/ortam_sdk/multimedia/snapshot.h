#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ortam_sdk {

struct SnapshotRequest {
    int64_t TimePos = 0;  // milliseconds
    std::string Src;
    std::string Dst;
    int BDefaultSize = 0;
    int Width = 0;
    int Height = 0;
    int FileType = 0;
};

// The engine's accurate frame capture as the daemon calls it; installed at
// start-up once the engine is loaded. Negative on failure.
using SnapshotEngine = std::function<int(const SnapshotRequest& request)>;

void SetSnapshotEngine(SnapshotEngine engine);

// Saves the frame at TimePos of Src as a picture at Dst. Negative on failure,
// -1 also while no engine is installed.
int SnapshotAccurate(const SnapshotRequest& request);

}  // namespace ortam_sdk
