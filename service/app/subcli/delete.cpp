/*
 * Backs the two commands that delete a custom preset or a path on disk. Each handler reads its
 * inputs from the params text and answers through outcome(), so even a refusal goes out as a
 * success response and the caller has to read status inside data.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "service/app/common/params.h"
#include "service/app/services/presetwrite.h"
#include "service/app/subcli/paramscommand.h"
#include "service/app/subcli/subcli.h"

namespace subcli {

namespace {

using Json = nlohmann::ordered_json;

// delete and delete_file always succeed; the outcome travels in data.
response::Result outcome(int status, const std::string& message)
{
    return success(Json{{"message", message}, {"status", status}});
}

response::Result handleDeleteCustom(const std::string& params)
{
    std::optional<nlohmann::json> cfgId = common::GetParamInterface(params, "cfg_id");
    std::optional<nlohmann::json> inUse = common::GetParamInterface(params, "global_cfg_id");
    // A null global_cfg_id counts as missing. A value that is neither null nor an array passes,
    // and then the in-use check is skipped.
    if (!cfgId || !cfgId->is_string() || cfgId->get<std::string>().empty() || !inUse || inUse->is_null()) {
        return outcome(-1, kParameterMissing);
    }
    const std::string id = cfgId->get<std::string>();
    if (inUse->is_array()) {
        for (const nlohmann::json& used : *inUse) {
            // Entries that are not strings are passed over first, because get<std::string>()
            // throws on another JSON type.
            if (used.is_string() && used.get<std::string>() == id) {
                return outcome(-5000, "正在使用中，无法删除");
            }
        }
    }
    if (services::DeleteCustomSetting(id)) {
        return outcome(0, "删除成功");
    }
    return outcome(-1, "删除失败");
}

response::Result handleDeleteFile(const std::string& params)
{
    // An empty path needs no check of its own: remove() fails on it, and the answer is status -1
    // with the system's error text.
    std::string path = common::GetParam(params, "file_path");
    // remove() takes a file, or a folder when it is empty.
    if (std::remove(path.c_str()) != 0) {
        return outcome(-1, "remove " + path + ": " + std::strerror(errno));
    }
    return outcome(0, "Success");
}

}  // namespace

void InitDeleteCustom(utils::CliApp& app)
{
    addParamsCommand(app, "delete", "delete config type (custom config)", services::DbAccess::Write,
                     handleDeleteCustom);
}

void InitDeleteFile(utils::CliApp& app)
{
    addParamsCommand(app, "delete_file", "delete file", services::DbAccess::Write, handleDeleteFile);
}

}  // namespace subcli
