/*
 * Transcribes the one current task kept in global::AiJobs(), transcribes it again in another
 * language, and renders its source with a subtitle through the conversion engine. A starting
 * handler checks its input, claims the guard of its engine, refuses while a job runs, starts the
 * job and replies; progress and results come later through onSpeechReport or onExportReport and go
 * out as process events. Each job carries a binding with its task and a guard ticket, which must
 * be given back when the job ends. Once a task has started, its status, language and workers
 * change under the AiJobs lock.
 */
#include "service/app/controllers/ai/voice2text.h"

#include <algorithm>
#include <cctype>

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

using handlemodel::Voice2TextInfo;

// Shared by the first transcription and the language change, so neither starts while the other
// runs. The export has its own guard and may overlap with them.
RunnerGuard& speechGuard()
{
    static RunnerGuard guard;
    return guard;
}

// The subtitle render of the export: a conversion engine job of its own, so
// that it never shares a job with the user's conversions.
RunnerGuard& exportGuard()
{
    static RunnerGuard guard;
    return guard;
}

// The slot keeps its engine job between renders, so a filled slot does not mean that a render is
// running; exportGuard() tells that.
global::EngineJobSlot<ortam_sdk::convert::SdkMng>& exportWork()
{
    static global::EngineJobSlot<ortam_sdk::convert::SdkMng> slot;
    return slot;
}

constexpr int kSpeech = 1;
constexpr int kExport = 2;

// Relies on Dst lying directly in the task's own directory, as in <toolDir>/<uuid>/<stem>.srt. A
// deeper path would make the clean-up target the wrong folder.
std::string taskDirOf(const Voice2TextInfo& task)
{
    return utils::slashpath::Dir(task.TargetFile.Dst);
}

// The callback of a transcription (route "voice2text_process") or of a
// language change ("voice2text_change_lang_process").
void onSpeechReport(const char* route, int state, float progress, const std::any& userData)
{
    JobBinding<Voice2TextInfo> binding = BindingOf<Voice2TextInfo>(userData);
    if (!binding.task) {
        return;
    }
    std::string uuid;
    std::string dst;
    std::string src;
    {
        // Only 3, 10 and 99 change the status; a stopped job (4) keeps the one it had. The strings
        // are copied so that the rest runs without the lock.
        auto jobs = global::AiJobs().lock();
        if (state == 3) {
            binding.task->Status = handlemodel::TaskFinished;
        } else if (state == 10 || state == 99) {
            binding.task->Status = handlemodel::TaskFailed;
        }
        uuid = binding.task->Uuid;
        dst = binding.task->TargetFile.Dst;
        src = binding.task->SourceFile.Src;
    }
    // Read with no lock held: a cut source is read to its end.
    ::common::FailureCause cause;
    if (state == 10 || state == 99) {
        cause = ::common::DiagnoseJobFailure({src}, dst);
    }
    // The runner is free before the end is announced, so that a client that
    // reads it may start the next job at once; a stopped job announces
    // nothing and frees it once its files are gone.
    if (IsFinalState(state) && state != 4) {
        speechGuard().End(binding.ticket);
    }
    switch (state) {
    case 1:
        PrintProcessEvent(route, uuid, 2, FormatPercent(progress), {{"dst", ""}});
        break;
    case 2:
        PrintLine("Voice2Text task not pause, uuid = " + uuid);
        break;
    case 3:
        PrintProcessEvent(route, uuid, 4, "100.00", {{"dst", dst}});
        break;
    case 4:
        PrintLine("Voice2Text is real cancel ...");
        // The files go before the ticket: a language change of this task writes to the same dst,
        // and with the runner freed first this removal could hit the new job's subtitle.
        RemoveQuietly(dst);
        RemoveTaskDir(::common::GetVoice2TextLocalTempDirectorPath(), utils::slashpath::Dir(dst));
        speechGuard().End(binding.ticket);
        break;
    case 10:
        PrintProcessEvent(route, uuid, 5, "100.00", {{"dst", dst}}, -1, cause);
        break;
    case 99:
        PrintLine("err: SDK Voice2Text error code = 99");
        PrintProcessEvent(route, uuid, 5, "100.00", {{"dst", ""}}, -1, cause);
        break;
    default:
        PrintLine("this is default ....");
        break;
    }
}

