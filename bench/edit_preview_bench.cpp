// Plays one clip at speed 1 through the edit preview item (EditVideoItem) in
// an offscreen Qt Quick scene, with one picture effect and a picture
// watermark, and prints what a viewer would notice: how many pictures the
// preview handed to the scene and how many the scene painted against how many
// the clip holds, how late they came, how long the playback took, the CPU
// time of the whole process and its peak memory.
//
//   edit_preview_bench <clip> <frame count of the clip> <watermark picture>
//                      [<scene width> <scene height>]
//
// The effect and the watermark are the ones the script gives ffmpeg (see
// edit_preview_bench.sh): brightness +20 with contrast +20 (each pixel
// value × 1.1 + 20 on the BGR picture), and the picture drawn 256 x 144 at
// (1600, 40) with 60 % weight. The scene is the software scene graph, as on a
// machine without a GPU, 960 x 540 unless given.

#include "bench/lib/viewbench.h"
#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/view/registertypes.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using viewbench::Clock;
using viewbench::msBetween;
using viewbench::seconds;

double cpuSeconds(const rusage& usage) { return seconds(usage.ru_utime) + seconds(usage.ru_stime); }

// How many of the moments fall into each second after `from`, the whole
// clip's length and one more second: where pictures went missing.
std::string perSecond(const std::vector<Clock::time_point>& moments, Clock::time_point from, int durationMs)
{
    std::vector<int> counts(static_cast<size_t>(durationMs / 1000 + 2), 0);
    for (const Clock::time_point& moment : moments) {
        const auto second = static_cast<size_t>(std::max(0.0, msBetween(from, moment)) / 1000);
        ++counts[std::min(second, counts.size() - 1)];
    }
    std::string text;
    for (int count : counts) text += (text.empty() ? "" : " ") + std::to_string(count);
    return text;
}

std::string settings(const std::string& watermark)
{
    const nlohmann::json config = {
        {"special_effect", {{"brightness", 20}, {"contrast", 20}, {"saturation", 0}}},
        {"add_watermark",
         {{"watermark_type", 1},
          {"pictures",
           nlohmann::json::array(
               {{{"file_path", watermark}, {"x", 1600}, {"y", 40}, {"width", 256}, {"height", 144},
                 {"transparency", 60}}})}}}};
    return config.dump();
}

