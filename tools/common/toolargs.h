#pragma once

#include <functional>
#include <map>
#include <string>

// What the engine reads from a tool's exit status.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitStopped = 4;

// One "tool: message" line on standard error; returns kExitFailed.
int toolFail(const char* tool, const std::string& message);

// A port argument: a whole number in 1..65535 and nothing else.
bool parsePort(const char* text, int& port);

// True when a regular file exists at the path.
bool isFile(const std::string& path);

// True when a regular file or a folder exists at the path.
bool isFileOrFolder(const std::string& path);

// How a tool reads its command line, in order: `flag` takes an option that
// has no value (true when it is one); `positional`, when set, takes an
// argument that does not start with "-"; any other option takes the next
// argument as its value: kept as text in `texts` (a null target reads and
// drops it), or as a port number in `ports`.
struct OptionReader {
    std::function<bool(const std::string& option)> flag;
    std::function<bool(const std::string& argument, std::string& error)> positional;
    std::map<std::string, std::string*> texts;
    std::map<std::string, int*> ports;
};

// Walks the arguments after the program name: false with `error` at the
// first one that is refused, unknown or missing its value.
bool readOptions(int argc, char** argv, const OptionReader& reader, std::string& error);
