// One compression job through liblumetcore's C interface, as the daemon runs
// it: Transcoder_create, the message callback, Transcoder_start with the
// three records, and a wait for the job's final message.
//
//   compression_bench INPUT OUTPUT MODE WIDTH HEIGHT FPS BITRATE [AUDIO]
//
// MODE 0 re-encodes the video to H.264 at WIDTH x HEIGHT, FPS and BITRATE
// (bit/s); MODE 1 copies it. With AUDIO 1 the input's audio is written too
// (AAC stereo 44.1 kHz at 128 kbit/s), as a real job does.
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
bool over = false;
bool finished = false;

void onMessage(int msgType, int value1, int value2, float, const char*, int)
{
    const bool error = msgType == 1;
    const bool end = msgType == 0 && value1 == 0 && value2 >= 100;
    if (error || end) {
        std::lock_guard<std::mutex> lock(mutex);
        over = true;
        finished = end && value2 == 100;
        ended.notify_all();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT MODE WIDTH HEIGHT FPS BITRATE [AUDIO]\n", argv[0]);
        return 2;
    }
    std::string source = argv[1];
    std::string destination = argv[2];
    CTranscoderConfig config{};
    config.src_ = source.data();
    config.dst_ = destination.data();
    config.b_has_video_ = 1;
    config.b_has_audio_ = argc == 9 && std::string(argv[8]) == "1" ? 1 : 0;
    config.mode_ = std::atoi(argv[3]);
    CVideoConfig video{};
    video.codec_type_ = 100;  // H.264
    video.width_ = std::atoi(argv[4]);
    video.height_ = std::atoi(argv[5]);
    video.frame_rate_ = static_cast<float>(std::atof(argv[6]));
    video.bitrate_ = std::atoi(argv[7]);
    CAudioConfig audio{};
    audio.codec_type_ = 201;  // AAC
    audio.channels_ = 2;
    audio.sample_rate_ = 44100;
    audio.bitrate_ = 128000;

    const int id = Transcoder_create();
    if (Transcoder_setCommonMessageCallback(id, &onMessage, 0) != 0 ||
        Transcoder_start(id, &config, &video, &audio) != 0) {
        std::fprintf(stderr, "the job was refused\n");
        return 1;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [] { return over; });
    }
    Transcoder_destroy(id);
    return finished ? 0 : 1;
}
