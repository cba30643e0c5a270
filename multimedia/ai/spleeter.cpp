/*
 * Separates the voice in a media file from its accompaniment with an outside tool and, when a
 * destination is given, writes the source again with the voice as its audio. start claims the
 * runner, checks the job document in init, opens the link and leaves the rest to a detached
 * thread. There run takes the steps in order, each building on files or members the earlier ones
 * filled, and the first failure skips the others. The runner's claim keeps a second job from
 * changing those members meanwhile.
 */
#include "multimedia/ai/spleeter.h"

#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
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

namespace {

// Used for the log only: words are not quoted, so a path with spaces can't be told from two
// arguments. The programs get the argument list itself.
std::string joinCommand(const std::vector<std::string>& argv)
{
    std::string line;
    for (const std::string& word : argv) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

// Raw 32-bit float stereo at 44.1 kHz, as the tool writes it, into a WAV.
int rawToWave(const std::string& ffmpegPath, const std::string& rawPath, const std::string& wavePath)
{
    // Raw samples have no header, so format, channels and rate must stand before -i, where ffmpeg
    // applies them to the input. The -y overwrites an existing file without asking.
    return runProgram({ffmpegPath, "-f", "f32le", "-ac", "2", "-ar", "44100", "-i", rawPath, wavePath, "-y"});
}

}  // namespace

Spleeter::Spleeter(std::string programDir) : programDir_(std::move(programDir)) {}

Spleeter* Spleeter::getInstance()
{
    // Held by a shared_ptr because start calls shared_from_this, which needs such an owner.
    static std::shared_ptr<Spleeter> instance = std::make_shared<Spleeter>(getExeDir());
    return instance.get();
}

void Spleeter::setCallback(AiJobCallback callback, int userData)
{
    runner_.setCallback(std::move(callback), userData);
}

int Spleeter::start(std::string json, AiJobCallback callback, int userData)
{
    printLog("\nSpleeter::start\n" + json);
    // Claimed before anything is touched, so a refused start leaves the running job's callback and
    // paths alone.
    if (!runner_.claim()) {
        printError("[Spleeter]a separation job already runs.");
        return -3;
    }
    setCallback(std::move(callback), userData);
    // Whatever code init gives, such as -100 or -4, the caller gets -1; the log tells the cases
    // apart. A refused start is answered by the return value alone, without a report.
    if (init(json) != 0) {
        runner_.release();
        return -1;
    }
    int enginePort = -1;
    int toolPort = -1;
    // uuid_ was filled by init, which therefore has to come first.
    if (runner_.openLink(uuid_, [this](int state, float progress) { onState(state, progress); }, enginePort,
                         toolPort) != 0) {
        runner_.release();
        return -2;
    }
    try {
        // The thread holds its own shared_ptr, so the object outlives the job although nobody
        // joins the thread.
        std::thread([self = shared_from_this(), enginePort, toolPort] { self->run(enginePort, toolPort); }).detach();
    } catch (const std::system_error&) {
        printError("[Spleeter]can not start the job thread.");
        // The link is open by now; release closes it as well as giving back the claim.
        runner_.release();
        return -1;
    }
    return 0;
}

int Spleeter::init(std::string json)
{
    // Bad JSON gives a discarded value rather than an exception; is_object() is then false and no
    // member is read.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    std::string src, srcVoice, dstVoice, dstMusic, dst, uuid, model;
    // Only dst_music and dst may be missing. They then stay empty, which the path check below
    // allows and which turns off the steps that would write them.
    bool readable = document.is_object() && readJobText(document, "src", src) &&
                    readJobText(document, "src_voice", srcVoice) && readJobText(document, "dst_voice", dstVoice) &&
                    readJobText(document, "dst_music", dstMusic, false) && readJobText(document, "dst", dst, false) &&
                    readJobText(document, "uuid", uuid) && readJobText(document, "model", model);
    bool pathsUsable = isAbsolutePath(src) && isAbsolutePath(srcVoice) && isAbsolutePath(dstVoice) &&
                       (dstMusic.empty() || isAbsolutePath(dstMusic)) && (dst.empty() || isAbsolutePath(dst)) &&
                       isAbsolutePath(model);
    if (!readable || !pathsUsable) {
        logFormat(LogLevel::Error, "spleeter", "%s - %d config error\n", "init", __LINE__);
        return -100;
    }
    if (!fileExists(model)) {
        logFormat(LogLevel::Error, "spleeter", "%s - %d model error\n", "init", __LINE__);
        return -1;
    }
    FFmpegPrograms programs = ffmpegProgramsIn(programDir_);
    logFormat(LogLevel::Debug, "spleeter", "%s\n", programs.ffmpeg.c_str());
    if (int missing = missingFFmpegProgram(programs)) {
        logFormat(LogLevel::Error, "spleeter", "%s - %d ff error\n", "init", __LINE__);
        return missing;
    }
    std::string toolPath = toolProgramPath(programDir_, "stemsep");
    if (!fileExists(toolPath)) {
        logFormat(LogLevel::Error, "spleeter", "%s - %d stemsep error\n", "init", __LINE__);
        return -4;
    }
    // Stored only after every check has passed, so a failed init leaves the members unchanged.
    src_ = src;
    srcVoice_ = srcVoice;
    voicePath_ = dstVoice;
    musicPath_ = dstMusic;
    dst_ = dst;
    uuid_ = uuid;
    model_ = model;
    ffmpegPath_ = programs.ffmpeg;
    ffprobePath_ = programs.ffprobe;
    toolPath_ = toolPath;
    return 0;
}

void Spleeter::run(int enginePort, int toolPort)
{
    jobFolder_ = makeJobFolder();
    // Each step returns 0 or the job's end state. If the tool exits with 4, procSpleeter returns
    // 4, the later steps are skipped and the final report carries state 4.
    int result = prepare();
    if (result == 0) {
        result = procSpleeter(enginePort, toolPort);
    }
    if (result == 0) {
        result = procMediaInfo();
    }
    if (result == 0) {
        result = procSrcVoice();
    }
    if (result == 0) {
        result = procDst();
        if (result != 0) {
            logFormat(LogLevel::Error, "spleeter", "%s - %d error rtn:%d\n", "run", __LINE__, result);
        }
    } else {
        logFormat(LogLevel::Error, "spleeter", "%s - %d error\n", "run", __LINE__);
    }
    // Everything that uses the members comes before finish, for once that has set running_ to
    // false a new start may overwrite them.
    removeJobFolder(jobFolder_);
    runner_.finish(result == 0 ? 3 : result, 100.0f);
}

int Spleeter::prepare()
{
    // An empty name means makeJobFolder failed.
    if (jobFolder_.empty()) {
        return 10;
    }
    // FFmpeg's tool takes what a cut-short source holds as all of it.
    if (const std::optional<int64_t> dataEnd = scanShortDataEndMs(src_)) {
        printError("[spleeter]" + shortDataEndText(src_, *dataEnd));
        return 10;
    }
    wavePath_ = jobFolder_ + "/src_proc.wav";
    // The tool gets 44.1 kHz stereo, the same rate and channel count that rawToWave assumes for
    // what it writes.
    std::vector<std::string> command{ffmpegPath_, "-i", src_, "-ar", "44100", "-ac", "2",
                                     "-c:a", "pcm_s16le", wavePath_, "-y"};
    printLog(joinCommand(command));
    return runProgram(command) == 0 ? 0 : 10;
}

int Spleeter::procSpleeter(int enginePort, int toolPort)
{
    logFormat(LogLevel::Debug, "spleeter", "%s - %d\n", "procSpleeter", __LINE__);
    std::string voiceRaw = jobFolder_ + "/dst_voice.pcm";
    std::string musicRaw = jobFolder_ + "/dst_music.pcm";
    // -s takes the port of the engine's server and -a the port of the tool's own, the one
    // stopTool's client talks to; swapping them would break both reports and stopping.
    std::vector<std::string> command{toolPath_, "-t", model_, "-m", "2stems", wavePath_, "--overwrite",
                                     "-o", voicePath_, "-x", voiceRaw, "-y", musicRaw,
                                     "-s", std::to_string(enginePort), "-a", std::to_string(toolPort)};
    printLog(joinCommand(command));
    // Only exit status 0 maps to 3 and lets the job go on; 4 and 10 are returned as the job's end
    // state.
    int state = toolEndState(runner_.runTool(command));
    if (state != 3) {
        return state;
    }
    // Writes the voice file from the raw samples, replacing any file already at that path.
    if (rawToWave(ffmpegPath_, voiceRaw, voicePath_) != 0) {
        return 10;
    }
    // Without a place for the accompaniment it is not kept.
    if (!musicPath_.empty() && rawToWave(ffmpegPath_, musicRaw, musicPath_) != 0) {
        return 10;
    }
    return 0;
}

// Probes the source rather than the separated voice, because procDst needs the source's codec,
// rate, channels and whether it has video.
int Spleeter::procMediaInfo()
{
    // Output that is not JSON is a failure of the job, not a stop.
    return mediaInfo_.proc({ffprobePath_, "-i", src_, "-v", "quiet", "-print_format", "json", "-show_streams"}) == 0
               ? 0
               : 10;
}

// Writes the source's own sound, not the separated voice, as 16 kHz mono WAV.
int Spleeter::procSrcVoice()
{
    return runProgram({ffmpegPath_, "-i", src_, "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", srcVoice_, "-y"}) ==
                   0
               ? 0
               : 10;
}

int Spleeter::procDst()
{
    // No destination asked for is a success, not a failure.
    if (dst_.empty()) {
        return 0;
    }
    if (!mediaInfo_.hasAudio()) {
        return 10;
    }
    FFAudioInfo audio = mediaInfo_.getAudioInfo();
    std::string encoder;
    if (!remuxEncoderName(audio.codecName, encoder)) {
        printError("[Spleeter]the probe names no usable audio codec.");
        return 10;
    }
    std::vector<std::string> command{ffmpegPath_};
    if (mediaInfo_.hasVideo()) {
        // Input 0 is the source and input 1 the voice: the maps take video from the first and
        // audio from the second, so the source's own audio is left out. The video is copied
        // without re-encoding.
        command.insert(command.end(),
                       {"-i", src_, "-i", voicePath_, "-map", "0:v", "-map", "1:a", "-c:v", "copy"});
    } else {
        command.insert(command.end(), {"-i", voicePath_});
    }
    // These follow the inputs and precede dst_, so ffmpeg applies them to the output. An AAC
    // source at 48000 Hz with 2 channels gives "-c:a aac -ac 2 -ar 48000".
    command.insert(command.end(), {"-c:a", encoder, "-ac", std::to_string(audio.channels), "-ar",
                                   std::to_string(audio.sampleRate)});
    std::vector<std::string> container = containerOption(src_);
    command.insert(command.end(), container.begin(), container.end());
    command.insert(command.end(), {dst_, "-y"});
    printLog(joinCommand(command));
    return runProgram(command) == 0 ? 0 : 10;
}

bool Spleeter::remuxEncoderName(const std::string& codecName, std::string& encoder)
{
    if (codecName.empty()) {
        return false;
    }
    // The name comes from a probe's output and becomes a program argument, so only letters, digits
    // and underscores pass: "pcm_s16le" does, anything with a "-" or a space does not. On false,
    // encoder is left alone.
    for (char c : codecName) {
        bool usable = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!usable) {
            return false;
        }
    }
    // For many codecs, such as aac or flac, ffmpeg's encoder has the codec's own name. Opus and
    // vorbis go to the external libraries' encoders instead, and a dts source gets AAC audio.
    if (codecName == "opus") {
        encoder = "libopus";
    } else if (codecName == "vorbis") {
        encoder = "libvorbis";
    } else if (codecName == "dts") {
        encoder = "aac";
    } else {
        encoder = codecName;
    }
    return true;
}

std::vector<std::string> Spleeter::containerOption(const std::string& srcPath)
{
    // ffmpeg normally picks the container from the output's name; for these three source suffixes
    // it is named outright. An empty result leaves the choice to ffmpeg.
    std::string suffix = getFileSuffix(srcPath);
    if (suffix == "m4r") {
        return {"-f", "mov"};
    }
    if (suffix == "divx") {
        return {"-f", "avi"};
    }
    if (suffix == "trp") {
        return {"-f", "mp4"};
    }
    return {};
}

// Reached from the link's server through the lambda set in start; a report that comes after the
// final one is dropped by the runner.
void Spleeter::onState(int state, float progress)
{
    logFormat(LogLevel::Debug, "spleeter", "%s - %d state:%d progress:%f\n", "onState", __LINE__, state, progress);
    runner_.report(state, progress);
}

void Spleeter::postCallback(int state, float progress)
{
    runner_.report(state, progress);
}

// The 0 it returns does not say that the job has stopped; that shows in the final report, as state
// 4 when the tool exits with status 4.
int Spleeter::stop()
{
    return runner_.stopTool();
}

}  // namespace multimedia
