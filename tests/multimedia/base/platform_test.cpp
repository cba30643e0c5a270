/*
 * Pins down the platform helpers on Linux: file operations, path splitting, running programs with
 * and without a shell, the processor probe, and the folders for data and temporary files. Most
 * tests build a small scene in a fresh temporary folder, call one helper and compare its return
 * value, its output and what is left on disk. Environment variables and the signal mask belong to
 * the process or thread, so tests that change them do so in a limited scope, on a separate thread
 * or in a child process.
 */
#include "multimedia/base/platform.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace multimedia;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // A null value removes the variable. The name is kept as a bare pointer and must outlive the
    // object, as the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, since the memory getenv points to may change with the setenv
            // that follows.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Objects in one scope are destroyed in reverse order, so nested changes to the same variable
    // unwind correctly.
    ~ScopedEnv()
    {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty means the variable was not set, which differs from set to an empty string: the first
    // is restored by unsetenv, the second by setenv.
    std::optional<std::string> old_;
};

void writeExecutable(const std::string& path, const std::string& text)
{
    lumettest::writeFile(path, text);
    // A written file is not executable by default, and the script could not be started as a
    // program without these bits.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Reads the home folder from the password database and not from HOME, so it gives the expected
// value while HOME is unset. The result is copied out of the static storage of getpwuid.
std::string passwordHome()
{
    passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

}  // namespace

TEST(PlatformFiles, FileSizeOfMissingEmptyAndFilledFiles)
{
    std::string dir = lumettest::makeTempDir("size");
    lumettest::writeFile(dir + "/empty", "");
    lumettest::writeFile(dir + "/five", "12345");
    // -1 is kept for files that cannot be measured, so 0 can only mean an empty file.
    EXPECT_EQ(ToolGetFileSize((dir + "/missing").c_str()), -1);
    EXPECT_EQ(ToolGetFileSize((dir + "/empty").c_str()), 0);
    EXPECT_EQ(ToolGetFileSize((dir + "/five").c_str()), 5);
    EXPECT_EQ(ToolGetFileSize(nullptr), -1);
}

TEST(PlatformFiles, RemoveFileRemovesWhatExistsAndAcceptsMissing)
{
    std::string dir = lumettest::makeTempDir("remove");
    std::string file = dir + "/old.mp4";
    lumettest::writeFile(file, "x");
    EXPECT_EQ(ToolRemoveFile(file.c_str()), 0);
    EXPECT_FALSE(fs::exists(file));
    // The second call finds nothing and still returns 0: the result says that the path is clear,
    // not that something was deleted.
    EXPECT_EQ(ToolRemoveFile(file.c_str()), 0);
    EXPECT_EQ(ToolRemoveFile(nullptr), 0);
}

TEST(PlatformFiles, AFolderWithFilesIsNeverRemovedOrCopiedOver)
{
    std::string dir = lumettest::makeTempDir("keepfolder");
    std::string folder = dir + "/Movies";
    fs::create_directories(folder);
    lumettest::writeFile(folder + "/holiday.mp4", "precious");
    lumettest::writeFile(dir + "/src.mp4", "new");

    // The result 1 and the surviving file show that removal does not descend into a folder; only
    // the empty folder further down goes.
    EXPECT_EQ(ToolRemoveFile(folder.c_str()), 1);
    EXPECT_EQ(copyFile(dir + "/src.mp4", folder), 1);
    EXPECT_EQ(lumettest::readFile(folder + "/holiday.mp4"), "precious");

    fs::create_directories(dir + "/empty");
    EXPECT_EQ(ToolRemoveFile((dir + "/empty").c_str()), 0);
    EXPECT_FALSE(fs::exists(dir + "/empty"));
}

TEST(PlatformFiles, ExistenceChecksAreReal)
{
    std::string dir = lumettest::makeTempDir("exists");
    lumettest::writeFile(dir + "/file", "x");
    EXPECT_TRUE(fileExists(dir + "/file"));
    EXPECT_FALSE(dirExists(dir + "/file"));
    // fileExists accepts a folder too, so a caller that needs a regular file cannot rely on it
    // alone.
    EXPECT_TRUE(fileExists(dir));
    EXPECT_TRUE(dirExists(dir));
    EXPECT_FALSE(fileExists(dir + "/missing"));
    EXPECT_FALSE(dirExists(dir + "/missing"));
}

TEST(PlatformFiles, CopyReplacesTheDestination)
{
    std::string dir = lumettest::makeTempDir("copy");
    lumettest::writeFile(dir + "/src.srt", "new");
    // The old content is longer than the new on purpose: without truncation its tail would remain
    // behind "new".
    lumettest::writeFile(dir + "/dst.srt", "old and longer");
    testing::internal::CaptureStderr();
    EXPECT_EQ(copyFile(dir + "/src.srt", dir + "/dst.srt"), 0);
    // The success message goes to stderr as well, so output there is no sign of failure.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "文件复制成功\n");
    EXPECT_EQ(lumettest::readFile(dir + "/dst.srt"), "new");
    EXPECT_EQ(lumettest::readFile(dir + "/src.srt"), "new");
}

TEST(PlatformFiles, CopyFromMissingSourceLeavesTheDestination)
{
    std::string dir = lumettest::makeTempDir("copy");
    lumettest::writeFile(dir + "/dst.srt", "keep");
    testing::internal::CaptureStderr();
    EXPECT_EQ(copyFile(dir + "/missing.srt", dir + "/dst.srt"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "源文件不存在\n");
    // The source has to be checked before the destination is opened for writing, or the old
    // content would already be gone.
    EXPECT_EQ(lumettest::readFile(dir + "/dst.srt"), "keep");
}

TEST(PlatformFiles, CopyOntoItselfKeepsTheFile)
{
    std::string dir = lumettest::makeTempDir("copy");
    std::string file = dir + "/same.srt";
    lumettest::writeFile(file, "content");
    fs::create_symlink(file, dir + "/link.srt");
    // Four names for one file: the path itself, a "." step, a way up and down again, and a
    // symbolic link. Comparing strings would catch only the first, and opening the destination for
    // writing would then empty the source.
    const std::string spellings[] = {file, dir + "/./same.srt", dir + "/../" + fs::path(dir).filename().string() + "/same.srt",
                                     dir + "/link.srt"};
    for (const std::string& other : spellings) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(copyFile(file, other), 0) << other;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "文件复制成功\n");
        EXPECT_EQ(lumettest::readFile(file), "content") << other;
    }
}

