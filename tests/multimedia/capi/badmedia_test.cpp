// Damaged and unusual files through every engine in child processes
// (badmedia_child, a few files each): byte flips, truncations and header
// fields set to extreme values, made from small seeds by a fixed-seed
// generator, so every run tries the same files. A child must not die by a
// signal or a sanitizer, run past its bound or grow past 1 GiB, and every
// job in it must keep the rules the child checks (one final report, no
// "finished" without streams, no partial file after a failure).
#include "support/badmediacorpus.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using lumettest::Damaged;

constexpr size_t kFilesPerChild = 8;
// A file takes well under a second; a job that hangs takes the child's bound.
constexpr auto kChildBound = std::chrono::seconds(20 + 10 * kFilesPerChild);
constexpr long kPeakMemoryLimitKiB = 1024L * 1024L;
constexpr size_t kParallelChildren = 2;

struct Child {
    std::vector<Damaged> files;
    pid_t pid = -1;
    std::string log;
    std::chrono::steady_clock::time_point started;
};


struct Tally {
    int files = 0;
    int clean = 0;
    int cleanErrors = 0;
};

Child spawnChild(std::vector<Damaged> files, const std::string& folder, size_t number)
{
    Child child;
    child.files = std::move(files);
    const std::string outdir = folder + "/out" + std::to_string(number);
    std::filesystem::create_directories(outdir);
    child.log = outdir + "/log.txt";
    const std::string program = lumettest::binDir() + "/badmedia_child";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, child.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args = {program, outdir};
    for (const Damaged& file : child.files) {
        args.push_back(file.path);
    }
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    child.started = std::chrono::steady_clock::now();
    if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// The last lines of a child's log, for a failure message.
// The broken rules the child named, then the end of its log.
std::string tail(const std::string& path)
{
    const std::string text = lumettest::readFile(path);
    std::string rules;
    for (size_t at = text.find("BROKEN "); at != std::string::npos; at = text.find("BROKEN ", at + 1)) {
        const size_t start = text.rfind("\nfile /", at);
        rules += text.substr(start == std::string::npos ? 0 : start + 1,
                             text.find('\n', start == std::string::npos ? 0 : start + 1) -
                                 (start == std::string::npos ? 0 : start + 1)) +
                 ": " + text.substr(at, text.find('\n', at) - at) + "\n";
    }
    return rules + (text.size() > 3000 ? text.substr(text.size() - 3000) : text);
}

// The file the child was at when it ended: the last one it announced.
std::string lastFile(const std::string& log, const Child& child)
{
    const size_t at = log.rfind("\nfile /");
    const std::string path = at == std::string::npos ? "" : log.substr(at + 6, log.find('\n', at + 1) - at - 6);
    for (const Damaged& file : child.files) {
        if (file.path == path) {
            return file.path + " (" + file.what + ")";
        }
    }
    return "the child of " + child.files.front().path;
}

// Counts the child's files; false when the child broke a rule.
bool judge(const Child& child, int status, const rusage& usage, bool timedOut, Tally& tally)
{
    const std::string log = lumettest::readFile(child.log);
    const std::string which = lastFile(log, child);
    tally.files += static_cast<int>(child.files.size());
    if (timedOut) {
        ADD_FAILURE() << which << " ran past its bound\n" << tail(child.log);
        return false;
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << which << " died by signal " << WTERMSIG(status) << "\n" << tail(child.log);
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << which << " exited with " << WEXITSTATUS(status) << "\n" << tail(child.log);
        return false;
    }
    if (usage.ru_maxrss >= kPeakMemoryLimitKiB) {
        ADD_FAILURE() << "the child of " << which << " peaked at " << usage.ru_maxrss << " KiB";
        return false;
    }
    // Per file: clean when every job finished, clean errors when some job
    // ended with its error report.
    size_t start = log.find("file /");
    while (start != std::string::npos) {
        const size_t next = log.find("\nfile /", start);
        const std::string part = log.substr(start, next == std::string::npos ? std::string::npos : next - start);
        const bool anyError = part.find(" failed\n") != std::string::npos ||
                              part.find(" refused\n") != std::string::npos;
        ++(anyError ? tally.cleanErrors : tally.clean);
        start = next == std::string::npos ? next : next + 1;
    }
    return true;
}

}  // namespace

TEST(BadMedia, NoDamagedFileKillsStarvesOrFoolsAnEngine)
{
    const std::string folder = lumettest::makeTempDir("badmedia");
    std::vector<Damaged> corpus = lumettest::makeBadMediaCorpus(folder);
    std::deque<Damaged> files(corpus.begin(), corpus.end());
    ASSERT_GE(files.size(), 130u);

    Tally tally;
    std::vector<Child> running;
    size_t number = 0;
    while (!files.empty() || !running.empty()) {
        while (!files.empty() && running.size() < kParallelChildren) {
            std::vector<Damaged> batch;
            while (!files.empty() && batch.size() < kFilesPerChild) {
                batch.push_back(files.front());
                files.pop_front();
            }
            Child child = spawnChild(std::move(batch), folder, number++);
            if (child.pid < 0) {
                ADD_FAILURE() << "could not start the child of " << child.files.front().path;
                continue;
            }
            running.push_back(std::move(child));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            rusage usage{};
            pid_t done = wait4(it->pid, &status, WNOHANG, &usage);
            bool timedOut = false;
            if (done == 0 && std::chrono::steady_clock::now() - it->started > kChildBound) {
                kill(it->pid, SIGKILL);
                done = wait4(it->pid, &status, 0, &usage);
                timedOut = true;
            }
            if (done == 0) {
                ++it;
                continue;
            }
            judge(*it, status, usage, timedOut, tally);
            it = running.erase(it);
        }
    }
    std::printf("bad media: %d files, %d clean, %d clean errors\n", tally.files, tally.clean, tally.cleanErrors);
    EXPECT_EQ(tally.clean + tally.cleanErrors, tally.files);
}
