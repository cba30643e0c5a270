// The subtitle export of the C interface, and the empty entry that sits
// beside it. Nothing may throw out of them.

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"
#include "multimedia/engines/mediasubtitles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr size_t kMaxNamesBytes = 2047;

// At most capacity - 1 bytes of the text and a NUL.
void copyText(const std::string& text, char* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) {
        return;
    }
    size_t size = std::min(text.size(), static_cast<size_t>(capacity) - 1);
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

// 0, or the export's failure; -1 for a null record or string; -4 when the
// names do not fit 2047 bytes as JSON (count and folder are filled before).
// The buffers take at most their capacity - 1 bytes and a NUL: a longer text
// is cut there without notice.
int exportSubtitles(const CExportSubtitlesConfig* config, CExportSubtitlesResult* result)
{
    if (config == nullptr || result == nullptr || config->src == nullptr || config->dst_dir == nullptr ||
        config->dst_name == nullptr || config->subtitles_type == nullptr) {
        return -1;
    }
    multimedia::SubtitlesResult exported;
    int rc = multimedia::MediaSubtitles().start({config->src, config->dst_dir, config->dst_name, config->subtitles_type},
                                                exported);
    if (rc != 0) {
        return rc;
    }
    result->count = exported.count;
    if (exported.count == 0) {
        return 0;
    }
    copyText(config->dst_dir, result->dst_dir, result->dst_dir_max);
    std::string namesText = nlohmann::json(exported.names).dump();
    if (namesText.size() > kMaxNamesBytes) {
        multimedia::logFormat(multimedia::LogLevel::Error, "subtitlesexports", "%s - %d names too long\n", "start", __LINE__);
        return -4;
    }
    copyText(namesText, result->dst_name, result->dst_name_max);
    return 0;
}

}  // namespace

extern "C" {

LUMET_EXPORT int Media_exportSubtitles(const CExportSubtitlesConfig* config, CExportSubtitlesResult* result)
{
    try {
        return exportSubtitles(config, result);
    } catch (...) {
        return -1;
    }
}

LUMET_EXPORT int Media_getInfo(void)
{
    return 0;
}

}  // extern "C"
