/*
 * Wraps a handler that turns params text into a result as a complete command, and supplies the
 * result builders the handlers share.
 */
#include "service/app/subcli/paramscommand.h"

#include "service/app/services/sqlitedb.h"

namespace subcli {

const char* const kParameterMissing = "Parameter is missing";

void addParamsCommand(utils::CliApp& app, const std::string& name, const std::string& usage,
                      services::DbAccess access, std::function<response::Result(const std::string& params)> handle)
{
    utils::CliCommand command;
    command.name = name;
    command.usage = usage;
    command.options.push_back({"params", {"p"}, "参数字段", "", false, false});
    // The access mode and the handler are captured by value because the action runs after this
    // function has returned.
    command.action = [access, handle](const utils::CliContext& context) {
        // Set first, so that the mode is in place before the handler makes any database call.
        services::SetSqliteDbAccess(access);
        response::result(handle(context.options.value("params")));
    };
    app.addCommand(std::move(command));
}

response::Result success(nlohmann::ordered_json data)
{
    return {0, "Success", std::move(data)};
}

response::Result failure(const std::string& message)
{
    return {-1, message, nlohmann::ordered_json::object()};
}

char categoryDigit(const std::string& cfgId)
{
    // "0x23200010" gives '2'.
    return cfgId.size() >= 3 ? cfgId[2] : '\0';
}

}  // namespace subcli
