/*
 * Turns pictures or a video into a GIF, one job at a time on a shared engine, while the calling
 * thread waits for the result. `run` registers a job and hands its record to the worker side,
 * where `accept` queues it and `PumpGifs` starts it. The engine's callback then reports progress
 * or ends the job, which wakes the waiting caller and frees the engine for the next one. A cancel
 * can arrive at any point on this path; the job's flags, changed under the GIF family lock, settle
 * whether the cancel or the job's own end comes first.
 */
#include "service/app/services/gifservice/gifservice.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "service/app/applog/debugout.h"
#include "service/app/code/code.h"
#include "service/app/common/uuid.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/serialjobs.h"
#include "service/global/completion.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace gifservice {

namespace {

using handlemodel::GifPictureInfo;
using handlemodel::GifVideoInfo;
using namespace std::chrono_literals;

constexpr auto kHandOverWait = 60s;
constexpr auto kGifEndWait = std::chrono::hours(2);
constexpr auto kShutdownStopWait = 5s;

// One GIF request. The flags are guarded by the GIF family lock.
struct GifJob {
    std::string uuid;
    std::shared_ptr<GifPictureInfo> picture;  // one of the two
    std::shared_ptr<GifVideoInfo> video;
    // Wakes `run`: finish delivers an end, dismiss stands for a cancelled or stopped job.
    global::Completion<GifEnd> done;
    std::string dst;
    bool queued = false;
    // True only after the engine's Start has returned without an error; until then `cancel` leaves
    // the stop to the set-up.
    bool started = false;
    bool cancelRequested = false;
    // Set by `cancel`, or by `run` when the hand-over fails. Once set, no progress is printed and
    // an end reported by the engine counts as a stop.
    bool cancelled = false;
};

using GifPointer = std::shared_ptr<GifJob>;

services::SerialJobs<GifJob>& gifJobs()
{
    static services::SerialJobs<GifJob> jobs;
    return jobs;
}

// Requests by uuid, from their route until their end. GIF family lock.
std::map<std::string, GifPointer>& gifRequests()
{
    static std::map<std::string, GifPointer> requests;
    return requests;
}

// What differs between the two kinds of task.
template <typename Record>
struct Kind;

template <>
struct Kind<GifPictureInfo> {
    static constexpr const char* route = "gif_picture";
    static constexpr const char* handling = "handle picture to gif task";
    static handlemodel::TaskMap<GifPictureInfo>& map() { return global::GifPictureMap(); }
    static global::HandOver<std::shared_ptr<GifPictureInfo>>& channel() { return global::GifPictureChan(); }
    static std::shared_ptr<GifPictureInfo>& of(GifJob& job) { return job.picture; }
    static void fill(const GifPictureInfo& record, ortam_sdk::GifConfig& config)
    {
        config.InType = 1;
        config.Duration = record.Duration;
    }
};

template <>
struct Kind<GifVideoInfo> {
    static constexpr const char* route = "gif_video";
    static constexpr const char* handling = "handle video to gif task";
    static handlemodel::TaskMap<GifVideoInfo>& map() { return global::GifVideoMap(); }
    static global::HandOver<std::shared_ptr<GifVideoInfo>>& channel() { return global::GifVideoChan(); }
    static std::shared_ptr<GifVideoInfo>& of(GifJob& job) { return job.video; }
    static void fill(const GifVideoInfo& record, ortam_sdk::GifConfig& config)
    {
        config.InType = 0;
        config.Fps = record.Fps;
        config.Begin = static_cast<unsigned>(record.Begin);
        config.End = static_cast<unsigned>(record.End);
    }
};

void writeLine(const std::string& text)
{
    utils::PlainLine(text);
}

// Four digits for the year and two each for month, day, hour, minute and second make 14.
// localtime_r writes to the local buffer, so no other thread can overwrite the result.
std::string localTime14()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
    return text;
}

// The settings of a task; the output name is made free in the save folder
// (two tasks of one stem in one second would otherwise write one file).
template <typename Record>
ortam_sdk::GifConfig gifConfigInfo(const Record& record)
{
    ortam_sdk::GifConfig config;
    config.FileNames = record.Files;
    std::string name = GifFileName(record.Files.empty() ? "" : record.Files.front(), localTime14());
    // An empty result leaves Dst empty, and `gifTaskHandle` then fails the task without calling
    // Start.
    std::string free = utils::ChangeTargetFileName(record.SavePath, name);
    config.Dst = free.empty() ? "" : utils::slashpath::Join({record.SavePath, free});
    config.Width = static_cast<int>(record.Width);
    config.Height = static_cast<int>(record.Height);
    config.PictureWaterMarkInfo = {static_cast<int>(record.HasPictureMark), record.PictureFullPath,
                                   static_cast<int>(record.X), static_cast<int>(record.Y)};
    Kind<Record>::fill(record, config);
    return config;
}

