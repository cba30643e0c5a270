/*
 * Sends diagnostic text to standard error. The print functions add a prefix and line feed and,
 * like logFormat, end in logText, which ignores level and component; printLog discards its text.
 */
#include "multimedia/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace multimedia {

namespace {

constexpr const char* kComponent = "multimedia";

void writeLine(LogLevel level, const std::string& message)
{
    logText(level, kComponent, "<multimedia>" + message + "\n");
}

}  // namespace

void logText(LogLevel, const char*, const std::string& text)
{
    std::fputs(text.c_str(), stderr);
}

int logFormat(LogLevel level, const char* component, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    // Measuring uses up an argument list, so it works on a copy and the original stays fresh for
    // the real formatting.
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (size < 0) {
        va_end(arguments);
        return size;
    }
    // The extra place holds the terminating zero that vsnprintf writes but does not count: "abc"
    // measures 3 and needs 4.
    std::vector<char> text(static_cast<size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    logText(level, component, std::string(text.data(), static_cast<size_t>(size)));
    return size;
}

void printDebug(std::string message)
{
    writeLine(LogLevel::Debug, message);
}

void printInfo(std::string message)
{
    writeLine(LogLevel::Info, message);
}

void printWarning(std::string message)
{
    writeLine(LogLevel::Warning, message);
}

void printError(std::string message)
{
    writeLine(LogLevel::Error, message);
}

void printLog(std::string)
{
}

}  // namespace multimedia
