#include "service/app/services/compressionservice/compressionservice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "multimedia/base/linewriter.h"
#include "service/app/applog/debugout.h"
#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/failurereason.h"
#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/handlemodel/totalpercent.h"
#include "service/app/services/compressionservice/compressioncompleted.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/compressionservice/preview.h"
#include "service/app/services/compressionservice/targetrules.h"
#include "service/app/services/gifservice/gifservice.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/global.h"
#include "service/global/serverquit.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace compressionservice {

namespace {

using handlemodel::CompressionInfo;
using namespace std::chrono_literals;

constexpr auto kTick = 200ms;
// The engine job is destroyed on the 25th empty tick in a row.
constexpr int kIdleTicksBeforeDestroy = 24;
constexpr auto kHandOverWait = 2s;
constexpr auto kPauseReportWait = 10s;
constexpr auto kShutdownStopWait = 5s;

// The task on the compression engine job. Guarded by the compression family
// lock. A task counts as running for the routes only once `started`: before
// that its engine job is not its own yet.
struct EngineRun {
    uint64_t token = 0;  // 0: the engine job is free
    std::string id;
    std::shared_ptr<ortam_sdk::compression::Compression> job;
    bool started = false;
    bool cancelRequested = false;  // a cancel came before the start returned
    bool entryRemoved = false;     // cancel-all took its queue entry already
};

EngineRun& currentRun()
{
    static EngineRun run;
    return run;
}

// What the engine reports of one run carry.
struct RunReport {
    std::shared_ptr<CompressionInfo> record;
    uint64_t token = 0;
    std::string id;
    std::string dst;
};

uint64_t nextToken()
{
    static std::atomic<uint64_t> tokens{0};
    return ++tokens;
}

void writeLine(const std::string& text)
{
    utils::PlainLine(text);
}

bool contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool contains(const std::list<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

void removeFirst(global::TaskQueue& list, const std::string& id)
{
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) {
        list.erase(found);
    }
}

void printCompression(const std::optional<nlohmann::ordered_json>& data)
{
    printEvent("compression", code::Success, data ? *data : nlohmann::ordered_json::object());
}

// Frees the engine job when the run is still the current one: its queue
// entry (unless a cancel-all took it) and the running marker, each only when
// it is its own. Family lock held.
void releaseRun(global::CompressionJobState& state, uint64_t token, const std::string& id)
{
    EngineRun& run = currentRun();
    if (run.token != token) {
        return;
    }
    if (!run.entryRemoved && !state.CompressionTaskList.empty() && state.CompressionTaskList.front() == id) {
        state.CompressionTaskList.erase(state.CompressionTaskList.begin());
    }
    if (global::CompressionRunningTask().GetIsRunningTask() == id) {
        global::CompressionRunningTask().SetIsRunningTask("");
    }
    run = EngineRun();
    // A pause request still waiting hears that there is nothing to pause.
    global::CompressionPauseChan().post(global::PauseReport::Ended);
}

// What the running-task routes may do with a task. Family lock held.
enum class RunCheck {
    Invalid,     // empty id, not queued, not listed, or no record
    NotRunning,  // queued, but not set up on the engine job
    Running,
};

RunCheck checkRunningLocked(const global::CompressionJobState& state, const std::string& id,
                            std::shared_ptr<CompressionInfo>& record,
                            std::shared_ptr<ortam_sdk::compression::Compression>& job)
{
    std::string error;
    record = id.empty() ? nullptr : global::CompressionMap().Get(id, error);
    if (!record || !contains(state.CompressionTaskList, id) || !contains(state.CompressionList, id)) {
        return RunCheck::Invalid;
    }
    const EngineRun& run = currentRun();
    if (global::CompressionRunningTask().GetIsRunningTask() == id && run.token != 0 && run.id == id &&
        run.started && !run.entryRemoved) {
        job = run.job;
        return RunCheck::Running;
    }
    return RunCheck::NotRunning;
}

// The running task's record and engine job, or the code that refuses a
// pause or restore of the task.
int runningTaskLocked(const global::CompressionJobState& state, const std::string& id,
                      std::shared_ptr<CompressionInfo>& record,
                      std::shared_ptr<ortam_sdk::compression::Compression>& job)
{
    switch (checkRunningLocked(state, id, record, job)) {
    case RunCheck::Running:
        return code::Success;
    case RunCheck::NotRunning:
        return code::TaskNotRunning;
    default:
        return code::InvalidCompressionId;
    }
}

// The end of a stopped run: its partial output goes.
void compressionCancelHandle(const RunReport& report)
{
    std::error_code error;
    if (!report.dst.empty() && !std::filesystem::remove(report.dst, error) && error) {
        writeLine("cancel err:" + error.message());
    }
    {
        auto state = global::CompressionJobs().lock();
        releaseRun(*state, report.token, report.id);
    }
    writeLine("task is cancel, compression_id = " + report.id);
}

// The end of a finished (4) or failed (5) run.
void compressionCompletedHandle(const RunReport& report, int status)
{
    if (status == handlemodel::TaskFinished) {
        ortam_sdk::SdkConfig config;
        {
            auto state = global::CompressionJobs().lock();
            config = report.record->SdkInfo;
        }
        if (!ortam_sdk::KeepOutputIfWhole(report.dst, config.HasVideo != 0, config.HasAudio != 0)) {
            writeLine("compression output missing or incomplete: " + report.dst);
            status = handlemodel::TaskFailed;
        }
    }
    std::optional<FinishedCompression> finished;
    bool stopped = false;
    {
        auto state = global::CompressionJobs().lock();
        // A stop answered before the engine heard it: the run ends stopped,
        // as its client was told.
        stopped = !handlemodel::RunningOrPaused(report.record->CompressionStatus);
        if (!stopped) {
            report.record->CompressionStatus = static_cast<uint8_t>(status);
        }
        if (!stopped && status == handlemodel::TaskFinished) {
            finished = FinishedCompressionOf(*report.record);
        }
    }
    if (stopped) {
        compressionCancelHandle(report);
        return;
    }
    common::FailureCause cause;
    if (status == handlemodel::TaskFailed) {
        std::string source;
        std::string output = report.dst;
        {
            auto state = global::CompressionJobs().lock();
            source = report.record->SourceFile.FileAbsolutePath;
            if (output.empty()) {
                const auto& target = report.record->TargetFile;
                output = utils::slashpath::Join({target.FileDir, target.FileName});
            }
        }
        cause = common::DiagnoseJobFailure({source}, output);
    }
    if (finished) {
        std::string error = SaveCompressionCompletedInfo(*finished);
        if (!error.empty()) {
            global::NuvexZap().error("{}", error);
            // The file is made, but the finished list will not show it.
            printEvent("compression", code::SystemError, {{"compressionId", report.id}, {"error", error}});
        }
    }
    std::optional<nlohmann::ordered_json> data;
    {
        auto state = global::CompressionJobs().lock();
        data = compressionProcessData(*state, report.id, status, 100);
        releaseRun(*state, report.token, report.id);
    }
    if (data) {
        common::AddFailureCause(*data, cause);
    }
    printCompression(data);
}

void cbCompressionCallBack(int state, float progress, int errNo, const std::any& userData)
{
    const RunReport* report = std::any_cast<RunReport>(&userData);
    writeLine("cbCompressionCallBack:  state = " + std::to_string(state) + " percent = " + std::to_string(progress) +
              " errNo = " + std::to_string(errNo));
    if (report == nullptr || !report->record) {
        return;
    }
    switch (state) {
    case 1: {
        // Printed under the lock, so that no report passes a stop's answer.
        auto jobs = global::CompressionJobs().lock();
        if (currentRun().token != report->token || !handlemodel::RunningOrPaused(report->record->CompressionStatus)) {
            break;
        }
        if (auto data = compressionProcessData(*jobs, report->id, report->record->CompressionStatus, progress)) {
            printCompression(data);
        }
        break;
    }
    case 2:
        writeLine("task is pause, compression_id = " + report->id);
        global::CompressionPauseChan().post(global::PauseReport::Paused);
        break;
    case 3:
        compressionCompletedHandle(*report, handlemodel::TaskFinished);
        break;
    case 4:
        compressionCancelHandle(*report);
        break;
    case 10:
        compressionCompletedHandle(*report, handlemodel::TaskFailed);
        break;
    default:
        writeLine("this is default");
        writeLine("state = " + std::to_string(state) + " value = " + std::to_string(progress) +
                  " errNo = " + std::to_string(errNo));
        break;
    }
}

std::shared_ptr<ortam_sdk::compression::Compression> getGlobalCompressionWork()
{
    if (auto job = global::CompressionWork().Get()) {
        return job;
    }
    writeLine("create compression work");
    std::string error;
    auto job = ortam_sdk::compression::Compression::Create(error);
    if (!job) {
        writeLine("Create CompressionWork error: " + error);
        return nullptr;
    }
    global::CompressionWork().Set(job);
    return job;
}

// Set-up of the queue head handed over by the dispatcher. A head that was
// cancelled or deleted meanwhile is passed over, and the queue moves on.
void compressionTaskHandle(const std::string& id)
{
    std::string error;
    std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
    CompressionInfo copy;
    {
        auto state = global::CompressionJobs().lock();
        global::TaskQueue& queue = state->CompressionTaskList;
        const bool isHead = !queue.empty() && queue.front() == id;
        const bool marked = global::CompressionRunningTask().GetIsRunningTask() == id;
        if (!record) {
            global::NuvexZap().error("Not Found info err: {}", error);
            if (isHead && marked) {
                queue.erase(queue.begin());
            }
        }
        if (!record || !isHead || !marked || currentRun().token != 0) {
            if (marked) {
                global::CompressionRunningTask().SetIsRunningTask("");
            }
            return;
        }
        record->CompressionStatus = handlemodel::TaskRunning;
        copy = *record;
    }
    writeLine("handle task compression_id = " + id);

    const uint64_t token = nextToken();
    RunReport report{record, token, id, ""};
    std::shared_ptr<ortam_sdk::compression::Compression> job = getGlobalCompressionWork();
    int result = -1;
    if (job) {
        auto [config, video, audio] = getSdkConfigInfo(copy);
        report.dst = config.Dst;
        {
            auto state = global::CompressionJobs().lock();
            if (global::CompressionRunningTask().GetIsRunningTask() != id) {
                return;  // cancelled while its configuration was made
            }
            record->CompressionWork = job;
            record->SdkInfo = config;
            currentRun() = EngineRun{token, id, job, false, false, false};
        }
        if (config.Dst.empty()) {
            global::NuvexZap().error("no free output name in {} for {}", copy.TargetFile.FileDir,
                                     copy.TargetFile.FileName);
        } else {
            job->Callback(cbCompressionCallBack, report);
            applog::DebugOut("SDK Config", config.Src, config.Dst, video, audio);
            result = job->Start(config, video, audio);
        }
    } else {
        auto state = global::CompressionJobs().lock();
        currentRun() = EngineRun{token, id, nullptr, false, false, false};
    }
    if (result < 0) {
        global::NuvexZap().error("SDK error sdk ret = {}", result);
        writeLine("SDK error sdk ret = " + std::to_string(result));
        compressionCompletedHandle(report, handlemodel::TaskFailed);
        return;
    }
    bool stopNow = false;
    {
        auto state = global::CompressionJobs().lock();
        if (currentRun().token == token) {
            currentRun().started = true;
            stopNow = currentRun().cancelRequested;
        }
    }
    if (stopNow) {
        job->Stop();
    }
}

void dispatchCompressionTask(const std::atomic<bool>& stopping)
{
    int idle = 0;
    while (!stopping) {
        std::this_thread::sleep_for(kTick);
        std::shared_ptr<ortam_sdk::compression::Compression> idleJob;
        std::string head;
        {
            auto state = global::CompressionJobs().lock();
            handlemodel::RunningTaskHolder& marker = global::CompressionRunningTask();
            if (state->CompressionTaskList.empty()) {
                state->CompressionPercentTotal.clear();
                if (idle == kIdleTicksBeforeDestroy) {
                    if (currentRun().token == 0) {
                        idleJob = global::CompressionWork().Get();
                        global::CompressionWork().Set(nullptr);
                    }
                    idle = 0;
                } else {
                    ++idle;
                }
            } else if (!marker.GetIsRunningTask().empty() || currentRun().token != 0 || global::Quitting()) {
                idle = 0;
            } else {
                head = state->CompressionTaskList.front();
                marker.SetIsRunningTask(head);
            }
        }
        if (idleJob) {
            writeLine("=========== Compression Destory ===========");
            idleJob->Destroy();
        }
        if (!head.empty() && !global::CompressionRunningChan().send(head, kHandOverWait)) {
            auto state = global::CompressionJobs().lock();
            if (global::CompressionRunningTask().GetIsRunningTask() == head && currentRun().token == 0) {
                global::CompressionRunningTask().SetIsRunningTask("");
            }
        }
    }
}

// Takes one offered hand-over, the channels looked at in random order; false
// when none was offered.
bool takeOne(std::mt19937& random)
{
    std::array<int, 4> order = {0, 1, 2, 3};
    std::shuffle(order.begin(), order.end(), random);
    for (int channel : order) {
        switch (channel) {
        case 0:
            if (auto record = global::GifVideoChan().tryReceive()) {
                gifservice::AcceptVideo(*record);
                return true;
            }
            break;
        case 1:
            if (auto record = global::GifPictureChan().tryReceive()) {
                gifservice::AcceptPicture(*record);
                return true;
            }
            break;
        case 2:
            if (auto id = global::CompressionPreviewChan().tryReceive()) {
                applog::DebugOut("start preview task", *id);
                AcceptPreview(*id);
                return true;
            }
            break;
        default:
            if (auto id = global::CompressionRunningChan().tryReceive()) {
                applog::DebugOut("start task", *id);
                compressionTaskHandle(*id);
                return true;
            }
            break;
        }
    }
    return false;
}

// The worker: set-ups of compressions, previews and GIF jobs, one at a time.
// Previews and GIF jobs that wait for their busy engine job are set up when
// it is free again; their ends ring the bell.
void TaskWork(const std::atomic<bool>& stopping)
{
    std::mt19937 random(std::random_device{}());
    const std::shared_ptr<global::Doorbell> bell = global::CompressionWorkerBell();
    while (!stopping) {
        const uint64_t seen = bell->rings();
        const bool took = takeOne(random);
        PumpPreviews();
        gifservice::PumpGifs();
        if (!took) {
            bell->waitAfter(seen, kTick);
        }
    }
}

// The two loops, stopped and joined before the state they use goes away at
// exit (it is made before them, so it is destroyed after them).
class Loops {
public:
    Loops()
        : dispatcher_([this] { dispatchCompressionTask(stopping_); }), worker_([this] { TaskWork(stopping_); })
    {
    }
    ~Loops()
    {
        stopping_ = true;
        global::CompressionWorkerBell()->ring();
        dispatcher_.join();
        worker_.join();
    }

private:
    std::atomic<bool> stopping_{false};
    std::thread dispatcher_;
    std::thread worker_;
};

void touchSharedState()
{
    multimedia::LineWriter::instance();
    global::NuvexZap();
    global::CompressionJobs();
    global::GifJobs();
    global::CompressionMap();
    global::CompressionPreviewMap();
    global::GifPictureMap();
    global::GifVideoMap();
    global::CompressionRunningTask();
    global::CompressionWorkerBell();
    global::CompressionRunningChan();
    global::CompressionPreviewChan();
    global::GifPictureChan();
    global::GifVideoChan();
    global::CompressionPauseChan();
    global::CompressionWork();
    global::PreviewCompressionWork();
    global::GifWork();
    currentRun();
    TouchPreviewState();
    gifservice::TouchGifState();
}

}  // namespace

