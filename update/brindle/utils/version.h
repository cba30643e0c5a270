#pragma once

#include <string>
#include <vector>

namespace brindle::utils {

// Every run of decimal digits in the text, in order, each without its
// leading zeros ("0" when nothing remains). Empty for a text without digits.
std::vector<std::string> VersionSplit(const std::string& version);

// Compares two version texts number by number; a missing number counts as 0,
// so "2.1" equals "2.1.0" and "R2.01" equals "2.1". -1, 0 or 1.
int CmpVersion(const std::string& a, const std::string& b);

}  // namespace brindle::utils
