#include "multimedia/base/platform.h"

#include "multimedia/base/linewriter.h"
#include "multimedia/base/log.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace multimedia {

namespace {

const char* const kLogPrefix = "[platform]";

// The copy messages are plain lines on standard error, without the library's
// "<multimedia>" prefix; one write per line.
void logCopyLine(const std::string& text)
{
    logFormat(LogLevel::Debug, "platform", "%s\n", text.c_str());
}

bool somethingExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string tempBase()
{
    const char* tmp = std::getenv("TMPDIR");
    return (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
}

class PrivateTempFolder {
public:
    PrivateTempFolder() : owner_(getpid())
    {
        std::string base = tempBase();
        // The owner's pid in the name lets a later process tell a folder
        // whose owner was killed before its clean-up.
        std::string pattern = (fs::path(base) / ("lumet-" + std::to_string(getpid()) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            printError(std::string(kLogPrefix) + "can not make the private temporary folder in " + base + ".");
            return;
        }
        // mkdtemp's mode passes through the umask.
        chmod(pattern.c_str(), S_IRWXU);
        path_ = pattern;
    }

    ~PrivateTempFolder()
    {
        // A forked child that exits must not take its parent's folder along.
        if (path_.empty() || getpid() != owner_) {
            return;
        }
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    pid_t owner_;
    std::string path_;
};

// The pid in a private temporary folder's name "lumet-<pid>-XXXXXX"; 0 for
// any other name.
pid_t ownerOfPrivateFolder(const std::string& name)
{
    const std::string prefix = "lumet-";
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    size_t end = prefix.size();
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])) != 0) {
        ++end;
    }
    if (end == prefix.size() || end - prefix.size() > 9 || name.size() != end + 7 || name[end] != '-') {
        return 0;
    }
    return static_cast<pid_t>(std::stol(name.substr(prefix.size(), end - prefix.size())));
}

}  // namespace

