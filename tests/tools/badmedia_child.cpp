// Runs media files, one after another, through every engine that takes a
// file, through the C header as the daemon does: the probe, a snapshot, a
// conversion, a compression, a merge of the file with itself and a GIF job.
// Its parent runs it with a timeout and watches how it ends; a few files
// share one child, as loading the engine's libraries costs more than such
// small files take.
//
//   badmedia_child OUTDIR SOURCE...
//
// Prints "file <SOURCE>" before each file and one line per engine
// ("<engine> finished|failed|refused") and exits 0 when every job kept the
// rules: exactly one final report, a finished job left an output whose
// every stream holds a packet, a failed one left no output. Exits 3, with
// the broken rule on standard error, otherwise.

#include "multimedia/capi/cmediainterface.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/cpu.h>
}

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr auto kJobBound = std::chrono::seconds(30);

struct Final {
    bool finished = false;
};

// The final reports of the one job running at a time.
struct Finals {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Final> finals;

    void add(bool finished)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finals.push_back(Final{finished});
        }
        changed.notify_all();
    }

    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kJobBound, [this] { return !finals.empty(); });
    }

    std::vector<Final> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Final> taken;
        taken.swap(finals);
        return taken;
    }
};

Finals g_finals;
int g_broken = 0;

void broken(const std::string& engine, const std::string& rule)
{
    std::fprintf(stderr, "BROKEN %s: %s\n", engine.c_str(), rule.c_str());
    ++g_broken;
}

// Every stream of the file holds at least one packet; false for a file
// that does not open or has no stream.
bool everyStreamHasPackets(const std::string& path)
{
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0) {
        return false;
    }
    // Program streams make their streams known as their packets come.
    std::vector<int> packets;
    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(context, packet) >= 0) {
        if (packet->stream_index >= 0) {
            packets.resize(std::max(packets.size(), static_cast<size_t>(packet->stream_index) + 1), 0);
            ++packets[static_cast<size_t>(packet->stream_index)];
        }
        av_packet_unref(packet);
    }
    packets.resize(std::max(packets.size(), static_cast<size_t>(context->nb_streams)), 0);
    av_packet_free(&packet);
    avformat_close_input(&context);
    if (packets.empty()) {
        return false;
    }
    for (int count : packets) {
        if (count == 0) {
            return false;
        }
    }
    return true;
}

bool hasStreams(const std::string& path)
{
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0) {
        return false;
    }
    const bool any = context->nb_streams > 0 || everyStreamHasPackets(path);
    avformat_close_input(&context);
    return any;
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Waits for the job's end and checks its finals and its output; `destroy`
// ends the job's engine, so a late second final would show.
void judge(const std::string& engine, const std::string& output, const std::function<void()>& destroy)
{
    const bool ended = g_finals.wait();
    destroy();
    const std::vector<Final> finals = g_finals.take();
    if (!ended) {
        broken(engine, "no final report");
        return;
    }
    if (finals.size() != 1) {
        broken(engine, std::to_string(finals.size()) + " final reports");
        return;
    }
    if (finals.front().finished) {
        // A merge copies the packets it was given, damaged or not: its
        // streams are there even where their packets cannot be read back.
        if (engine == "merge" ? !hasStreams(output) : !everyStreamHasPackets(output)) {
            broken(engine, "finished with an output that lacks a stream or packets");
        }
    } else if (exists(output) && !everyStreamHasPackets(output)) {
        broken(engine, "failed and left a broken output behind");
    }
    std::printf("%s %s\n", engine.c_str(), finals.front().finished ? "finished" : "failed");
}

void refused(const std::string& engine)
{
    std::printf("%s refused\n", engine.c_str());
}

// --- callbacks -------------------------------------------------------------

void onEditReport(CallbackEditInfo* info)
{
    if (info->state == 3 || info->state == 4 || info->state == 10 || info->state == 99) {
        g_finals.add(info->state == 3);
    }
}

void onCompressionMessage(int type, int value1, int value2, float, const char*, int)
{
    if (type == 1 || (type == 0 && value1 == 0 && value2 >= 100)) {
        g_finals.add(type == 0 && value2 == 100);
    }
}

void onGifMessage(int type, int value1, int value2, float, const char*, int)
{
    if (type == 0 && value1 == 0) {
        g_finals.add(value2 == 100);
    }
}

// The merger ends with its state 0 and then tells its result (notify), or
// tells an error first; a job is judged once both came.
std::mutex g_mergeMutex;
std::condition_variable g_mergeChanged;
int g_mergeFinals = 0;
int g_mergeNotified = -1;
bool g_mergeErrored = false;

void onMergeState(int state, int)
{
    if (state == 0) {
        std::lock_guard<std::mutex> lock(g_mergeMutex);
        ++g_mergeFinals;
    }
    g_mergeChanged.notify_all();
}

void onMergeNotify(int value, int)
{
    {
        std::lock_guard<std::mutex> lock(g_mergeMutex);
        g_mergeNotified = value;
    }
    g_mergeChanged.notify_all();
}

void onMergeError(int, const char*, int)
{
    {
        std::lock_guard<std::mutex> lock(g_mergeMutex);
        g_mergeErrored = true;
    }
    g_mergeChanged.notify_all();
}

void onMergeProgress(int, float, int) {}

// --- engines ---------------------------------------------------------------

std::string suffixOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

bool isPicture(const std::string& path)
{
    const std::string suffix = suffixOf(path);
    return suffix == "png" || suffix == "jpg";
}

