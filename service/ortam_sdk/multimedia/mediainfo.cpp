/*
 * Keeps the two installable engine functions, each in its own locked slot, and answers -1 while a
 * slot is empty. On top of the probe it decides whether a finished job's output is usable, and
 * deletes a regular file that is not.
 */
#include "service/ortam_sdk/multimedia/mediainfo.h"

#include <sys/stat.h>
#include <unistd.h>

#include "service/ortam_sdk/multimedia/engineslot.h"

namespace ortam_sdk {

namespace {

EngineSlot<MediaInfoEngine>& slot()
{
    static EngineSlot<MediaInfoEngine> engine;
    return engine;
}

EngineSlot<DataEndEngine>& dataEndSlot()
{
    static EngineSlot<DataEndEngine> engine;
    return engine;
}

}  // namespace

void SetDataEndEngine(DataEndEngine engine)
{
    dataEndSlot().set(std::move(engine));
}

int MediaInfoGetShortDataEnd(const std::string& path, int64_t& dataEndMs)
{
    // Works on a copy, so a slow probe never holds the slot's lock.
    DataEndEngine engine = dataEndSlot().get();
    return engine ? engine(path, dataEndMs) : -1;
}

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

bool OutputHoldsStreams(const std::string& path, bool video, bool audio)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0) {
        return false;
    }
    MediaInfomation info;
    // A probe can succeed and still find nothing, so Format 0 is refused as well as a negative
    // result.
    if (MediaInfoGetInfo(path, info) < 0 || info.Format == 0) {
        return false;
    }
    return (!video || info.HasVideo == 1) && (!audio || info.HasAudio == 1);
}

bool KeepOutputIfWhole(const std::string& path, bool video, bool audio)
{
    if (OutputHoldsStreams(path, video, audio)) {
        return true;
    }
    struct stat status {};
    // Unlike the stat above, lstat does not follow links: a symbolic link or a folder under this
    // name stays in place, and the answer is still false.
    if (!path.empty() && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::unlink(path.c_str());
    }
    return false;
}

}  // namespace ortam_sdk
