#pragma once

#include <string>
#include <vector>

namespace multimedia {

struct FFAudioInfo {
    std::string codecName;
    int sampleRate = 0;
    int bitRate = 0;
    int channels = 0;
};

// What a job needs to know of a file's streams, from the JSON that ffprobe
// prints for "-print_format json -show_streams". The text is parsed afresh
// by every query; the queries never fail.
class FFMediaInfo {
public:
    // Runs the probe and keeps its standard output when that parses as JSON:
    // 0; 4 when it does not (the text held before stays). The exit status of
    // the probe is not looked at.
    int proc(const std::vector<std::string>& argv);

    // Takes a probe's output as proc does; the same results.
    int setOutput(const std::string& output);

    bool hasVideo() const;
    bool hasAudio() const;

    // From the first audio stream: codec name, then sample rate, bit rate and
    // channel count, read in that order until the first member that is
    // missing or unreadable; what follows it stays 0.
    FFAudioInfo getAudioInfo() const;

private:
    bool hasStreamOfType(const std::string& type) const;

    std::string output_;
};

}  // namespace multimedia
