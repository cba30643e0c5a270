#include <gtest/gtest.h>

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

// Every test program runs with a fresh HOME and XDG_DATA_HOME, so nothing a
// test writes reaches the real user folders and no run sees another's files.
int main(int argc, char** argv)
{
    std::string base = std::filesystem::temp_directory_path().string() + "/lumet-test-XXXXXX";
    if (mkdtemp(base.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    testHome = base;
    ownerPid = getpid();
    std::atexit(removeTestHome);
    setenv("HOME", base.c_str(), 1);
    std::string data = base + "/.local/share";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
