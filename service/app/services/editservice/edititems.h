#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/editinfo.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"

// Rules shared by the edit routes and jobs over the items of a project.
namespace editservice {

// The item held under the uuid, or null.
std::shared_ptr<handlemodel::EditInfo> FindEditItem(const std::string& uuid);

// A target name not yet used by the project's items of the same source
// format: the source name itself, else "stem(n).ext" in lower case. Takes
// the edit job-state lock: the caller must not hold it.
std::string getTargetFileName(const std::string& sourceName, const std::string& projectId);
// The same rule over the names already taken (lower case).
std::string targetNameAmong(const std::string& sourceName, const std::vector<std::string>& takenLower);

// A usable speed: finite and above 0.
bool validSpeed(float speed);
// lengthMs / speed in decimal arithmetic, truncated to whole ms; 0 for a
// speed that is not usable.
int64_t speedScaledDuration(int64_t lengthMs, float speed);
// The size estimate of an item for a target duration. Caller holds the lock.
int64_t targetSizeOf(const handlemodel::EditInfo& info, int64_t durationMs);

// A fresh item for a probed file, with the default edit settings.
handlemodel::EditInfo NewEditItem(const std::string& path, const std::string& projectId,
                                  const ortam_sdk::MediaInfomation& probe);

std::string lowerText(std::string text);

// Removes the first occurrence only: an item queued twice keeps its second turn.
void removeFirstKey(global::TaskQueue& queue, const std::string& key);

// A JSON object with its keys in alphabetical order (reply and event data).
global::Json sortedObject(std::vector<std::pair<std::string, global::Json>> members);

}  // namespace editservice