// Starts a job of the task on the speech runner; the caller holds the
// runner's claim and found it idle. "" or the error text.
std::string startSpeech(const std::shared_ptr<Voice2TextInfo>& task, const char* route)
{
    std::string error;
    // Done on every start, not just the first: stopping a job removes the directory, and a later
    // language change of the same task needs it again.
    if (MakeTaskDir(::common::GetVoice2TextLocalTempDirectorPath(), task->Uuid, error).empty()) {
        return error;
    }
    ortam_sdk::voice2text::Voice2TextConfig config;
    {
        auto jobs = global::AiJobs().lock();
        config = {task->SourceFile.Src, task->TargetFile.Dst, task->TargetFile.Format,
                  task->Uuid,           task->Model,          task->TargetFile.Lang};
    }
    auto worker = std::make_shared<ortam_sdk::voice2text::SdkMng>(0);
    // The ticket exists before Start because the reports need it to free the runner. A refused
    // start has to give it back here.
    JobBinding<Voice2TextInfo> binding{task, speechGuard().Begin(kSpeech, task->Uuid)};
    // The route is kept as a bare pointer that reports use after this function has returned, so
    // callers must pass a string literal or something that lives as long.
    worker->Callback(
        [route](int state, float progress, float, const std::string&, const std::string&, int,
                const std::any& userData) { onSpeechReport(route, state, progress, userData); },
        binding);
    if (!worker->Start(config, error)) {
        speechGuard().End(binding.ticket);
        return error;
    }
    auto jobs = global::AiJobs().lock();
    task->Worker = worker;
    return "";
}

// ---- export ----

struct ExportBinding {
    // The binding has its own copy of the request and the output path, because a later export
    // replaces the request stored in the task.
    std::shared_ptr<Voice2TextInfo> task;
    std::shared_ptr<RunnerGuard::Ticket> ticket;
    handlemodel::Voice2TextExportRequest request;
    std::string dstFile;
};

std::string targetIn(const std::string& folder, const std::string& name)
{
    return utils::slashpath::Join({folder, common::GetRealTargetName(folder, name)});
}

// Status 4 or 5 of a render that has ended.
void exportCompleted(const ExportBinding& binding, int status)
{
    // After a finished render, SrtType 0 adds no file, 1 copies the SRT into SavePath and 2 writes
    // its text version there. A failed render adds neither.
    std::string srtFile;
    if (status == handlemodel::TaskFinished && binding.request.SrtType != 0) {
        const std::string& srt = binding.request.Subtitle.FilePath;
        const std::string& folder = binding.request.SavePath;
        std::string error;
        if (binding.request.SrtType == 1) {
            srtFile = targetIn(folder, FileBase(srt));
            error = common::CopyFile(srtFile, srt);
        } else {
            srtFile = targetIn(folder, FileStem(srt) + ".txt");
            error = SrtToText(srt, srtFile);
        }
        // The event never names a file that was not written.
        if (!error.empty()) {
            // A subtitle that can't be written is only logged: the render still counts as finished
            // and the event goes out with an empty srt_file.
            global::NuvexZap().error("Voice2Text export: can not write {}: {}", srtFile, error);
            srtFile.clear();
        }
    }
    std::string uuid;
    std::string src;
    {
        auto jobs = global::AiJobs().lock();
        binding.task->Status = static_cast<uint8_t>(status);
        uuid = binding.task->Uuid;
        src = binding.task->SourceFile.Src;
    }
    ::common::FailureCause cause;
    if (status == handlemodel::TaskFailed) {
        cause = ::common::DiagnoseJobFailure({src}, binding.dstFile);
    }
    PrintProcessEvent("voice2text_export_process", uuid, status, "100.00",
                      {{"dst_file", binding.dstFile}, {"srt_file", srtFile}}, binding.request.SrtType, cause);
}

