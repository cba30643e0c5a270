/*
 * Picks single members out of a JSON object given as text. Both lookups parse the whole text on
 * each call through parseObject, which returns either the object or a reason; they log the reason
 * and return an empty text.
 */
#include "service/app/common/params.h"

#include "service/global/global.h"

namespace common {

namespace {

// The parsed object, or none with the reason.
std::optional<nlohmann::json> parseObject(const std::string& params, std::string& error)
{
    // With exceptions turned off, malformed text gives a discarded value, which must be tested
    // before any use.
    nlohmann::json parsed = nlohmann::json::parse(params, nullptr, false);
    if (parsed.is_discarded()) {
        error = "malformed JSON text";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = std::string("cannot read a ") + parsed.type_name() + " as the params object";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string GetParam(const std::string& params, const std::string& key)
{
    std::string error;
    std::optional<nlohmann::json> parsed = parseObject(params, error);
    if (parsed) {
        // All members are checked, not just the one asked for: {"a":"x","b":1} gives "" even for
        // a.
        for (const auto& [name, value] : parsed->items()) {
            if (!value.is_string() && !value.is_null()) {
                error = std::string("cannot read a ") + value.type_name() + " as the text member " + name;
                break;
            }
        }
    }
    if (!error.empty()) {
        global::NuvexZap().warn("GetParam err: {}", error);
        return "";
    }
    // `parsed` holds an object here, because parseObject sets `error` whenever it returns none.
    auto found = parsed->find(key);
    return found != parsed->end() && found->is_string() ? found->get<std::string>() : "";
}

std::optional<nlohmann::json> GetParamInterface(const std::string& params, const std::string& key)
{
    std::string error;
    std::optional<nlohmann::json> parsed = parseObject(params, error);
    if (!parsed) {
        global::NuvexZap().warn("GetParam err: {}", error);
        // An empty JSON text and not nullopt, which stands for an absent key.
        return nlohmann::json("");
    }
    auto found = parsed->find(key);
    if (found == parsed->end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace common
