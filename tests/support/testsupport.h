#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace lumettest {

// Path of a generated media fixture in the build tree.
std::string fixture(const std::string& name);

// Folder that holds every built program (archprobe.exe and the tools).
std::string binDir();

// The fresh home folder the test run was given.
std::string homeDir();

// A new empty folder under the test home.
std::string makeTempDir(const std::string& prefix = "t");

struct CommandResult {
    int status = -1;        // exit status, -1 when the program did not exit normally
    std::string out;        // standard output
};

// Runs a program by argument vector (no shell) and collects its standard output.
CommandResult run(const std::vector<std::string>& argv);

// ffprobe -show_streams -show_format of a file, parsed; null when it failed.
nlohmann::json ffprobe(const std::string& path);

// Packets of each stream of a file, in stream order (ffprobe -count_packets).
std::vector<long> packetCounts(const std::string& path);

// The format's duration (s) of parsed ffprobe output.
double durationOf(const nlohmann::json& probe);

// The duration (s) of a media file; -1 when it cannot be read.
double durationOf(const std::string& path);

// codec_type:codec_name of each stream of parsed ffprobe output, in stream order.
std::vector<std::string> streamKinds(const nlohmann::json& probe);

// codec_type of each stream of a file, in stream order.
std::vector<std::string> streamTypes(const std::string& path);

// start_time (s) of each stream of parsed ffprobe output.
std::vector<double> startTimes(const nlohmann::json& probe);

// Presentation times (s) of the video packets of a file, in file order.
std::vector<double> packetTimes(const std::string& path);

// Copies `source` to `destination` with a display matrix turning it by
// `degrees`; the exit status of the tool that writes it.
int writeTurnedCopy(const std::string& source, const std::string& destination, const std::string& degrees);

// The rotation of a probed stream's display matrix; 0 when it has none.
int displayRotation(const nlohmann::json& stream);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);

// A PCM WAV file of 16-bit samples, a 440 Hz tone at `rate` (its header
// says `rate` whatever it is; the tone is computed at a rate of at least 1).
void writeWav(const std::string& path, uint32_t rate, uint16_t channels, uint32_t frames);

// Whether process `pid` holds a file open that lies in `folder` without a
// name (an output still being written).
bool writesUnnamedFileIn(int pid, const std::string& folder);

}  // namespace lumettest
