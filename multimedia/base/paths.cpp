#include "multimedia/base/paths.h"

#include <array>
#include <cctype>
#include <string>

namespace multimedia {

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
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".part";
}

}  // namespace multimedia
