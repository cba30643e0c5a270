#include "multimedia/base/paths.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/sha.h>
}

#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace multimedia {

namespace {

// The longest file name the file systems take, in bytes.
constexpr size_t kLongestName = NAME_MAX;

struct AvFreeDeleter {
    void operator()(void* memory) const { av_free(memory); }
};

}  // namespace

std::string getFileSuffix(const std::string& path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return "";
    }
    std::string suffix = path.substr(dot + 1);
    for (char& c : suffix) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return suffix;
}

bool isAudioFile(const std::string& path)
{
    static const std::array<const char*, 23> kAudioSuffixes = {
        "mp3", "wav", "m4a", "rm",  "mka", "wma", "aac", "ac3", "ape", "ogg", "iff", "aif",
        "opus", "amr", "au", "flac", "mp2", "mpa", "ra", "ram", "m4b", "m4p", "m4r"};
    if (path.rfind('.') == std::string::npos) {
        return false;
    }
    const std::string suffix = getFileSuffix(path);
    for (const char* known : kAudioSuffixes) {
        if (suffix == known) {
            return true;
        }
    }
    return false;
}

std::string getFilename(const std::string& path)
{
    size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) {
        return path;
    }
    return path.substr(separator + 1);
}

std::string partialOutputPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = path.substr(0, nameAt);
    const std::string name = path.substr(nameAt);
    const std::string partial = "." + name + ".part";
    if (partial.size() <= kLongestName) {
        return folder + partial;
    }
    // A name close to the longest one a folder holds keeps its start, cut on
    // a character boundary, and a digest of the whole name, so that two
    // outputs whose names differ only at their end get two partial files.
    uint8_t digest[20];
    std::unique_ptr<AVSHA, AvFreeDeleter> sha(av_sha_alloc());
    if (!sha || av_sha_init(sha.get(), 160) < 0) {
        return "";
    }
    av_sha_update(sha.get(), reinterpret_cast<const uint8_t*>(name.data()), name.size());
    av_sha_final(sha.get(), digest);
    char digestText[17];
    for (size_t i = 0; i < 8; ++i) {
        std::snprintf(digestText + 2 * i, 3, "%02x", digest[i]);
    }
    const std::string tail = std::string("~") + digestText + ".part";
    size_t keep = kLongestName - 1 - tail.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return folder + "." + name.substr(0, keep) + tail;
}

}  // namespace multimedia
