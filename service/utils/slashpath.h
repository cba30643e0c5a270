#pragma once

#include <initializer_list>
#include <string>

// Lexical path rules over '/'-separated texts. Joining never lets an absolute
// right side replace the left one (unlike std::filesystem's operator/), and
// nothing here touches the file system.
namespace utils::slashpath {

// The shortest equivalent path: repeated slashes folded, "." elements removed,
// ".." removing the element before it, ".." at the front of a rooted path
// dropped. The empty text gives ".".
std::string Clean(const std::string& path);

// The non-empty elements joined with "/" and cleaned; "" when all are empty.
std::string Join(std::initializer_list<std::string> elements);

// The last element, trailing slashes ignored; "." for "", "/" for slashes only.
std::string Base(const std::string& path);

// Everything but the last element, cleaned.
std::string Dir(const std::string& path);

// Whether the path starts at the root. A relative one names a place only
// against some working folder.
bool IsAbs(const std::string& path);

// The extension of the last element including its dot: from its last "." to
// the end; "" when that element has no dot.
std::string Ext(const std::string& path);

}  // namespace utils::slashpath
