#pragma once

#include <functional>
#include <string>

#include "service/app/services/sqlitepool.h"
#include "service/global/result.h"
#include "service/utils/cliapp.h"

namespace subcli {

// A command whose one option is --params (-p): its action hands the params
// text to `handle` and prints the result line it answers. The shared
// database is opened as `access` says; no command but init_db makes it.
void addParamsCommand(utils::CliApp& app, const std::string& name, const std::string& usage,
                      services::DbAccess access, std::function<response::Result(const std::string& params)> handle);

response::Result success(nlohmann::ordered_json data = nlohmann::ordered_json::object());
response::Result failure(const std::string& message);

extern const char* const kParameterMissing;

// The category digit of a cfg id (its third character); '\0' when shorter.
char categoryDigit(const std::string& cfgId);

}  // namespace subcli
