#include "service/ortam_sdk/multimedia/mediainfo.h"

#include "service/ortam_sdk/multimedia/engineslot.h"

namespace ortam_sdk {

namespace {

EngineSlot<MediaInfoEngine>& slot()
{
    static EngineSlot<MediaInfoEngine> engine;
    return engine;
}

}  // namespace

void SetMediaInfoEngine(MediaInfoEngine engine)
{
    slot().set(std::move(engine));
}

bool HasMediaInfoEngine()
{
    return static_cast<bool>(slot().get());
}

int MediaInfoGetInfo(const std::string& path, MediaInfomation& info)
{
    MediaInfoEngine engine = slot().get();
    return engine ? engine(path, info) : -1;
}

}  // namespace ortam_sdk