void onExportReport(int state, float sourceProgress, const std::any& userData)
{
    // The pointer form of any_cast gives null for a foreign type, where the value form would throw
    // inside the engine's callback.
    const auto* found = std::any_cast<ExportBinding>(&userData);
    if (found == nullptr || !found->task) {
        return;
    }
    const ExportBinding& binding = *found;
    std::string uuid;
    {
        auto jobs = global::AiJobs().lock();
        uuid = binding.task->Uuid;
    }
    const int srtType = binding.request.SrtType;
    // The next export may start while exportCompleted still writes the subtitle file, which is why
    // that function takes its request and paths from the binding and not from the task.
    if (IsFinalState(state) && state != 4) {
        exportGuard().End(binding.ticket);
    }
    switch (state) {
    case 1:
        PrintProcessEvent("voice2text_export_process", uuid, 2, FormatPercent(sourceProgress),
                          {{"dst_file", ""}, {"srt_file", ""}}, srtType);
        break;
    case 2:
        PrintLine("Voice2Text export task not pause, uuid = " + uuid);
        break;
    case 3:
        exportCompleted(binding, handlemodel::TaskFinished);
        break;
    case 4:
        PrintLine("Voice2Text export is real cancel ...");
        // The output is removed before the ticket is given back, so no new render starts while
        // this one's file is still being cleared away.
        RemoveQuietly(binding.dstFile);
        exportGuard().End(binding.ticket);
        break;
    case 10:
        exportCompleted(binding, handlemodel::TaskFailed);
        break;
    // Handled apart from 10 because its event carries an empty dst_file; it therefore sets the
    // status and finds the cause itself.
    case 99: {
        PrintLine("err: SDK Voice2text export error code = 99");
        std::string src;
        {
            auto jobs = global::AiJobs().lock();
            binding.task->Status = handlemodel::TaskFailed;
            src = binding.task->SourceFile.Src;
        }
        const ::common::FailureCause cause = ::common::DiagnoseJobFailure({src}, binding.dstFile);
        PrintProcessEvent("voice2text_export_process", uuid, 5, "100.00", {{"dst_file", ""}, {"srt_file", ""}},
                          srtType, cause);
        break;
    }
    default:
        PrintLine("this is default ....");
        break;
    }
}

ortam_sdk::convert::SrcConfig exportSource(const Voice2TextInfo& task, const handlemodel::Voice2TextExportRequest& request,
                                           std::string& error)
{
    handlemodel::Subtitles subtitles;
    subtitles.SubtitleUsed = request.Subtitle.FilePath;
    subtitles.Subtitles.push_back(request.Subtitle);
    std::string text = global::encodeRecord(subtitles, error);
    // The caller must pass error in empty, since any text found in it here counts as a failed
    // encoding.
    if (!error.empty()) {
        return {};
    }
    nlohmann::ordered_json config;
    // The record is parsed back so that it nests as JSON; assigning the text itself would store
    // one quoted string.
    config["subtitles"] = nlohmann::ordered_json::parse(text);
    return {task.SourceFile.Src, task.Uuid, config.dump()};
}

// Asks for the source's own codecs, size, frame rate, sample rate, channels and bitrates as probed
// when it was added: a 1920x1080 source at 25 fps is requested as just that. The task passed in is
// startExport's partial snapshot.
ortam_sdk::convert::DstConfig exportDestination(const Voice2TextInfo& task, const std::string& savePath)
{
    const ortam_sdk::MediaInfomation& info = task.MediaInfo;
    ortam_sdk::convert::DstConfig dst;
    dst.FileName = targetIn(savePath, FileBase(task.SourceFile.Src));
    dst.BitrateMode = 3;
    dst.CompressProfile = 2;
    dst.HasVideo = info.HasVideo;
    dst.HasAudio = info.HasAudio;
    dst.Mode = 0;
    dst.VideoConfig = {info.VideoInfo.ExternalCodeType, info.VideoInfo.Width, info.VideoInfo.Height,
                       info.VideoInfo.FrameRate, info.VideoInfo.Bitrate};
    dst.AudioConfig = {info.AudioInfo.ExternalCodeType, info.AudioInfo.SampleRate, info.AudioInfo.Channels,
                       info.AudioInfo.Bitrate};
    return dst;
}

