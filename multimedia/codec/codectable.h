#pragma once

#include <cstdint>  // before FFmpeg: its C++ check wants UINT64_C

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <map>
#include <utility>
#include <vector>

namespace multimedia {

// Converts between FFmpeg codec ids, the engine's own codec numbers (video
// 300..314, audio 400..408) and the daemon's scene ids (video 100..138, audio
// 200..220). Built once on first use and read-only afterwards, so every
// lookup may run on any thread without a lock.
class CodecTable {
public:
    static CodecTable& getInstance();

    CodecTable(const CodecTable&) = delete;
    CodecTable& operator=(const CodecTable&) = delete;

    // Own number of the first row with this FFmpeg codec; 0 when none.
    int findId1(AVCodecID codecId) const;
    // FFmpeg codec of the first row with this own number; AV_CODEC_ID_NONE when none.
    AVCodecID findId2(int id1) const;
    // Own number selected by a scene id; 0 for an unknown scene id.
    int findId1ByScene(int sceneId) const;
    // Smallest scene id that selects this own number; -1 when none.
    int findSceneIdById1(int id1) const;

private:
    CodecTable();
    ~CodecTable() = default;
    void init();

    std::vector<std::pair<int, AVCodecID>> codecs_;
    std::map<int, int> scenes_;
};

}  // namespace multimedia
