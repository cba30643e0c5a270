#pragma once

namespace initialize {

// Installs the engine's probe (MediaInfo_getInfo) and accurate snapshot
// (Snapshot_accurate) behind the daemon's media helpers.
void InstallEngine();

}  // namespace initialize