// Starts the render; the caller holds the export's claim and found it idle.
// "" or the error text.
std::string startExport(const std::shared_ptr<Voice2TextInfo>& task, handlemodel::Voice2TextExportRequest request)
{
    // The job made by the first export is reused by later ones. A failed creation stores nothing,
    // so the next export tries again.
    std::shared_ptr<ortam_sdk::convert::SdkMng> work = exportWork().Get();
    if (!work) {
        std::string ignored;
        work = ortam_sdk::convert::SdkMng::Create(ignored);
        if (!work) {
            return "create work error.";
        }
        exportWork().Set(work);
    }
    // Name and font are settled here whatever the client sent: the name follows the file path, and
    // the font becomes a family that fontconfig can supply. The request is a copy, so the
    // handler's own stays as it was.
    request.Subtitle.Name = FileBase(request.Subtitle.FilePath);
    request.Subtitle.TextAttribute.FontName = InstalledFontFamily(request.Subtitle.TextAttribute.FontName);
    // Only these three fields are filled. If exportSource or exportDestination starts to read
    // another task field, it must be copied here too, or it will silently have its default value.
    Voice2TextInfo snapshot;
    {
        auto jobs = global::AiJobs().lock();
        snapshot.Uuid = task->Uuid;
        snapshot.SourceFile = task->SourceFile;
        snapshot.MediaInfo = task->MediaInfo;
    }
    std::string error;
    ortam_sdk::convert::SrcConfig source = exportSource(snapshot, request, error);
    if (!error.empty()) {
        return error;
    }
    ortam_sdk::convert::DstConfig destination = exportDestination(snapshot, request.SavePath);
    {
        auto jobs = global::AiJobs().lock();
        task->RVoice2TextExportRequest = std::make_shared<handlemodel::Voice2TextExportRequest>(request);
        task->ExportSrcConfig = source;
        task->ExportDstConfig = destination;
    }
    // The engine job is reused, so the previous export's configuration has to go before the new
    // one is added.
    work->Clear();
    if (!work->AddSrcConfig({source}, error) || !work->SetDstConfig(destination, error)) {
        return error;
    }
    std::string uuid;
    {
        auto jobs = global::AiJobs().lock();
        uuid = task->Uuid;
    }
    // Up to here a failure can simply return. Once Begin has run, each failed step must end the
    // ticket, or later exports would be refused as if a render were still running.
    ExportBinding binding{task, exportGuard().Begin(kExport, uuid), request, destination.FileName};
    int registered = work->Callback(
        [](int state, int, int, float sourceProgress, float, float, const std::string&, const std::string&, int,
           const std::any& userData) { onExportReport(state, sourceProgress, userData); },
        binding);
    if (registered < 0) {
        exportGuard().End(binding.ticket);
        return "export callback error";
    }
    // A refused start reports nothing: it must not pass for a render.
    const int started = work->Start();
    if (started < 0) {
        exportGuard().End(binding.ticket);
        return "export start error: " + std::to_string(started);
    }
    // This is where Voice2TextExportCancel finds the job. It stays set after the render has ended,
    // so the cancel also asks the guard.
    auto jobs = global::AiJobs().lock();
    task->ExportWorker = work;
    return "";
}

// The export's "subtitle" JSON, read as strictly as every request record;
// "" or why it was refused.
std::string decodeSubtitle(const std::string& text, handlemodel::Subtitle& out)
{
    // With exceptions turned off, broken JSON comes back as a discarded value and turns into an
    // error text instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return "subtitle: not a JSON object";
    }
    // Fields are read into a copy, so a refusal at either level leaves out untouched; it is
    // replaced only at the end.
    handlemodel::Subtitle read = out;
    appmiddleware::JsonReader reader(document);
    reader.text("name", read.Name)
        .text("file_path", read.FilePath)
        .text("background_color", read.BackgroundColor)
        .integer("background_transparency", read.BackgroundTransparency)
        .integer("font_position", read.FontPosition);
    if (!reader.ok()) {
        return "subtitle: " + reader.error();
    }
    auto attributes = document.find("text_attribute");
    // A null text_attribute is treated like an absent one and keeps the defaults; any other
    // non-object is refused.
    if (attributes != document.end() && !attributes->is_null()) {
        if (!attributes->is_object()) {
            return "subtitle: text_attribute is not an object";
        }
        handlemodel::TextAttribute& text = read.TextAttribute;
        appmiddleware::JsonReader inner(*attributes);
        inner.text("font_name", text.FontName)
            .text("font_word", text.FontWord)
            .integer("font_size", text.FontSize)
            .text("font_color", text.FontColor)
            .integer("italic", text.Italic)
            .integer("under_line", text.UnderLine)
            .integer("bold", text.Bold)
            .integer("font_transparency", text.FontTransparency);
        if (!inner.ok()) {
            return "subtitle: text_attribute." + inner.error();
        }
    }
    out = std::move(read);
    return "";
}

