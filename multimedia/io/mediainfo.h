#pragma once

#include "multimedia/base/mediasettings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace multimedia {

// What a job knows about a file before it starts. Codec ids are FFmpeg's;
// bit rates are bits per second; members stay zero where nothing was found.
struct MediaInfoDetail {
    int32_t hasVideo = 0;
    int32_t hasAudio = 0;
    int32_t format = 0;    // 1 when the name has an audio suffix, else 2
    int64_t fileSize = 0;  // bytes, -1 when the file does not exist
    int64_t duration = 0;  // milliseconds
    VideoMediaInfo video;  // frame-rate fraction left zero
    AudioMediaInfo audio;
};

// Probes one media file on the caller's thread. Where the container leaves a
// value out, it is estimated by reading packets. Neither copied nor moved.
class MediaInfo {
public:
    MediaInfo();
    explicit MediaInfo(std::string path);
    ~MediaInfo();
    MediaInfo(const MediaInfo&) = delete;
    MediaInfo& operator=(const MediaInfo&) = delete;

    // Opens the path, replacing any file loaded before and its estimates.
    void load(std::string path);
    bool isValid() const;

    // Container duration in ms (ADTS reader for ".aac" names); 0 when unknown.
    int getDuration();
    // The file's length in ms as every engine takes it: the container's,
    // or the packets' where the container gives none or only guesses it
    // from the bit rate of a raw elementary stream (H.264, MPEG-1 video).
    int64_t getLength();
    MediaInfoDetail getInfo();

    // Reads the whole file through a second input; the largest end time seen.
    int64_t estimateDuration();
    // Frame rate and both bit rates from the first second of packets, read
    // once per loaded file; only those three members are set.
    MediaInfoDetail estimateInfo();
    // Video packets in the first second.
    float estimateFramerate();

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

// MediaInfo(path).getLength(), remembered for the file as it is now (path,
// size and modification time): a source's readers ask for it several times
// while a job or a preview is set up, and each probe opens the file anew.
int64_t fileLengthMs(const std::string& path);

}  // namespace multimedia
