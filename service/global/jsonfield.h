#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/global/jsonencode.h"

// Strict reading and plain writing of the daemon's JSON records. A record
// names its members, in writing order, in a member template
//   template <typename Visit> void fields(Visit&& visit) { visit("key", Member); ... }
// A member of
// the wrong type ("1.5" or 1.5 for an integer, 256 for a byte, "yes" for a
// flag) throws nlohmann's type_error or out_of_range, which the caller that
// decodes a whole document catches; a missing or null member keeps its
// default. Lists are written null when empty, and null reads as empty.
namespace global {

using Json = nlohmann::ordered_json;

template <typename T>
void readValue(const Json& json, T& value);
template <typename T>
void readField(const Json& json, const char* key, T& value);
template <typename T>
Json writeValue(const T& value);

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

[[noreturn]] inline void wrongType(const Json& json, const char* wanted)
{
    throw Json::type_error::create(302, std::string("type must be ") + wanted + ", but is " + json.type_name(),
                                   &json);
}

template <typename T, typename = void>
struct HasFields : std::false_type {};
template <typename T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().fields(std::declval<void (*)(const char*, int&)>()))>>
    : std::true_type {};

template <typename T>
T readInteger(const Json& json)
{
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            throw Json::out_of_range::create(406, "number " + json.dump() + " is out of range", &json);
        }
        return static_cast<T>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0 || static_cast<uint64_t>(number) > std::numeric_limits<T>::max()) {
                throw Json::out_of_range::create(406, "number " + json.dump() + " is out of range", &json);
            }
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
                throw Json::out_of_range::create(406, "number " + json.dump() + " is out of range", &json);
            }
        }
        return static_cast<T>(number);
    }
    wrongType(json, "an integer");
}

}  // namespace detail

template <typename T>
void readValue(const Json& json, T& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            detail::wrongType(json, "a string");
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            detail::wrongType(json, "a boolean");
        }
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = detail::readInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            detail::wrongType(json, "a number");
        }
        const double number = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
                throw Json::out_of_range::create(406, "number " + json.dump() + " is out of range", &json);
            }
        }
        value = static_cast<T>(number);
    } else if constexpr (detail::IsVector<T>::value) {
        value.clear();
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            detail::wrongType(json, "an array");
        }
        value.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            readValue(json[i], value[i]);
        }
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        auto record = std::make_shared<typename T::element_type>();
        readValue(json, *record);
        value = std::move(record);
    } else {
        static_assert(detail::HasFields<T>::value, "a record names its members in fields()");
        if (!json.is_object()) {
            detail::wrongType(json, "an object");
        }
        value = T();
        value.fields([&json](const char* key, auto& member) { readField(json, key, member); });
    }
}

// Reads json[key] into value when the member is there and not null.
template <typename T>
void readField(const Json& json, const char* key, T& value)
{
    auto member = json.find(key);
    if (member == json.end() || member->is_null()) {
        if constexpr (detail::IsVector<T>::value) {
            value.clear();
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            value = nullptr;
        }
        return;
    }
    readValue(*member, value);
}

template <typename T>
Json writeValue(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return jsonFloat32(value);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return static_cast<unsigned>(value);
    } else if constexpr (detail::IsVector<T>::value) {
        if (value.empty()) {
            return nullptr;
        }
        Json list = Json::array();
        for (const auto& element : value) {
            list.push_back(writeValue(element));
        }
        return list;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return value ? writeValue(*value) : Json(nullptr);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else {
        static_assert(detail::HasFields<T>::value, "a record names its members in fields()");
        Json record = Json::object();
        const_cast<T&>(value).fields(
            [&record](const char* key, const auto& member) { record[key] = writeValue(member); });
        return record;
    }
}

// Decodes a whole document into a fresh record; false with `error` set when
// the text is not JSON or a member has the wrong type.
template <typename T>
bool decodeJson(const std::string& text, T& record, std::string& error)
{
    try {
        const Json json = Json::parse(text);
        T decoded;
        readValue(json, decoded);
        record = std::move(decoded);
        error.clear();
        return true;
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return false;
    }
}

// The compact JSON text of a record (encodeJson's escaping); empty with
// `error` set when it cannot be written.
template <typename T>
std::string encodeRecord(const T& record, std::string& error)
{
    return encodeJson(writeValue(record), error);
}

}  // namespace global
