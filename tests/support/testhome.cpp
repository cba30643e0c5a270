#include "support/testhome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string testHome;
pid_t ownerPid = 0;

// Also runs when a test (or a death-test child) leaves through exit(); only
// the process that made the folder removes it.
void removeTestHome()
{
    if (getpid() != ownerPid || testHome.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(testHome, ec);
}

}  // namespace

namespace lumettest {

bool useFreshHome()
{
    std::string base = std::filesystem::temp_directory_path().string() + "/lumet-test-XXXXXX";
    if (mkdtemp(base.data()) == nullptr) {
        std::perror("mkdtemp");
        return false;
    }
    testHome = base;
    ownerPid = getpid();
    std::atexit(removeTestHome);
    setenv("HOME", base.c_str(), 1);
    std::string data = base + "/.local/share";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    return true;
}

}  // namespace lumettest
