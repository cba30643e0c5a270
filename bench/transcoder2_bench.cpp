// One conversion job through liblumetcore's C interface, as the daemon runs
// it: Transcoder2_create, the source and destination documents, the
// callback, Transcoder2_start, and a wait for the job's final report.
//
//   transcoder2_bench INPUT OUTPUT MODE WIDTH HEIGHT FPS BITRATE [AUDIO]
//
// MODE 0 re-encodes the video to H.264 at WIDTH x HEIGHT, FPS and BITRATE
// (bit/s); MODE 1 asks for a stream copy. With AUDIO 1 the input's audio is
// written too (AAC stereo 44.1 kHz at 128 kbit/s), as a real job does.
// transcode_bench.sh compares it with the ffmpeg command line on the same
// work.
#include "multimedia/capi/cmediainterface.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

std::mutex mutex;
std::condition_variable ended;
int finalState = 0;

void onReport(CallbackEditInfo* info)
{
    if (info->state == 3 || info->state == 4 || info->state == 10 || info->state == 99) {
        std::lock_guard<std::mutex> lock(mutex);
        finalState = info->state;
        ended.notify_all();
    }
}

// The text as a JSON string: quotes and backslashes escaped.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT MODE WIDTH HEIGHT FPS BITRATE [AUDIO]\n", argv[0]);
        return 2;
    }
    const bool withAudio = argc == 9 && std::string(argv[8]) == "1";
    const std::string source = R"({"filename":)" + quoted(argv[1]) + R"(,"uuid":"bench","config":""})";
    const std::string destination = R"({"filename":)" + quoted(argv[2]) +
                                    R"(,"bitrate_mode":0,"compress_profile":0,"b_has_video":1,"b_has_audio":)" +
                                    std::string(withAudio ? "1" : "0") + R"(,"mode":)" + std::string(argv[3]) +
                                    R"(,"video_config":{"codec_type":100,"width":)" + argv[4] +
                                    R"(,"height":)" + argv[5] + R"(,"framerate":)" + argv[6] +
                                    R"(,"bitrate":)" + argv[7] +
                                    R"(},"audio_config":{"codec_type":201,"sample_rate":44100,"channels":2,)"
                                    R"("bitrate":128000}})";
    const int id = Transcoder2_create();
    if (Transcoder2_addSrcConfig(id, source.c_str()) != 0 || Transcoder2_setDstConfig(id, destination.c_str()) != 0 ||
        Transcoder2_setCallback(id, &onReport, 0) != 0 || Transcoder2_start(id) != 0) {
        std::fprintf(stderr, "the job was refused\n");
        return 1;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [] { return finalState != 0; });
    }
    Transcoder2_destroy(id);
    return finalState == 3 ? 0 : 1;
}