TEST(PlatformFiles, CopyIntoAMissingFolderFailsWithItsMessage)
{
    std::string dir = lumettest::makeTempDir("copy");
    lumettest::writeFile(dir + "/src.srt", "x");
    testing::internal::CaptureStderr();
    EXPECT_EQ(copyFile(dir + "/src.srt", dir + "/no/such/folder/dst.srt"), 1);
    std::string err = testing::internal::GetCapturedStderr();
    // Only the start of the message is fixed, because the rest depends on the system error. The
    // single newline keeps it to one line.
    EXPECT_EQ(err.rfind("复制文件时发生错误: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(PlatformPaths, PathInfoSplitsAtTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // Both slash kinds count, and the last one wins: "a/b\c" splits into "a/b" and "c". Without a
    // separator the whole path is returned in both parts, while "/c.mp4" has an empty folder, so a
    // caller cannot read an empty folder as "no separator".
    const Case cases[] = {
        {"/a/b/c.mp4", "/a/b", "c.mp4"},
        {"c.mp4", "c.mp4", "c.mp4"},
        {"/c.mp4", "", "c.mp4"},
        {"C:\\x\\y.txt", "C:\\x", "y.txt"},
        {"a/b\\c", "a/b", "c"},
        {"dir/", "dir", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        auto [folder, name] = getPathInfo(c.path);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(PlatformPaths, ExecutablePathIsTheRunningTestProgram)
{
    std::string exe = getExePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(fs::is_regular_file(exe));
    // Compares the folders themselves and not their spelling, so a symbolic link or an extra "."
    // on either side does no harm.
    EXPECT_TRUE(fs::equivalent(getExeDir(), lumettest::binDir()));
    EXPECT_EQ(getExeDir(), getPathInfo(exe).first);
}

TEST(PlatformPaths, TheOtherPlatformsHelpersAreEmpty)
{
    // These helpers return empty values on this platform, even for valid input; code shared
    // between platforms must not take that for an error.
    EXPECT_TRUE(getExePathW().empty());
    EXPECT_TRUE(u2a("x").empty());
    EXPECT_TRUE(UTF8ToUnicode("x").empty());
    EXPECT_TRUE(UnicodeToUtf8(L"x").empty());
    auto [folder, name] = getPathInfoW(L"/a/b");
    EXPECT_TRUE(folder.empty());
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(getSystemTempDir(), "/tmp");
}

TEST(PlatformSystem, VersionIsNotMacOSAndPrintsItsLine)
{
    // Starting from -1 shows that the zeros are really written and not left over.
    int major = -1;
    int minor = -1;
    testing::internal::CaptureStdout();
    getMacOSVersion(&major, &minor);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(out.rfind("######OS Version####### Linux ", 0), 0u) << out;
    // Stops the test when the output is short; size() - 5 is unsigned and would otherwise wrap to
    // a huge offset.
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out.substr(out.size() - 5), " 0 0\n");
}

TEST(PlatformShell, ExecuteHideWinReturnsTheShellsExitByte)
{
    // The shell's exit code sits in bits 8 to 15 of the wait status: exit 3 gives 0x0300, which is
    // returned as 3.
    EXPECT_EQ(executeHideWin("exit 3"), 3);
    EXPECT_EQ(executeHideWin("true"), 0);
    // 127 is the shell's own code for a command it cannot find; the shell itself did start.
    EXPECT_EQ(executeHideWin("/no/such/program 2>/dev/null"), 127);
    // Ended by a signal: only bits 8 to 15 of the status are returned.
    EXPECT_EQ(executeHideWin("kill -9 $$"), 0);
}

TEST(PlatformShell, EscapesEachSpecialCharacterOnce)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    // The first row guards the order of work. Backslash and dollar must become four characters,
    // \\\$. Escaping the dollar first and the backslashes in a second pass would double the new
    // backslash too and give five.
    const Case cases[] = {
        {"\\$", "\\\\\\$"},
        {"\\", "\\\\"},
        {"a`b\"c$d", "a\\`b\\\"c\\$d"},
        {"$$", "\\$\\$"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addEscapesToSpecialCharacters(c.text), c.escaped) << c.text;
    }
    // What the shell makes of an escaped text between double quotes is the text.
    const std::string text = "a \\ b ` c \" d $HOME e";
    std::string dir = lumettest::makeTempDir("escape");
    std::string out = dir + "/out.txt";
    // The escaped text goes between double quotes, the only place this escaping is meant for;
    // printf with %s then writes it without reading it as a format.
    ASSERT_EQ(executeHideWin("printf '%s' \"" + addEscapesToSpecialCharacters(text) + "\" > \"" + out + "\""), 0);
    EXPECT_EQ(lumettest::readFile(out), text);
}

TEST(PlatformPrograms, RunProgramReturnsTheExitStatus)
{
    EXPECT_EQ(runProgram({"/bin/sh", "-c", "exit 5"}), 5);
    EXPECT_EQ(runProgram({"/bin/true"}), 0);
    // Arguments reach the program as they are: no shell sees them.
    EXPECT_EQ(runProgram({"/bin/sh", "-c", "test \"$1\" = 'a b$HOME;`x`'", "sh", "a b$HOME;`x`"}), 0);
}

TEST(PlatformPrograms, RunProgramFailsOnSignalsAndFailedStarts)
{
    // Unlike executeHideWin, which gives 0 here, runProgram reports a death by signal as -1.
    EXPECT_EQ(runProgram({"/bin/sh", "-c", "kill -TERM $$"}), -1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram({"/no/such/program"}), -1);
    // A bare name fails although sh is installed: PATH is not searched, so callers must pass a
    // full path.
    EXPECT_EQ(runProgram({"sh", "-c", "exit 0"}), -1);
    EXPECT_EQ(runProgram({}), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("<multimedia>[platform]can not start /no/such/program: "), std::string::npos) << err;
    // Three failed starts, including the empty command, print three lines. The killed shell ran
    // before the capture and is not among them.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
}

TEST(PlatformPrograms, AProgramStartsWithNoSignalBlockedWhateverItsStarterBlocks)
{
    std::string output;
    int status = -1;
    // On a thread of its own: the test's own threads keep their signals.
    std::thread starter([&] {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGINT);
        sigaddset(&blocked, SIGTERM);
        // A blocked mask is inherited through fork and exec, so the child would start with it
        // unless the helper resets it.
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        // grep opens its own status file, as /proc/self is the process that reads it. With the
        // mask passed on, signals 2 and 15 would show as bits 1 and 14, hexadecimal 4002, and not
        // as zeros.
        status = runProgramOutput({"/bin/grep", "SigBlk", "/proc/self/status"}, output);
    });
    // Only after the join may status and output be read, since the other thread writes them.
    starter.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "SigBlk:\t0000000000000000\n");
}

TEST(PlatformProbe, RealProbeSaysNotArm64OnX86)
{
#if defined(__x86_64__)
    ASSERT_TRUE(fs::exists(lumettest::binDir() + "/archprobe.exe"));
    EXPECT_FALSE(archprobeArch());
    EXPECT_FALSE(archprobeArchIn(lumettest::binDir()));
#else
    GTEST_SKIP() << "the real probe answers for x86_64 only here";
#endif
}

TEST(PlatformProbe, StandInProbeDecidesByItsExitStatus)
{
    // The blank in the folder name checks that the path reaches the probe in one piece.
    std::string yes = lumettest::makeTempDir("probe") + "/with blank";
    fs::create_directories(yes);
    writeExecutable(yes + "/archprobe.exe", "#!/bin/sh\nexit 0\n");
    // Exit status 0 means ARM64, and 1 means it is not.
    EXPECT_TRUE(archprobeArchIn(yes));

    std::string no = lumettest::makeTempDir("probe");
    writeExecutable(no + "/archprobe.exe", "#!/bin/sh\nexit 1\n");
    EXPECT_FALSE(archprobeArchIn(no));

    // The capture keeps the messages of the failed starts out of the test log. A probe that cannot
    // run counts as "not ARM64", and so does an empty folder name.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(archprobeArchIn(lumettest::makeTempDir("probe")));   // no probe there
    EXPECT_FALSE(archprobeArchIn(""));
    testing::internal::GetCapturedStderr();
}

TEST(PlatformFolders, ApplicationSupportFollowsXdgDataHomeThenHome)
{
    std::string data = lumettest::makeTempDir("xdg");
    {
        // The braces bound the life of the changed variable, so each case begins with the original
        // environment.
        ScopedEnv xdg("XDG_DATA_HOME", data.c_str());
        EXPECT_EQ(applicationSupportDir(), data + "/Tarvio_Nuvex");
        EXPECT_FALSE(fs::exists(data + "/Tarvio_Nuvex"));   // callers create what they need
    }
    {
        // A trailing slash must not lead to a double one in the result.
        ScopedEnv xdg("XDG_DATA_HOME", (data + "/").c_str());
        EXPECT_EQ(applicationSupportDir(), data + "/Tarvio_Nuvex");
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules demand, and HOME
        // takes its place.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(applicationSupportDir(), "/home/someone/.local/share/Tarvio_Nuvex");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/other");
        EXPECT_EQ(applicationSupportDir(), "/home/other/.local/share/Tarvio_Nuvex");
    }
    {
        // With both variables gone the password entry is the last source for the home folder.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        std::string expected = passwordHome();
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(applicationSupportDir(), (fs::path(expected) / ".local/share/Tarvio_Nuvex").string());
    }
}

TEST(PlatformFolders, PrivateTempDirIsOneOwnerOnlyFolder)
{
    std::string dir = privateTempDir();
    ASSERT_FALSE(dir.empty());
    struct stat info {};
    ASSERT_EQ(stat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask 07777 includes the set-id and sticky bits, so the mode must be 0700 exactly and not
    // merely closed to others.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    // Later calls return the first folder again, from other threads too; callers share it and must
    // choose distinct file names inside.
    EXPECT_EQ(privateTempDir(), dir);
    std::string fromThread;
    std::thread([&] { fromThread = privateTempDir(); }).join();
    EXPECT_EQ(fromThread, dir);
}

namespace {

// Writes the folder it got beside it, then exits normally.
[[noreturn]] void makePrivateTempDirAndExit(const std::string& tmp)
{
    // The path travels through a file because the parent cannot see the variables of this child
    // process.
    std::string dir = privateTempDir();
    lumettest::writeFile(tmp + "/report.txt", dir);
    // std::exit runs the exit handlers and static destructors, which the clean-up of the folder
    // needs; _exit would skip them. Code 4 marks a folder outside tmp or one that was not created.
    std::exit(dir.rfind(tmp + "/", 0) == 0 && fs::is_directory(dir) ? 0 : 4);
}

}  // namespace

TEST(PlatformFolders, PrivateTempDirHonoursTmpdirAndGoesAtExit)
{
    // The threadsafe style starts the program anew for the child. A plain fork would inherit a
    // folder already chosen by an earlier test, and the new TMPDIR would have no effect.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death-test child runs this body again from the start: it takes the
    // parent's folder from the environment instead of making its own.
    const char* given = std::getenv("LUMET_TEST_TMPDIR");
    std::string tmp = given != nullptr ? given : lumettest::makeTempDir("tmpdir");
    // Set before the child starts, so that it inherits the name and both processes look at the
    // same report.txt.
    ScopedEnv shared("LUMET_TEST_TMPDIR", tmp.c_str());
    ScopedEnv tmpdir("TMPDIR", tmp.c_str());
    EXPECT_EXIT(makePrivateTempDirAndExit(tmp), testing::ExitedWithCode(0), "");

    std::string made = lumettest::readFile(tmp + "/report.txt");
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.rfind(tmp + "/", 0), 0u) << made;
    // The child checked that the folder existed while it ran, so its absence now means it was
    // removed at exit. The report survives because it lies beside that folder, not in it.
    EXPECT_FALSE(fs::exists(made));
}