nlohmann::ordered_json gifProcessData(const std::string& uuid, int status, float progress)
{
    nlohmann::ordered_json data;
    data["current_index"] = 1;
    data["percent"] = compressionservice::percentText(progress);
    data["status"] = status;
    data["total"] = 1;
    data["totalPercent"] = compressionservice::percentText(progress);
    data["uuid"] = uuid;
    return data;
}

// Frees the job's place and, when the queue's release returns true, rings the worker so that a
// waiting task can be set up. It comes last in an end: once the place is free, the next job may
// start and StopGif stops waiting.
void release(const GifPointer& job)
{
    if (gifJobs().release(job)) {
        global::CompressionWorkerBell()->ring();
    }
}

// Takes the task out of its map and the request list; family lock held.
template <typename Record>
void forget(GifJob& job)
{
    std::string error;
    const std::shared_ptr<Record>& record = Kind<Record>::of(job);
    // Compares the record itself, so an entry that isn't this job's stays. After a cancel both
    // entries are already gone and nothing more is removed.
    if (Kind<Record>::map().Get(job.uuid, error) == record) {
        Kind<Record>::map().Delete(job.uuid);
    }
    gifRequests().erase(job.uuid);
}

// The end of a stopped job: its partial output goes, and nothing is told.
template <typename Record>
void endStoppedGif(const GifPointer& job)
{
    writeLine("gif task is cancel");
    std::error_code ignored;
    if (!job->dst.empty()) {
        std::filesystem::remove(job->dst, ignored);
    }
    {
        auto jobs = global::GifJobs().lock();
        forget<Record>(*job);
    }
    // After `cancel` the caller has already been woken; after `StopGif` this is what wakes it.
    job->done.dismiss();
    release(job);
}

// Ends a job as finished or failed, unless a cancel got in first. The check of `cancelled` and the
// removal from the map share one lock hold, so either the cancel wins and the job ends as stopped,
// or this end wins and a later cancel finds no task and returns false.
template <typename Record>
void endGif(const GifPointer& job, int status)
{
    // A finish report counts only if the output passes this check; otherwise the job ends as
    // failed.
    if (status == handlemodel::TaskFinished && !ortam_sdk::KeepOutputIfWhole(job->dst, true, false)) {
        writeLine("gif output missing or incomplete: " + job->dst);
        status = handlemodel::TaskFailed;
    }
    common::FailureCause cause;
    if (status == handlemodel::TaskFailed) {
        std::vector<std::string> sources;
        std::string output;
        {
            auto state = global::GifJobs().lock();
            sources = Kind<Record>::of(*job)->Files;
            output = job->dst;
        }
        cause = common::DiagnoseJobFailure(sources, output);
    }
    GifEnd end;
    {
        auto state = global::GifJobs().lock();
        // A cancel answered before the engine heard it: the job ends
        // stopped, as its client was told.
        if (!job->cancelled) {
            Kind<Record>::of(*job)->Status = static_cast<uint8_t>(status);
            end = {GifEnd::Kind::Ended, status, job->dst, cause};
            forget<Record>(*job);
        }
    }
    if (end.kind != GifEnd::Kind::Ended) {
        endStoppedGif<Record>(job);
        return;
    }
    job->done.finish(end);
    release(job);
}

