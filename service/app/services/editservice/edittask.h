#pragma once

#include <string>

// The set-ups of edit exports and edit merges, run by the set-up worker.
namespace editservice {

// Sets up the edit export of the queued item `id` on the edit engine job.
void editTaskHandle(const std::string& id);

// Sets up the current edit merge on the edit engine job.
void editMergeTaskHandle();

// The output name of an export of `fileName` to `format`: its extension
// replaced by the format in lower case.
std::string outputName(const std::string& fileName, const std::string& format);

}  // namespace editservice