void Start()
{
    touchSharedState();
    static Loops loops;
}

void SendCompressionTask(const std::string& compressionId)
{
    global::SendCompressionTask(compressionId);
}

std::optional<nlohmann::ordered_json> compressionProcessData(const global::CompressionJobState& state,
                                                             const std::string& id, int status, float progress)
{
    const int64_t total = static_cast<int64_t>(state.CompressionPercentTotal.size());
    if (total == 0) {
        return std::nullopt;
    }
    int64_t index = 0;
    for (const std::string& listed : state.CompressionList) {
        if (!contains(state.CompressionPercentTotal, listed)) {
            continue;
        }
        std::string error;
        std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(listed, error);
        if (record && record->CompressionStatus >= handlemodel::TaskRunning &&
            record->CompressionStatus <= handlemodel::TaskFailed) {
            ++index;
        }
    }
    nlohmann::ordered_json data;
    data["compressionId"] = id;
    data["compressionStatus"] = status;
    data["current_index"] = index;
    data["percent"] = percentText(progress);
    data["total"] = total;
    data["totalPercent"] = percentText(handlemodel::ComputerTotalPercent(total, index, progress));
    return data;
}

std::tuple<ortam_sdk::SdkConfig, ortam_sdk::SdkVideoMediaConfig, ortam_sdk::SdkAudioMediaConfig> getSdkConfigInfo(
    const CompressionInfo& record)
{
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(record.SourceFile.FileAbsolutePath, probe);

    ortam_sdk::SdkConfig config;
    config.Src = record.SourceFile.FileAbsolutePath;
    std::string name = utils::ChangeTargetFileName(record.TargetFile.FileDir, record.TargetFile.FileName);
    config.Dst = name.empty() ? "" : utils::slashpath::Join({record.TargetFile.FileDir, name});
    config.HasVideo = probe.HasVideo;
    config.HasAudio = probe.HasAudio;
    config.BitrateMode = static_cast<int>(record.Configure.BitrateType);
    config.CompressQuality = static_cast<int>(record.CompressionQuality);

    ortam_sdk::SdkVideoMediaConfig video;
    auto videoCode = encode::videoTable().find(record.Configure.Video.Code);
    if (videoCode == encode::videoTable().end()) {
        global::NuvexZap().error("No video Name");
    } else {
        video.CodeType = videoCode->second;
    }
    video.Width = static_cast<int>(record.TargetFile.ResolutionWidth);
    video.Height = static_cast<int>(record.TargetFile.ResolutionHeight);
    video.FrameRate = record.TargetFile.VideoFrameRate;

    ortam_sdk::SdkAudioMediaConfig audio;
    auto audioCode = encode::audioTable().find(record.Configure.Audio.Code);
    if (audioCode == encode::audioTable().end()) {
        global::NuvexZap().error("No audio Name");
    } else {
        audio.CodeType = audioCode->second;
    }
    int channels = 0;
    audio.Channels = appmiddleware::parseInteger(record.Configure.Audio.Channel, channels) ? channels : 0;
    audio.SampleRate = static_cast<int>(handlemodel::GetSampleRateInt(record.Configure.Audio.SampleRate));
    audio.Bitrate = static_cast<int>(record.TargetFile.AudioBitrate);

    int64_t videoBitrate = record.Configure.BitrateType == 1 ? record.Configure.DynamicBitrate
                                                             : record.Configure.ConstantBitrate;
    if (record.Configure.BitrateType == 2) {
        // The constant bitrate is the whole file's.
        videoBitrate = GetConstantVideoBitrate(videoBitrate, config.HasAudio ? audio.Bitrate : 0, audio.SampleRate,
                                               video.FrameRate, record.TargetFile.OutFormat);
    }
    video.Bitrate = static_cast<int>(videoBitrate);
    return {config, video, audio};
}

