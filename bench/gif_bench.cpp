// One GIF job through liblumetcore's C interface, as the daemon runs it:
// Gif_create, the source, the callback, Gif_start with a clip record, and a
// wait for the job's end report.
//
//   gif_bench INPUT OUTPUT WIDTH HEIGHT FPS BEGIN_MS END_MS
//
// gif_bench.sh compares it with the ffmpeg command line on the same work.
#include "multimedia/capi/cmediainterface.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

std::mutex mutex;
std::condition_variable ended;
int endState = -1;

void onMessage(int type, int value1, int value2, float, const char*, int)
{
    if (type == 0 && value1 == 0) {
        std::lock_guard<std::mutex> lock(mutex);
        endState = value2;
        ended.notify_all();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT WIDTH HEIGHT FPS BEGIN_MS END_MS\n", argv[0]);
        return 2;
    }
    std::string destination = argv[2];
    std::string noMark;
    CGifMakerConfig config{};
    config.m_inType = 0;
    config.pDst = destination.data();
    config.width_ = std::atoi(argv[3]);
    config.height_ = std::atoi(argv[4]);
    config.fps_ = static_cast<float>(std::atof(argv[5]));
    config.begin_ = static_cast<unsigned>(std::atoi(argv[6]));
    config.end_ = static_cast<unsigned>(std::atoi(argv[7]));
    config.pic_wm_info_.pPicFullPath = noMark.data();

    const int id = Gif_create();
    Gif_sourceAdd(id, argv[1]);
    if (Gif_setCommonMessageCallback(id, &onMessage, 0) != 0 || Gif_start(id, &config) != 0) {
        std::fprintf(stderr, "the job was refused\n");
        return 1;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [] { return endState >= 0; });
    }
    Gif_destroy(id);
    return endState == 100 ? 0 : 1;
}
