#include "multimedia/io/sourcedataend.h"

#include <algorithm>
#include <cstdio>

namespace multimedia {

namespace {

// Whole files end within a frame or two of their declared length; some
// declare a little more (a trimmed last packet, an estimate of the
// container). Half of a file lies far beyond this.
constexpr int64_t kMinShortfallMs = 1000;
constexpr int64_t kShortfallShare = 20;  // 5 %

}  // namespace

std::optional<int64_t> shortDataEndMs(const FileInput& input, std::optional<int64_t> neededMs)
{
    const std::optional<int64_t> declared = input.getDeclaredLengthMs();
    if (!declared) {
        return std::nullopt;
    }
    const int64_t needed = neededMs ? std::min(*neededMs, *declared) : *declared;
    const int64_t dataEnd = std::max<int64_t>(input.getDataEndMs().value_or(0), 0);
    const int64_t tolerance = std::max(kMinShortfallMs, *declared / kShortfallShare);
    if (needed - dataEnd <= tolerance) {
        return std::nullopt;
    }
    return dataEnd;
}

std::optional<int64_t> readShortDataEndMs(FileInput& input)
{
    // A read error ends the data as the end of the file does, as it ends a
    // job's reading.
    while (input.read()) {
    }
    return shortDataEndMs(input);
}

std::optional<int64_t> scanShortDataEndMs(const std::string& path)
{
    FileInput input(path, {});
    return input.isOpened() ? readShortDataEndMs(input) : std::nullopt;
}

std::string shortDataEndText(const std::string& path, int64_t dataEndMs)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(dataEndMs) / 1000.0);
    return "the source's data ends at " + std::string(seconds) + " s, before its length: " + path;
}

}  // namespace multimedia
