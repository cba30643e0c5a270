/*
 * Decodes URL-encoded text into parameters, then lets a route look them up and leave one reply.
 * parseForm cuts the text into pairs and unescape decodes each half. Context keeps form, query and
 * path values apart and stores status, body and content type; a later reply, text or empty call
 * replaces all three.
 */
#include "service/global/request.h"

#include "service/app/code/code.h"
#include "service/global/httpresult.h"

namespace routes {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes [begin, end) in one pass, so %2B gives a plus sign that is not turned into a space.
// After false, out may hold a partial result.
bool unescape(const std::string& text, size_t begin, size_t end, std::string& out)
{
    out.clear();
    out.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // The bound is end, not the text size, so an escape cut short cannot take characters
            // from the next pair.
            if (i + 2 >= end) {
                return false;
            }
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return true;
}

// A missing key and an empty value look the same to the caller.
std::string firstValue(const Params& params, const std::string& key)
{
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace

Params parseForm(const std::string& text, bool& valid)
{
    Params params;
    valid = true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t stop = text.find('&', start);
        if (stop == std::string::npos) {
            stop = text.size();
        }
        if (stop > start) {
            // This search may run past the pair. In a&b=1 it finds index 3 while stop is 1, so a
            // becomes a key with an empty value.
            size_t equals = text.find('=', start);
            size_t keyEnd = equals < stop ? equals : stop;
            size_t valueBegin = equals < stop ? equals + 1 : stop;
            std::string key;
            std::string value;
            // A bad pair is dropped and clears valid, but the pairs after it are still read.
            if (text.find(';', start) < stop || !unescape(text, start, keyEnd, key) ||
                !unescape(text, valueBegin, stop, value)) {
                valid = false;
            } else {
                params.emplace(std::move(key), std::move(value));
            }
        }
        // After the last pair this exceeds text.size() and ends the loop.
        start = stop + 1;
    }
    return params;
}

Context::Context(Params form, Params query, std::map<std::string, std::string> pathParams, bool formValid)
    : form_(std::move(form)), query_(std::move(query)), pathParams_(std::move(pathParams)), formValid_(formValid)
{
}

Params Context::all() const
{
    Params both = form_;
    both.insert(query_.begin(), query_.end());
    return both;
}

std::string Context::postForm(const std::string& key) const
{
    return firstValue(form_, key);
}

std::string Context::queryValue(const std::string& key) const
{
    return firstValue(query_, key);
}

std::string Context::param(const std::string& name) const
{
    auto found = pathParams_.find(name);
    return found == pathParams_.end() ? std::string() : found->second;
}

void Context::reply(int code, const nlohmann::ordered_json& data)
{
    reply(code, code::message(code), data);
}

void Context::reply(int code, const std::string& message, const nlohmann::ordered_json& data)
{
    http_response::HttpResult result = http_response::result(code, message, data);
    status_ = result.status;
    body_ = std::move(result.body);
    contentType_ = std::move(result.contentType);
}

void Context::text(const std::string& body)
{
    status_ = 200;
    body_ = body;
    contentType_ = "text/plain; charset=utf-8";
}

// Clearing the content type as well keeps nothing from an earlier reply.
void Context::empty()
{
    status_ = 200;
    body_.clear();
    contentType_.clear();
}

}  // namespace routes
