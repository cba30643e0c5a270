// applicationSupportDir on its own: lumetstudio compiles this file too, so
// that it knows the folder (its settings, its language) before it loads the
// engine's libraries.
#include "multimedia/base/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace multimedia {

namespace {

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    int rc = 0;
    while ((rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr) {
        return "";
    }
    return found->pw_dir;
}

}  // namespace

std::string applicationSupportDir()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return (fs::path(dataHome) / "Tarvio_Nuvex").string();
    }
    std::string home = homeFolder();
    if (home.empty()) {
        return "";
    }
    return (fs::path(home) / ".local/share/Tarvio_Nuvex").string();
}

}  // namespace multimedia
