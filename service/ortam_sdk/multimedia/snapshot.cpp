/*
 * Passes snapshot requests to the function last installed in a shared slot; each call works on a
 * local engine object taken from the slot beforehand.
 */
#include "service/ortam_sdk/multimedia/snapshot.h"

#include "service/ortam_sdk/multimedia/engineslot.h"

namespace ortam_sdk {

namespace {

EngineSlot<SnapshotEngine>& slot()
{
    static EngineSlot<SnapshotEngine> engine;
    return engine;
}

}  // namespace

void SetSnapshotEngine(SnapshotEngine engine)
{
    slot().set(std::move(engine));
}

int SnapshotAccurate(const SnapshotRequest& request)
{
    SnapshotEngine engine = slot().get();
    return engine ? engine(request) : -1;
}

}  // namespace ortam_sdk
