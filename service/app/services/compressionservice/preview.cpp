/*
 * Runs preview compressions one at a time while each requester waits for its own result.
 * RunPreview records the request under its compression id and sends the id through a channel;
 * AcceptPreview moves the matching job into the serial queue, and PumpPreviews starts it on a
 * reused engine. Engine reports arrive in cbCompressionPreviewCallBack, which ends the wait and
 * frees the slot for the next job. Job flags and the lookups by id share the compression family
 * lock; waiters are woken and the engine is stopped outside it.
 */
#include "service/app/services/compressionservice/preview.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "service/app/applog/debugout.h"
#include "service/app/code/code.h"
#include "service/app/services/compressionservice/compressionservice.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/serialjobs.h"
#include "service/global/completion.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/utils/plainline.h"

namespace compressionservice {

namespace {

using handlemodel::CompressionInfo;
using namespace std::chrono_literals;

constexpr int64_t kPreviewLengthMs = 20000;
constexpr auto kHandOverWait = 60s;
constexpr auto kPreviewEndWait = std::chrono::hours(2);

// One preview request. The flags and the engine fields are guarded by the
// compression family lock.
struct PreviewJob {
    std::string id;
    std::shared_ptr<CompressionInfo> record;
    global::Completion<std::shared_ptr<CompressionInfo>> done;
    std::shared_ptr<ortam_sdk::compression::Compression> engine;
    std::string dst;
    bool queued = false;   // the worker has it
    bool setUp = false;    // taken for the engine job
    bool started = false;  // the engine runs it
    // Set when a cancel arrives while the job holds the slot but has not started; the worker then
    // stops the engine after Start returns.
    bool cancelRequested = false;
    bool cancelled = false;
};

using PreviewPointer = std::shared_ptr<PreviewJob>;

services::SerialJobs<PreviewJob>& previewJobs()
{
    static services::SerialJobs<PreviewJob> jobs;
    return jobs;
}

// The latest preview request of each compression id. Family lock.
std::map<std::string, PreviewPointer>& latestPreviews()
{
    static std::map<std::string, PreviewPointer> latest;
    return latest;
}

void writeLine(const std::string& text)
{
    utils::PlainLine(text);
}

// Erases the entry only while it still points at this job, so the end of an older run cannot drop
// a newer request for the same id. Needs the family lock held.
void forgetLatest(const PreviewPointer& job)
{
    auto found = latestPreviews().find(job->id);
    if (found != latestPreviews().end() && found->second == job) {
        latestPreviews().erase(found);
    }
}

// Frees the preview engine job for the next waiting preview.
void release(const PreviewPointer& job)
{
    if (previewJobs().release(job)) {
        global::CompressionWorkerBell()->ring();
    }
}

// Ends a preview that finished or failed. The status is written before done wakes the waiter, so
// RunPreview's caller reads the final value. A failed preview keeps its map entries.
void endPreview(const PreviewPointer& job, int status)
{
    {
        auto state = global::CompressionJobs().lock();
        job->record->CompressionStatus = static_cast<uint8_t>(status);
        if (status == handlemodel::TaskFinished) {
            std::string error;
            if (global::CompressionPreviewMap().Get(job->id, error) == job->record) {
                global::CompressionPreviewMap().Delete(job->id);
            }
            forgetLatest(job);
        }
    }
    job->done.finish(job->record);
    release(job);
}

nlohmann::ordered_json compressionPreviewProcessData(const std::string& id, int status, float progress)
{
    nlohmann::ordered_json data;
    data["compressionId"] = id;
    data["compressionStatus"] = status;
    data["current_index"] = 1;
    data["percent"] = percentText(progress);
    data["total"] = 1;
    data["totalPercent"] = progress;
    return data;
}

// States 3 and 10 both end through endPreview, 4 dismisses the waiter instead, and unlisted states
// are logged and leave the slot held.
void cbCompressionPreviewCallBack(int state, float progress, int errNo, const std::any& userData)
{
    const PreviewPointer* job = std::any_cast<PreviewPointer>(&userData);
    if (job == nullptr || !*job) {
        return;
    }
    const std::string& id = (*job)->id;
    switch (state) {
    case 1:
        printEvent("preview", code::Success, compressionPreviewProcessData(id, handlemodel::TaskRunning, progress));
        break;
    case 2:
        writeLine("preview task is pause, compression_id = " + id);
        break;
    case 3:
        endPreview(*job, handlemodel::TaskFinished);
        break;
    // Deletes the stopped run's output, ignoring errors. The dismissal matters after StopPreview,
    // which does not wake the waiter as CancelPreview does.
    case 4: {
        writeLine("preview task is cancel, compression_id = " + id);
        std::error_code ignored;
        if (!(*job)->dst.empty()) {
            std::filesystem::remove((*job)->dst, ignored);
        }
        {
            auto jobs = global::CompressionJobs().lock();
            forgetLatest(*job);
        }
        (*job)->done.dismiss();
        release(*job);
        break;
    }
    case 10:
        endPreview(*job, handlemodel::TaskFailed);
        break;
    default:
        writeLine("this is preview default");
        writeLine("state = " + std::to_string(state) + " value = " + std::to_string(progress) +
                  " errNo = " + std::to_string(errNo));
        break;
    }
}

// Creates the preview engine on first use and keeps it; a failed creation stores nothing, so the
// next preview tries again.
std::shared_ptr<ortam_sdk::compression::Compression> getGlobalPreviewCompressionWork()
{
    if (auto job = global::PreviewCompressionWork().Get()) {
        return job;
    }
    writeLine("Create preview compression work");
    std::string error;
    auto job = ortam_sdk::compression::Compression::Create(error);
    if (!job) {
        writeLine("Create preview CompressionWork error: " + error);
        return nullptr;
    }
    global::PreviewCompressionWork().Set(job);
    return job;
}

// False when the preview did not start (passed over or failed at once).
bool compressionPreviewTaskHandle(const PreviewPointer& job)
{
    CompressionInfo copy;
    {
        auto state = global::CompressionJobs().lock();
        std::string error;
        std::shared_ptr<CompressionInfo> stored = global::CompressionPreviewMap().Get(job->id, error);
        // The request may have been cancelled or replaced while it waited. The slot is freed
        // without ringing the bell, since PumpPreviews goes on to the next job itself.
        if (job->cancelled || stored != job->record) {
            if (!stored) {
                global::NuvexZap().error("Not Found info err: {}", error);
            }
            previewJobs().release(job);
            return false;
        }
        job->setUp = true;
        job->record->CompressionStatus = handlemodel::TaskRunning;
        // The copy lets getSdkConfigInfo probe the source without holding the family lock.
        copy = *job->record;
    }
    writeLine("handle preview task compression_id = " + job->id);
    std::shared_ptr<ortam_sdk::compression::Compression> engine = getGlobalPreviewCompressionWork();
    // Stays -1 when there is no engine or no free destination name, so both take the same failure
    // path as a negative Start result.
    int result = -1;
    if (engine) {
        auto [config, video, audio] = getSdkConfigInfo(copy);
        config.BClip = 1;
        config.StartTime = 0;
        // A source of 45000 ms gets EndTime 20000; one of 8000 ms is used whole, with EndTime
        // 8000.
        config.EndTime = static_cast<int>(std::min(copy.SourceFile.Duration, kPreviewLengthMs));
        {
            auto state = global::CompressionJobs().lock();
            job->record->CompressionWork = engine;
            job->record->ErrorMsg = "this is preview task";
            job->record->SdkInfo = config;
            job->engine = engine;
            job->dst = config.Dst;
        }
        if (!config.Dst.empty()) {
            // Registered before Start and again for each run, because the engine is reused and its
            // reports must carry the current job.
            engine->Callback(cbCompressionPreviewCallBack, job);
            applog::DebugOut("SDK Config", config.Src, config.Dst, video, audio);
            result = engine->Start(config, video, audio);
        }
    }
    if (result < 0) {
        global::NuvexZap().error("SDK error sdk ret = {}", result);
        endPreview(job, handlemodel::TaskFailed);
        return false;
    }
    bool stopNow = false;
    {
        // Setting started and reading cancelRequested under one lock leaves no gap: CancelPreview
        // either sees started and stops the engine, or has left the flag for this check.
        auto state = global::CompressionJobs().lock();
        job->started = true;
        stopNow = job->cancelRequested;
    }
    if (stopNow) {
        engine->Stop();
    }
    return true;
}

}  // namespace

// Finished covers a failed preview too, so the caller has to read the record's CompressionStatus;
// record is assigned for that outcome alone.
PreviewEnd RunPreview(const std::shared_ptr<CompressionInfo>& preview, std::shared_ptr<CompressionInfo>& record)
{
    auto job = std::make_shared<PreviewJob>();
    job->id = preview->CompressionId;
    job->record = preview;
    PreviewPointer superseded;
    {
        auto state = global::CompressionJobs().lock();
        PreviewPointer& latest = latestPreviews()[job->id];
        // A request not yet set up is replaced and its caller gets Cancelled. One already set up
        // keeps running and merely stops being the latest.
        if (latest && !latest->setUp) {
            superseded = latest;
            superseded->cancelled = true;
            previewJobs().withdraw(superseded);
        }
        latest = job;
        global::CompressionPreviewMap().Set(job->id, preview);
    }
    if (superseded) {
        superseded->done.dismiss();
    }
    if (!global::CompressionPreviewChan().send(job->id, kHandOverWait)) {
        auto state = global::CompressionJobs().lock();
        job->cancelled = true;
        previewJobs().withdraw(job);
        forgetLatest(job);
        return PreviewEnd::Lost;
    }
    std::optional<std::shared_ptr<CompressionInfo>> ended;
    switch (job->done.wait(kPreviewEndWait, ended)) {
    case global::Completion<std::shared_ptr<CompressionInfo>>::Outcome::Finished:
        record = *ended;
        return PreviewEnd::Finished;
    case global::Completion<std::shared_ptr<CompressionInfo>>::Outcome::Dismissed:
        return PreviewEnd::Cancelled;
    default:
        return PreviewEnd::Lost;
    }
}

// Returns false unless the id has a stored preview and is in the batch list. The waiter is woken
// at once, but a running job keeps the slot until the engine reports its end.
bool CancelPreview(const std::string& id)
{
    PreviewPointer job;
    std::shared_ptr<ortam_sdk::compression::Compression> stop;
    {
        auto state = global::CompressionJobs().lock();
        std::string error;
        std::shared_ptr<CompressionInfo> record =
            id.empty() ? nullptr : global::CompressionPreviewMap().Get(id, error);
        const auto& list = state->CompressionList;
        if (!record || std::find(list.begin(), list.end(), id) == list.end()) {
            return false;
        }
        global::CompressionPreviewMap().Delete(id);
        auto found = latestPreviews().find(id);
        if (found != latestPreviews().end() && found->second->record == record) {
            job = found->second;
            latestPreviews().erase(found);
            job->cancelled = true;
            if (previewJobs().running() == job) {
                if (job->started) {
                    stop = job->engine;
                } else {
                    job->cancelRequested = true;
                }
            } else {
                previewJobs().withdraw(job);
            }
        }
    }
    if (job) {
        job->done.dismiss();
    }
    if (stop) {
        stop->Stop();
    }
    return true;
}

// The channel carries just the id, so two quick requests can deliver it twice: the first delivery
// queues the latest job, the second finds queued set and returns. A cancel that slips in before
// enqueue is caught when the worker takes the job.
void AcceptPreview(const std::string& id)
{
    PreviewPointer job;
    {
        auto state = global::CompressionJobs().lock();
        auto found = latestPreviews().find(id);
        if (found == latestPreviews().end() || found->second->queued || found->second->cancelled) {
            return;
        }
        job = found->second;
        job->queued = true;
    }
    previewJobs().enqueue(job);
}

// Starts at most one preview, skipping jobs that were passed over or failed. After a start,
// release rings the worker bell once the slot is free again.
void PumpPreviews()
{
    while (PreviewPointer job = previewJobs().next()) {
        if (compressionPreviewTaskHandle(job)) {
            return;
        }
    }
}

void StopPreview()
{
    std::shared_ptr<ortam_sdk::compression::Compression> stop;
    {
        auto state = global::CompressionJobs().lock();
        PreviewPointer running = previewJobs().running();
        if (running && running->started) {
            stop = running->engine;
        }
    }
    if (stop) {
        stop->Stop();
    }
}

// Constructs both function-local statics now instead of at first use; destruction runs in reverse
// order, so they outlive statics constructed after this call.
void TouchPreviewState()
{
    previewJobs();
    latestPreviews();
}

}  // namespace compressionservice
