#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace utils {

struct PathStatus {
    bool exists = false;
    std::string error;  // set only when the status could not be read
};

// Whether something is at the path. A missing path is not an error.
PathStatus PathExists(const std::string& path);

// True for an existing folder; false also when the status cannot be read.
bool IsDir(const std::string& path);

// True for something that exists and is not a folder; false on any failure.
bool IsFile(const std::string& path);

// True for a regular file (a link to one counts); false for a folder, a
// FIFO, a device or a socket, whose reading may never end.
bool IsRegularFile(const std::string& path);

// A name that stays inside the folder it is joined to: not empty, not "."
// or "..", no "/" and no NUL.
bool IsOnePathComponent(const std::string& name);

struct FileNames {
    std::vector<std::string> names;
    std::string error;  // set when the folder could not be read
};

// Names of the folder's entries that are not folders (links count as files),
// in byte order of their names.
FileNames getAllFile(const std::string& folder);

// `stem` cut, on a character boundary, so that a name of it followed by
// `tailSize` more bytes fits the longest name a folder holds.
std::string FitStem(const std::string& stem, size_t tailSize);

// stem + "(n)" + extension with the stem cut (FitStem) so that the whole
// name fits the longest a folder holds: the number and the extension stay
// whole.
std::string NumberedName(const std::string& stem, long long number, const std::string& extension);

// Room kept after a stem for any "(n)" a numbered name may get.
constexpr size_t kNumberRoom = 21;

// A name that is free in the folder: the name itself, else "stem(1).ext",
// else "stem(n).ext" with n one above the highest bracketed number of the
// folder's files with that stem and extension (extension compared without
// regard to case). A name too long for the folder keeps the start of its
// stem (FitStem), a numbered one leaves room for any number. Creates the
// folder (0755) when missing. "" when the name is not one path component or
// the folder cannot be read.
std::string ChangeTargetFileName(const std::string& folder, const std::string& name);

}  // namespace utils
