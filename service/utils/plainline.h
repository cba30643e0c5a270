#pragma once

#include <string>
#include <string_view>
#include <vector>

// The daemon's plain lines on standard output, among its event lines. They
// carry outside text (request values, file names, engine messages), so each
// one's control bytes are escaped as \xNN: no value can end a line and start
// one of its own that a reader would take for an event.
namespace utils {

// The text with its control bytes (and DEL, and any byte of `alsoEscaped`)
// written as \xNN.
std::string EscapeControl(std::string_view text, std::string_view alsoEscaped = {});

// One plain line.
void PlainLine(std::string_view text);

// Several plain lines in one write, so that no event line of another thread
// lands among them.
void PlainLines(const std::vector<std::string>& lines);

}  // namespace utils
