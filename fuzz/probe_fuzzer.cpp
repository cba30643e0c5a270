// Any bytes as a media file through the probe.
#include "multimedia/io/mediainfo.h"

extern "C" {
#include <libavutil/log.h>
}

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The demuxer is chosen by content, but some engines look at the name too.
const char* const kSuffixes[] = {"mp4", "mkv", "avi", "wav", "aac", "mpg", "gif", "h264", "flac", "png"};

std::string tempFile(uint8_t pick)
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/probe_fuzzer.XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder + "/input." + kSuffixes[pick % (sizeof(kSuffixes) / sizeof(kSuffixes[0]))];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    av_log_set_level(AV_LOG_QUIET);
    const std::string path = tempFile(data[0]);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    multimedia::MediaInfo info(path);
    info.getInfo();
    info.estimateInfo();
    std::remove(path.c_str());
    return 0;
}
