/*
 * Turns a job document into a subtitle or text file by way of two outside programs. start claims
 * the runner, has init check the document, opens the tool link and launches run on a detached
 * thread. There prepareWav has ffmpeg write a temporary wave, the tool reads it, and
 * runner_.finish takes the end state. The job thread reads what init stored without a lock of this
 * class, so init must not run beside it.
 */
#include "multimedia/ai/voice2textmng.h"

#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"
#include "multimedia/io/sourcedataend.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace multimedia {

Voice2TextMng::Voice2TextMng(std::string programDir) : programDir_(std::move(programDir)) {}

std::shared_ptr<Voice2TextMng> Voice2TextMng::getInstance()
{
    // Held by a shared_ptr because start calls shared_from_this, which throws for an object that
    // no shared_ptr owns.
    static std::shared_ptr<Voice2TextMng> g_mng_ = std::make_shared<Voice2TextMng>(getExeDir());
    return g_mng_;
}

void Voice2TextMng::setCallback(AiJobCallback callback, int userData)
{
    runner_.setCallback(std::move(callback), userData);
}

int Voice2TextMng::start(std::string json)
{
    // The claim comes before init, which overwrites the configuration a running job still reads.
    // Once it is held, each failing return below must release it, or later starts would get -3.
    if (!runner_.claim()) {
        printError("[Voice2Text]a speech-to-text job already runs.");
        return -3;
    }
    if (init(json) != 0) {
        runner_.release();
        return -1;
    }
    int enginePort = -1;
    int toolPort = -1;
    if (runner_.openLink(config_.uuid, [this](int state, float progress) { onState(state, progress); },
                         enginePort, toolPort) != 0) {
        runner_.release();
        return -2;
    }
    try {
        // The thread is detached, so its captured shared_ptr keeps this object alive until run
        // returns.
        std::thread([self = shared_from_this(), enginePort, toolPort] { self->run(enginePort, toolPort); }).detach();
    } catch (const std::system_error&) {
        printError("[Voice2Text]can not start the job thread.");
        runner_.release();
        return -1;
    }
    return 0;
}

int Voice2TextMng::init(std::string json)
{
    // With exceptions switched off, malformed JSON gives a discarded value; is_object() is then
    // false and the result is -100.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    Config config;
    bool readable = document.is_object() && readJobText(document, "src", config.src) &&
                    readJobText(document, "dst", config.dst) &&
                    readJobText(document, "format", config.format) &&
                    readJobText(document, "uuid", config.uuid) &&
                    readJobText(document, "model", config.model) &&
                    readJobText(document, "lang", config.lang);
    if (!readable || !isAbsolutePath(config.src) || !isAbsolutePath(config.dst) ||
        !isAbsolutePath(config.model)) {
        logFormat(LogLevel::Error, "voice2textmng", "%s - %d config error\n", "init", __LINE__);
        return -100;
    }
    if (!fileExists(config.model)) {
        logFormat(LogLevel::Error, "voice2textmng", "%s - %d model error\n", "init", __LINE__);
        return -1;
    }
    std::string ffmpegPath = programDir_ + "/ffmpeg.exe";
    if (!fileExists(ffmpegPath)) {
        logFormat(LogLevel::Error, "voice2textmng", "%s - %d ff error\n", "init", __LINE__);
        return -2;
    }
    std::string toolPath = toolProgramPath(programDir_, "voxtext");
    if (!fileExists(toolPath)) {
        logFormat(LogLevel::Error, "voice2textmng", "%s - %d voxtext error\n", "init", __LINE__);
        return -3;
    }
    // Members are replaced only after the last check, so a failed init leaves the earlier
    // configuration whole.
    config_ = std::move(config);
    ffmpegPath_ = std::move(ffmpegPath);
    toolPath_ = std::move(toolPath);
    return 0;
}

int Voice2TextMng::prepareWav(const std::string& wavPath)
{
    if (wavPath.empty()) {
        return -1;
    }
    // FFmpeg's tool takes what a cut-short source holds as all of it.
    if (const std::optional<int64_t> dataEnd = scanShortDataEndMs(config_.src)) {
        printError("[voice2text]" + shortDataEndText(config_.src, *dataEnd));
        return -1;
    }
    int status = runProgram(
        {ffmpegPath_, "-i", config_.src, "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", wavPath, "-y"});
    return status == 0 ? 0 : -1;
}

std::string Voice2TextMng::outputBaseName(const std::string& dst)
{
    // Only a dot of the file name: one in a folder name is no extension.
    size_t dot = dst.rfind('.');
    // "/a.b/out.srt" has its last dot at 8, behind the slash at 4, and gives "/a.b/out";
    // "/a.b/out" has its dot at 2, before the slash, and stays as it is.
    size_t slash = dst.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return dst;
    }
    return dst.substr(0, dot);
}

std::vector<std::string> Voice2TextMng::toolCommand(const std::string& wavPath, int enginePort, int toolPort) const
{
    // Any format other than "txt" selects SRT output.
    return {toolPath_,
            "-m", config_.model,
            "-f", wavPath,
            "-l", config_.lang,
            "-of", outputBaseName(config_.dst),
            config_.format == "txt" ? "-otxt" : "-osrt",
            "-pp",
            "-sp", std::to_string(enginePort),
            "-ap", std::to_string(toolPort)};
}

void Voice2TextMng::run(int enginePort, int toolPort)
{
    std::string folder = makeJobFolder();
    // Without a folder the path stays empty, which prepareWav refuses before ffmpeg is run, so
    // both failures end in state 10.
    std::string wavPath = folder.empty() ? "" : folder + "/ortam_voxtext.wav";
    if (prepareWav(wavPath) != 0) {
        removeJobFolder(folder);
        runner_.finish(10, 0.0f);
        return;
    }
    std::vector<std::string> command = toolCommand(wavPath, enginePort, toolPort);
    std::string commandLine;
    for (const std::string& word : command) {
        commandLine += (commandLine.empty() ? "" : " ") + word;
    }
    printLog(commandLine + "\n");
    int status = runner_.runTool(command);
    // The wave is needed until runTool returns. The progress passed next is 100 even when the tool
    // failed; only the state tells the outcome.
    removeJobFolder(folder);
    runner_.finish(toolEndState(status), 100.0f);
}

void Voice2TextMng::onState(int state, float progress)
{
    logFormat(LogLevel::Debug, "voice2textmng", "%s - %d state:%d progress:%f\n", "onState", __LINE__, state, progress);
    runner_.report(state, progress);
}

int Voice2TextMng::stop()
{
    return runner_.stopTool();
}

}  // namespace multimedia
