#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

// One HTTP request and its reply as the router, the middleware and the
// handlers see it: it stands below all three, under the name they know.
namespace routes {

// Decoded form or query values in the order they came, a key once per
// occurrence.
using Params = std::multimap<std::string, std::string>;

// Decodes an application/x-www-form-urlencoded text ("+" is a space). Pairs
// that cannot be decoded are left out and make `valid` false; the others are
// kept.
Params parseForm(const std::string& text, bool& valid);

// One request as a handler sees it, and the reply it writes.
class Context {
public:
    Context(Params form, Params query, std::map<std::string, std::string> pathParams, bool formValid);

    // The form-encoded body (POST), the query string, and both together.
    const Params& form() const { return form_; }
    const Params& query() const { return query_; }
    Params all() const;

    // False when the body or the query held a pair that could not be decoded.
    bool formValid() const { return formValid_; }

    // The first value of a key in the body or in the query; "" when absent.
    std::string postForm(const std::string& key) const;
    std::string queryValue(const std::string& key) const;

    // A path parameter by name (":uuid" → "uuid"); "" when the route has none.
    std::string param(const std::string& name) const;

    // Status 200 with the reply envelope, the message taken from the code
    // table.
    void reply(int code, const nlohmann::ordered_json& data = nlohmann::ordered_json::object());
    void reply(int code, const std::string& message, const nlohmann::ordered_json& data);
    void text(const std::string& body);
    // Status 200 and no body.
    void empty();

    int status() const { return status_; }
    const std::string& body() const { return body_; }
    const std::string& contentType() const { return contentType_; }

private:
    Params form_;
    Params query_;
    std::map<std::string, std::string> pathParams_;
    bool formValid_ = true;
    int status_ = 200;
    std::string body_;
    std::string contentType_;
};

}  // namespace routes
