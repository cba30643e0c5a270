#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Every test program runs with a fresh HOME and XDG_DATA_HOME, so nothing a
// test writes reaches the real user folders and no run sees another's files.
int main(int argc, char** argv)
{
    std::string base = std::filesystem::temp_directory_path().string() + "/lumet-test-XXXXXX";
    if (mkdtemp(base.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("HOME", base.c_str(), 1);
    std::string data = base + "/.local/share";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();

    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    return rc;
}
