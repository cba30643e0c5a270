#pragma once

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