// The current task when `uuid` names it, else null.
std::shared_ptr<Voice2TextInfo> currentTask(const std::string& uuid)
{
    auto jobs = global::AiJobs().lock();
    const auto& task = jobs->Voice2TextInfo;
    // The shared pointer keeps the task alive for the caller even if Voice2TextAddFile replaces
    // the current one after the lock is released.
    return task && task->Uuid == uuid ? task : nullptr;
}

}  // namespace

void Voice2TextAddFile(routes::Context& context)
{
    std::string file;
    appmiddleware::FormBinder binder(context);
    binder.text("file", file);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"error", binder.error()}});
        return;
    }
    ortam_sdk::MediaInfomation info;
    if (!ProbeSource(context, file, info)) {
        return;
    }
    if (info.HasVideo == 0) {
        context.reply(code::FileNotFoundVideoStream, {{"has_video", 0}});
        return;
    }
    const std::string model = SpeechModelFile();
    if (!IsRegularFile(model)) {
        context.reply(code::FileAddError, {{"model_file", "model file error: " + model}});
        return;
    }
    auto task = std::make_shared<Voice2TextInfo>();
    task->Uuid = ::common::GenerateUuid();
    task->Status = handlemodel::TaskAdded;
    task->MediaInfo = info;
    task->Model = model;
    task->SourceFile.Src = file;
    const std::string toolDir = ::common::GetVoice2TextLocalTempDirectorPath();
    // For "/m/talk.mp4" the subtitle becomes <toolDir>/<uuid>/talk.srt. The directory per uuid
    // keeps sources with equal names apart.
    task->TargetFile = {utils::slashpath::Join({toolDir, task->Uuid, FileStem(file) + ".srt"}), "srt", "auto"};
    task->Updated = task->Created = utils::LocalDateTime();

    // The claim is held until the handler returns, which makes the idle check and the start one
    // step. Without it two requests could both find the runner idle and both start.
    auto claim = speechGuard().Claim();
    if (speechGuard().RefuseWhileRunning(context)) {
        return;
    }
    std::string error = startSpeech(task, "voice2text_process");
    if (!error.empty()) {
        // The new task was never made current, so a failed start only clears its own directory and
        // the previous task stays usable.
        RemoveTaskDir(toolDir, taskDirOf(*task));
        context.reply(code::FileAddError, {{"model_dir", error}});
        return;
    }
    // The swap waits for a successful start. The old directory can go then, because the check
    // above found no speech job that could still be writing to it, and it is deleted outside the
    // lock to keep callbacks from waiting on the disk.
    std::shared_ptr<Voice2TextInfo> replaced;
    {
        auto jobs = global::AiJobs().lock();
        replaced = jobs->Voice2TextInfo;
        jobs->Voice2TextInfo = task;
    }
    if (replaced) {
        RemoveTaskDir(toolDir, taskDirOf(*replaced));
    }
    context.reply(code::Success);
}

void Voice2TextCancelAddFile(routes::Context& context)
{
    std::shared_ptr<ortam_sdk::voice2text::SdkMng> worker;
    {
        auto jobs = global::AiJobs().lock();
        if (jobs->Voice2TextInfo) {
            worker = jobs->Voice2TextInfo->Worker;
        }
    }
    // Stop is called with the lock released because onSpeechReport takes the same lock. The files
    // are removed there, on state 4, and not by this handler.
    if (worker) {
        worker->Stop();
    }
    context.reply(code::Success);
}

void Voice2TextChangeLang(routes::Context& context)
{
    std::string uuid;
    std::string lang;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).text("lang", lang);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"error", binder.error()}});
        return;
    }
    std::string lower = lang;
    // The lower-case copy serves only the lookup; the task gets the language as the client spelled
    // it. The unsigned char parameter matters because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto& known = global::Voice2TextLang();
    if (std::find(known.begin(), known.end(), lower) == known.end()) {
        context.reply(code::ParamMissing, {{"lang", lang}});
        return;
    }
    std::shared_ptr<Voice2TextInfo> task = currentTask(uuid);
    if (!task) {
        context.reply(code::InvalidUuid, {{"uuid", uuid}});
        return;
    }
    std::string src;
    {
        auto jobs = global::AiJobs().lock();
        src = task->SourceFile.Src;
    }
    // The source was checked when it was added, but it may have been moved or deleted since.
    if (!IsRegularFile(src)) {
        context.reply(code::FileNotFound, {{"file_not_found", src}});
        return;
    }
    auto claim = speechGuard().Claim();
    if (speechGuard().RefuseWhileRunning(context)) {
        return;
    }
    {
        // Set after the running check, so that a refused request leaves the task's language alone,
        // and before startSpeech, which copies it into the job's configuration.
        auto jobs = global::AiJobs().lock();
        task->TargetFile.Lang = lang;
    }
    std::string error = startSpeech(task, "voice2text_change_lang_process");
    if (!error.empty()) {
        // The directory is kept, unlike after a failed add, since it belongs to a task that is
        // still current.
        context.reply(code::FileAddError, {{"model_dir", error}});
        return;
    }
    context.reply(code::Success);
}

