/*
 * Turns a tool's command line into values and holds small helpers for ports, paths and failure
 * messages. readOptions offers each argument to the flag callback first, then to the positional
 * one, and otherwise looks it up among the options that take a value. It stops at the first
 * refusal, so targets filled before that keep their new values.
 */
#include "common/toolargs.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

int toolFail(const char* tool, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
    return kExitFailed;
}

bool parsePort(const char* text, int& port)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // No digits leaves `end` at `text`, and "80x" leaves it at the x. An overflowing number comes
    // back from strtol as its limit, which the range check refuses.
    if (end == text || *end != '\0' || value <= 0 || value > 65535) {
        return false;
    }
    port = static_cast<int>(value);
    return true;
}

bool readOptions(int argc, char** argv, const OptionReader& reader, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (reader.flag && reader.flag(option)) {
            continue;
        }
        if (reader.positional && (option.empty() || option[0] != '-')) {
            if (!reader.positional(option, error)) {
                return false;
            }
            continue;
        }
        if (i + 1 >= argc) {
            error = "missing value of " + option;
            return false;
        }
        // The next argument is taken whatever it looks like: in "-t -m" the value of -t is "-m".
        const char* value = argv[++i];
        if (auto text = reader.texts.find(option); text != reader.texts.end()) {
            if (text->second != nullptr) {
                *text->second = value;
            }
        } else if (auto port = reader.ports.find(option); port != reader.ports.end()) {
            if (!parsePort(value, *port->second)) {
                error = "bad port after " + option;
                return false;
            }
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    return true;
}

bool isFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isFileOrFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
}
