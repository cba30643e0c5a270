#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace appmiddleware {

// Reads a JSON object into a record, member by member, strictly: a value of
// the wrong type (1.5 for an integer, 256 for an 8-bit field, "1" for a
// number, 1 for a flag) fails the whole read. A missing key or a null keeps
// the field as it is; keys the record does not read are ignored.
//
// A record type R is read by a function found by argument lookup:
//   void readJson(JsonReader& reader, R& record);
// which names its members: reader.text("name", record.Name).integer(...).
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& object);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    JsonReader& text(const char* key, std::string& out);
    JsonReader& flag(const char* key, bool& out);
    JsonReader& number(const char* key, double& out);
    JsonReader& number(const char* key, float& out);

    template <typename T>
    JsonReader& integer(const char* key, T& out)
    {
        const nlohmann::json* value = find(key);
        if (value != nullptr && !integerValue(*value, out)) {
            fail(key, "an integer in range");
        }
        return *this;
    }

    template <typename R>
    JsonReader& record(const char* key, R& out)
    {
        const nlohmann::json* value = find(key);
        if (value != nullptr) {
            readRecord(key, *value, out);
        }
        return *this;
    }

    // A list of records; null or missing reads as an empty list.
    template <typename R>
    JsonReader& records(const char* key, std::vector<R>& out)
    {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            return *this;
        }
        if (!value->is_array()) {
            fail(key, "a list");
            return *this;
        }
        std::vector<R> read(value->size());
        for (size_t i = 0; i < value->size() && ok(); ++i) {
            readRecord(key, (*value)[i], read[i]);
        }
        if (ok()) {
            out = std::move(read);
        }
        return *this;
    }

    // A list of texts; null or missing reads as an empty list.
    JsonReader& texts(const char* key, std::vector<std::string>& out);

    // Whether a value is an integer that T holds exactly.
    template <typename T>
    static bool integerValue(const nlohmann::json& value, T& out)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        if (value.is_number_unsigned()) {
            uint64_t number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        }
        if (value.is_number_integer()) {
            int64_t number = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (number < 0 || static_cast<uint64_t>(number) > std::numeric_limits<T>::max()) {
                    return false;
                }
            } else {
                if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
                    return false;
                }
            }
            out = static_cast<T>(number);
            return true;
        }
        return false;
    }

private:
    // The member's value; null when it is missing or JSON null (or after a
    // failure, so that the first error stays).
    const nlohmann::json* find(const char* key);
    void fail(const std::string& key, const char* expected);

    // A member that must pass `isType` to be read as T.
    template <typename T>
    JsonReader& scalar(const char* key, T& out, bool (nlohmann::json::*isType)() const noexcept, const char* expected)
    {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            return *this;
        }
        if (!(value->*isType)()) {
            fail(key, expected);
        } else {
            out = value->get<T>();
        }
        return *this;
    }

    template <typename R>
    void readRecord(const char* key, const nlohmann::json& value, R& out)
    {
        if (value.is_null()) {
            return;
        }
        if (!value.is_object()) {
            fail(key, "an object");
            return;
        }
        JsonReader inner(value);
        readJson(inner, out);
        if (!inner.ok()) {
            error_ = std::string(key) + "." + inner.error();
        }
    }

    const nlohmann::json& object_;
    std::string error_;
};

// Parses a JSON text into a record with its readJson; "" on success, else
// why it failed (malformed JSON, not an object, a member of the wrong type).
template <typename R>
std::string decodeJsonRecord(const std::string& text, R& out)
{
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return "malformed JSON";
    }
    if (!document.is_object()) {
        return "not a JSON object";
    }
    R read = out;
    JsonReader reader(document);
    readJson(reader, read);
    if (!reader.ok()) {
        return reader.error();
    }
    out = std::move(read);
    return "";
}

}  // namespace appmiddleware
