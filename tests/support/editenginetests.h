#pragma once

// What the tests of the two edit engines (EditTranscoder and EditTranscoder2)
// share: the recorder of their reports, the destination settings the tests
// convert to, and what they read back from the output files. The engines
// call plain C function pointers with an integer user data, which here is
// the slot of the recorder.

#include "multimedia/engines/editjobdocument.h"

#include "support/testmediasettings.h"

#include "support/reportrecorder.h"
#include "support/testsupport.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lumettest {

struct EngineReport {
    enum Kind { kState, kNotify, kError, kProgress };
    Kind kind = kState;
    int value = 0;      // state, notify value or error number
    int subState = 0;
    int index = 0;
    float single = 0;
    float total = 0;    // progress; the error's progress
    int count = 0;
    int userData = 0;
    std::string message;

    bool isFinal() const { return kind == kError || (kind == kState && value == 0 && subState >= 100); }
};

// Takes the callbacks of either engine: the conversion engine's state and
// error reports also carry the source's index (and the error its progress).
template <class Engine>
class EngineReportsOf : public ReportRecorder<EngineReport> {
public:
    void attach(Engine& engine) const { engine.setCallback(&onState, &onNotify, &onError, &onProgress, userData()); }

    bool waitForProgress() const
    {
        return waitFor([](const EngineReport& report) { return report.kind == EngineReport::kProgress; });
    }

private:
    static void onState(int state, int subState, int userData) { onState(state, subState, userData, 0); }

    static void onState(int state, int subState, int userData, int index)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kState;
            report.value = state;
            report.subState = subState;
            report.index = index;
            report.userData = userData;
        });
    }

    static void onNotify(int value, int userData)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kNotify;
            report.value = value;
            report.userData = userData;
        });
    }

    static void onError(int errorNo, char* message, int userData) { onError(errorNo, message, userData, 0, 0); }

    static void onError(int errorNo, char* message, int userData, int index, float progress)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kError;
            report.value = errorNo;
            report.index = index;
            report.total = progress;
            report.message = message ? message : "";
            report.userData = userData;
        });
    }

    static void onProgress(int index, float single, float total, int count, int userData)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kProgress;
            report.index = index;
            report.single = single;
            report.total = total;
            report.count = count;
            report.userData = userData;
        });
    }
};

inline std::vector<EngineReport> reportsOf(const std::vector<EngineReport>& reports, EngineReport::Kind kind)
{
    std::vector<EngineReport> chosen;
    for (const EngineReport& report : reports) {
        if (report.kind == kind) {
            chosen.push_back(report);
        }
    }
    return chosen;
}

// H.264 320x240 at 25 fps, 400 kb/s, with AAC stereo 44.1 kHz at 128 kb/s.
inline void setTestDestination(multimedia::EditDestinationConfig& config, const std::string& destination)
{
    config.filename = destination;
    config.video_config = h264TestVideo(320, 240);
    config.audio_config = aacTestAudio();
}

// (time in s, RMS level in dB, -200 for silence) of each audio frame of a
// file; `status` receives the exit status of ffprobe.
inline std::vector<std::pair<double, double>> audioLevels(const std::string& path, int* status = nullptr)
{
    CommandResult levels = run(
        {"ffprobe", "-v", "error", "-f", "lavfi", "-i",
         "amovie=" + path + ",astats=metadata=1:reset=1,ametadata=print:key=lavfi.astats.Overall.RMS_level",
         "-show_entries", "frame=pts_time:frame_tags=lavfi.astats.Overall.RMS_level", "-of", "csv=p=0"});
    if (status != nullptr) {
        *status = levels.status;
    }
    std::vector<std::pair<double, double>> result;
    std::istringstream lines(levels.out);
    std::string line;
    while (std::getline(lines, line)) {
        size_t comma = line.find(',');
        if (comma == std::string::npos) {
            continue;
        }
        std::string level = line.substr(comma + 1);
        result.emplace_back(std::stod(line.substr(0, comma)), level == "-inf" ? -200.0 : std::stod(level));
    }
    return result;
}

}  // namespace lumettest
