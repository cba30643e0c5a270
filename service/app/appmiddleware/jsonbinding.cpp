/*
 * Implements the non-template reads of JsonReader, each of which looks its member up through find.
 * Once an error is set, find returns null, so the later calls of a chain leave their fields alone
 * and the first error stays. Fields read before the error keep their new values, which is why
 * decodeJsonRecord reads into a copy.
 */
#include "service/app/appmiddleware/jsonbinding.h"

#include <cmath>

namespace appmiddleware {

// Only a reference is kept, so the JSON value must outlive the reader.
JsonReader::JsonReader(const nlohmann::json& object) : object_(object)
{
    if (!object_.is_object()) {
        error_ = "not a JSON object";
    }
}

const nlohmann::json* JsonReader::find(const char* key)
{
    if (!ok()) {
        return nullptr;
    }
    auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

void JsonReader::fail(const std::string& key, const char* expected)
{
    if (ok()) {
        error_ = key + ": expected " + expected;
    }
}

JsonReader& JsonReader::text(const char* key, std::string& out)
{
    return scalar(key, out, &nlohmann::json::is_string, "a text");
}

JsonReader& JsonReader::flag(const char* key, bool& out)
{
    return scalar(key, out, &nlohmann::json::is_boolean, "true or false");
}

JsonReader& JsonReader::number(const char* key, double& out)
{
    return scalar(key, out, &nlohmann::json::is_number, "a number");
}

JsonReader& JsonReader::number(const char* key, float& out)
{
    double wide = 0;
    const nlohmann::json* value = find(key);
    // Without this return a missing key would overwrite the field with the 0 in `wide`.
    if (value == nullptr) {
        return *this;
    }
    number(key, wide);
    if (!ok()) {
        return *this;
    }
    // Checked before the cast, since 1e39 does not fit a float and converting it would be
    // undefined.
    if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
        fail(key, "a number in the range of a 32-bit float");
    } else {
        out = static_cast<float>(wide);
    }
    return *this;
}

JsonReader& JsonReader::texts(const char* key, std::vector<std::string>& out)
{
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return *this;
    }
    // Collected apart from the field, so ["a", 1] fails without changing it, while [] empties it.
    std::vector<std::string> read;
    bool valid = value->is_array();
    for (size_t i = 0; valid && i < value->size(); ++i) {
        valid = (*value)[i].is_string();
        if (valid) {
            read.push_back((*value)[i].get<std::string>());
        }
    }
    if (!valid) {
        fail(key, "a list of texts");
    } else {
        out = std::move(read);
    }
    return *this;
}

}  // namespace appmiddleware
