#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace multimedia {

// Bounds of a subtitle file. Past them a file is refused before anything
// reads it whole: the subtitle renderer grows by hundreds of bytes for each
// byte of one line or cue.
constexpr uint64_t kMaxTextFileBytes = 16 * 1024 * 1024;
constexpr size_t kMaxTextLineBytes = 64 * 1024;
constexpr size_t kMaxCueTextBytes = 64 * 1024;

enum class TextFileFault {
    None,
    Unreadable,   // cannot be opened or read
    NotAFile,     // a folder, a FIFO, a device
    TooLarge,     // over kMaxTextFileBytes
    LineTooLong,  // a line over kMaxTextLineBytes
    CueTooLong,   // a cue (lines up to an empty one) over kMaxCueTextBytes
};

// Reads the file at `path` once, in small blocks, against the bounds above.
// `blankLineEndsCue`: the format ends each cue at an empty line (SRT, VTT);
// a script (ASS, SSA) has one cue per line and is bounded by its lines.
TextFileFault checkTextFile(const std::string& path, bool blankLineEndsCue);

// Whether a file of this name ends its cues at empty lines (not a script).
bool cuesEndAtBlankLines(const std::string& path);

// What is wrong with such a file, in words a user reads.
std::string textFileFaultText(TextFileFault fault);

}  // namespace multimedia
