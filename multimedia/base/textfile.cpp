/*
 * Screens a subtitle file against fixed bounds while holding one block of it in memory.
 * checkTextFile refuses what is not a regular file or is too large, then passes each block to a
 * single TextBounds, which stops at the first fault. cuesEndAtBlankLines derives from the file
 * name the flag that turns the cue bound on.
 */
#include "multimedia/base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

namespace multimedia {

namespace {

// Counts line and cue lengths across blocks; the first fault found stays.
class TextBounds {
public:
    explicit TextBounds(bool blankLineEndsCue) : blankLineEndsCue_(blankLineEndsCue) {}

    // The counters outlive the call, so a line or cue split between two blocks is still counted
    // whole. Carriage returns are not counted, which lets a CRLF blank line end a cue like a bare
    // line feed.
    TextFileFault take(const char* data, size_t size)
    {
        for (size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                if (!endLine()) {
                    return TextFileFault::CueTooLong;
                }
            } else if (data[i] != '\r' && ++line_ > kMaxTextLineBytes) {
                return TextFileFault::LineTooLong;
            }
        }
        return TextFileFault::None;
    }

    // The last line, when the file does not end with a line feed.
    TextFileFault finish() { return endLine() ? TextFileFault::None : TextFileFault::CueTooLong; }

private:
    // False when the cue this line ends has grown past its bound.
    bool endLine()
    {
        // An empty line resets the cue; another adds its length without the line feed. Two lines
        // of 40000 bytes make 80000, over 65536, so the second one fails although each line is
        // within its own bound.
        cue_ = line_ == 0 ? 0 : cue_ + line_;
        line_ = 0;
        // Without the flag cue_ still grows but is not tested.
        return !blankLineEndsCue_ || cue_ <= kMaxCueTextBytes;
    }

    bool blankLineEndsCue_;
    size_t line_ = 0;
    size_t cue_ = 0;
};

}  // namespace

TextFileFault checkTextFile(const std::string& path, bool blankLineEndsCue)
{
    // Without waiting: a FIFO's open would wait for its writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return TextFileFault::Unreadable;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asks the open descriptor, not the path, so the checks apply to the very file that is read.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return TextFileFault::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return TextFileFault::NotAFile;
    }
    // Refuses by the reported size before reading anything; exactly 16 MiB passes.
    if (static_cast<uint64_t>(status.st_size) > kMaxTextFileBytes) {
        return TextFileFault::TooLarge;
    }
    std::vector<char> block(64 * 1024);
    TextBounds bounds(blankLineEndsCue);
    uint64_t total = 0;
    for (;;) {
        const ssize_t count = ::read(fd, block.data(), block.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return TextFileFault::Unreadable;
        }
        if (count == 0) {
            return bounds.finish();
        }
        // The file may grow while it is read.
        total += static_cast<uint64_t>(count);
        if (total > kMaxTextFileBytes) {
            return TextFileFault::TooLarge;
        }
        const TextFileFault fault = bounds.take(block.data(), static_cast<size_t>(count));
        if (fault != TextFileFault::None) {
            return fault;
        }
    }
}

bool cuesEndAtBlankLines(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "/a.ass/clip" has no suffix and counts as a
    // format with blank-line cues.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return true;
    }
    std::string suffix = path.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix != "ass" && suffix != "ssa";
}

std::string textFileFaultText(TextFileFault fault)
{
    switch (fault) {
    case TextFileFault::None:
        return std::string();
    case TextFileFault::Unreadable:
        return "the subtitle file cannot be read";
    case TextFileFault::NotAFile:
        return "the subtitle file is not a regular file";
    case TextFileFault::TooLarge:
        return "the subtitle file is larger than 16 MiB";
    case TextFileFault::LineTooLong:
        return "the subtitle file has a line longer than 64 KiB";
    case TextFileFault::CueTooLong:
        return "the subtitle file has a subtitle whose text is longer than 64 KiB";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return std::string();
}

}  // namespace multimedia
