#include "update/brindle/utils/version.h"

#include <algorithm>

namespace brindle::utils {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> VersionSplit(const std::string& version) {
  std::vector<std::string> numbers;
  size_t at = 0;
  while (at < version.size()) {
    if (!isDigit(version[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < version.size() && isDigit(version[end])) ++end;
    size_t significant = at;
    while (significant < end && version[significant] == '0') ++significant;
    numbers.push_back(significant == end ? "0" : version.substr(significant, end - significant));
    at = end;
  }
  return numbers;
}

int CmpVersion(const std::string& a, const std::string& b) {
  std::vector<std::string> left = VersionSplit(a);
  std::vector<std::string> right = VersionSplit(b);
  size_t length = std::max(left.size(), right.size());
  left.resize(length, "0");
  right.resize(length, "0");
  for (size_t i = 0; i < length; ++i) {
    // Without leading zeros a longer number is the greater one, and numbers
    // of one length compare by their digits; no number can overflow.
    if (left[i].size() != right[i].size()) return left[i].size() > right[i].size() ? 1 : -1;
    int order = left[i].compare(right[i]);
    if (order != 0) return order > 0 ? 1 : -1;
  }
  return 0;
}

}  // namespace brindle::utils
