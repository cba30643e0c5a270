/*
 * Builds the JSON envelope for events and results and prints it. envelopeLine assembles and
 * encodes the record; printEnvelope logs that text and writes it through the shared LineWriter.
 */
#include "service/global/envelope.h"

#include "multimedia/base/linewriter.h"
#include "service/global/global.h"
#include "service/global/jsonencode.h"

namespace global {

std::string envelopeLine(int code, const std::string& message, const char* routeKey, const std::string& route,
                         const nlohmann::ordered_json& data, bool& encoded) {
  // The ordered type keeps insertion order, so these assignments fix the order of the keys in the
  // line.
  nlohmann::ordered_json record;
  record["code"] = code;
  record["message"] = message;
  if (routeKey && *routeKey) record[routeKey] = route;
  record["data"] = data.is_null() ? nlohmann::ordered_json::object() : data;
  std::string error;
  std::string text = encodeJson(record, error);
  encoded = error.empty();
  if (encoded) return text;
  nlohmann::ordered_json fallback;
  fallback["code"] = -1;
  // Copied before error is reused by the encoding below.
  fallback["message"] = error;
  fallback["data"] = nlohmann::ordered_json::object();
  return encodeJson(fallback, error);
}

void printEnvelope(int code, const std::string& message, const char* routeKey, const std::string& route,
                   const nlohmann::ordered_json& data) {
  bool encoded = false;
  std::string text = envelopeLine(code, message, routeKey, route, data, encoded);
  // A fallback line is printed without being logged.
  if (encoded) {
    if (code == 0) {
      NuvexZap().info(text);
    } else {
      NuvexZap().warn(text);
    }
  }
  multimedia::LineWriter::instance().writeLine(text);
}

}  // namespace global
