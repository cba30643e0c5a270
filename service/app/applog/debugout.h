#pragma once

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace applog {

namespace detail {

std::string typeName(const std::type_info& type);
void writeBlock(const std::string& title, const std::vector<std::string>& lines);

template <typename T, typename = void>
struct Streamable : std::false_type {};
template <typename T>
struct Streamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

// "(type) value": records with a JSON form show their fields by name.
template <typename T>
std::string dumpValue(const T& value)
{
    std::string text = "(" + typeName(typeid(T)) + ") ";
    if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else if constexpr (Streamable<T>::value) {
        std::ostringstream stream;
        stream << value;
        text += stream.str();
    }
    return text;
}

}  // namespace detail

// A plain-text dump on standard output, written in one piece: an empty line,
// a start rule with the title, one line per value, an end rule and an empty
// line. Readers of the event lines skip it.
template <typename... Values>
void DebugOut(const std::string& title, const Values&... values)
{
    detail::writeBlock(title, {detail::dumpValue(values)...});
}

}  // namespace applog
