#pragma once

#include "multimedia/ai/aijobrunner.h"

#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// The speech-to-text job: the sound of a media file becomes a 16 kHz mono
// wave, which the outside tool "voxtext" turns into an SRT or a text file
// while it reports over the RPC link. One job at a time, on a thread of its
// own.
class Voice2TextMng : public std::enable_shared_from_this<Voice2TextMng> {
public:
    struct Config {
        std::string src;
        std::string dst;
        std::string format;
        std::string uuid;
        std::string model;
        std::string lang;
    };

    // programDir: the folder of ffmpeg.exe and the tools.
    explicit Voice2TextMng(std::string programDir);

    // The process's runner, with the programs beside the running executable.
    static std::shared_ptr<Voice2TextMng> getInstance();

    // Serves every later report, also of a job that already runs.
    void setCallback(AiJobCallback callback, int userData);

    // 0 when the job thread was started; -1 when init failed, -2 when the
    // tool link could not be opened, -3 when a job runs.
    int start(std::string json);

    // Reads the job document and finds the programs: 0, or -100 (document),
    // -1 (model), -2 (ffmpeg.exe), -3 (tool). Only while no job runs.
    int init(std::string json);

    // The source's sound as a 16 kHz mono wave at `wavPath`: 0, or -1.
    int prepareWav(const std::string& wavPath);

    // The tool's command line for the document read by init.
    std::vector<std::string> toolCommand(const std::string& wavPath, int enginePort, int toolPort) const;

    // Where the tool writes: the destination without the extension of its
    // file name.
    static std::string outputBaseName(const std::string& dst);

    void onState(int state, float progress);
    int stop();

private:
    void run(int enginePort, int toolPort);

    const std::string programDir_;
    AiJobRunner runner_;
    Config config_;
    std::string ffmpegPath_;
    std::string toolPath_;
};

}  // namespace multimedia
