#pragma once

#include <string>

namespace common {

// The name under which a fresh output can be written into `dir` without
// replacing a file: `name` when nothing but possibly a folder is there, else
// stem + "(n)" + extension for the first free n from 1 (the extension from the
// last "." of the name); a name too long for the folder keeps the start of
// its stem (utils::FitStem). Creates a missing `dir` (last level only, 0755).
// "" when `name` is not one path component: the caller's write then fails.
std::string GetRealTargetName(const std::string& dir, const std::string& name);

// Why `name` cannot be the name of a file in a folder, or "" when it can:
// it must be one path component and fit the file system's name limit
// (255 bytes), counted with whatever the caller appends to it later.
std::string FileNameFault(const std::string& name);

// Copies the file `src` to `dst` (destination first), made with 0666 less
// the umask; "" on success, else the error text. The copy takes the name
// only whole and never in place of a file already there; one that fails
// leaves nothing, under the name or hidden.
std::string CopyFile(const std::string& dst, const std::string& src);

}  // namespace common
