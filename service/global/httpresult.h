#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The reply of every HTTP request of lumetd: status 200 whatever the code, a
// JSON body with its keys sorted ("code", "data", "message").
namespace http_response {

struct HttpResult {
  int status = 200;
  std::string contentType;
  std::string body;
};

HttpResult result(int code, const std::string& message, const nlohmann::ordered_json& data);

}  // namespace http_response
