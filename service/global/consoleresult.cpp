/*
 * Turns event records into JSON lines through the shared envelope writer; the two forms differ
 * only in the key that carries the route.
 */
#include "service/global/consoleresult.h"

#include "service/global/envelope.h"

namespace console_response {

namespace {
constexpr const char* kRouteKey = "routeName";
}

std::string line(const ConsoleResult& record) {
  // Required by envelopeLine but dropped here, so callers of line cannot tell a fallback from the
  // record except by its content.
  bool encoded = false;
  return global::envelopeLine(record.Code, record.Message, kRouteKey, record.RouteName, record.Data, encoded);
}

void result(const ConsoleResult& record) {
  global::printEnvelope(record.Code, record.Message, kRouteKey, record.RouteName, record.Data);
}

namespace v2 {

namespace {
constexpr const char* kRouteKey = "route_name";
}

std::string line(const ConsoleResult& record) {
  bool encoded = false;
  return global::envelopeLine(record.Code, record.Message, kRouteKey, record.RouteName, record.Data, encoded);
}

void result(const ConsoleResult& record) {
  global::printEnvelope(record.Code, record.Message, kRouteKey, record.RouteName, record.Data);
}

}  // namespace v2

}  // namespace console_response
