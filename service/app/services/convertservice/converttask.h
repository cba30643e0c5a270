#pragma once

#include <any>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/convertinfo.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"

// One conversion on the shared convert engine job: its set-up, its reports
// turned into task states and "convert_process" events, and the end that
// frees the convert queue.
namespace convertservice {

// The set-up of the queued item `id`, handed over by the convert dispatcher.
void convertTaskHandle(const std::string& id);

// The destination of a conversion, or the error text. `info` is a copy taken
// under the convert job-state lock; the target folder may be created.
struct DstResult {
    ortam_sdk::convert::DstConfig config;
    std::string error;
};
DstResult getConvertDstConfig(const handlemodel::ConvertInfo& info);

// A name free in `folder` for a new output called `name`: `name` when no file
// has it, else "(k)" before the extension for the first free k (counting on
// from a number already in brackets at the end of the stem); a name too long
// for the folder keeps the start of its stem (utils::FitStem). Creates a
// missing last level of `folder` (0755).
std::string getConvertRealTargetName(const std::string& folder, const std::string& name);

// The data of a "convert_process" event; none when the percent list is empty
// or the total would be negative. The caller holds the convert job-state lock.
std::optional<nlohmann::json> convertProcessData(const global::ConvertJobState& state, int taskType,
                                                 const std::string& id, int status, float percent);

// The lines printed for a report of a state no callback knows.
void printUnknownReport(const char* callback, int state, int index, int total, float singleProgress,
                        float totalProgress, float reserve, const std::string& msg, int sdkId);

// A percentage as event data carries it: "%.2f".
std::string percentText(double value);

// The report entry registered on the engine job; `userData` holds the item's
// shared record.
void cbConvertCallBack(int state, int index, int total, float singleProgress, float totalProgress, float reserve,
                       const std::string& msg, const std::string& uuid, int sdkId, const std::any& userData);

}  // namespace convertservice
