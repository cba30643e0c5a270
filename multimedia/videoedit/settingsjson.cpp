/*
 * Reads typed values out of a JSON settings text. parseSettings makes the document, settingMember
 * looks a key up in it and answers null when there is none, and the typed readers turn that value
 * into an optional that stays empty when type or range does not fit.
 */
#include "multimedia/videoedit/settingsjson.h"

#include <cmath>
#include <limits>

namespace multimedia {

namespace {

// A float is cut first and range-checked afterwards, so 2147483647.9 becomes 2147483647 and still
// passes as int32_t. NaN fails the range test and gives an empty result.
template <typename Integer>
std::optional<Integer> truncatedInteger(const nlohmann::json& value)
{
    using Limits = std::numeric_limits<Integer>;
    // Has to come before the signed test, which is true for unsigned numbers as well:
    // 18446744073709551615 read as int64_t would turn into -1.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < static_cast<int64_t>(Limits::min()) || number > static_cast<int64_t>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    if (value.is_number_float()) {
        double number = std::trunc(value.get<double>());
        // The upper bound is exclusive: max() + 1 is exactly representable.
        if (!(number >= static_cast<double>(Limits::min()) && number < -static_cast<double>(Limits::min()))) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json parseSettings(const std::string& text)
{
    return nlohmann::json::parse(text, nullptr, false);
}

const nlohmann::json& settingMember(const nlohmann::json& object, const char* key)
{
    // Static because callers get a reference that must outlive the call. A found member is a
    // reference into `object` instead and is valid no longer than that document.
    static const nlohmann::json kNull;
    if (!object.is_object()) {
        return kNull;
    }
    auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::optional<int32_t> settingInt(const nlohmann::json& value)
{
    // The library does not count booleans as numbers, so truncatedInteger would return nothing for
    // true.
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    return truncatedInteger<int32_t>(value);
}

std::optional<int32_t> settingInt(const nlohmann::json& object, const char* key)
{
    return settingInt(settingMember(object, key));
}

std::optional<int64_t> settingInt64(const nlohmann::json& object, const char* key)
{
    return truncatedInteger<int64_t>(settingMember(object, key));
}

std::optional<double> settingNumber(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& value = settingMember(object, key);
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    if (value.is_number()) {
        return value.get<double>();
    }
    return std::nullopt;
}

std::optional<std::string> settingString(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& value = settingMember(object, key);
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

}  // namespace multimedia
