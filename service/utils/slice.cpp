/*
 * Filters a string list in one pass, with a hash set to spot repeats and a separate vector to hold
 * the order.
 */
#include "service/utils/slice.h"

#include <unordered_set>

namespace utils {

std::vector<std::string> UniqueStringValue(const std::vector<std::string>& list)
{
    std::vector<std::string> unique;
    std::unordered_set<std::string> seen;
    for (const std::string& text : list) {
        if (!text.empty() && seen.insert(text).second) {
            unique.push_back(text);
        }
    }
    return unique;
}

}  // namespace utils
