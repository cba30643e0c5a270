/*
 * Runs voice separation and noise removal as background jobs and exports their results. Both
 * groups go through the same templates, with a traits struct supplying the task type, paths, texts
 * and engine call. An add request checks the input, claims the shared runner, makes a task folder,
 * starts the engine and puts the task into its group's slot. Engine reports arrive in onReport,
 * which updates the task, prints events and frees the runner. Exports find the task in the slot by
 * uuid and copy files out of its folder. The AiJobs lock guards the slots.
 */
#include "service/app/controllers/ai/separation.h"

#include <algorithm>
#include <cctype>

#include <unistd.h>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/failurereason.h"
#include "service/app/common/paths.h"
#include "service/app/common/targetname.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/ai/aicommon.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/utils/datetime.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace controllers::ai {

namespace {

using common::CopyFile;
using common::GetRealTargetName;
using handlemodel::SpleeterInfo;
using handlemodel::VoiceDenoiseInfo;

// Separation and noise removal share the engine's runner: one guard.
RunnerGuard& runnerGuard()
{
    // A local static is built once, on first use, even with several threads, and both template
    // instances get the same object.
    static RunnerGuard guard;
    return guard;
}

// Kept in the ticket so that a cancel can tell whose job holds the runner. Neither value may be
// -1, which RunningKind returns when no job runs.
enum Kind { kSpleeter = 1, kVoiceDenoise = 2 };

// What the templates need to know about separation. The noise removal traits must offer the same
// member names, since the templates use them directly.
struct SpleeterTraits {
    using Task = SpleeterInfo;
    static constexpr int kKind = kSpleeter;
    static constexpr const char* kRoute = "spleeter_process";
    static constexpr const char* kName = "Spleeter";
    static constexpr const char* kCancelLine = "spleeter is real cancel ...";

    // The reference points into the shared state, so it may be used only while the AiJobs lock is
    // held.
    static std::shared_ptr<Task>& slot(global::AiJobState& state) { return state.SpleeterInfo; }
    static std::string toolDir() { return ::common::GetSpleeterLocalTempDirectorPath(); }

    // With the folder /t/u1 and the stem "song", the files are song.wav, song_vocal.wav and
    // song_music.wav in /t/u1. Clean-up finds the task folder again as the parent of SrcVoice, so
    // that file must stay directly inside it.
    static void fillTargets(Task& task, const std::string& dir, const std::string& stem)
    {
        task.TargetFile.SrcVoice = utils::slashpath::Join({dir, stem + ".wav"});
        task.TargetFile.DstVoice = utils::slashpath::Join({dir, stem + "_vocal.wav"});
        task.TargetFile.DstMusic = utils::slashpath::Join({dir, stem + "_music.wav"});
    }

    // A null task gives the same keys with empty strings, so an event has the same shape whether
    // or not it names files.
    static nlohmann::json eventTargets(const Task* task)
    {
        return {{"src_voice", task ? task->TargetFile.SrcVoice : ""},
                {"dst_voice", task ? task->TargetFile.DstVoice : ""},
                {"dst_music", task ? task->TargetFile.DstMusic : ""}};
    }

    // A stopped job unlinks these files, and a failed one picks the file to diagnose from them. A
    // new target has to be added here too.
    static std::vector<std::string> outputs(const Task& task)
    {
        return {task.TargetFile.SrcVoice, task.TargetFile.DstMusic, task.TargetFile.DstVoice};
    }

    static bool start(Task& task, ortam_sdk::sdk::AiCallback callback, std::any userData, std::string& error)
    {
        // The values are matched by position. Two swapped paths would still compile and send a
        // result to the wrong file; note that the voice comes before the music here, unlike in
        // outputs.
        ortam_sdk::spleeter::SpleeterConfig config{task.SourceFile.Src, task.TargetFile.SrcVoice,
                                                   task.TargetFile.DstVoice, task.TargetFile.DstMusic, task.Uuid,
                                                   task.ModelSrc};
        return task.Worker->Start(config, std::move(callback), std::move(userData), error);
    }
};

// Mirrors the separation traits. The target Dst takes the place of the music and is the file that
// the export hands out.
struct VoiceDenoiseTraits {
    using Task = VoiceDenoiseInfo;
    static constexpr int kKind = kVoiceDenoise;
    static constexpr const char* kRoute = "voice_denoise_process";
    static constexpr const char* kName = "VoiceDenoise";
    static constexpr const char* kCancelLine = "VoiceDenoise is real cancel ...";

