// Any bytes as a subtitle file through the preparation the edit pipelines
// run before they burn subtitles in.
#include "multimedia/videoedit/videoedit.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// LLVMFuzzerTestOneInput indexes these with % 3, so an added entry needs that divisor changed too.
const char* const kSuffixes[] = {"ass", "ssa", "srt"};

std::string folder()
{
    // The static is set once per process, so each input reuses one folder; when mkdtemp fails,
    // /tmp itself serves.
    static const std::string made = [] {
        char pattern[] = "/tmp/subtitle_fuzzer.XXXXXX";
        const char* path = mkdtemp(pattern);
        return std::string(path ? path : "/tmp");
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks the suffix and the rest is the content: a first byte of 4 gives 4 % 3 =
    // 1, "ssa". Opening with "wb" empties what an earlier input left under that name.
    const std::string path = folder() + "/input." + kSuffixes[data[0] % 3];
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    const std::string json = R"({"enable":1,"file_path":")" + path +
                             R"(","background_color":"#102030","background_transparency":50,"font_position":2,)"
                             R"("text_attribute":{"bold":1,"italic":0,"under_line":0,"font_color":"#ffffff",)"
                             R"("font_transparency":100,"font_size":24,"font_name":"Sans"}})";
    int enable = 0;
    std::string prepared;
    std::string style;
    multimedia::videoedit::SubtileJsonParser(json, enable, prepared, style);
    // Only a prepared file separate from the input is removed here.
    if (!prepared.empty() && prepared != path) {
        std::remove(prepared.c_str());
    }
    return 0;
}
