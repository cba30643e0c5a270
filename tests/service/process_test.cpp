/*
 * Checks common::runningNumber() against real child processes, copies of /bin/sleep started under
 * made-up names. The counts are taken while Sleepers is in scope and its children are alive. The
 * test's process id is part of the names, which keeps parallel runs apart.
 */
#include "service/app/common/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/testsupport.h"

extern char** environ;

namespace {

// Owns the started children. The destructor kills and then reaps them, so no running sleep or
// zombie stays behind, even when an assertion ends the test early.
class Sleepers {
public:
    ~Sleepers()
    {
        for (pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Starts a copy of sleep under the given program name.
    void start(const std::string& folder, const std::string& name)
    {
        const std::string program = folder + "/" + name;
        // A second start under the same name runs the copy already there.
        if (!std::filesystem::exists(program)) {
            std::filesystem::copy_file("/bin/sleep", program);
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("30"), nullptr};
        pid_t pid = 0;
        // A failed assertion leaves start() before the pid is stored, so the destructor does not
        // signal pid 0.
        ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        pids_.push_back(pid);
    }

private:
    std::vector<pid_t> pids_;
};

TEST(Process, RunningNumberCountsExactNames)
{
    const std::string folder = lumettest::makeTempDir("procs");
    const std::string tag = std::to_string(::getpid());
    const std::string shortName = "lsl" + tag.substr(0, 8);
    const std::string longName = "lumet-long-sleeper-" + tag;
    const std::string otherLong = "lumet-long-sleeper-x" + tag;

    Sleepers sleepers;
    sleepers.start(folder, shortName);
    sleepers.start(folder, longName);
    sleepers.start(folder, longName);
    sleepers.start(folder, otherLong);

    EXPECT_EQ(common::runningNumber(shortName), 1);
    // Names longer than the kernel keeps are told apart by their program path.
    EXPECT_EQ(common::runningNumber(longName), 2);
    EXPECT_EQ(common::runningNumber(otherLong), 1);
    // Both long names begin with these 15 characters, "lumet-long-slee", so a count by shortened
    // name would find three.
    EXPECT_EQ(common::runningNumber(longName.substr(0, 15)), 0);
    EXPECT_EQ(common::runningNumber(shortName.substr(0, 4)), 0);
    EXPECT_GE(common::runningNumber("service_tests"), 1);
}

}  // namespace
