#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/global/request.h"
#include "service/utils/asciicase.h"

// What every compression and GIF route shares: the reply at once, the work on
// a background task, and the reading of its values.
namespace controllers::compression {

// Answers the empty success and runs the work on a task of its own.
void answerAndRun(routes::Context& context, std::function<void()> work);

// A decimal integer; 0 for any other text.
int64_t readInt(const std::string& text);

// Every value of a repeated key, in request order.
std::vector<std::string> allValues(const routes::Params& params, const std::string& key);

// A data object with its keys in sorted order.
nlohmann::ordered_json sorted(const nlohmann::json& data);

}  // namespace controllers::compression
