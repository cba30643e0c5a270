/*
 * Counts processes by name by walking /proc, where each running process has a folder named by its
 * pid. The name a process finds for itself comes from the same helper as the names being counted,
 * so the two compare equal.
 */
#include "service/app/common/process.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "service/utils/slashpath.h"

namespace common {

namespace {

// The kernel keeps at most 15 characters of a name; a name of that length is
// completed from the program path in the command line.
constexpr size_t kCommLength = 15;

std::string processName(const std::filesystem::path& procDir)
{
    std::ifstream comm(procDir / "comm");
    std::string name;
    if (!comm || !std::getline(comm, name)) {
        return "";
    }
    if (name.size() < kCommLength) {
        return name;
    }
    std::ifstream cmdline(procDir / "cmdline", std::ios::binary);
    std::string argv0;
    std::getline(cmdline, argv0, '\0');
    std::string full = utils::slashpath::Base(argv0);
    // The 16-character "averylongprocess" shows up as "averylongproces". The program's own name is
    // taken only if it begins with that, since a process may have changed either one.
    return full.compare(0, name.size(), name) == 0 ? full : name;
}

bool isPidName(const std::string& text)
{
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return !text.empty();
}

}  // namespace

int runningNumber(const std::string& name)
{
    int count = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc", ec);
    // The error_code forms keep a failure from throwing; it ends the walk with the count so far, 0
    // if /proc cannot be opened.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (isPidName(it->path().filename().string()) && processName(it->path()) == name) {
            ++count;
        }
    }
    return count;
}

std::string selfProcessName()
{
    return processName("/proc/self");
}

}  // namespace common
