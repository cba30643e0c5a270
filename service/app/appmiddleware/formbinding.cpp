/*
 * Converts form parameters into typed variables through chained calls. A key that is absent leaves
 * its variable untouched, so callers can set defaults beforehand. The first failure is kept and
 * makes the later lookups find nothing, so one check after the chain is enough. Variables bound
 * before the failure keep their new values.
 */
#include "service/app/appmiddleware/formbinding.h"

#include <cmath>

namespace appmiddleware {

namespace {

// strtod over the whole text, finite only.
bool parseDouble(const std::string& text, double& out)
{
    // A field sent empty counts as 0, unlike an absent one, which never gets here.
    if (text.empty()) {
        out = 0;
        return true;
    }
    unsigned char lead = static_cast<unsigned char>(text[0]);
    if (std::isspace(lead) || text.find('\0') != std::string::npos) {
        return false;
    }
    // Hexadecimal floats, "inf" and "nan" are not decimal numbers.
    for (char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E')) {
            return false;
        }
    }
    // `strtod` sets `errno` on a range error but never clears it, so an old value would look like
    // a failure.
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // "1-2" passes the character test but stops `strtod` at the minus, short of the end; "1e999"
    // is out of range.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Accepts just the listed spellings, so "yes" and "tRUE" fail and leave `out` as it was. An empty
// text means false.
bool parseFlag(const std::string& text, bool& out)
{
    static const char* const yes[] = {"1", "t", "T", "TRUE", "true", "True"};
    static const char* const no[] = {"", "0", "f", "F", "FALSE", "false", "False"};
    for (const char* word : yes) {
        if (text == word) {
            out = true;
            return true;
        }
    }
    for (const char* word : no) {
        if (text == word) {
            out = false;
            return true;
        }
    }
    return false;
}

bool parseNumber(const std::string& text, double& out)
{
    return parseDouble(text, out);
}

bool parseNumber(const std::string& text, float& out)
{
    double wide = 0;
    // The range is tested before the cast, because converting a double beyond the float range is
    // undefined: 1e39 is refused, as the largest float is about 3.4e38.
    if (!parseDouble(text, wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

FormBinder::FormBinder(const routes::Params& params, bool valid) : params_(params)
{
    // Starting with an error set keeps every later call from binding part of a damaged form.
    if (!valid) {
        error_ = "the form holds a value that cannot be decoded";
    }
}

FormBinder::FormBinder(const routes::Context& context) : FormBinder(context.all(), context.formValid()) {}

// Null means either that the key is absent or that an error is already set; the binding methods
// treat both as nothing to do. Otherwise it points into `params_`, without a copy.
const std::string* FormBinder::first(const std::string& key) const
{
    if (!ok()) {
        return nullptr;
    }
    auto found = params_.find(key);
    return found == params_.end() ? nullptr : &found->second;
}

std::vector<std::string> FormBinder::all(const std::string& key) const
{
    std::vector<std::string> values;
    if (!ok()) {
        return values;
    }
    auto range = params_.equal_range(key);
    for (auto item = range.first; item != range.second; ++item) {
        values.push_back(item->second);
    }
    return values;
}

void FormBinder::fail(const std::string& key, const std::string& value)
{
    failWith(key + ": cannot bind \"" + value + "\"");
}

void FormBinder::failWith(const std::string& error)
{
    // Keeps the first error, which names the field that really failed.
    if (ok()) {
        error_ = error;
    }
}

FormBinder& FormBinder::text(const std::string& key, std::string& out)
{
    const std::string* value = first(key);
    if (value != nullptr) {
        out = *value;
    }
    return *this;
}

FormBinder& FormBinder::texts(const std::string& key, std::vector<std::string>& out)
{
    std::vector<std::string> values = all(key);
    // An absent key gives an empty list, and the caller's default stays.
    if (!values.empty()) {
        out = std::move(values);
    }
    return *this;
}

FormBinder& FormBinder::flag(const std::string& key, bool& out)
{
    const std::string* value = first(key);
    // `parseFlag` and `parseNumber` write `out` only on success, so a bad value leaves the default
    // and records the error.
    if (value != nullptr && !parseFlag(*value, out)) {
        fail(key, *value);
    }
    return *this;
}

FormBinder& FormBinder::number(const std::string& key, double& out)
{
    const std::string* value = first(key);
    if (value != nullptr && !parseNumber(*value, out)) {
        fail(key, *value);
    }
    return *this;
}

FormBinder& FormBinder::number(const std::string& key, float& out)
{
    const std::string* value = first(key);
    if (value != nullptr && !parseNumber(*value, out)) {
        fail(key, *value);
    }
    return *this;
}

}  // namespace appmiddleware
