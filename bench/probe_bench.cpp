// Probes media files with MediaInfo, as the engine does before every job.
//
//   probe_bench [-n RUNS] FILE...
//
// Prints one line per file: the mean wall time of one probe in milliseconds
// and what the probe found. Diagnostics of the media code go to stderr.

#include "multimedia/io/mediainfo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    int runs = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: probe_bench [-n RUNS] FILE...\n");
        return 2;
    }

    int status = 0;
    for (const std::string& file : files) {
        multimedia::MediaInfoDetail detail;
        bool valid = false;
        auto begin = std::chrono::steady_clock::now();
        for (int run = 0; run < runs; ++run) {
            multimedia::MediaInfo info(file);
            valid = info.isValid();
            detail = info.getInfo();
        }
        std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - begin;
        if (!valid) {
            status = 1;
        }
        std::printf("%s: %.3f ms/probe valid=%d duration=%lld size=%lld video=%dx%d@%.1f %d bit/s "
                    "audio=%d Hz %d ch %d bit/s\n",
                    file.c_str(), elapsed.count() / runs, valid ? 1 : 0,
                    static_cast<long long>(detail.duration), static_cast<long long>(detail.fileSize),
                    detail.video.width, detail.video.height, detail.video.frameRate, detail.video.bitRate,
                    detail.audio.sampleRate, detail.audio.channels, detail.audio.bitRate);
    }
    return status;
}
