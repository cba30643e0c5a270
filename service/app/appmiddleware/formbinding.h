#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "service/app/appmiddleware/jsonbinding.h"
#include "service/global/request.h"

namespace appmiddleware {

// Text → value conversions of the request binding. Each is false when the
// text is not a value of the type; an empty text reads as 0 (false).
bool parseFlag(const std::string& text, bool& out);
bool parseNumber(const std::string& text, double& out);
bool parseNumber(const std::string& text, float& out);

template <typename T>
bool parseInteger(const std::string& text, T& out)
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (text.empty()) {
        out = 0;
        return true;
    }
    // Decimal digits with one optional sign ("+" only for signed types);
    // strtoll alone would also take spaces, hexadecimal prefixes and "1.5".
    size_t first = (text[0] == '-' || (text[0] == '+' && std::is_signed_v<T>)) ? 1 : 0;
    if (first == text.size() || (text[0] == '-' && std::is_unsigned_v<T>)) {
        return false;
    }
    for (size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    errno = 0;
    if constexpr (std::is_signed_v<T>) {
        long long value = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == ERANGE || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
            return false;
        }
        out = static_cast<T>(value);
    } else {
        unsigned long long value = std::strtoull(text.c_str() + first, nullptr, 10);
        if (errno == ERANGE || value > std::numeric_limits<T>::max()) {
            return false;
        }
        out = static_cast<T>(value);
    }
    return true;
}

// Binds request values to a record's fields by their form names. A scalar
// field takes the first occurrence of its key, a list field every occurrence
// in order; a key with no occurrence leaves the field as it is (callers start
// from a zero record). A record field takes JSON text (the first occurrence),
// a list of records one JSON object per occurrence. The first value that
// does not convert fails the binding; the fields bound before it keep their
// values, and the caller answers as its route's reply says.
class FormBinder {
public:
    explicit FormBinder(const routes::Params& params, bool valid = true);

    // The values of a request (body and query together).
    explicit FormBinder(const routes::Context& context);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    FormBinder& text(const std::string& key, std::string& out);
    FormBinder& texts(const std::string& key, std::vector<std::string>& out);
    FormBinder& flag(const std::string& key, bool& out);
    FormBinder& number(const std::string& key, double& out);
    FormBinder& number(const std::string& key, float& out);

    template <typename T>
    FormBinder& integer(const std::string& key, T& out)
    {
        const std::string* value = first(key);
        if (value != nullptr && !parseInteger(*value, out)) {
            fail(key, *value);
        }
        return *this;
    }

    template <typename T>
    FormBinder& integers(const std::string& key, std::vector<T>& out)
    {
        std::vector<T> read;
        for (const std::string& value : all(key)) {
            T number{};
            if (!parseInteger(value, number)) {
                fail(key, value);
                return *this;
            }
            read.push_back(number);
        }
        if (ok() && !read.empty()) {
            out = std::move(read);
        }
        return *this;
    }

    template <typename R>
    FormBinder& record(const std::string& key, R& out)
    {
        const std::string* value = first(key);
        if (value != nullptr) {
            std::string why = decodeJsonRecord(*value, out);
            if (!why.empty()) {
                failWith(key + ": " + why);
            }
        }
        return *this;
    }

    template <typename R>
    FormBinder& records(const std::string& key, std::vector<R>& out)
    {
        std::vector<R> read;
        for (const std::string& value : all(key)) {
            R item{};
            std::string why = decodeJsonRecord(value, item);
            if (!why.empty()) {
                failWith(key + ": " + why);
                return *this;
            }
            read.push_back(std::move(item));
        }
        if (ok() && !read.empty()) {
            out = std::move(read);
        }
        return *this;
    }

private:
    const std::string* first(const std::string& key) const;
    std::vector<std::string> all(const std::string& key) const;
    void fail(const std::string& key, const std::string& value);
    void failWith(const std::string& error);

    routes::Params params_;
    std::string error_;
};

}  // namespace appmiddleware