void removeStalePrivateTempDirs()
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(tempBase(), ec)) {
        const pid_t owner = ownerOfPrivateFolder(entry.path().filename().string());
        struct stat status {};
        if (owner <= 0 || owner == getpid() || lstat(entry.path().c_str(), &status) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
            continue;
        }
        if (kill(owner, 0) == 0 || errno != ESRCH) {
            continue;  // its owner still runs (or is not ours to ask)
        }
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

int64_t ToolGetFileSize(const char* path)
{
    if (path == nullptr) {
        return -1;
    }
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        return -1;
    }
    if (!fs::is_regular_file(status)) {
        return 0;
    }
    uintmax_t size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

int ToolRemoveFile(const char* path)
{
    if (path == nullptr || !somethingExists(path)) {
        return 0;
    }
    // A destination is a file: a folder full of the user's files is never
    // swept away in its place (a non-empty folder fails).
    std::error_code ec;
    fs::remove(path, ec);
    return ec ? 1 : 0;
}

void getMacOSVersion(int* major, int* minor)
{
    // Not macOS: 0.0 sends every macOS version gate to its "not available"
    // branch.
    if (major != nullptr) {
        *major = 0;
    }
    if (minor != nullptr) {
        *minor = 0;
    }
    utsname name{};
    std::string version = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "";
    // Lands among the event lines of the host, whose readers skip it; the
    // writer keeps it whole.
    LineWriter::instance().writeLine("######OS Version####### " + version + " 0 0");
}

std::string getExePath()
{
    std::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::wstring getExePathW()
{
    return {};
}

int copyFile(std::string src, std::string dst)
{
    std::error_code ec;
    if (!fs::exists(src, ec)) {
        logCopyLine("源文件不存在");
        return 1;
    }
    if (somethingExists(dst)) {
        // The same file under another spelling: removing the destination
        // would delete the source.
        if (fs::equivalent(src, dst, ec)) {
            logCopyLine("文件复制成功");
            return 0;
        }
        fs::remove(dst, ec);
        if (ec) {
            logCopyLine("删除目标文件时发生错误: " + ec.message());
            return 1;
        }
    }
    fs::copy(src, dst, fs::copy_options::recursive, ec);
    if (ec) {
        logCopyLine("复制文件时发生错误: " + ec.message());
        return 1;
    }
    logCopyLine("文件复制成功");
    return 0;
}

std::string getSystemTempDir()
{
    return "/tmp";
}

std::string u2a(std::string)
{
    return {};
}

std::wstring UTF8ToUnicode(const std::string&)
{
    return {};
}

std::string UnicodeToUtf8(const std::wstring&)
{
    return {};
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

FFmpegPrograms ffmpegProgramsIn(const std::string& folder)
{
    return FFmpegPrograms{folder + "/ffmpeg.exe", folder + "/ffprobe.exe"};
}

int missingFFmpegProgram(const FFmpegPrograms& programs)
{
    if (!fileExists(programs.ffmpeg)) {
        return -2;
    }
    return fileExists(programs.ffprobe) ? 0 : -3;
}

bool dirExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::pair<std::string, std::string> getPathInfo(std::string path)
{
    size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) {
        return {path, path};
    }
    return {path.substr(0, separator), path.substr(separator + 1)};
}

std::pair<std::wstring, std::wstring> getPathInfoW(std::wstring)
{
    return {};
}

int executeHideWin(std::string commandLine)
{
    int status = std::system(commandLine.c_str());
    return (status >> 8) & 0xff;
}

std::string getExeDir()
{
    return getPathInfo(getExePath()).first;
}

bool archprobeArchIn(const std::string& folder)
{
    if (folder.empty()) {
        return false;
    }
    return runProgram({folder + "/archprobe.exe"}) == 0;
}

bool archprobeArch()
{
    return archprobeArchIn(getExeDir());
}

std::string addEscapesToSpecialCharacters(std::string text)
{
    for (char special : {'\\', '`', '"', '$'}) {
        size_t position = text.find(special);
        while (position != std::string::npos) {
            text.insert(position, 1, '\\');
            position = text.find(special, position + 2);
        }
    }
    return text;
}

namespace {

// Starts argv[0] by absolute path with `actions` applied in the child; the
// child's pid, or -1 (with the diagnostic line) when it did not start.
// The child's side of spawnProgram, between fork and exec: async-signal-safe
// calls only. An exec that fails writes its errno to `report`.
[[noreturn]] void execChild(char* const* arguments, pid_t parent, int stdoutFd, int report)
{
    // A program never outlives the process that started it, also one that
    // is killed (the thread that starts a program waits for it).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    // The caller's thread may block signals (the daemon reads SIGINT and
    // SIGTERM on a thread of its own); the program must not inherit that.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (stdoutFd >= 0 && dup2(stdoutFd, STDOUT_FILENO) < 0) {
        int error = errno;
        (void)!write(report, &error, sizeof error);
        _exit(127);
    }
    execve(arguments[0], arguments, environ);
    int error = errno;
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

// Starts the program; its standard output goes to `stdoutFd` unless that is
// negative. The child's pid, or -1 when it could not start.
pid_t spawnProgram(const std::vector<std::string>& argv, int stdoutFd)
{
    if (argv.empty() || argv[0].empty() || argv[0][0] != '/') {
        printError(std::string(kLogPrefix) + "program path is not absolute.");
        return -1;
    }
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        printError(std::string(kLogPrefix) + "can not make a pipe for " + argv[0] + ".");
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        execChild(arguments.data(), parent, stdoutFd, report[1]);
    }
    close(report[1]);
    int error = 0;
    ssize_t got = 0;
    if (pid > 0) {
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
    } else {
        error = errno;
    }
    close(report[0]);
    if (pid < 0 || got > 0) {
        if (pid > 0) {
            waitpid(pid, nullptr, 0);
        }
        printError(std::string(kLogPrefix) + "can not start " + argv[0] + ": " +
                   std::generic_category().message(error) + ".");
        return -1;
    }
    return pid;
}

int waitProgram(pid_t pid)
{
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited == -1 && errno == EINTR);
    if (waited != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

int runProgram(const std::vector<std::string>& argv)
{
    pid_t pid = spawnProgram(argv, -1);
    return pid < 0 ? -1 : waitProgram(pid);
}

int runProgramOutput(const std::vector<std::string>& argv, std::string& output)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        printError(std::string(kLogPrefix) + "can not make a pipe for " + (argv.empty() ? "" : argv[0]) + ".");
        return -1;
    }
    pid_t pid = spawnProgram(argv, pipeEnds[1]);
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return -1;
    }
    char buffer[4096];
    ssize_t size = 0;
    while ((size = read(pipeEnds[0], buffer, sizeof buffer)) != 0) {
        if (size > 0) {
            output.append(buffer, static_cast<size_t>(size));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);
    return waitProgram(pid);
}

std::string privateTempDir()
{
    static PrivateTempFolder folder;
    return folder.path();
}

}  // namespace multimedia
