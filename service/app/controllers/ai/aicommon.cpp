/*
 * Shared groundwork of the AI job handlers: source checks, task folders, progress events and the
 * guard over an engine runner. A start claims the guard, lets it refuse while a job runs, makes
 * the task folder and then calls Begin. The job's last report, or a failed start, calls End with
 * the ticket that Begin returned.
 */
#include "service/app/controllers/ai/aicommon.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "service/app/code/code.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::ai {

bool IsRegularFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string FileBase(const std::string& path)
{
    return utils::slashpath::Base(path);
}

std::string FileStem(const std::string& path)
{
    std::string base = FileBase(path);
    size_t dot = base.rfind('.');
    // Only the last dot cuts: "a.tar.gz" gives "a.tar", and ".wav" gives an empty stem.
    return dot == std::string::npos ? base : base.substr(0, dot);
}

bool ProbeSource(routes::Context& context, const std::string& file, ortam_sdk::MediaInfomation& info)
{
    // Each failed check replies once and stops, so a caller that gets false must not reply again.
    if (!IsRegularFile(file)) {
        context.reply(code::FileAddError, {{"file", file}});
        return false;
    }
    ortam_sdk::MediaInfoGetInfo(file, info);
    if (info.Format == 0) {
        context.reply(code::FileAddError, {{"format", 0}});
        return false;
    }
    if (info.HasAudio == 0) {
        context.reply(code::FileNotFoundAudioStream, {{"has_audio", 0}});
        return false;
    }
    return true;
}

std::string SeparationModelDir()
{
    return utils::slashpath::Join({global::NuvexConfig().UserData.ModelDirector, "2stems"});
}

std::string SpeechModelFile()
{
    return utils::slashpath::Join({global::NuvexConfig().UserData.ModelDirector, "ggml-base.bin"});
}

std::string MakeTaskDir(const std::string& toolDir, const std::string& uuid, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(toolDir, failure);
    // An existing folder is no failure for create_directories, so the chmod also resets the mode
    // of a folder made earlier.
    if (failure || ::chmod(toolDir.c_str(), 0755) != 0) {
        error = "can not make " + toolDir + ": " + (failure ? failure.message() : std::strerror(errno));
        return "";
    }
    std::string taskDir = utils::slashpath::Join({toolDir, uuid});
    // EEXIST counts as success, so a repeated call for the same uuid returns the same path.
    if (::mkdir(taskDir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "can not make " + taskDir + ": " + std::strerror(errno);
        return "";
    }
    return taskDir;
}

void RemoveTaskDir(const std::string& toolDir, const std::string& taskDir)
{
    // The removal is recursive, so the path must name a direct child. With a toolDir of /tmp/x,
    // /tmp/x/u1 passes and /tmp/x/u1/deep does not; /tmp/x/.. has the right parent in its text but
    // would mean /tmp, hence the test for dots.
    if (taskDir.empty() || toolDir.empty() || utils::slashpath::Dir(taskDir) != utils::slashpath::Clean(toolDir) ||
        utils::slashpath::Base(taskDir) == ".." || utils::slashpath::Base(taskDir) == ".") {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(taskDir, ignored);
}

std::string FormatPercent(float percent)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(percent));
    return text;
}

void PrintProcessEvent(const std::string& route, const std::string& uuid, int status, const std::string& percent,
                       const nlohmann::json& targetFile, int srtType, const ::common::FailureCause& cause)
{
    // A map: its keys come out sorted.
    nlohmann::json data = {{"uuid", uuid}, {"status", status}, {"percent", percent}, {"target_file", targetFile}};
    if (srtType >= 0) {
        data["srt_type"] = srtType;
    }
    ::common::AddFailureCause(data, cause);
    console_response::v2::result({code::Success, code::message(code::Success), route, nlohmann::ordered_json(data)});
}

void PrintLine(const std::string& line)
{
    utils::PlainLine(line);
}

bool IsFinalState(int state)
{
    // An unknown state counts as final, so an unexpected report still releases the runner.
    return state != 1 && state != 2;
}

std::shared_ptr<RunnerGuard::Ticket> RunnerGuard::Begin(int kind, const std::string& uuid)
{
    auto ticket = std::make_shared<Ticket>();
    ticket->kind = kind;
    ticket->uuid = uuid;
    std::lock_guard<std::mutex> lock(mutex_);
    // An earlier ticket is overwritten without a check, so the caller must hold the claim and have
    // asked RefuseWhileRunning first.
    running_ = ticket;
    return ticket;
}

void RunnerGuard::End(const std::shared_ptr<Ticket>& ticket)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Tickets are compared by pointer, not by uuid; a null ticket or a second End for the same job
    // changes nothing.
    if (ticket && running_ == ticket) {
        running_.reset();
    }
}

int RunnerGuard::RunningKind() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ ? running_->kind : -1;
}

bool RunnerGuard::RefuseWhileRunning(routes::Context& context) const
{
    std::string uuid;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) {
            return false;
        }
        // The uuid is copied so that the reply is written after the mutex is released and does not
        // hold up an End on another thread.
        uuid = running_->uuid;
    }
    context.reply(code::TaskIsRunning, {{"uuid", uuid}});
    return true;
}

void RemoveQuietly(const std::string& path)
{
    if (!path.empty()) {
        ::unlink(path.c_str());
    }
}

}  // namespace controllers::ai
