#pragma once

#include <string>
#include <vector>

// What the daemon's start-up and shutdown call of the convert and edit job
// services. The queues, dispatchers and running-task holders plug in behind
// these functions; until a job has been queued there is nothing to start or
// stop, and each call returns at once.
namespace taskservice {

// Starts the edit dispatcher, the set-up worker and the convert dispatcher,
// each on a task of its own, and returns at once.
void Start();

// Each stops the engine job of the running task of its queue, if any. The
// edit and convert stops return once the job has ended.
void StopCompressionTask();
void StopEditTask();
void StopConvertTask();

// Stop the edit merge or the convert merge when one is in progress.
void StopEditMerge();
void StopConvertMerge();

// Asks the engine to stop the running separation, noise-removal and
// speech-to-text jobs, so that nothing writes into the temporary folders
// while they are removed.
void StopAiTasks();

// Removes the three AI temporary folders with everything in them; errors are
// ignored.
void ClearTempDir();

// The removal behind ClearTempDir: refuses (removes nothing, false) when
// `home` is empty or relative, or when a folder lies below neither `home` nor
// `dataRoot` (the application-support folder).
bool removeTempFolders(const std::string& home, const std::string& dataRoot, const std::vector<std::string>& folders);

}  // namespace taskservice
