/*
 * Turns an SRT subtitle file into plain text with one output line per block. The SRT is read whole
 * into trimmed lines while the positions of the time lines are noted, and each block's text is
 * then cut out between its time line and the number of the next block. The output file is opened
 * only after every time line has passed its check, so a bad one gives an error text and no file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "multimedia/base/wholefile.h"
#include "service/app/controllers/ai/voice2text.h"

namespace controllers::ai {

namespace {

constexpr const char* kArrow = " --> ";

std::string trim(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Minutes and seconds, optional hours in front, optional milliseconds (at
// most three digits) after a comma.
bool isSrtTime(const std::string& text)
{
    static const std::regex time(R"(^(\d+:)?\d+:\d+(,\d{1,3})?$)");
    return std::regex_match(text, time);
}

bool isTimeLine(const std::string& line, std::string& error)
{
    // The line comes in trimmed and known to hold the arrow, so the search cannot miss and both
    // sides have text.
    size_t arrow = line.find(kArrow);
    std::string start = trim(line.substr(0, arrow));
    std::string rest = trim(line.substr(arrow + std::strlen(kArrow)));
    // Anything after the end time is ignored: "00:01 --> 00:02 X1:40" gives the end "00:02".
    std::string end = rest.substr(0, rest.find_first_of(" \t"));
    if (!isSrtTime(start) || !isSrtTime(end)) {
        error = "bad time line: " + line;
        return false;
    }
    return true;
}

std::string join(const std::vector<std::string>& lines, size_t begin, size_t end, bool toFirstEmpty)
{
    // An empty range still gives a newline, so a block without text keeps its line.
    std::string joined;
    for (size_t i = begin; i < end; ++i) {
        if (toFirstEmpty && lines[i].empty()) {
            break;
        }
        joined += (i == begin ? "" : " - ") + lines[i];
    }
    return joined + "\n";
}

// The text takes the name only whole, never over a file there.
std::string writeWhole(const std::string& path, const std::string& text)
{
    multimedia::WholeFile file(path, 0644);
    if (!file.isOpen()) {
        return "open " + path + ": " + file.error();
    }
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(file.descriptor(), data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, or the loop would never end.
        if (written <= 0) {
            return "write " + path + ": " + std::strerror(errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    const std::string refused = file.publish();
    return refused.empty() ? "" : "name " + path + ": " + refused;
}

}  // namespace

std::string SrtToText(const std::string& srt, const std::string& txt)
{
    std::ifstream in(srt, std::ios::binary);
    if (!in) {
        return "open " + srt + ": " + std::strerror(errno);
    }
    std::vector<std::string> lines;
    std::vector<size_t> timeLines;
    std::string line;
    while (std::getline(in, line)) {
        // A byte order mark left in place would spoil the time check when the first line is a time
        // line.
        if (lines.empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);
        }
        lines.push_back(trim(line));
        if (lines.back().find(kArrow) != std::string::npos) {
            timeLines.push_back(lines.size() - 1);
        }
    }
    if (in.bad()) {
        return "read " + srt + ": " + std::strerror(errno);
    }
    std::string text;
    for (size_t k = 0; k < timeLines.size(); ++k) {
        std::string error;
        if (!isTimeLine(lines[timeLines[k]], error)) {
            return error;
        }
        // With time lines at 1 and 5 the text range is 2 to 4, which leaves out the number at 4.
        // With time lines at 1 and 2, max() keeps the range empty instead of letting it end before
        // it begins.
        size_t begin = timeLines[k] + 1;
        if (k + 1 < timeLines.size()) {
            // The line before the next time line is that block's number.
            size_t end = std::max(begin, timeLines[k + 1] - 1);
            text += join(lines, begin, end, true);
        } else {
            text += join(lines, begin, lines.size(), false);
        }
    }
    return writeWhole(txt, text);
}

}  // namespace controllers::ai
