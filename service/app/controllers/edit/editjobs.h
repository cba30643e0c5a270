#pragma once

#include <string>
#include <vector>

namespace controllers::edit {

// Stops the running edit export when it is one of these items, and the
// running edit merge when it holds one of them, waiting (bounded) for the
// job's end, so that a deletion never leaves the engine writing for an item
// that is gone.
void StopEditJobsOf(const std::vector<std::string>& uuids);

}  // namespace controllers::edit