    static std::shared_ptr<Task>& slot(global::AiJobState& state) { return state.VoiceDenoiseInfo; }
    static std::string toolDir() { return ::common::GetVoiceDenoiseLocalTempDirectorPath(); }

    static void fillTargets(Task& task, const std::string& dir, const std::string& stem)
    {
        task.TargetFile.SrcVoice = utils::slashpath::Join({dir, stem + ".wav"});
        task.TargetFile.DstVoice = utils::slashpath::Join({dir, stem + "_vocal.wav"});
        // The copy keeps the source's name where it can. For a source "song.wav" that name already
        // belongs to SrcVoice, so the copy becomes "song(1).wav".
        task.TargetFile.Dst = utils::slashpath::Join({dir, DenoiseTargetName(task.SourceFile.Src)});
    }

    // The cleaned copy is named only in the export's reply.
    static nlohmann::json eventTargets(const Task* task)
    {
        return {{"src_voice", task ? task->TargetFile.SrcVoice : ""},
                {"dst_voice", task ? task->TargetFile.DstVoice : ""}};
    }

    static std::vector<std::string> outputs(const Task& task)
    {
        return {task.TargetFile.SrcVoice, task.TargetFile.DstVoice, task.TargetFile.Dst};
    }

    static bool start(Task& task, ortam_sdk::sdk::AiCallback callback, std::any userData, std::string& error)
    {
        ortam_sdk::voice_denoise::VoiceDenoiseConfig config{task.SourceFile.Src, task.TargetFile.SrcVoice,
                                                            task.TargetFile.DstVoice, task.TargetFile.Dst,
                                                            task.Uuid, task.ModelSrc};
        return task.Worker->Start(config, std::move(callback), std::move(userData), error);
    }
};

// The outputs share the task folder; the longest name is the one a folder
// would refuse.
std::string diagnosedOutput(const std::vector<std::string>& outputs)
{
    std::string longest;
    for (const std::string& output : outputs) {
        // Only a strictly longer name replaces the current one, so the first of equals stays:
        // song.wav, song_music.wav, song_vocal.wav gives song_music.wav. An empty list gives "".
        if (FileBase(output).size() > FileBase(longest).size()) {
            longest = output;
        }
    }
    return longest;
}

// The job callback of either group, on an engine thread.
template <typename Traits>
void onReport(int state, float progress, const std::any& userData)
{
    using Task = typename Traits::Task;
    // The binding shares ownership of the task, so the task outlives its place in the slot. User
    // data of another type gives an empty binding, and the report is dropped.
    JobBinding<Task> binding = BindingOf<Task>(userData);
    if (!binding.task) {
        return;
    }
    std::string uuid;
    Task snapshot;
    {
        // The fields are copied under the lock and the rest works on the copy, so diagnosis and
        // printing do not hold up requests. Only the end states 3, 10 and 99 change the status.
        auto jobs = global::AiJobs().lock();
        if (state == 3) {
            binding.task->Status = handlemodel::TaskFinished;
        } else if (state == 10 || state == 99) {
            binding.task->Status = handlemodel::TaskFailed;
        }
        snapshot.Uuid = binding.task->Uuid;
        snapshot.SourceFile = binding.task->SourceFile;
        snapshot.TargetFile = binding.task->TargetFile;
    }
    uuid = snapshot.Uuid;
    // Read before the end is announced: a cut source is read to its end.
    ::common::FailureCause cause;
    if (state == 10 || state == 99) {
        cause = ::common::DiagnoseJobFailure({snapshot.SourceFile.Src}, diagnosedOutput(Traits::outputs(snapshot)));
    }
    // The runner is free before the end is announced, so that a client that
    // reads it may start the next job at once; a stopped job announces
    // nothing and frees it once its files are gone.
    if (IsFinalState(state) && state != 4) {
        runnerGuard().End(binding.ticket);
    }
    switch (state) {
    // The event's status has its own numbering: engine state 1 is sent as 2, 3 as 4, and both 10
    // and 99 as 5. Progress names no files, as they are not finished yet.
    case 1:
        PrintProcessEvent(Traits::kRoute, uuid, 2, FormatPercent(progress), Traits::eventTargets(nullptr));
        break;
    case 2:
        PrintLine(std::string(Traits::kName) + " task not pause, uuid = " + uuid);
        break;
    case 3:
        PrintProcessEvent(Traits::kRoute, uuid, 4, "100.00", Traits::eventTargets(&snapshot));
        break;
    case 4:
        PrintLine(Traits::kCancelLine);
        // The files are unlinked by name first, which does not depend on the folder check in
        // RemoveTaskDir.
        for (const std::string& path : Traits::outputs(snapshot)) {
            RemoveQuietly(path);
        }
        RemoveTaskDir(Traits::toolDir(), utils::slashpath::Dir(snapshot.TargetFile.SrcVoice));
        runnerGuard().End(binding.ticket);
        break;
    case 10:
        PrintProcessEvent(Traits::kRoute, uuid, 5, "100.00", Traits::eventTargets(&snapshot), -1, cause);
        break;
    case 99:
        // This failure is also printed as a plain line and, unlike state 10, its event carries
        // empty target paths.
        PrintLine(std::string("err: SDK ") + Traits::kName + " error code = 99");
        PrintProcessEvent(Traits::kRoute, uuid, 5, "100.00", Traits::eventTargets(nullptr), -1, cause);
        break;
    // The runner was already freed above, since IsFinalState takes an unknown state for an end.
    default:
        PrintLine("this is default ....");
        break;
    }
}

// Starts a job of either group. The checks of source and model come before the claim, so a bad
// request is answered without waiting for another start. Each path replies once, in some cases
// inside the helper that returned false.
template <typename Traits>
void addFile(routes::Context& context)
{
    using Task = typename Traits::Task;
    const std::string file = context.postForm("file");
    ortam_sdk::MediaInfomation info;
    if (!ProbeSource(context, file, info)) {
        return;
    }
    const std::string modelDir = SeparationModelDir();
    if (!utils::IsDir(modelDir)) {
        context.reply(code::FileAddError, {{"model_dir", "model dir error: " + modelDir}});
        return;
    }

    // Held until the function returns. Without it two requests could both find the runner free and
    // both start a job.
    auto claim = runnerGuard().Claim();
    // Either group's job on the shared runner keeps it until its own end.
    if (runnerGuard().RefuseWhileRunning(context)) {
        return;
    }

    auto task = std::make_shared<Task>();
    task->Uuid = ::common::GenerateUuid();
    const std::string toolDir = Traits::toolDir();
    std::string error;
    // Made after the refusal check, so a refused start leaves no folder behind.
    const std::string taskDir = MakeTaskDir(toolDir, task->Uuid, error);
    if (taskDir.empty()) {
        context.reply(code::FileAddError, {{"model_dir", error}});
        return;
    }
    task->Status = handlemodel::TaskAdded;
    task->MediaInfo = info;
    task->ModelSrc = modelDir;
    task->SourceFile.Src = file;
    Traits::fillTargets(*task, taskDir, FileStem(file));
    task->Updated = task->Created = utils::LocalDateTime();
    // The worker's type is read off the task's own pointer, so the template need not name it. It
    // must exist before Traits::start, which calls it.
    task->Worker = std::make_shared<typename std::decay_t<decltype(*task->Worker)>>(0);

    // Begin must come before the start: a short job may send its final report from the engine
    // thread before the start call returns, and a ticket made after that would never be ended.
    JobBinding<Task> binding{task, runnerGuard().Begin(Traits::kKind, task->Uuid)};
    // The lambda captures nothing, so it holds no reference to this request; the task and its
    // ticket travel in the user data.
    auto callback = [](int state, float progress, float, const std::string&, const std::string&, int,
                       const std::any& userData) { onReport<Traits>(state, progress, userData); };
    // A failed start undoes the ticket and the folder. The slot has not been touched yet, so the
    // previous task and its results stay available for export.
    if (!Traits::start(*task, callback, binding, error)) {
        runnerGuard().End(binding.ticket);
        RemoveTaskDir(toolDir, taskDir);
        context.reply(code::FileAddError, {{"model_dir", error}});
        return;
    }
    std::shared_ptr<Task> replaced;
    {
        auto jobs = global::AiJobs().lock();
        // The old pointer is taken out under the lock, and its folder is deleted after the lock is
        // released, so the disk work does not block others.
        replaced = Traits::slot(*jobs);
        Traits::slot(*jobs) = task;
    }
    // The replaced task's job has ended: its folder goes with it.
    if (replaced) {
        RemoveTaskDir(toolDir, utils::slashpath::Dir(replaced->TargetFile.SrcVoice));
    }
    // Success means that the job has started; its outcome arrives later as an event.
    context.reply(code::Success);
}

// Asks the engine to stop and leaves the clean-up to onReport, which does it when state 4 arrives.
// The reply is success even with nothing to stop, so a repeated cancel is not an error.
template <typename Traits>
void cancelAddFile(routes::Context& context)
{
    std::shared_ptr<typename Traits::Task> task;
    {
        auto jobs = global::AiJobs().lock();
        // Copying the pointer keeps the task alive while Stop runs outside the lock, which
        // onReport needs as well.
        task = Traits::slot(*jobs);
    }
    // The runner may be running the other group's job: that one is not
    // this route's to stop.
    if (task && task->Worker && runnerGuard().RunningKind() == Traits::kKind) {
        task->Worker->Stop();
    }
    context.reply(code::Success);
}

// The first checks of both exports; false when a reply was written.
template <typename Traits>
bool checkExport(routes::Context& context, const std::string& uuid, const std::string& savePath,
                 typename Traits::Task& snapshot)
{
    {
        auto jobs = global::AiJobs().lock();
        const auto& task = Traits::slot(*jobs);
        // The slot holds just the latest task of its group, so the uuid of a replaced one is
        // refused.
        if (!task || task->Uuid != uuid) {
            context.reply(code::InvalidUuid, {{"uuid", uuid}});
            return false;
        }
        // The copy lets the export go on with fixed paths after the lock is released.
        snapshot.Uuid = task->Uuid;
        snapshot.SourceFile = task->SourceFile;
        snapshot.TargetFile = task->TargetFile;
    }
    // A relative path is refused even if it exists, since it would depend on the daemon's own
    // working folder.
    if (!utils::slashpath::IsAbs(savePath) || !utils::IsDir(savePath)) {
        nlohmann::json data{{"save_path", savePath}};
        const utils::PathStatus there = utils::PathExists(savePath);
        // The reason is added only when an absolute path is plainly absent. A file in its place,
        // or a lookup that failed, gets the same code without a reason.
        if (utils::slashpath::IsAbs(savePath) && !there.exists && there.error.empty()) {
            data["reason"] = ::common::FailureReasonKey(::common::FailureReason::OutputFolderMissing);
        }
        context.reply(code::FileDirNotFound, data);
        return false;
    }
    return true;
}

// A copy that failed, with why where the folder or its name tells.
void replyCopyFailed(routes::Context& context, const std::string& error, const std::string& target)
{
    nlohmann::json data{{"err", error}};
    ::common::AddFailureCause(data, ::common::DiagnoseJobFailure({}, target));
    context.reply(code::Error, data);
}

// Gives a path that is free at this moment: with song_vocal.wav taken in the folder, the result
// ends in song_vocal(1).wav.
std::string targetIn(const std::string& folder, const std::string& name)
{
    return utils::slashpath::Join({folder, GetRealTargetName(folder, name)});
}

}  // namespace