int PauseTask(const std::string& id)
{
    auto reported = global::CompressionPauseChan().expect();
    std::shared_ptr<CompressionInfo> record;
    std::shared_ptr<ortam_sdk::compression::Compression> job;
    {
        auto state = global::CompressionJobs().lock();
        if (int refused = runningTaskLocked(*state, id, record, job); refused != code::Success) {
            return refused;
        }
        if (record->CompressionStatus == handlemodel::TaskPaused) {
            return code::Success;  // the engine reports no second pause
        }
    }
    job->Pause(1);
    const int answer = taskservice::PauseAnswer(reported.wait(kPauseReportWait));
    if (answer == code::Success) {
        auto state = global::CompressionJobs().lock();
        if (record->CompressionStatus == handlemodel::TaskRunning) {
            record->CompressionStatus = handlemodel::TaskPaused;
        }
    }
    return answer;
}

int RestoreTask(const std::string& id)
{
    std::shared_ptr<CompressionInfo> record;
    std::shared_ptr<ortam_sdk::compression::Compression> job;
    {
        auto state = global::CompressionJobs().lock();
        if (int refused = runningTaskLocked(*state, id, record, job); refused != code::Success) {
            return refused;
        }
        if (record->CompressionStatus != handlemodel::TaskPaused) {
            return code::TaskNotPaused;
        }
        record->CompressionStatus = handlemodel::TaskRunning;
    }
    job->Pause(0);
    return code::Success;
}