// States 1, 3, 4 and 10 carry progress, finish, stop and failure; 2 and the rest are only logged.
// errNo goes to the log and has no effect on the outcome.
template <typename Record>
void cbGifCallBack(int state, float progress, int errNo, const std::any& userData)
{
    const std::string stateLine = "state = " + std::to_string(state) + " value = " + std::to_string(progress) +
                                  " errNo = " + std::to_string(errNo);
    writeLine("========Gif CbCallBack start ======= ");
    writeLine(stateLine);
    writeLine("========Gif CbCallBack end ======= ");
    // The pointer form of any_cast gives null on a type mismatch, where the value form would throw
    // into the engine.
    const GifPointer* job = std::any_cast<GifPointer>(&userData);
    if (job == nullptr || !*job) {
        return;
    }
    switch (state) {
    case 1: {
        // Printed under the lock, so that no report passes a cancel's answer.
        auto jobs = global::GifJobs().lock();
        if (!(*job)->cancelled) {
            compressionservice::printEvent(Kind<Record>::route, code::Success,
                                           gifProcessData((*job)->uuid, handlemodel::TaskRunning, progress));
        }
        break;
    }
    case 2:
        writeLine("Gif not pause");
        break;
    case 3:
        endGif<Record>(*job, handlemodel::TaskFinished);
        break;
    case 4:
        endStoppedGif<Record>(*job);
        break;
    case 10:
        endGif<Record>(*job, handlemodel::TaskFailed);
        break;
    default:
        writeLine("this is gif default");
        writeLine(stateLine);
        break;
    }
}

// Creates the engine job on first use and keeps it for later tasks. A failed creation stores
// nothing, so the next task tries again.
std::shared_ptr<ortam_sdk::GifMng> getGlobalGifWork()
{
    if (auto job = global::GifWork().Get()) {
        return job;
    }
    writeLine("Create gif work");
    std::string error;
    std::shared_ptr<ortam_sdk::GifMng> job = ortam_sdk::GifCreate(error);
    if (!job) {
        writeLine("Create gif work error: " + error);
        return nullptr;
    }
    global::GifWork().Set(job);
    return job;
}

// False when the task did not start (passed over or failed at once).
template <typename Record>
bool gifTaskHandle(const GifPointer& job)
{
    const std::shared_ptr<Record> record = Kind<Record>::of(*job);
    Record copy;
    {
        auto state = global::GifJobs().lock();
        std::string error;
        // `accept` enqueues after dropping the lock, so a cancel in between may find nothing to
        // withdraw; the cancelled job is caught here.
        if (job->cancelled || Kind<Record>::map().Get(job->uuid, error) != record) {
            gifJobs().release(job);
            return false;
        }
        record->Status = handlemodel::TaskRunning;
        copy = *record;
    }
    writeLine(Kind<Record>::handling);
    ortam_sdk::GifConfig config = gifConfigInfo(copy);
    {
        auto state = global::GifJobs().lock();
        record->GifConfig = config;
        job->dst = config.Dst;
    }
    std::shared_ptr<ortam_sdk::GifMng> engine = getGlobalGifWork();
    if (!engine) {
        endGif<Record>(job, handlemodel::TaskFailed);
        return false;
    }
    // Stays negative when Dst is empty, so both that case and a refused Start take the failure
    // path below.
    int result = -1;
    if (!config.Dst.empty()) {
        // Set before Start so that the first report already carries this job.
        engine->CallBack(cbGifCallBack<Record>, job);
        applog::DebugOut("GIF SDK Config", config.Dst, config.FileNames);
        result = engine->Start(config);
    }
    if (result < 0) {
        global::NuvexZap().error("Gif SDK error sdk ret = {}", result);
        endGif<Record>(job, handlemodel::TaskFailed);
        return false;
    }
    bool stopNow = false;
    {
        auto state = global::GifJobs().lock();
        // Setting `started` and reading `cancelRequested` in one lock hold closes the gap with
        // `cancel`: it either sees `started` and stops the engine itself, or has left its request
        // to be read here.
        job->started = true;
        stopNow = job->cancelRequested;
    }
    if (stopNow) {
        engine->Stop();
    }
    return true;
}

// Blocks the caller: up to 60 seconds for the hand-over, then up to two hours for the end.
template <typename Record>
GifEnd run(const std::shared_ptr<Record>& record)
{
    auto job = std::make_shared<GifJob>();
    job->uuid = common::GenerateUuid();
    Kind<Record>::of(*job) = record;
    {
        auto state = global::GifJobs().lock();
        record->Uuid = job->uuid;
        record->Status = handlemodel::TaskQueued;
        // Registered before the hand-over, because `accept` looks the job up by uuid and drops a
        // record it can't find.
        gifRequests()[job->uuid] = job;
        Kind<Record>::map().Set(job->uuid, record);
    }
    if (!Kind<Record>::channel().send(record, kHandOverWait)) {
        auto state = global::GifJobs().lock();
        job->cancelled = true;
        gifJobs().withdraw(job);
        forget<Record>(*job);
        return GifEnd{};
    }
    std::optional<GifEnd> end;
    switch (job->done.wait(kGifEndWait, end)) {
    case global::Completion<GifEnd>::Outcome::Finished:
        return *end;
    case global::Completion<GifEnd>::Outcome::Dismissed:
        return GifEnd{GifEnd::Kind::Cancelled, 0, ""};
    default:
        return GifEnd{};
    }
}

