#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/compressioninfo.h"
#include "service/app/model/compressioncompleted.h"
#include "service/app/services/completedrows.h"

// The list of finished compressions (table compression_completed) and the
// format name of a preset.
namespace compressionservice {

// What a finished compression leaves behind, copied from its task record
// while the job-state lock is held.
struct FinishedCompression {
    std::string CompressionId;
    std::string TaskId;
    int64_t BitrateType = 0;
    std::string OutFormat;
    std::string SourceThumbnail;
    std::string FileDir;     // the target folder
    std::string OutputPath;  // the path the engine wrote
    std::string CompressionSetting;  // the whole task record as JSON text
};

// The copy the end handler takes under the compression job-state lock.
FinishedCompression FinishedCompressionOf(const handlemodel::CompressionInfo& info);

// Stores the finished compression under the probe of its output. "" when
// stored, else the error text.
std::string SaveCompressionCompletedInfo(const FinishedCompression& compression);

// The row with this id, or none; a row with every field empty when the
// database fails.
std::optional<model::CompressionCompleted> GetCompressionCompletedById(int64_t id);

// Every row in storage order; empty on failure.
std::vector<model::CompressionCompleted> GetCompressionCompletedList();

// Removes the rows (is_del is not used); errors are logged only.
void DeleteCompressionCompletedInfo(const std::vector<int64_t>& ids);

// Only `file_name` may be changed; no other column, `updated` included,
// moves. "" when done, else the error text.
std::string UpdatesCompressionCompletedById(int64_t id, const services::ColumnValues& fields);

// The name of the format type of a built-in preset; "" when there is none.
std::string GetFormatTypeNameByCfgId(const std::string& cfgId);

}  // namespace compressionservice
