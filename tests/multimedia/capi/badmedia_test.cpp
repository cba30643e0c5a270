// Damaged and unusual files through every engine in child processes
// (badmedia_child, a few files each): byte flips, truncations and header
// fields set to extreme values, made from small seeds by a fixed-seed
// generator, so every run tries the same files. A child must not die by a
// signal or a sanitizer, run past its bound or grow past 1 GiB, and every
// job in it must keep the rules the child checks (one final report, no
// "finished" without streams, no partial file after a failure).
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

constexpr size_t kFilesPerChild = 8;
// A file takes well under a second; a job that hangs takes the child's bound.
constexpr auto kChildBound = std::chrono::seconds(20 + 10 * kFilesPerChild);
constexpr long kPeakMemoryLimitKiB = 1024L * 1024L;
constexpr size_t kParallelChildren = 2;

// A header field: found after `marker` (its last match, past the names a
// file type box lists), `offset` bytes past its end, `size` bytes wide.
struct Field {
    const char* name;
    std::string marker;
    size_t offset;
    int size;
    bool bigEndian;
    std::vector<uint64_t> values;
};

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

const std::vector<uint64_t> kRates = {0, 1, 7, 23, 24, 2147483647, 1000000000, 4294967295u};
const std::vector<uint64_t> kCounts16 = {0, 255, 65535};
const std::vector<uint64_t> kSizes32 = {0, 1, 65535, 2147483647, 4294967295u};
const std::vector<uint64_t> kSizes16 = {0, 1, 65535};

// The extreme fields of each seed's container.
std::vector<Field> fieldsOf(const std::string& suffix)
{
    if (suffix == "wav") {
        return {{"channels", "fmt ", 6, 2, false, kCounts16},
                {"sample rate", "fmt ", 8, 4, false, kRates},
                {"block align", "fmt ", 16, 2, false, kCounts16},
                {"data size", "data", 0, 4, false, {0, 1, 4294967295u}}};
    }
    if (suffix == "png") {
        return {{"width", "IHDR", 0, 4, true, kSizes32}, {"height", "IHDR", 4, 4, true, kSizes32}};
    }
    if (suffix == "gif") {
        return {{"screen width", "GIF89a", 0, 2, false, kSizes16},
                {"screen height", "GIF89a", 2, 2, false, kSizes16},
                {"frame width", bytes({0x2C, 0, 0, 0, 0}), 0, 2, false, kSizes16}};
    }
    if (suffix == "mp4") {
        return {{"movie time scale", "mvhd", 12, 4, true, kSizes32},
                {"movie duration", "mvhd", 16, 4, true, kSizes32},
                {"media time scale", "mdhd", 12, 4, true, kSizes32},
                {"media duration", "mdhd", 16, 4, true, kSizes32},
                {"picture width", "avc1", 24, 2, true, kSizes16},
                {"picture height", "avc1", 26, 2, true, kSizes16},
                {"channels", "mp4a", 16, 2, true, kCounts16},
                {"sample rate", "mp4a", 24, 4, true, kSizes32}};
    }
    if (suffix == "avi") {
        return {{"frame period", "avih", 4, 4, false, kSizes32},
                {"width", "avih", 36, 4, false, kSizes32},
                {"height", "avih", 40, 4, false, kSizes32},
                {"stream scale", "strh", 24, 4, false, kSizes32},
                {"stream rate", "strh", 28, 4, false, kSizes32},
                {"audio channels", bytes({'s', 't', 'r', 'f', 0x10, 0, 0, 0}), 2, 2, false, kCounts16},
                {"audio rate", bytes({'s', 't', 'r', 'f', 0x10, 0, 0, 0}), 4, 4, false, kRates}};
    }
    if (suffix == "mkv") {
        // EBML elements with their one-byte size.
        return {{"time scale", bytes({0x2A, 0xD7, 0xB1, 0x83}), 0, 3, true, {0, 1, 0xFFFFFF}},
                {"width", bytes({0xB0, 0x81}), 0, 1, true, {0, 1, 255}},
                {"channels", bytes({0x9F, 0x81}), 0, 1, true, {0, 255}},
                // A double: 0, 1, 2147483647, 1e9, infinity.
                {"sample rate", bytes({0xB5, 0x88}), 0, 8, true,
                 {0, 0x3FF0000000000000u, 0x41DFFFFFFFC00000u, 0x41CDCD6500000000u, 0x7FF0000000000000u}}};
    }
    if (suffix == "flac") {
        // The rate's high 16 bits and the channel bits of STREAMINFO.
        return {{"sample rate", "fLaC", 14, 2, true, {0, 1, 0xFFFF}},
                {"channels and rate", "fLaC", 16, 1, true, {0x00, 0x0E, 0xFF}}};
    }
    return {};
}