void Voice2TextExport(routes::Context& context)
{
    handlemodel::Voice2TextExportRequest request;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", request.Uuid).text("save_path", request.SavePath).integer("srt_type", request.SrtType);
    std::string error = binder.error();
    const routes::Params params = context.all();
    // The first occurrence, as for every form key.
    const auto subtitle = params.lower_bound("subtitle");
    // lower_bound gives the first key not below "subtitle", which without such a field may be a
    // later one like "uuid", so the key itself is compared. A binder error comes first and skips
    // the decoding.
    if (error.empty() && subtitle != params.end() && subtitle->first == "subtitle") {
        error = decodeSubtitle(subtitle->second, request.Subtitle);
    }
    if (!error.empty()) {
        context.reply(code::ParamMissing, {{"error", error}});
        return;
    }
    std::shared_ptr<Voice2TextInfo> task = currentTask(request.Uuid);
    if (!task) {
        context.reply(code::InvalidUuid, {{"uuid", request.Uuid}});
        return;
    }
    if (!utils::slashpath::IsAbs(request.SavePath) || !utils::IsDir(request.SavePath)) {
        context.reply(code::FileDirNotFound, {{"save_path", request.SavePath}});
        return;
    }
    if (request.SrtType > 2) {
        context.reply(code::ParamMissing, {{"srt_type", request.SrtType}});
        return;
    }
    // The subtitle is the file the client names, not the task's own Dst. The render uses it and
    // exportCompleted reads it again afterwards, so it should stay in place until the export ends.
    if (!IsRegularFile(request.Subtitle.FilePath)) {
        context.reply(code::ParamMissing, {{"subtitle_file", request.Subtitle.FilePath}});
        return;
    }
    // Held across startExport, which relies on the runner staying idle between this check and its
    // Begin.
    auto claim = exportGuard().Claim();
    if (exportGuard().RefuseWhileRunning(context)) {
        return;
    }
    error = startExport(task, request);
    if (!error.empty()) {
        context.reply(code::Error, {{"export_err", error}});
        return;
    }
    context.reply(code::Success);
}

void StopVoice2TextExport()
{
    std::shared_ptr<ortam_sdk::convert::SdkMng> work = exportWork().Get();
    // The job stays in the slot after its render, so the guard decides whether there is something
    // to stop.
    if (work && exportGuard().RunningKind() == kExport) {
        work->Stop();
    }
}

void Voice2TextExportCancel(routes::Context& context)
{
    const std::string uuid = context.postForm("uuid");
    bool hasTask = false;
    std::shared_ptr<ortam_sdk::convert::SdkMng> worker;
    {
        auto jobs = global::AiJobs().lock();
        const auto& task = jobs->Voice2TextInfo;
        hasTask = task != nullptr;
        if (task && task->Uuid == uuid) {
            worker = task->ExportWorker;
        }
    }
    // No task at all gives Error and a different uuid InvalidUuid; otherwise the reply is Success,
    // even when no render runs. The task is looked up again below because it may have been
    // replaced since the lock was released.
    if (!hasTask) {
        context.reply(code::Error);
        return;
    }
    std::shared_ptr<Voice2TextInfo> current = currentTask(uuid);
    if (!current) {
        context.reply(code::InvalidUuid, {{"uuid", uuid}});
        return;
    }
    // Only a render that runs: the job is the export's own, so a stop
    // after the render ended has nothing to stop.
    if (worker && exportGuard().RunningKind() == kExport) {
        // The output is removed by onExportReport on state 4, so the reply does not mean that the
        // file is already gone.
        worker->Stop();
    }
    context.reply(code::Success);
}

}  // namespace controllers::ai
