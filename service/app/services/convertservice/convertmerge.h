#pragma once

#include <any>
#include <string>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/mergeconfig.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"

// The one convert merge: the items of the merge list joined into one output
// on the merge's own engine job, reported as "convert_merge_process" events.
namespace convertservice {

// The set-up of the current merge, after the merge route's hand-over.
void convertMergeTaskHandle();

// The destination before the flags are widened over the whole list, or the
// error "not has video and audio".
struct MergeDstResult {
    ortam_sdk::convert::DstConfig config;
    std::string error;
};
MergeDstResult getConvertMergeDstConfig(const handlemodel::ConvertMergeConfig& merge,
                                        const handlemodel::ConvertInfo& first);

std::string getConvertMergeRealTargetName(const std::string& folder, const std::string& name);

nlohmann::json convertMergeProcessData(int taskType, const std::string& uuid, int currentIndex, int total, int status,
                                       int finish, float percent, float totalPercent);

void cbConvertMergeCallBack(int state, int index, int total, float singleProgress, float totalProgress, float reserve,
                            const std::string& msg, const std::string& uuid, int sdkId, const std::any& userData);

}  // namespace convertservice