// A damaged file (or, before it is written, its bytes) and what was done.
struct Damaged {
    std::string path;
    std::string what;
};

// Header-field cases per seed; with the flips and cuts about 17 files a seed.
constexpr size_t kFieldCases = 8;

std::string suffixOf(const std::string& path)
{
    return path.substr(path.rfind('.') + 1);
}

void writeField(std::string& data, size_t at, int size, bool bigEndian, uint64_t value)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        data[at + static_cast<size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
    }
}

// The damaged copies of one seed, written into `folder`.
std::vector<Damaged> damage(const std::string& seedPath, const std::string& folder, std::mt19937& random)
{
    const std::string seed = lumettest::readFile(seedPath);
    const std::string suffix = suffixOf(seedPath);
    const std::string stem = std::filesystem::path(seedPath).stem().string();
    std::vector<Damaged> made;
    auto add = [&](const std::string& data, const std::string& what) {
        const std::string path = folder + "/" + stem + "-" + std::to_string(made.size()) + "." + suffix;
        lumettest::writeFile(path, data);
        made.push_back({path, what});
    };
    for (int flips : {1, 3, 9, 27, 81}) {
        std::string data = seed;
        for (int i = 0; i < flips; ++i) {
            data[random() % data.size()] ^= static_cast<char>(1 + random() % 255);
        }
        add(data, std::to_string(flips) + " bytes flipped");
    }
    for (size_t length : {size_t{12}, seed.size() / 3, seed.size() * 2 / 3, seed.size() - 1 - random() % 16}) {
        add(seed.substr(0, length), "cut to " + std::to_string(length) + " bytes");
    }
    // At most kFieldCases of the (field, value) pairs, spread over all.
    std::vector<Damaged> fields;
    for (const Field& field : fieldsOf(suffix)) {
        const size_t found = seed.rfind(field.marker);
        const size_t at = found + field.marker.size() + field.offset;
        if (found == std::string::npos || at + static_cast<size_t>(field.size) > seed.size()) {
            ADD_FAILURE() << "no " << field.name << " in " << seedPath;
            continue;
        }
        for (uint64_t value : field.values) {
            std::string data = seed;
            writeField(data, at, field.size, field.bigEndian, value);
            fields.push_back({data, std::string(field.name) + " = " + std::to_string(value)});
        }
    }
    const size_t step = (fields.size() + kFieldCases - 1) / kFieldCases;
    for (size_t i = 0; i < fields.size(); i += std::max<size_t>(step, 1)) {
        add(fields[i].path, fields[i].what);
    }
    return made;
}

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
    const std::vector<std::string> seeds = {
        "seed_h264_aac_64x48.mp4", "seed_mjpeg_pcm_64x48.avi",  "seed_mpeg4_mp3_64x48.mkv",
        "seed_mpeg2_mp2_64x48.mpg", "seed_pcm_8k_0.3s.wav",     "seed_flac_8k_0.3s.flac",
        "seed_adts_8k_0.3s.aac",   "seed_16x16_4frames.gif",    "seed_16x16.png",
        "seed_h264_raw_5frames_64x48.h264",
    };
    const std::string folder = lumettest::makeTempDir("badmedia");
    std::mt19937 random(15);
    std::deque<Damaged> files;
    for (const std::string& seed : seeds) {
        for (Damaged& file : damage(lumettest::fixture(seed), folder, random)) {
            files.push_back(std::move(file));
        }
    }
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
