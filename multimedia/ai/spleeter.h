#pragma once

#include "multimedia/ai/aijobrunner.h"
#include "multimedia/ai/ffmediainfo.h"

#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// Vocal separation and noise removal: the sound of a media file is split by
// the outside tool "stemsep" into voice and accompaniment, which become
// WAVs; a document with "dst" goes on to put the voice back into a copy of
// the source (noise removal). One job of either kind at a time, on a thread
// of its own.
class Spleeter : public std::enable_shared_from_this<Spleeter> {
public:
    // programDir: the folder of ffmpeg.exe, ffprobe.exe and the tools.
    explicit Spleeter(std::string programDir);

    // The process's runner, with the programs beside the running executable.
    static Spleeter* getInstance();

    void setCallback(AiJobCallback callback, int userData);

    // The callback serves the job once it is accepted: 0 when the job thread
    // was started; -1 when init failed, -2 when the tool link could not be
    // opened, -3 when a job runs (its callback stays).
    int start(std::string json, AiJobCallback callback, int userData);

    // Reads the job document and finds the programs: 0, or -100 (document),
    // -1 (model), -2 (ffmpeg.exe), -3 (ffprobe.exe), -4 (tool). Only while no
    // job runs.
    int init(std::string json);

    void onState(int state, float progress);
    // Reports as onState does, without its diagnostic line.
    void postCallback(int state, float progress);
    int stop();

    // The encoder for a codec name read from the probe: false for a name
    // that is not only letters, digits and "_".
    static bool remuxEncoderName(const std::string& codecName, std::string& encoder);

    // The container option for the source's file suffix.
    static std::vector<std::string> containerOption(const std::string& srcPath);

private:
    // Job steps: 0, or the state that ends the job.
    int prepare();
    int procSpleeter(int enginePort, int toolPort);
    int procMediaInfo();
    int procSrcVoice();
    int procDst();

    void run(int enginePort, int toolPort);

    const std::string programDir_;
    AiJobRunner runner_;

    std::string src_;
    std::string srcVoice_;
    std::string dst_;
    std::string voicePath_;
    std::string musicPath_;   // empty: the accompaniment is not kept
    std::string uuid_;
    std::string model_;
    std::string toolPath_;
    std::string ffmpegPath_;
    std::string ffprobePath_;

    // Of the running job, in its own folder.
    std::string jobFolder_;
    std::string wavePath_;
    FFMediaInfo mediaInfo_;
};

}  // namespace multimedia