template <typename Record>
bool cancel(const std::string& uuid)
{
    GifPointer job;
    std::shared_ptr<ortam_sdk::GifMng> stop;
    {
        auto state = global::GifJobs().lock();
        std::string error;
        std::shared_ptr<Record> record = uuid.empty() ? nullptr : Kind<Record>::map().Get(uuid, error);
        if (!record) {
            return false;
        }
        Kind<Record>::map().Delete(uuid);
        auto found = gifRequests().find(uuid);
        if (found != gifRequests().end()) {
            job = found->second;
            gifRequests().erase(found);
            job->cancelled = true;
            if (gifJobs().running() == job) {
                if (job->started) {
                    stop = global::GifWork().Get();
                } else {
                    // Set-up is still under way; `gifTaskHandle` stops the engine once Start has
                    // returned.
                    job->cancelRequested = true;
                }
            } else {
                gifJobs().withdraw(job);
            }
        }
    }
    if (job) {
        // Wakes `run` at once, without waiting for the engine to stop. This and the stop below
        // come after the lock is dropped, as the engine's end report takes the same lock.
        job->done.dismiss();
    }
    if (stop) {
        stop->Stop();
    }
    return true;
}

template <typename Record>
void accept(const std::shared_ptr<Record>& record)
{
    GifPointer job;
    {
        auto state = global::GifJobs().lock();
        auto found = gifRequests().find(record->Uuid);
        if (found == gifRequests().end() || found->second->queued || found->second->cancelled) {
            return;
        }
        job = found->second;
        job->queued = true;
    }
    gifJobs().enqueue(job);
}

}  // namespace

GifEnd RunPicture(const std::shared_ptr<GifPictureInfo>& record)
{
    return run(record);
}

GifEnd RunVideo(const std::shared_ptr<GifVideoInfo>& record)
{
    return run(record);
}

bool CancelPicture(const std::string& uuid)
{
    return cancel<GifPictureInfo>(uuid);
}

bool CancelVideo(const std::string& uuid)
{
    return cancel<GifVideoInfo>(uuid);
}

void AcceptPicture(const std::shared_ptr<GifPictureInfo>& record)
{
    accept(record);
}

void AcceptVideo(const std::shared_ptr<GifVideoInfo>& record)
{
    accept(record);
}

void PumpGifs()
{
    // Goes on past tasks that failed or were cancelled. Once one has started the engine is busy,
    // and the release at its end rings for the next.
    while (GifPointer job = gifJobs().next()) {
        const bool started = job->video ? gifTaskHandle<GifVideoInfo>(job) : gifTaskHandle<GifPictureInfo>(job);
        if (started) {
            return;
        }
    }
}

void StopGif()
{
    GifPointer job;
    {
        auto state = global::GifJobs().lock();
        GifPointer running = gifJobs().running();
        if (running && running->started) {
            job = running;
        }
    }
    if (!job) {
        return;
    }
    if (auto engine = global::GifWork().Get()) {
        engine->Stop();
    }
    // As the other jobs at shutdown: the process ends once the job's end
    // has run (its output gone, its journal entry closed), or at the bound.
    const auto deadline = std::chrono::steady_clock::now() + kShutdownStopWait;
    // Comparing with this job, rather than testing whether any job runs, lets the wait end even if
    // the next queued task has taken the engine.
    while (gifJobs().running() == job && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
}

// Only the last extension is cut: "/a/trip.cut.mp4" gives the stem "trip.cut". A name without a
// dot is kept whole, and an empty path gives a name that starts with "_".
std::string GifFileName(const std::string& firstFile, const std::string& localTime14)
{
    const size_t slash = firstFile.rfind('/');
    std::string last = slash == std::string::npos ? firstFile : firstFile.substr(slash + 1);
    const size_t dot = last.rfind('.');
    std::string stem = dot == std::string::npos ? last : last.substr(0, dot);
    return stem + "_" + localTime14 + ".gif";
}

// Function-local statics are destroyed in reverse order of construction, so making these early
// lets them outlive statics made later.
void TouchGifState()
{
    gifJobs();
    gifRequests();
}

}  // namespace gifservice
