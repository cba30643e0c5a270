#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "service/app/common/failurereason.h"
#include "service/global/request.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"

// What the three AI audio route groups share: paths, the progress event and
// the guard of an engine runner.
namespace controllers::ai {

// True only for an existing regular file (links followed).
bool IsRegularFile(const std::string& path);

// The final path component without its extension (the text from its last
// "."), and the final component itself.
std::string FileStem(const std::string& path);
std::string FileBase(const std::string& path);

// The first checks of every add_file: a regular file (3002 {file}), a media
// file (3002 {format: 0}) with sound (3009 {has_audio: 0}). False when a
// reply was written.
bool ProbeSource(routes::Context& context, const std::string& file, ortam_sdk::MediaInfomation& info);

// The two-stem model folder and the speech model file under the configured
// model folder.
std::string SeparationModelDir();
std::string SpeechModelFile();

// The task's own folder `<toolDir>/<uuid>`: the tool folder is made with its
// missing parents and set to 0755, the task folder 0700. "" with `error` set
// when it cannot be made.
std::string MakeTaskDir(const std::string& toolDir, const std::string& uuid, std::string& error);

// Removes a task folder made by MakeTaskDir; anything that is not a folder
// directly inside `toolDir` is left alone.
void RemoveTaskDir(const std::string& toolDir, const std::string& taskDir);

// "%.2f" of a percent.
std::string FormatPercent(float percent);

// Prints one AI progress event: `AiProcessData` with its keys sorted, code 0
// "Success". `srtType` < 0 leaves the key out; a failed job's known cause
// adds its reason keys.
void PrintProcessEvent(const std::string& route, const std::string& uuid, int status, const std::string& percent,
                       const nlohmann::json& targetFile, int srtType = -1,
                       const ::common::FailureCause& cause = ::common::FailureCause());

// One plain line on standard output.
void PrintLine(const std::string& line);

// Whether an engine report of an AI or convert job ends the job (everything
// but progress and pause).
bool IsFinalState(int state);

// One engine runner and the job the daemon last started on it. A job runs to
// its own end: a start while one runs is refused, never made at the cost of
// the running job, whose reports and clean-up then stay with its own task.
// Kinds tell apart the route groups that share a runner.
class RunnerGuard {
public:
    struct Ticket {
        int kind = 0;
        std::string uuid;
    };

    // Serialises the whole check-then-start sequence of the runner's starts.
    std::unique_lock<std::mutex> Claim() { return std::unique_lock<std::mutex>(startMutex_); }

    // Marks a job of `kind` (its task's uuid) as started; its final report
    // calls End, before it announces the end, so that a client that reads
    // the end may start the next job at once.
    std::shared_ptr<Ticket> Begin(int kind, const std::string& uuid);
    // The job's final report, or its start failed; a later job's ticket is
    // left alone.
    void End(const std::shared_ptr<Ticket>& ticket);

    // The kind of the running job; -1 when none runs.
    int RunningKind() const;

    // Replies 4003 "Task is running" with the running job's uuid and answers
    // true when a job runs; false, with nothing written, when none does.
    bool RefuseWhileRunning(routes::Context& context) const;

private:
    std::mutex startMutex_;  // held across one whole start sequence
    mutable std::mutex mutex_;  // guards running_
    std::shared_ptr<Ticket> running_;
};

// The user data of an AI job's callback: the task and the job's ticket.
template <typename Task>
struct JobBinding {
    std::shared_ptr<Task> task;
    std::shared_ptr<RunnerGuard::Ticket> ticket;
};

template <typename Task>
JobBinding<Task> BindingOf(const std::any& userData)
{
    const auto* binding = std::any_cast<JobBinding<Task>>(&userData);
    return binding == nullptr ? JobBinding<Task>() : *binding;
}

// Removes a file; a failure is ignored.
void RemoveQuietly(const std::string& path);

}  // namespace controllers::ai
