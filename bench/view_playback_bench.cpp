// Plays one clip at speed 1 through a view player (VideoPlayer, or
// VideoPlayer2 with -2), offscreen and with the null sound sink, and prints
// what a viewer would notice: how many pictures were shown against how many
// the clip holds, how late they came, how long the playback took against the
// clip's length, and the CPU time the whole process spent.
//
//   view_playback_bench [-2] <clip> <frame count of the clip>
//
// The players hand every picture out with updateFrameSig; a frame never
// handed out is a dropped one. Pictures are counted on the player's own
// thread, so the event loop's delay does not count as lateness.

#include "bench/lib/viewbench.h"
#include "multimedia/view/playerengine.h"
#include "multimedia/view/videoplayer.h"
#include "multimedia/view/videoplayer2.h"

#include <QGuiApplication>
#include <QImage>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using viewbench::Clock;
using viewbench::msBetween;
using viewbench::seconds;

// Arrival times of the pictures, taken on whichever thread emits them.
class FrameClock {
public:
    void add()
    {
        std::lock_guard<std::mutex> guard(lock_);
        arrivals_.push_back(Clock::now());
    }
    std::vector<Clock::time_point> arrivals()
    {
        std::lock_guard<std::mutex> guard(lock_);
        return arrivals_;
    }

private:
    std::mutex lock_;
    std::vector<Clock::time_point> arrivals_;
};

// Runs the event loop until the player reports `state`; false after the
// timeout.
bool waitForState(const std::vector<int>& states, int state, Clock::time_point deadline)
{
    return viewbench::waitFor([&] { return std::find(states.begin(), states.end(), state) != states.end(); },
                              deadline);
}

int usage()
{
    std::fprintf(stderr, "usage: view_playback_bench [-2] <clip> <frame count of the clip>\n");
    return 2;
}

}  // namespace

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends, which the sanitizer build would report as a leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LUMET_AUDIO_SINK", "null", 0);
    bool second = argc > 1 && std::strcmp(argv[1], "-2") == 0;
    int first = second ? 2 : 1;
    if (argc != first + 2) return usage();
    QString clip = QString::fromLocal8Bit(argv[first]);
    long due = std::strtol(argv[first + 1], nullptr, 10);
    if (due <= 0) return usage();

    QGuiApplication application(argc, argv);
    std::unique_ptr<multimedia::PlayerEngine> player;
    if (second) {
        player = std::make_unique<multimedia::VideoPlayer2>();
    } else {
        player = std::make_unique<multimedia::VideoPlayer>();
    }
    FrameClock frames;
    std::vector<int> states;
    std::vector<int> errors;
    QObject::connect(player.get(), &multimedia::PlayerEngine::updateFrameSig, player.get(),
                     [&frames](const QImage&) { frames.add(); }, Qt::DirectConnection);
    QObject::connect(player.get(), &multimedia::PlayerEngine::statusChanged, &application,
                     [&states](int state) { states.push_back(state); }, Qt::QueuedConnection);
    QObject::connect(player.get(), &multimedia::PlayerEngine::errorNotifySig, &application,
                     [&errors](int error) { errors.push_back(error); }, Qt::QueuedConnection);

    Clock::time_point start = Clock::now();
    player->play(clip, -1);
    if (!waitForState(states, multimedia::PlayerEngine::kPlaying, start + std::chrono::seconds(30))) {
        std::fprintf(stderr, "the player did not start playing %s\n", argv[first]);
        return 1;
    }
    Clock::time_point playing = Clock::now();
    int durationMs = player->getDuration();
    // The playback ends by itself: the player moves to stopping at the end.
    Clock::time_point limit = playing + std::chrono::milliseconds(durationMs * 2 + 10000);
    if (!waitForState(states, multimedia::PlayerEngine::kStopping, limit)) {
        std::fprintf(stderr, "the playback did not end within twice the clip's length\n");
        return 1;
    }
    Clock::time_point ended = Clock::now();
    waitForState(states, multimedia::PlayerEngine::kStopped, Clock::now() + std::chrono::seconds(10));
    player.reset();
    rusage used = viewbench::processUsage();

    std::vector<Clock::time_point> arrivals = frames.arrivals();
    long shown = static_cast<long>(arrivals.size());
    double frameMs = static_cast<double>(durationMs) / static_cast<double>(due);
    std::printf("player %s\n", second ? "VideoPlayer2" : "VideoPlayer");
    std::printf("clip ms %d\n", durationMs);
    std::printf("playback ms %.0f\n", msBetween(playing, ended));
    std::printf("frames due %ld\n", due);
    std::printf("frames shown %ld\n", shown);
    std::printf("frames dropped %ld\n", std::max(0L, due - shown));
    std::printf("max lag ms %.1f\n", arrivals.empty() ? 0.0 : viewbench::maxLagMs(arrivals, frameMs));
    std::printf("errors %zu\n", errors.size());
    std::printf("cpu user s %.3f\n", seconds(used.ru_utime));
    std::printf("cpu system s %.3f\n", seconds(used.ru_stime));
    std::printf("cpu s %.3f\n", seconds(used.ru_utime) + seconds(used.ru_stime));
    return errors.empty() ? 0 : 1;
}
