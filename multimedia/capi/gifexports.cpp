// The C exports of the GIF jobs. Nothing may throw out of them.

#include "multimedia/base/linewriter.h"
#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/exportguard.h"
#include "multimedia/capi/gifmng.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

using multimedia::GifMng;

namespace {

using multimedia::AVGif;

constexpr const char* kTag = "[avgif]";

// Gives -1 for an unregistered id or an exception, -2 for a task without an engine, otherwise the
// action's own result. The task is held until the action returns, so a concurrent removal waits
// for it.
template <typename Action>
int onTask(int id, Action action)
{
    return multimedia::onRegisteredJob(GifMng::getInstance(), kTag, id, action);
}

// The engine's settings from the daemon's record; the settings of the other
// input type stay 0.
AVGif::Config engineConfig(const CGifMakerConfig& record, std::vector<std::string> sources)
{
    AVGif::Config config;
    config.inputType = static_cast<int32_t>(record.m_inType);
    config.sources = std::move(sources);
    config.destination = record.pDst;
    if (record.m_inType == AVGif::kClip || record.m_inType == AVGif::kPictures) {
        config.width = record.width_;
        config.height = record.height_;
    }
    if (record.m_inType == AVGif::kClip) {
        config.frameRate = record.fps_;
        config.begin = record.begin_;
        config.end = record.end_;
    }
    if (record.m_inType == AVGif::kPictures) {
        config.secondsPerPicture = record.duration_;
    }
    const PictureWatermarkInfo& mark = record.pic_wm_info_;
    // Exactly 1 turns the mark on; a value of 2 leaves it off. A null path gets here only with the
    // mark off, since Gif_start refuses it otherwise, and becomes an empty string.
    config.hasPictureMark = mark.has_picture_mark == 1;
    config.picturePath = mark.pPicFullPath ? mark.pPicFullPath : "";
    config.pictureX = mark.x_;
    config.pictureY = mark.y_;
    return config;
}

}  // namespace

extern "C" {

LUMET_EXPORT int Gif_create(void)
{
    return multimedia::guardedExport(kTag, -1, [] {
        multimedia::logText(multimedia::LogLevel::Debug, "gifexports", "Gif Maker 20221018 12:41\n");
        multimedia::logText(multimedia::LogLevel::Debug, "gifexports", "Gif_create(C++)\n");
        return GifMng::getInstance().create();
    });
}

// Returns 0 whatever happens: the registry ignores an unknown id, and an exception is only
// printed.
LUMET_EXPORT int Gif_destroy(int id)
{
    multimedia::guardedExport(kTag, 0, [id] {
        multimedia::LineWriter::instance().writeLine("Start to destroy handle = " + std::to_string(id));
        return GifMng::getInstance().destroy(id);
    });
    return 0;
}

LUMET_EXPORT int Gif_setCommonMessageCallback(int id, CommonMessageCallback callback, int)
{
    return multimedia::guardedExport(kTag, -1, [id, callback] {
        // 64 bytes are enough: the text takes 23 characters, a 64-bit value at most 20 with its
        // sign, and the terminator 1, so 44.
        char line[64];
        std::snprintf(line, sizeof line, "Set commonMessage cb = %" PRIdPTR, reinterpret_cast<intptr_t>(callback));
        multimedia::LineWriter::instance().writeLine(line);
        return GifMng::getInstance().updateCallback(id, callback);
    });
}

// With no return value, a null path or an unknown id is dropped without the caller learning of it.
LUMET_EXPORT void Gif_sourceAdd(int id, const char* path)
{
    if (path == nullptr) {
        return;
    }
    onTask(id, [path](GifMng::GifTask& task) {
        std::lock_guard<std::mutex> lock(task.sourcesMutex);
        task.sources.emplace_back(path);
        return 0;
    });
}

LUMET_EXPORT void Gif_sourceReset(int id)
{
    onTask(id, [](GifMng::GifTask& task) {
        std::lock_guard<std::mutex> lock(task.sourcesMutex);
        task.sources.clear();
        return 0;
    });
}

LUMET_EXPORT int Gif_start(int id, const CGifMakerConfig* config)
{
    // Checked before the id is looked up, so a bad record gives -1 even for an unknown job. The
    // picture path is required only when the mark is on; engineConfig relies on these checks.
    if (config == nullptr || config->pDst == nullptr ||
        (config->pic_wm_info_.has_picture_mark == 1 && config->pic_wm_info_.pPicFullPath == nullptr)) {
        return -1;
    }
    return onTask(id, [config](GifMng::GifTask& task) {
        std::vector<std::string> sources;
        {
            // Copying under the lock lets the engine start without holding it, and the task keeps
            // its list, so a second start uses the same files until Gif_sourceReset.
            std::lock_guard<std::mutex> lock(task.sourcesMutex);
            sources = task.sources;
        }
        for (const std::string& source : sources) {
            multimedia::logFormat(multimedia::LogLevel::Debug, "gifexports", "SrcFiles : %s\n", source.c_str());
        }
        return task.engine->start(engineConfig(*config, std::move(sources)));
    });
}

LUMET_EXPORT int Gif_stop(int id)
{
    // The task stays registered with its sources and callback; only Gif_destroy removes it.
    return onTask(id, [](GifMng::GifTask& task) { return task.engine->stop(); });
}

}  // extern "C"
