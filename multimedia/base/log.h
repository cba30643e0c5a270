#pragma once

#include <string>

namespace multimedia {

// How much a standard-error line of the engine matters.
enum class LogLevel { Debug, Info, Warning, Error };

// The one path of the engine's standard-error lines: `text` goes out as it
// is, unfiltered at every level, in one write, so that lines of different
// threads never interleave. `component` names the part of the engine that
// speaks; lines to standard output go through the line writer instead.
void logText(LogLevel level, const char* component, const std::string& text);

// logText of a printf-style text; the characters written.
int logFormat(LogLevel level, const char* component, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// "<multimedia>" + message + newline, at their level; printLog writes
// nothing.
void printDebug(std::string message);
void printInfo(std::string message);
void printWarning(std::string message);
void printError(std::string message);
void printLog(std::string message);

}  // namespace multimedia