int usage()
{
    std::fprintf(stderr,
                 "usage: edit_preview_bench <clip> <frame count of the clip> <watermark picture> "
                 "[<scene width> <scene height>]\n");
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
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("LUMET_AUDIO_SINK", "null", 0);
    if (argc != 4 && argc != 6) return usage();
    const QString clip = QString::fromLocal8Bit(argv[1]);
    const long due = std::strtol(argv[2], nullptr, 10);
    const std::string watermark = argv[3];
    const int width = argc == 6 ? std::atoi(argv[4]) : 960;
    const int height = argc == 6 ? std::atoi(argv[5]) : 540;
    if (due <= 0 || width <= 0 || height <= 0) return usage();

    QGuiApplication application(argc, argv);
    multimedia::registerQmlTypes();
    QTemporaryDir folder;
    const QString qml = folder.filePath("scene.qml");
    {
        QFile file(qml);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        QTextStream(&file) << "import QtQuick 2.15\nimport Multimedia 1.0\n"
                           << "Rectangle { color: \"black\"; width: " << width << "; height: " << height << "\n"
                           << "  EditVideoItem { objectName: \"preview\"; anchors.fill: parent } }\n";
    }
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(qml));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the scene did not load\n");
        return 1;
    }
    auto* preview = view.rootObject()->findChild<EditVideoPlayerItem*>("preview");
    if (preview == nullptr) return 1;
    view.show();
    preview->setWindowsSize(width, height);

    // Pictures handed to the item (the source picture of each pair comes
    // out as updateOrgFrameSig, on the GUI thread, with the edited one) and
    // pictures painted: a paint counts when a new picture was synchronised
    // into the scene since the last one.
    std::vector<Clock::time_point> arrivals;
    std::vector<Clock::time_point> paints;
    std::atomic<long> handed{0};
    std::atomic<long> synced{0};
    // How long the scene takes from synchronising to the end of a paint.
    Clock::time_point syncStart;
    double renderMsTotal = 0;
    double renderMsMax = 0;
    long renders = 0;
    long lastPainted = 0;
    std::atomic<long> painted{0};
    std::vector<int> states;
    std::vector<int> errors;
    QObject::connect(preview, &EditVideoPlayerItem::updateOrgFrameSig, &application, [&](const QImage& image) {
        // The black picture of a stop is not a frame of the clip.
        if (image.size() == QSize(1000, 1000)) return;
        arrivals.push_back(Clock::now());
        ++handed;
    });
    QObject::connect(
        &view, &QQuickWindow::beforeSynchronizing, &view,
        [&] {
            synced = handed.load();
            syncStart = Clock::now();
        },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterRendering, &view,
        [&] {
            const double took = msBetween(syncStart, Clock::now());
            renderMsTotal += took;
            renderMsMax = std::max(renderMsMax, took);
            ++renders;
            const long now = synced.load();
            if (now != lastPainted) {
                lastPainted = now;
                ++painted;
                paints.push_back(Clock::now());
            }
        },
        Qt::DirectConnection);
    QObject::connect(preview, &EditVideoPlayerItem::stateChangedSig, &application,
                     [&](int state) { states.push_back(state); });
    QObject::connect(preview, &EditVideoPlayerItem::errorNotifySig, &application,
                     [&](int error) { errors.push_back(error); });

    const rusage atStart = viewbench::processUsage();
    const Clock::time_point started = Clock::now();
    preview->play(clip, false, QString::fromStdString(settings(watermark)));
    auto seen = [&states](int state) { return std::find(states.begin(), states.end(), state) != states.end(); };
    if (!viewbench::waitFor([&] { return seen(2) || !errors.empty(); }, Clock::now() + std::chrono::seconds(30)) ||
        !errors.empty()) {
        std::fprintf(stderr, "the preview did not start playing %s\n", argv[1]);
        return 1;
    }
    const Clock::time_point playing = Clock::now();
    const auto durationMs = static_cast<int>(preview->getDuration());
    // The preview stops by itself at the end: both sides report 0.
    const Clock::time_point limit = playing + std::chrono::milliseconds(durationMs * 2 + 10000);
    if (!viewbench::waitFor([&] { return !states.empty() && states.back() == 0; }, limit)) {
        std::fprintf(stderr, "the playback did not end within twice the clip's length\n");
        return 1;
    }
    const Clock::time_point ended = Clock::now();
    const rusage atEnd = viewbench::processUsage();
    view.close();

    const long shown = painted.load();
    const double frameMs = static_cast<double>(durationMs) / static_cast<double>(due);
    std::printf("scene %dx%d software\n", width, height);
    std::printf("clip ms %d\n", durationMs);
    std::printf("playback ms %.0f\n", msBetween(playing, ended));
    std::printf("frames due %ld\n", due);
    std::printf("frames handed %ld\n", handed.load());
    std::printf("frames shown %ld\n", shown);
    std::printf("frames dropped %ld\n", std::max(0L, due - shown));
    std::printf("max lag ms %.1f\n", arrivals.empty() ? 0.0 : viewbench::maxLagMs(arrivals, frameMs));
    std::printf("first picture ms %.0f\n", arrivals.empty() ? -1.0 : msBetween(started, arrivals.front()));
    std::printf("handed per second %s\n", perSecond(arrivals, started, durationMs).c_str());
    std::printf("shown per second %s\n", perSecond(paints, started, durationMs).c_str());
    // Pictures handed less than half a frame after the one before: the scene
    // can paint only one of such a pair.
    long bunched = 0;
    for (size_t i = 1; i < arrivals.size(); ++i) bunched += msBetween(arrivals[i - 1], arrivals[i]) < frameMs / 2;
    std::printf("frames bunched %ld\n", bunched);
    std::printf("scene paints %ld\n", renders);
    std::printf("paint ms mean %.1f\n", renders == 0 ? 0.0 : renderMsTotal / static_cast<double>(renders));
    std::printf("paint ms max %.1f\n", renderMsMax);
    std::printf("errors %zu\n", errors.size());
    std::printf("playback cpu s %.3f\n", cpuSeconds(atEnd) - cpuSeconds(atStart));
    std::printf("cpu user s %.3f\n", seconds(atEnd.ru_utime));
    std::printf("cpu system s %.3f\n", seconds(atEnd.ru_stime));
    std::printf("cpu s %.3f\n", cpuSeconds(atEnd));
    std::printf("peak rss KiB %ld\n", atEnd.ru_maxrss);
    return errors.empty() ? 0 : 1;
}