// Waits (bounded) until the engine run `token` has ended.
void waitRunEnded(uint64_t token)
{
    const auto deadline = std::chrono::steady_clock::now() + kShutdownStopWait;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            auto state = global::CompressionJobs().lock();
            if (currentRun().token != token) {
                return;
            }
        }
        std::this_thread::sleep_for(50ms);
    }
}

bool CancelTask(const std::string& id)
{
    std::shared_ptr<ortam_sdk::compression::Compression> stop;
    {
        auto state = global::CompressionJobs().lock();
        std::shared_ptr<CompressionInfo> record;
        std::shared_ptr<ortam_sdk::compression::Compression> unused;
        if (checkRunningLocked(*state, id, record, unused) == RunCheck::Invalid) {
            return false;
        }
        handlemodel::MarkStopped(record->CompressionStatus);
        EngineRun& run = currentRun();
        if (run.token != 0 && run.id == id && !run.entryRemoved) {
            // The stop report takes the entry out and frees the engine job.
            if (run.started) {
                stop = run.job;
            } else {
                run.cancelRequested = true;
            }
        } else {
            removeFirst(state->CompressionTaskList, id);
            if (global::CompressionRunningTask().GetIsRunningTask() == id && run.id != id) {
                global::CompressionRunningTask().SetIsRunningTask("");
            }
        }
        removeFirst(state->CompressionPercentTotal, id);
    }
    if (stop) {
        stop->Stop();
    }
    return true;
}

