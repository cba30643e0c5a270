// One merge job through liblumetcore's C interface: Merger_create, one
// Merger_sourceAdd per file, the callbacks, Merger_start, and a wait for the
// merge's end.
//
//   merge_bench OUTPUT SOURCE...
//
// A ".flac" OUTPUT re-encodes the files' audio; any other copies packets.
// merge_bench.sh compares it with the ffmpeg command line on the same work.
#include "multimedia/capi/cmediainterface.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable changed;
bool ended = false;   // state 0 reported
bool told = false;    // notify or error reported
int result = 1;       // exit status: 0 when the merge finished

void onState(int state, int)
{
    std::lock_guard<std::mutex> lock(mutex);
    ended = ended || state == 0;
    changed.notify_all();
}

void onNotify(int value, int)
{
    std::lock_guard<std::mutex> lock(mutex);
    told = true;
    result = value == 1 ? 0 : 1;
    changed.notify_all();
}

void onError(int errorNo, const char* msg, int)
{
    std::fprintf(stderr, "merge failed: %d %s\n", errorNo, msg ? msg : "");
    std::lock_guard<std::mutex> lock(mutex);
    told = true;
    result = 1;
    changed.notify_all();
}

void onProgress(int, float, int) {}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT SOURCE...\n", argv[0]);
        return 2;
    }
    const int id = Merger_create();
    Merger_setCallback(id, &onState, &onNotify, &onError, &onProgress, 0);
    for (int i = 2; i < argc; ++i) {
        Merger_sourceAdd(id, argv[i]);
    }
    char* destination[] = {argv[1]};
    if (Merger_start(id, destination) != 0) {
        std::fprintf(stderr, "merge refused\n");
        return 1;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [] { return ended && told; });
    }
    Merger_destroy(id);
    return result;
}
