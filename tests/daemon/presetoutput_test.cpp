// What a conversion preset promises is what its output holds: the preset's
// video and audio codecs, and its video bit rate within 10 % on a 20-s clip.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using namespace std::chrono_literals;

// Bits per second of a file's video packets over its length.
double videoBitrate(const std::string& path)
{
    lumettest::CommandResult sizes = lumettest::run({"ffprobe", "-v", "error", "-select_streams", "v:0",
                                                     "-show_entries", "packet=size", "-of", "csv=p=0", path});
    std::istringstream lines(sizes.out);
    double bytes = 0;
    for (std::string line; std::getline(lines, line);) {
        bytes += line.empty() ? 0 : std::stod(line);
    }
    const double seconds = lumettest::durationOf(path);
    return seconds > 0 ? bytes * 8 / seconds : 0;
}

}  // namespace

struct Preset {
    const char* name;
    const char* cfgId;
    const char* videoCodec;  // as ffprobe names them
    const char* audioCodec;
    double bitRate;          // the preset's video bit rate, in the units of 1,024 it is read in
};

void PrintTo(const Preset& preset, std::ostream* out)
{
    *out << preset.name;
}

class PresetOutputs : public ::testing::TestWithParam<Preset> {};

TEST_P(PresetOutputs, ThePresetsCodecsAtItsBitRate)
{
    const Preset& preset = GetParam();
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("presets");
    const std::string source = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_320x240_20s.mp4"), source);
    // Apart from the source: an MP4 output would take its name.
    const std::string saved = lumettest::makeTempDir("saved");

    ASSERT_EQ(daemon.post("/convert/add_files", {{"files", source}, {"cfg_id", preset.cfgId}, {"task_type", "1"}})
                  .json()
                  .value("code", -1),
              0);
    json added = daemon.waitForEventWhere(
        [](const json& e) { return e.value("route_name", "") == "convert_add_files"; });
    ASSERT_EQ(added.value("code", -1), 0) << added.dump();
    const std::string id = added["data"]["uuid"];
    const std::string output = saved + "/" + added["data"]["target_file"]["file_name"].get<std::string>();
    ASSERT_EQ(daemon.post("/convert/convert", {{"uuids", id}, {"save_path", saved}}).json().value("code", -1), 0);
    json ended = daemon.waitForEventWhere(
        [&](const json& e) {
            const json data = e.value("data", json::object());
            return e.value("route_name", "") == "convert_process" && data.value("uuid", "") == id &&
                   data.value("status", 0) >= 4;
        },
        // A hang bound: a 720p HEVC encode of the sanitized build has taken
        // close to five minutes on a loaded 2-core machine, and more than
        // nine on one loaded to seven times its cores; the suite's own
        // bound is 15.
        0, 780s);
    ASSERT_TRUE(ended.is_object()) << "no end within the bound; " << lumettest::describe(daemon);
    ASSERT_EQ(ended["data"].value("status", -1), 4) << lumettest::describe(daemon);

    EXPECT_EQ(lumettest::streamKinds(lumettest::ffprobe(output)),
              (std::vector<std::string>{std::string("video:") + preset.videoCodec,
                                        std::string("audio:") + preset.audioCodec}));
    EXPECT_NEAR(videoBitrate(output), preset.bitRate, preset.bitRate * 0.1);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetOutputs,
                         ::testing::Values(Preset{"Wmv640P", "0x00700004", "wmv2", "wmav2", 1500 * 1024},
                                           Preset{"Mpeg240P", "0x00C00008", "mpeg2video", "mp2", 400 * 1024},
                                           Preset{"HevcMp4Hd720P", "0x00200003", "hevc", "aac", 2500 * 1024}),
                         [](const ::testing::TestParamInfo<Preset>& info) { return std::string(info.param.name); });