// Keeps the cleaned copy from landing on the extracted sound, which is stem + ".wav" in the same
// folder. "song.mp3" stays as it is, while "Song.WAV" becomes "Song(1).WAV"; case is ignored in
// the comparison but kept in the result.
std::string DenoiseTargetName(const std::string& src)
{
    const std::string base = FileBase(src);
    const std::string stem = FileStem(src);
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    if (lower(base) != lower(stem + ".wav")) {
        return base;
    }
    return stem + "(1)" + utils::slashpath::Ext(base);
}

void SpleeterAddFile(routes::Context& context)
{
    addFile<SpleeterTraits>(context);
}

void SpleeterCancelAddFile(routes::Context& context)
{
    cancelAddFile<SpleeterTraits>(context);
}

// Type 1 exports the music, 2 the voice and 0 both. With both, it is all or nothing: a failed
// voice copy takes the finished music copy with it.
void SpleeterExport(routes::Context& context)
{
    std::string uuid;
    std::string savePath;
    uint8_t type = 0;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).text("save_path", savePath).integer("type", type);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"err", binder.error()}});
        return;
    }
    SpleeterInfo task;
    if (!checkExport<SpleeterTraits>(context, uuid, savePath, task)) {
        return;
    }
    // Tested after the uuid and the folder, so a request with several mistakes hears about those
    // first.
    if (type > 2) {
        context.reply(code::ParamMismatch, {{"type", type}});
        return;
    }
    const std::string musicTarget = targetIn(savePath, FileBase(task.TargetFile.DstMusic));
    const std::string voiceTarget = targetIn(savePath, FileBase(task.TargetFile.DstVoice));
    std::string error;
    // Follows the copy being made, so that a failure is diagnosed for the right path. After a
    // failed music copy the voice is not tried.
    std::string failedTarget = musicTarget;
    if (type != 2) {
        error = CopyFile(musicTarget, task.TargetFile.DstMusic);
    }
    if (error.empty() && type != 1) {
        failedTarget = voiceTarget;
        error = CopyFile(voiceTarget, task.TargetFile.DstVoice);
        // The reply names neither copy: the one already made goes.
        if (!error.empty() && type != 2) {
            ::unlink(musicTarget.c_str());
        }
    }
    if (!error.empty()) {
        replyCopyFailed(context, error, failedTarget);
        return;
    }
    // The paths are the names really used, which may have gained a number; a part that was not
    // exported is an empty string.
    context.reply(code::Success, {{"uuid", uuid},
                                  {"type", type},
                                  {"dst_voice", type == 1 ? "" : voiceTarget},
                                  {"dst_music", type == 2 ? "" : musicTarget}});
}

void VoiceDenoiseAddFile(routes::Context& context)
{
    addFile<VoiceDenoiseTraits>(context);
}

void VoiceDenoiseCancelAddFile(routes::Context& context)
{
    cancelAddFile<VoiceDenoiseTraits>(context);
}

// Hands out only the cleaned copy; the other two files of the job stay in the task folder.
void VoiceDenoiseExport(routes::Context& context)
{
    std::string uuid;
    std::string savePath;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).text("save_path", savePath);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"err", binder.error()}});
        return;
    }
    VoiceDenoiseInfo task;
    if (!checkExport<VoiceDenoiseTraits>(context, uuid, savePath, task)) {
        return;
    }
    // Named after the source, not after Dst: the copy of "song.wav" is kept as "song(1).wav" in
    // the task folder but exported as "song.wav" when that name is free.
    const std::string target = targetIn(savePath, FileBase(task.SourceFile.Src));
    std::string error = CopyFile(target, task.TargetFile.Dst);
    if (!error.empty()) {
        replyCopyFailed(context, error, target);
        return;
    }
    context.reply(code::Success, {{"dst", target}, {"uuid", uuid}});
}

}  // namespace controllers::ai