std::string CancelAll()
{
    std::shared_ptr<ortam_sdk::compression::Compression> stop;
    std::string running;
    {
        auto state = global::CompressionJobs().lock();
        global::TaskQueue queued;
        queued.swap(state->CompressionTaskList);
        for (const std::string& id : queued) {
            std::string error;
            if (std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error)) {
                handlemodel::MarkStopped(record->CompressionStatus);
            }
        }
        state->CompressionPercentTotal.clear();
        running = global::CompressionRunningTask().GetIsRunningTask();
        EngineRun& run = currentRun();
        if (run.token != 0) {
            run.entryRemoved = true;
            if (run.started) {
                stop = run.job;
            } else {
                run.cancelRequested = true;
            }
        }
        global::CompressionRunningTask().SetIsRunningTask("");
    }
    if (stop) {
        stop->Stop();
    }
    return running;
}

void StopCompressionTask()
{
    std::shared_ptr<ortam_sdk::compression::Compression> stop;
    uint64_t token = 0;
    {
        auto state = global::CompressionJobs().lock();
        if (currentRun().started) {
            stop = currentRun().job;
            token = currentRun().token;
        }
    }
    StopPreview();
    if (stop) {
        stop->Stop();
    }
    gifservice::StopGif();
    if (stop) {
        waitRunEnded(token);
    }
}

void CancelTaskAndWait(const std::string& id)
{
    uint64_t token = 0;
    {
        auto state = global::CompressionJobs().lock();
        if (currentRun().token != 0 && currentRun().id == id) {
            token = currentRun().token;
        }
    }
    if (CancelTask(id) && token != 0) {
        waitRunEnded(token);
    }
}

}  // namespace compressionservice