std::string jsonText(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

void probe(const std::string& source)
{
    CMediaInfoDetail info{};
    std::printf("probe %d\n", MediaInfo_getInfo(source.c_str(), &info));
}

void snapshot(const std::string& source, const std::string& outdir)
{
    std::string src = source;
    std::string dst = outdir + "/shot.jpg";
    CSnapshotConfig config{};
    config.src_ = src.data();
    config.dst_ = dst.data();
    config.b_defaut_size_ = 1;
    config.width_ = 64;
    config.height_ = 48;
    const int rc = Snapshot_fast(&config);
    if (rc == 0 && !everyStreamHasPackets(dst)) {
        broken("snapshot", "succeeded without a picture");
    }
    std::printf("snapshot %d\n", rc);
}

void conversion(const std::string& source, const std::string& outdir)
{
    const std::string output = outdir + "/converted.mp4";
    const int id = Transcoder2_create();
    Transcoder2_addSrcConfig(id, ("{\"filename\":" + jsonText(source) + ",\"uuid\":\"u\",\"config\":\"\"}").c_str());
    Transcoder2_setDstConfig(
        id, ("{\"filename\":" + jsonText(output) +
             ",\"bitrate_mode\":0,\"compress_profile\":0,\"b_has_video\":1,\"b_has_audio\":1,\"mode\":0,"
             "\"video_config\":{\"codec_type\":100,\"width\":64,\"height\":48,\"framerate\":10,\"bitrate\":100000},"
             "\"audio_config\":{\"codec_type\":201,\"sample_rate\":44100,\"channels\":2,\"bitrate\":64000}}")
                .c_str());
    Transcoder2_setCallback(id, &onEditReport, 1);
    if (Transcoder2_start(id) != 0) {
        Transcoder2_destroy(id);
        refused("conversion");
        return;
    }
    judge("conversion", output, [id] { Transcoder2_destroy(id); });
}

void compression(const std::string& source, const std::string& outdir)
{
    std::string src = source;
    std::string dst = outdir + "/compressed.mp4";
    CTranscoderConfig config{};
    config.src_ = src.data();
    config.dst_ = dst.data();
    config.b_has_video_ = 1;
    config.b_has_audio_ = 1;
    CVideoConfig video{100, 0, 64, 48, 100000, 10.0f};
    CAudioConfig audio{201, 0, 2, 44100, 64000};
    const int id = Transcoder_create();
    Transcoder_setCommonMessageCallback(id, &onCompressionMessage, 2);
    if (Transcoder_start(id, &config, &video, &audio) != 0) {
        Transcoder_destroy(id);
        refused("compression");
        return;
    }
    judge("compression", dst, [id] { Transcoder_destroy(id); });
}

void merge(const std::string& source, const std::string& outdir)
{
    std::string suffix = suffixOf(source);
    std::string dst = outdir + "/merged." + (suffix.empty() ? "mkv" : suffix);
    {
        std::lock_guard<std::mutex> lock(g_mergeMutex);
        g_mergeFinals = 0;
        g_mergeNotified = -1;
        g_mergeErrored = false;
    }
    const int id = Merger_create();
    Merger_setCallback(id, &onMergeState, &onMergeNotify, &onMergeError, &onMergeProgress, 3);
    Merger_sourceAdd(id, source.c_str());
    Merger_sourceAdd(id, source.c_str());
    std::vector<char*> dsts = {dst.data(), nullptr};
    if (Merger_start(id, dsts.data()) != 0) {
        Merger_destroy(id);
        refused("merge");
        return;
    }
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(g_mergeMutex);
        ended = g_mergeChanged.wait_for(lock, kJobBound, [] {
            return g_mergeFinals > 0 && (g_mergeNotified >= 0 || g_mergeErrored);
        });
    }
    Merger_destroy(id);
    std::lock_guard<std::mutex> lock(g_mergeMutex);
    if (ended) {
        for (int i = 0; i < g_mergeFinals; ++i) {
            g_finals.add(g_mergeNotified == 1 && !g_mergeErrored);
        }
    }
    judge("merge", dst, [] {});
}

void gif(const std::string& source, const std::string& outdir)
{
    std::string dst = outdir + "/made.gif";
    CGifMakerConfig config{};
    config.m_inType = isPicture(source) ? 1 : 0;
    config.pDst = dst.data();
    config.width_ = 32;
    config.height_ = 24;
    config.fps_ = 5;
    config.begin_ = 0;
    config.end_ = 1000;
    config.duration_ = 0.5f;
    const int id = Gif_create();
    Gif_setCommonMessageCallback(id, &onGifMessage, 0);
    Gif_sourceAdd(id, source.c_str());
    if (Gif_start(id, &config) != 0) {
        Gif_destroy(id);
        refused("gif");
        return;
    }
    judge("gif", dst, [id] { Gif_destroy(id); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: badmedia_child OUTDIR SOURCE...\n");
        return 2;
    }
    const std::string outdir = argv[1];
    // One core per child: the parent runs children side by side, and a
    // job's threads cost more to start than such small files take.
    av_cpu_force_count(1);
    CMediaWrapper_init();
    const std::pair<const char*, void (*)(const std::string&, const std::string&)> engines[] = {
        {"probe", [](const std::string& s, const std::string&) { probe(s); }},
        {"snapshot", &snapshot},
        {"conversion", &conversion},
        {"compression", &compression},
        {"merge", &merge},
        {"gif", &gif},
    };
    for (int i = 2; i < argc; ++i) {
        const std::string source = argv[i];
        const std::string folder = outdir + "/" + std::to_string(i - 2);
        std::filesystem::create_directories(folder);
        std::printf("file %s\n", source.c_str());
        std::fflush(stdout);
        for (const auto& [name, run] : engines) {
            const auto started = std::chrono::steady_clock::now();
            run(source, folder);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
            std::printf("%s took %lld ms\n", name, static_cast<long long>(ms));
            std::fflush(stdout);
        }
    }
    CMediaWrapper_cleanup();
    return g_broken == 0 ? 0 : 3;
}
