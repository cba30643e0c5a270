// Every format type of the seeded presets really encodes: one preset of
// each (the smallest picture) converts a short generated clip through the
// engine's C interface, and the output is the preset's container and codecs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "multimedia/capi/editjobtests.h"
#include "lumetcfgrun.h"
#include "service/app/encode/encode.h"
#include "support/testsupport.h"

using nlohmann::json;

// libx265 keeps one allocation of its open call for the life of the process
// (the HEVC presets open it); the leak checker is told so, and of nothing else.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this hook by name and reads one suppression per line. The pattern is
    // matched against the function, source file and module names in an allocation's stack, so
    // naming the library covers the allocation wherever inside it the call was made.
    return "leak:libx265.so\n";
}

namespace {

using Report = lumettest::EditInfoReport<3, 4, 10, 99>;
using Reports = lumettest::EditInfoReports<Report, 5900>;
// The table is a template argument of Job, so it has to be a constant expression.
// Transcoder2_start is not in it: convertCategory calls that itself and checks the return value.
constexpr lumettest::EditJobExports kExports{&Transcoder2_create, &Transcoder2_destroy, &Transcoder2_addSrcConfig,
                                             &Transcoder2_setDstConfig, &Transcoder2_setCallback};
using Job = lumettest::EditJob<Reports, kExports>;

// What ffprobe names the stream a preset's codec is encoded into.
const std::map<std::string, std::string> kVideoCodecNames = {
    {"B264", "h264"}, {"H264", "h264"}, {"BDAV", "h264"}, {"MAVC", "h264"}, {"H50", "h264"}, {"H100", "h264"},
    {"HEVC", "hevc"}, {"MP4V", "mpeg4"}, {"Xvid", "mpeg4"}, {"DIVX", "mpeg4"}, {"MJPG", "mjpeg"},
    {"WMV1", "wmv1"}, {"WMV2", "wmv2"}, {"WMV3", "wmv2"}, {"mp2v", "mpeg2video"}, {"HMP2", "mpeg2video"},
    {"MP1V", "mpeg1video"}, {"VP8", "vp8"}, {"H263", "h263"}, {"flv1", "flv1"},
};
// Keys are the audio_code texts of the presets. checkOutput looks them up with at(), which throws
// on a missing key, so a new code in the seed needs an entry here before its preset can pass.
const std::map<std::string, std::string> kAudioCodecNames = {
    {"MAAC", "aac"}, {"AAC", "aac"}, {"AMRN", "aac"}, {"MP3", "mp3"}, {"MP2A", "mp2"}, {"AC3", "ac3"},
    {"PCM", "pcm_s16le"}, {"WMA8", "wmav2"}, {"WMA9", "wmav2"}, {"VBIS", "vorbis"}, {"flac", "flac"},
};
// The container ffprobe reports for each file extension.
const std::map<std::string, std::string> kContainerNames = {
    {".mp4", "mov,mp4,m4a,3gp,3g2,mj2"}, {".mov", "mov,mp4,m4a,3gp,3g2,mj2"}, {".m4v", "mov,mp4,m4a,3gp,3g2,mj2"},
    {".3gp", "mov,mp4,m4a,3gp,3g2,mj2"}, {".3g2", "mov,mp4,m4a,3gp,3g2,mj2"}, {".f4v", "mov,mp4,m4a,3gp,3g2,mj2"},
    {".m4a", "mov,mp4,m4a,3gp,3g2,mj2"}, {".m4b", "mov,mp4,m4a,3gp,3g2,mj2"}, {".m4r", "mov,mp4,m4a,3gp,3g2,mj2"},
    {".mkv", "matroska,webm"}, {".webm", "matroska,webm"}, {".mka", "matroska,webm"}, {".avi", "avi"},
    {".wmv", "asf"}, {".asf", "asf"}, {".wma", "asf"}, {".mpg", "mpeg"}, {".vob", "mpeg"}, {".mxf", "mxf"},
    {".ts", "mpegts"}, {".trp", "mpegts"}, {".m2ts", "mpegts"}, {".flv", "flv"}, {".swf", "swf"},
    {".mp3", "mp3"}, {".mp2", "mp3"}, {".wav", "wav"}, {".aac", "aac"}, {".flac", "flac"}, {".ac3", "ac3"},
    {".aiff", "aiff"}, {".ogg", "ogg"},
};

// One preset with its texts already turned into numbers. An empty videoCode marks an audio target;
// the bitrates are in bits per second, while the database writes them in kbps.
struct Target {
    std::string formatType;
    std::string cfgId;
    std::string format;
    std::string videoCode;
    int width = 0;
    int height = 0;
    float frameRate = 0;
    int videoBitrate = 0;
    std::string audioCode;
    int channels = 0;
    int sampleRate = 0;
    int audioBitrate = 0;
};

// std::stoi stops at the first character that is not a digit, so "1920*1080" gives 1920 and "44100
// Hz" gives 44100. Empty text gives 0, but text without a leading number, such as "AUTO", throws.
int leadingNumber(const std::string& text)
{
    return text.empty() ? 0 : std::stoi(text);
}

// One preset of each format type: the one with the smallest picture (audio
// types: the first), never "Same as source".
std::vector<Target> targets()
{
    // Several encode_base rows may share a denpend_id. Joining only the one with the smallest
    // rowid yields each preset once, with a single container. The columns are read by position as
    // p[0] to p[10] below, so both lists must change together, and the rowid order decides which
    // preset counts as the first.
    auto presets = lumetcfgtest::rows(
        "SELECT i.format_type_id, i.cfg_id, b.format, i.video_code, i.resolution, i.def_frame_rate, "
        "i.def_video_bitrate, i.audio_code, i.channel, i.def_sample_rate, i.def_audio_bitrate "
        "FROM format_type_item i JOIN encode_base b ON b.rowid = "
        "(SELECT min(rowid) FROM encode_base WHERE denpend_id = i.denpend_id) "
        "WHERE i.name != 'Same as source' ORDER BY i.rowid",
        lumettest::binDir() + "/nuvex.db");
    // The map sorts by format type id, so the order of first appearance is kept separately in a
    // list.
    std::map<std::string, Target> chosen;
    std::vector<std::string> order;
    for (const auto& p : presets) {
        Target t;
        t.formatType = p[0];
        t.cfgId = p[1];
        t.format = p[2];
        t.videoCode = p[3];
        t.width = leadingNumber(p[4]);
        // The height is what follows the '*': in "1920*1080" it stands at index 4, so the text
        // from index 5 gives 1080.
        t.height = p[4].empty() ? 0 : leadingNumber(p[4].substr(p[4].find('*') + 1));
        t.frameRate = p[5].empty() ? 0.0f : std::stof(p[5]);
        // "3000 kbps" becomes 3000 and then 3000000.
        t.videoBitrate = leadingNumber(p[6]) * 1000;
        t.audioCode = p[7];
        t.channels = leadingNumber(p[8]);
        t.sampleRate = leadingNumber(p[9]);
        t.audioBitrate = leadingNumber(p[10]) * 1000;
        auto have = chosen.find(t.formatType);
        if (have == chosen.end()) {
            order.push_back(t.formatType);
            chosen[t.formatType] = t;
        } else if (t.width * t.height < have->second.width * have->second.height) {
            // Only a strictly smaller area replaces the earlier choice, so the first of equal
            // sizes stays. Audio presets without a resolution have area 0 and thus keep their
            // first one.
            have->second = t;
        }
    }
    std::vector<Target> list;
    for (const std::string& type : order) {
        list.push_back(chosen[type]);
    }
    return list;
}

// Builds the JSON text that tells the engine what to write. The codec numbers come from the
// service's own tables, so the test sends the same values as the service code for a given preset
// code.
std::string destinationDocument(const Target& t, const std::string& path)
{
    // An audio target carries an empty video part, as the daemon sends it.
    int videoCodec = t.videoCode.empty() ? 0 : encode::videoTable().at(t.videoCode);
    json document = {{"filename", path}, {"bitrate_mode", 0}, {"compress_profile", 0},
                     {"b_has_video", t.videoCode.empty() ? 0 : 1}, {"b_has_audio", 1}, {"mode", 0},
                     {"video_config", {{"codec_type", videoCodec}, {"width", t.width}, {"height", t.height},
                                       {"framerate", t.frameRate}, {"bitrate", t.videoBitrate}}},
                     {"audio_config", {{"codec_type", encode::audioTable().at(t.audioCode)},
                                       {"sample_rate", t.sampleRate}, {"channels", t.channels},
                                       {"bitrate", t.audioBitrate}}}};
    return document.dump();
}

std::string makeClip()
{
    std::string clip = lumettest::makeTempDir("clip") + "/clip.mp4";
    // testsrc delivers RGB, from which libx264 would choose a 4:4:4 format, so yuv420p is asked
    // for by name. The sine source is mono and -ac 2 makes it stereo. Half a second at 25 frames
    // per second keeps each conversion short.
    lumettest::CommandResult made =
        lumettest::run({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=s=64x64:r=25:d=0.5", "-f", "lavfi", "-i",
                        "sine=f=440:r=44100:d=0.5", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                        "-c:a", "aac", "-ac", "2", "-shortest", "-y", clip});
    // An ASSERT macro returns without a value and so cannot be used in a function that returns a
    // string. A failed ffmpeg run is recorded here and the path is returned all the same.
    EXPECT_EQ(made.status, 0);
    return clip;
}

void checkOutput(const Target& t, const std::string& path)
{
    SCOPED_TRACE(t.cfgId + " " + t.format);
    json probe = lumettest::ffprobe(path);
    // The ASSERT leaves only this function, so the caller still goes on to the next job of the
    // batch.
    ASSERT_TRUE(probe.is_object()) << "ffprobe cannot open " << path;
    // ffprobe names the demuxer with its whole family of formats. This check therefore cannot tell
    // .mp4 from .mov, and .mp2 is expected as "mp3".
    EXPECT_EQ(probe["format"]["format_name"], kContainerNames.at(t.format));
    std::vector<std::string> kinds = lumettest::streamKinds(probe);
    std::vector<std::string> expected;
    if (!t.videoCode.empty()) {
        expected.push_back("video:" + kVideoCodecNames.at(t.videoCode));
    }
    // Sound is expected in every output, since destinationDocument always sets b_has_audio.
    expected.push_back("audio:" + kAudioCodecNames.at(t.audioCode));
    // MXF video is written as DNxHD wherever a DNxHD profile fits the size.
    if (t.format == ".mxf" && std::count(kinds.begin(), kinds.end(), "video:dnxhd") == 1) {
        // front() is the video entry only because it was pushed first and the sort comes later;
        // after sorting, "audio:" would stand there.
        expected.front() = "video:dnxhd";
    }
    // Some containers put the sound first.
    std::sort(kinds.begin(), kinds.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kinds, expected);
    for (const json& stream : probe["streams"]) {
        if (stream["codec_type"] == "audio") {
            EXPECT_EQ(stream["channels"], t.channels);
            // ffprobe prints the sample rate as text but the channel count as a number, hence the
            // conversion here alone.
            EXPECT_EQ(stream["sample_rate"], std::to_string(t.sampleRate));
        } else if (stream["codec_type"] == "video") {
            // The clip is 64x64, so these sizes show that the picture was scaled to the preset.
            EXPECT_EQ(stream["width"], t.width);
            EXPECT_EQ(stream["height"], t.height);
        }
    }
}

// Converts with one preset of each format type of a category.
void convertCategory(char categoryDigit, size_t formatTypes)
{
    std::vector<Target> all;
    for (const Target& target : targets()) {
        // The character after "0x" is the category: "0x23200000" has '2' at index 2.
        if (target.formatType[2] == categoryDigit) {
            all.push_back(target);
        }
    }
    // The exact count keeps a filter that matches too little from passing unnoticed, and stops
    // before any encoding begins.
    ASSERT_EQ(all.size(), formatTypes);
    std::string clip = makeClip();
    std::string folder = lumettest::makeTempDir("converted");
    // A few jobs at a time keep both cores busy without crowding them.
    constexpr size_t kAtOnce = 4;
    // With 11 targets the batches start at 0, 4 and 8, and the last one holds three.
    for (size_t first = 0; first < all.size(); first += kAtOnce) {
        // Each job is given a reference to its report. Holding the reports by pointer keeps their
        // addresses when the vector grows, and declaring them before the jobs means the jobs are
        // destroyed first.
        std::vector<std::unique_ptr<Reports>> reports;
        std::vector<std::unique_ptr<Job>> jobs;
        std::vector<std::string> outputs;
        std::vector<bool> started;
        for (size_t i = first; i < std::min(all.size(), first + kAtOnce); ++i) {
            outputs.push_back(folder + "/" + all[i].cfgId + all[i].format);
            reports.push_back(std::make_unique<Reports>());
            std::string source = json{{"filename", clip}, {"uuid", all[i].cfgId}, {"config", ""}}.dump();
            jobs.push_back(std::make_unique<Job>(std::vector<std::string>{source},
                                                 destinationDocument(all[i], outputs.back()), *reports.back()));
            // A result is stored for failed starts too, so that index k means the same job in all
            // four vectors.
            started.push_back(Transcoder2_start(jobs.back()->id()) == 0);
            EXPECT_TRUE(started.back()) << all[i].cfgId << " " << all[i].format;
        }
        // Waiting begins only after the whole batch was started; otherwise the jobs would run one
        // after another.
        for (size_t k = 0; k < jobs.size(); ++k) {
            const Target& t = all[first + k];
            if (!started[k]) {
                continue;
            }
            // The limit applies to each job in turn. A timeout leaves convertCategory, which
            // destroys the jobs of this batch and skips the later ones.
            ASSERT_TRUE(reports[k]->waitForFinal(std::chrono::seconds(240))) << t.cfgId;
            EXPECT_EQ(reports[k]->finalReports().front().state, 3) << t.cfgId << " " << t.format;
            checkOutput(t, outputs[k]);
        }
    }
}

}  // namespace

// One test per category, so that they can run side by side.
TEST(PresetConversion, EveryVideoFormatTypeEncodes)
{
    // The four tests cover 24 + 16 + 11 + 8 = 59 format types. A type added to the seed needs the
    // count of its category raised, unless its only preset is "Same as source".
    convertCategory('0', 24);
}

TEST(PresetConversion, EveryAudioFormatTypeEncodes)
{
    convertCategory('1', 16);
}

TEST(PresetConversion, EveryDeviceFormatTypeEncodes)
{
    convertCategory('2', 11);
}

TEST(PresetConversion, EveryWebFormatTypeEncodes)
{
    convertCategory('3', 8);
}
