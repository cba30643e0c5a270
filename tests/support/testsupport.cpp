/*
 * Gives the tests their paths, scratch folders, child processes and media checks. The media checks
 * start ffprobe through run, which returns the child's standard output and exit status, and pick
 * values out of that text. Functions that take a json value read a probe made earlier, while those
 * that take a path start ffprobe themselves. Scratch folders lie under HOME, so HOME has to be set
 * before makeTempDir is called.
 */
#include "support/testsupport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lumettest {

std::string fixture(const std::string& name)
{
    return std::string(LUMET_FIXTURE_DIR) + "/" + name;
}

std::string binDir()
{
    return LUMET_BIN_DIR;
}

std::string homeDir()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string makeTempDir(const std::string& prefix)
{
    // The counter keeps folders apart when a prefix is reused: "cut" gives cut_0, then cut_1. It
    // is atomic, so threads may ask at the same time.
    static std::atomic<int> counter{0};
    std::string dir = homeDir() + "/" + prefix + "_" + std::to_string(counter++);
    std::filesystem::create_directories(dir);
    return dir;
}

// Starts the program directly, without a shell, so spaces and quotes in arguments need no
// escaping. Standard error is not captured and goes wherever the test's own goes.
CommandResult run(const std::vector<std::string>& argv)
{
    CommandResult result;
    int pipeFds[2];
    if (argv.empty() || pipe(pipeFds) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    // The argument array must end in a null pointer.
    args.push_back(nullptr);

    pid_t pid = 0;
    // The program is looked up in PATH, and the child gets the current environment, including a
    // HOME changed by setenv.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end open, the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n;
    // The pipe is emptied before waitpid; a child with more output than the pipe holds would
    // otherwise block while the parent waits for it.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        result.out.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

nlohmann::json ffprobe(const std::string& path)
{
    CommandResult r = run({"ffprobe", "-v", "error", "-print_format", "json", "-show_streams",
                           "-show_format", path});
    if (r.status != 0) {
        return nullptr;
    }
    // With exceptions off, malformed output yields a discarded value, which fails the callers'
    // is_object check just as null does.
    return nlohmann::json::parse(r.out, nullptr, false);
}

std::vector<long> packetCounts(const std::string& path)
{
    CommandResult result = run({"ffprobe", "-v", "error", "-count_packets", "-show_entries",
                                "stream=nb_read_packets", "-of", "csv=p=0", path});
    std::vector<long> counts;
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty()) {
            counts.push_back(std::stol(line));
        }
    }
    return counts;
}

// Needs a probe that has format.duration; ffprobe prints it as a string, hence stod.
double durationOf(const nlohmann::json& probe)
{
    return std::stod(probe["format"]["duration"].get<std::string>());
}

double durationOf(const std::string& path)
{
    nlohmann::json probe = ffprobe(path);
    if (!probe.is_object()) {
        return -1;
    }
    return durationOf(probe);
}

// One entry per stream in file order, such as "video:h264".
std::vector<std::string> streamKinds(const nlohmann::json& probe)
{
    std::vector<std::string> kinds;
    for (const nlohmann::json& stream : probe["streams"]) {
        kinds.push_back(stream["codec_type"].get<std::string>() + ":" + stream["codec_name"].get<std::string>());
    }
    return kinds;
}

std::vector<std::string> streamTypes(const std::string& path)
{
    std::vector<std::string> types;
    nlohmann::json probe = ffprobe(path);
    if (!probe.is_object()) {
        return types;
    }
    for (const nlohmann::json& stream : probe["streams"]) {
        types.push_back(stream["codec_type"].get<std::string>());
    }
    return types;
}

std::vector<double> startTimes(const nlohmann::json& probe)
{
    std::vector<double> times;
    for (const nlohmann::json& stream : probe["streams"]) {
        times.push_back(std::stod(stream["start_time"].get<std::string>()));
    }
    return times;
}

// Times come in the order the packets are stored, which with B-frames is not rising order.
std::vector<double> packetTimes(const std::string& path)
{
    CommandResult result = run(
        {"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries", "packet=pts_time", "-of", "json", path});
    std::vector<double> times;
    nlohmann::json parsed = nlohmann::json::parse(result.out, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("packets")) {
        return times;
    }
    for (const nlohmann::json& packet : parsed["packets"]) {
        // A packet without a timestamp is skipped, so the list can be shorter than the packet
        // count.
        if (packet.contains("pts_time")) {
            times.push_back(std::stod(packet["pts_time"].get<std::string>()));
        }
    }
    return times;
}

int writeTurnedCopy(const std::string& source, const std::string& destination, const std::string& degrees)
{
    return run({binDir() + "/set_display_matrix", source, destination, degrees}).status;
}

// Takes the first side data entry that has a rotation; 0 means either no turn or no such entry.
int displayRotation(const nlohmann::json& stream)
{
    if (!stream.contains("side_data_list") || !stream["side_data_list"].is_array()) {
        return 0;
    }
    for (const nlohmann::json& sideData : stream["side_data_list"]) {
        if (sideData.contains("rotation")) {
            return sideData["rotation"].get<int>();
        }
    }
    return 0;
}

// A file that can't be opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

void writeWav(const std::string& path, uint32_t rate, uint16_t channels, uint32_t frames)
{
    std::string data;
    // Appends the low bytes of value, least significant first, as WAV requires: put(300, 2) adds
    // 2C 01.
    auto put = [&data](uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            data += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    const uint64_t blockAlign = 2ull * channels;
    const uint64_t dataSize = blockAlign * frames;
    data += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. For 8000
    // stereo frames, dataSize is 32000 and this field 32036.
    put(36 + dataSize, 4);
    data += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(static_cast<uint64_t>(rate) * blockAlign, 4);
    put(blockAlign, 2);
    put(16, 2);
    data += "data";
    put(dataSize, 4);
    // Phase advance per frame of a 440 Hz tone; the max avoids dividing by zero at rate 0.
    const double step = 2.0 * 3.14159265358979 * 440.0 / std::max<uint32_t>(rate, 1);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<int16_t>(8000.0 * std::sin(step * frame));
        for (uint16_t channel = 0; channel < channels; ++channel) {
            put(static_cast<uint16_t>(sample), 2);
        }
    }
    writeFile(path, data);
}

// Looks through the process's open descriptors in /proc for a file without a name, which Linux
// shows as "folder/#123 (deleted)". The folder is resolved first because those links hold resolved
// paths.
bool writesUnnamedFileIn(int pid, const std::string& folder)
{
    const std::string prefix = std::filesystem::weakly_canonical(folder).string() + "/#";
    std::error_code error;
    // An unreadable descriptor folder, as when the process is gone, ends the loop and gives false.
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && it != end; it.increment(error)) {
        // A descriptor may close between listing and reading, so a failed read skips that entry
        // alone.
        std::error_code unread;
        const std::string target = std::filesystem::read_symlink(it->path(), unread).string();
        if (!unread && target.compare(0, prefix.size(), prefix) == 0 &&
            target.size() > 10 && target.compare(target.size() - 10, 10, " (deleted)") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace lumettest
