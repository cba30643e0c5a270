#pragma once

#include <string>
#include <vector>

namespace brindle::utils {

// The absolute path of `name` in the program folder: the folder of the
// program's first command-line argument, made absolute against the current
// folder. A program started through a link finds the files beside the link.
std::string LocalPath(const std::string& name);

// The folder part of the absolute form of `path`; "" for an empty path.
std::string AbsParent(const std::string& path);

// The first part made absolute, then all parts joined with "/" and cleaned.
// When the current folder is unknown, a first part starting with "./" (or
// ".\") gives "./" and the joined parts.
std::string AbsJoinPath(const std::vector<std::string>& parts);

// Creates the folder and its missing parents (mode 0755); "" or the error.
std::string CreateDirs(const std::string& path);

}  // namespace brindle::utils
