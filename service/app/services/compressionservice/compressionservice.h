#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/compressioninfo.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"

// The compression queue: one dispatcher that hands the queue head to the
// compression worker every 200 ms when the engine job is free, the worker
// that also sets up previews and GIF jobs, and the engine reports that end
// each task.
//
// Besides the shared job state of jobstate.h this service keeps the run on
// the compression engine job (which task, and whether its queue entry has
// already been taken out by a cancel); it is guarded by the compression
// family lock like the lists.
namespace compressionservice {

// Starts the compression dispatcher and the compression worker, each on a
// task of its own, and returns at once; they run until the process ends.
void Start();

// Appends the id to the batch's percent list and then to the queue.
void SendCompressionTask(const std::string& compressionId);

// Data of a "compression" event; none while the batch is empty. Call with
// the compression family lock held.
std::optional<nlohmann::ordered_json> compressionProcessData(const global::CompressionJobState& state,
                                                             const std::string& id, int status, float progress);

// The engine configuration of a task: a fresh probe of the source and a free
// destination name in the target folder. An empty `Dst` when no free name
// could be made.
std::tuple<ortam_sdk::SdkConfig, ortam_sdk::SdkVideoMediaConfig, ortam_sdk::SdkAudioMediaConfig> getSdkConfigInfo(
    const handlemodel::CompressionInfo& record);

// Pause and restore of the running task: a code of the code table (2003 not
// a queued task, 4001 not the running one, 4002 not paused; -1 when the
// engine did not report the pause in time). Pause returns once the engine
// reports the job paused.
int PauseTask(const std::string& id);
int RestoreTask(const std::string& id);

// Cancels one queued or running task (status 0, out of the batch); false
// when the id is not a queued task. A running job is stopped, and its stop
// report removes its output and its queue entry.
bool CancelTask(const std::string& id);

// Cancels a queued task as CancelTask does and, when its job runs, waits
// (bounded) until the job has ended; for a task about to be deleted.
void CancelTaskAndWait(const std::string& id);

// Cancels every queued task and stops the running one; the id of the task
// that was marked running ("" when none).
std::string CancelAll();

// Stops the running compression and waits (bounded) for its end; called at
// shutdown.
void StopCompressionTask();

}  // namespace compressionservice
