#pragma once

#include <nlohmann/json.hpp>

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

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);

}  // namespace lumettest
