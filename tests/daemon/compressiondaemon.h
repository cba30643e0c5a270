#pragma once

// A lumetd on a fresh home whose database is the shipped seeded one (the
// compression routes read its presets), with event waits for the
// compression and GIF routes.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace lumettest {

using EventTest = std::function<bool(const nlohmann::json& event)>;

class CompressionDaemon {
public:
    explicit CompressionDaemon(std::optional<nlohmann::json> engineScript = std::nullopt)
        : daemon_(seeded(home_), DaemonStart{std::nullopt, std::move(engineScript), Daemon::uniqueName()})
    {
        ready_ = !daemon_.waitForUrl().empty();
    }

    bool ready() const { return ready_; }
    Daemon& daemon() { return daemon_; }

    // Events of the route (older form) that pass the test, in order.
    std::vector<nlohmann::json> events(const std::string& route, const EventTest& test = nullptr) const
    {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& event : daemon_.events()) {
            if (event.value("routeName", "") == route && (!test || test(event))) {
                found.push_back(event);
            }
        }
        return found;
    }

    // Waits until `count` such events were printed; the last of them, or null.
    nlohmann::json waitFor(const std::string& route, const EventTest& test = nullptr, size_t count = 1,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30)) const
    {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            std::vector<nlohmann::json> found = events(route, test);
            if (found.size() >= count) {
                return found[count - 1];
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return nullptr;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A POST or GET whose reply is the empty success; its event comes later.
    bool post(const std::string& path, const std::multimap<std::string, std::string>& params)
    {
        return successReply(daemon_.post(path, params));
    }
    bool get(const std::string& path, const std::multimap<std::string, std::string>& params = {})
    {
        return successReply(daemon_.get(path, params));
    }

    // Posts and returns the next event of the route (the events of that route
    // counted before the request, plus one).
    nlohmann::json call(const std::string& method, const std::string& path, const std::string& route,
                        const std::multimap<std::string, std::string>& params = {})
    {
        const size_t before = events(route).size();
        const bool replied = method == "GET" ? get(path, params) : post(path, params);
        return replied ? waitFor(route, nullptr, before + 1) : nlohmann::json();
    }

    int lineCount(const std::string& line) const
    {
        int count = 0;
        for (const std::string& printed : daemon_.lines()) {
            count += printed == line ? 1 : 0;
        }
        return count;
    }

private:
    static bool successReply(const HttpReply& reply)
    {
        if (reply.status != 200) {
            return false;
        }
        nlohmann::json body = reply.json();
        return body.is_object() && body.value("code", -1) == 0;
    }

    static const DaemonHome& seeded(const DaemonHome& home)
    {
        std::filesystem::create_directories(std::filesystem::path(home.databasePath()).parent_path());
        std::filesystem::copy_file(binDir() + "/nuvex.db", home.databasePath(),
                                   std::filesystem::copy_options::overwrite_existing);
        return home;
    }

    DaemonHome home_;
    Daemon daemon_;
    bool ready_ = false;
};

inline EventTest withCode(int code)
{
    return [code](const nlohmann::json& event) { return event.value("code", -99) == code; };
}

inline EventTest forCompression(const std::string& id, int status)
{
    return [id, status](const nlohmann::json& event) {
        const nlohmann::json& data = event["data"];
        return data.is_object() && data.value("compressionId", "") == id &&
               data.value("compressionStatus", -1) == status;
    };
}

// What the engine double reports for any file it probes: 4 s of 64x48
// H.264 at 25 fps with stereo AAC.
inline nlohmann::json probedClip()
{
    return {{"has_video", 1},         {"has_audio", 1},       {"format", 2},       {"file_size", 1000},
            {"duration", 4000},       {"width", 64},          {"height", 48},      {"video_bitrate", 100000},
            {"frame_rate", 25},       {"video_codec", 303},   {"audio_codec", 401}, {"channels", 2},
            {"sample_rate", 44100},   {"audio_bitrate", 64000}};
}

// The MP4 container's "same as source" preset of the seeded database.
inline std::string mp4Setting(int bitrateType = 1, int qualityPercentage = 50)
{
    return nlohmann::json{{"bitrate_type", bitrateType},
                          {"compression_quality", 2},
                          {"quality_percentage", qualityPercentage},
                          {"format", "MP4"},
                          {"same_as_source_id", "0x00100001"},
                          {"video_code", "H264"},
                          {"video_resolution", "AUTO"},
                          {"video_frame_rate", "AUTO"},
                          {"audio_code", "AAC"},
                          {"audio_sample_rate", "44100 Hz"},
                          {"audio_channel", 2}}
        .dump();
}

}  // namespace lumettest
