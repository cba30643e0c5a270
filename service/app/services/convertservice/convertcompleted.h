#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/convertinfo.h"
#include "service/app/handlemodel/mergeconfig.h"
#include "service/app/model/convertcompleted.h"
#include "service/app/services/completedrows.h"

// The list of finished conversions and merges (table convert_completed).
namespace convertservice {

// What a finished conversion leaves behind, copied from its task record
// while the job-state lock is held, so the database work runs without it.
struct FinishedConversion {
    std::string Uuid;
    std::string TaskId;
    std::string FileDir;     // the item's target folder
    std::string OutputPath;  // the path the engine wrote
    int64_t FileType = 0;
    int64_t TaskType = 0;
    int64_t Mode = 0;
    std::string Format;
    std::string Thumbnail;    // the item's target thumbnail
    std::string ConvertInfo;  // the whole task record as JSON text
};

// What a finished merge leaves behind; the type and format are its first
// item's.
struct FinishedMerge {
    std::string FirstUuid;
    int64_t FileType = 0;
    int64_t TaskType = 0;
    int64_t Mode = 0;  // the mode of the merge's destination settings
    std::string Format;
    std::string SavePath;
    std::string OutputPath;
    std::string MergeConfig;  // the whole merge record as JSON text
};

// The copies the end handlers take under the convert job-state lock.
FinishedConversion FinishedConversionOf(const handlemodel::ConvertInfo& info);
FinishedMerge FinishedMergeOf(const handlemodel::ConvertMergeConfig& config);

// Stores the finished conversion under the probe of its output. "" when
// stored, else the error text.
std::string SaveConvertCompletedInfo(const FinishedConversion& conversion);

// As above for a merge, with a fresh thumbnail of the output; "all file
// merge failed" and no row when no file is at the output path.
std::string SaveMergeCompletedInfo(const FinishedMerge& merge);

// Rows of this task type (every row for 0 or less), newest first; rows of
// the same second in the order they were written. Empty on failure.
std::vector<model::ConvertCompleted> GetConvertCompletedList(int64_t taskType);

std::optional<model::ConvertCompleted> GetConvertedInfoById(int64_t id);

// Only `file_name` may be changed. "" when done, else the error text.
std::string UpdatesConvertCompletedById(int64_t id, const services::ColumnValues& columns);

void DeleteConvertCompleted(const std::vector<int64_t>& ids);

}  // namespace convertservice
