#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

// The convert and edit job services as the daemon's start-up and shutdown
// see them: two dispatchers that hand the head of their queue to one set-up
// worker, the shared engine jobs, and the stop operations.
namespace taskservice {

// Starts the edit dispatcher, the set-up worker and the convert dispatcher,
// each on a task of its own, and returns at once. Later calls do nothing.
void Start();

// The shared engine jobs, created on first use (creation is serialised) and
// kept until the process ends; null after a failed creation, which the next
// call tries again. Conversions (and the subtitle render) run on the convert
// job, convert merges on a job of their own, so that a merge set up while a
// conversion runs never takes over the conversion's reports.
std::shared_ptr<ortam_sdk::convert::SdkMng> GetGlobalConvertWork();
std::shared_ptr<ortam_sdk::convert::SdkMng> GetGlobalConvertMergeWork();
std::shared_ptr<ortam_sdk::edit::SdkMng> getGlobalEditWork();

// Each stops the engine job of the running task of its queue, if any. The
// edit and convert stops then wait (bounded) until the job's end handler has
// freed the queue, so that the partial output is gone before the process ends.
void StopCompressionTask();
void StopEditTask();
void StopConvertTask();

// The code a pause request answers once its wait is over: 0 when the job
// paused, 4001 "Task not running" when it ended first, -1 when it told
// neither in time.
int PauseAnswer(const std::optional<global::PauseReport>& report);

// Stop the edit merge or the convert merge when one is in progress, and wait
// (bounded) for its end.
void StopEditMerge();
void StopConvertMerge();

// Asks the engine to stop the running separation, noise-removal and
// speech-to-text jobs, so that nothing writes into the temporary folders
// while they are removed.
void StopAiTasks();

// Removes the three AI temporary folders with everything in them; errors are
// ignored.
void ClearTempDir();

// At start, once this is the only daemon of its user: what a daemon that
// was killed left goes. The partial outputs of its running jobs (each is
// announced as a "job_lost" event naming the output), the AI temporary
// folders, and the private temporary folders of processes that no longer run.
void RecoverKilledRun();

// Before the quit that follows the application's end: the queued convert,
// edit and compression tasks are journaled as lost under their targets, and
// the journal keeps the running jobs the quit then stops, so that the next
// start tells of every job the application's end left undone.
void KeepUndoneJobsForNextStart();

// The removal behind ClearTempDir: refuses (removes nothing, false) when
// `home` is empty or relative, or when a folder lies below neither `home` nor
// `dataRoot` (the application-support folder).
bool removeTempFolders(const std::string& home, const std::string& dataRoot, const std::vector<std::string>& folders);

}  // namespace taskservice
