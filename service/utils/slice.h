#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace utils {

// True when the list holds an element of the value's own type that equals it;
// false when the types differ or the first argument is not a list. A text
// literal counts as a text.
template <typename Element, typename Value>
bool InSlice(const std::vector<Element>& list, const Value& value)
{
    constexpr bool textLiteral =
        std::is_array_v<Value> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<Value>>, char>;
    constexpr bool sameType =
        std::is_same_v<Element, Value> || (std::is_same_v<Element, std::string> && textLiteral);
    if constexpr (sameType) {
        for (const Element& element : list) {
            if (element == value) {
                return true;
            }
        }
    }
    return false;
}

template <typename NotList, typename Value>
bool InSlice(const NotList&, const Value&)
{
    return false;
}

// The non-empty texts in the order of their first occurrence, each once.
std::vector<std::string> UniqueStringValue(const std::vector<std::string>& list);

}  // namespace utils
