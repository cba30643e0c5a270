/*
 * Wraps a code, a message and data in one JSON object and encodes it as reply text.
 */
#include "service/global/httpresult.h"

#include "service/global/jsonencode.h"

namespace http_response {

HttpResult result(int code, const std::string& message, const nlohmann::ordered_json& data) {
  nlohmann::ordered_json body;
  body["code"] = code;
  // Null data becomes {}, so a reader finds an object there instead of null.
  body["data"] = data.is_null() ? nlohmann::ordered_json::object() : data;
  body["message"] = message;
  HttpResult reply;
  reply.contentType = "application/json; charset=utf-8";
  std::string error;
  reply.body = global::encodeJson(body, error);
  return reply;
}

}  // namespace http_response
