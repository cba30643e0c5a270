// The frame snapshot's C exports. Nothing may throw out of them.

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/engines/snapshot.h"

#include <exception>
#include <string>

namespace {

// Both exports come through here and differ only in the fast flag. The Snapshot object lives for
// one call, so nothing carries over to the next.
int capture(const CSnapshotConfig* config, bool fast)
{
    // The paths are checked here, while time, width and height go to the engine as given.
    if (config == nullptr || config->src_ == nullptr || config->dst_ == nullptr) {
        return -1;
    }
    try {
        multimedia::Snapshot snapshot;
        return snapshot.capture(config->src_, config->dst_, static_cast<long long>(config->time_pos_),
                                config->width_, config->height_, fast);
    } catch (const std::exception& error) {
        multimedia::printError(std::string("[Snapshot]") + error.what());
        // The same -1 as for a null argument; only the log line tells them apart.
        return -1;
    }
}

}  // namespace

extern "C" {

LUMET_EXPORT int Snapshot_fast(const CSnapshotConfig* config)
{
    return capture(config, true);
}

LUMET_EXPORT int Snapshot_accurate(const CSnapshotConfig* config)
{
    return capture(config, false);
}

}  // extern "C"
