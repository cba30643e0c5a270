#include "service/global/jsonencode.h"

#include <charconv>
#include <cstdlib>

namespace global {

std::string encodeJson(const nlohmann::ordered_json& value, std::string& error) {
  std::string text;
  try {
    text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  } catch (const nlohmann::json::exception& failure) {
    error = failure.what();
    return std::string();
  }
  // These bytes occur only inside strings in compact JSON, so replacing them
  // everywhere is safe. U+2028 and U+2029 end lines in some readers.
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') {
      escaped += "\\u003c";
    } else if (c == '>') {
      escaped += "\\u003e";
    } else if (c == '&') {
      escaped += "\\u0026";
    } else if (c == '\xe2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
               (text[i + 2] == '\xa8' || text[i + 2] == '\xa9')) {
      escaped += text[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      escaped += c;
    }
  }
  error.clear();
  return escaped;
}

double jsonFloat32(float value) {
  char text[32];
  auto [end, failure] = std::to_chars(text, text + sizeof(text), value);
  if (failure != std::errc()) return value;
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace global
