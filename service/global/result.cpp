/*
 * Passes a record's code, message and data to the shared envelope functions, either returning the
 * line or printing it.
 */
#include "service/global/result.h"

#include "service/global/envelope.h"

namespace response {

std::string line(const Result& record) {
  bool encoded = false;
  return global::envelopeLine(record.Code, record.Message, nullptr, std::string(), record.Data, encoded);
}

void result(const Result& record) {
  global::printEnvelope(record.Code, record.Message, nullptr, std::string(), record.Data);
}

}  // namespace response
