// Writes the built-in media-parameter text (categories, format types,
// presets and encode bases) from the compact tables below. Run at build
// time; the text is then compiled into lumetcfg. Every codec name is checked
// against the daemon's codec tables, so a preset can always be encoded.
//
// Usage: mediaparamgen <output.json>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/app/encode/encode.h"

namespace {

using Json = nlohmann::ordered_json;

// The tables below give 24 video, 8 web, 16 audio and 147 device bases, 195 in all, and fillSets()
// adds the twin. Adding or removing a format changes this sum, and the generator then stops with
// an error.
constexpr int kEncodeBaseCount = 196;
// Totals over all bases. fillSets() fills up to these numbers exactly and fails when the presets
// alone need more.
constexpr int kVideoSetCount = 1337;
constexpr int kAudioSetCount = 437;
// Part of the video total: MP4 Video is filled to this size first and then left out of the shared
// rounds.
constexpr int kMp4VideoSetCount = 53;
// The one dependency id that names two encode bases.
constexpr int kTwinDependId = 0x9C;

const char* const kFrameRates = "12 fps;15 fps;20 fps;23.97 fps;24 fps;25 fps;29.97 fps;30 fps;50 fps;59.94 fps;60 fps";
const char* const kMpegFrameRates = "23.97 fps;24 fps;25 fps;29.97 fps;30 fps;; 50 fps;59.94 fps;60 fps;";
const char* const kPalFrameRates = "25 fps";

// One step of a ladder. An empty codec is filled in by videoFormat() with the first codec of the
// format.
struct VideoPreset {
    std::string name;
    std::string codec;
    std::string resolution;
    std::string bitrate;
    std::string frameRate;
};

struct AudioPreset {
    std::string codec;
    std::string channel;
    std::string sampleRate;
    std::string bitrate;
};

// One preset of the text; an empty video codec makes an audio preset, a
// "Same as source" preset carries no parameters.
struct Preset {
    // "0x" and eight hex digits: the first three come from the format type's id and the rest count
    // the presets, as in "0x31A00002".
    std::string cfgId;
    std::string name;
    int base = 0;  // index into the encode bases
    bool sameAsSource = false;
    VideoPreset video;
    AudioPreset audio;
};

// One pair of codec and picture size that a base offers. Its bitrates and frame rates are not
// stored; encodeBasesJson() derives them from the pair when it writes.
struct VideoSet {
    std::string codec;
    std::string resolution;
};

// The audio counterpart: audioChoices() derives the rates from codec and channel count when the
// text is written.
struct AudioSet {
    std::string codec;
    std::string channel;
};

// The family of encoder settings a preset draws on.
struct EncodeBase {
    // Set by addBase() from the position in the list; a value given before that call is
    // overwritten.
    std::string denpendId;
    std::string name;
    std::string description;
    std::string format;
    std::vector<std::string> videoCodecs;  // empty for an audio-only base
    std::vector<std::string> resolutions;
    // Not the last word: frameRatesOf() puts another list in its place for MXF and for the MPEG-1
    // and MPEG-2 codecs.
    std::string frameRates = kFrameRates;
    std::vector<std::string> audioCodecs;
    // The first entry becomes the default channel count in fillSets(), so the order matters.
    std::vector<std::string> channels;
    std::string sampleRates;
    // An empty codec means that no default is chosen yet. fillSets() then takes the first video
    // preset that uses the base.
    VideoSet defaultVideo;
    AudioSet defaultAudio;
    // Both set lists stay empty until fillSets() runs.
    std::vector<VideoSet> videoSets;
    std::vector<AudioSet> audioSets;
};

struct FormatType {
    std::string id;
    std::string name;
    std::vector<Preset> presets;
};

struct Category {
    std::string id;
    std::string name;
    std::vector<FormatType> formatTypes;
};

// Pads with zeros to the given width and does not shorten a larger value: hex(10, 5) gives
// "0000A".
std::string hex(int value, int digits, bool upper = true)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, upper ? "%0*X" : "%0*x", digits, value);
    return buffer;
}

// Ladder of video presets, largest first.
const std::vector<VideoPreset>& videoLadder()
{
    // videoFormat() takes steps from the front, so a format with a small count gets the largest
    // sizes.
    static const std::vector<VideoPreset> ladder = {
        {"HD 1080P", "", "1920*1080", "3000 kbps", "30 fps"}, {"HD 720P", "", "1280*720", "2500 kbps", "30 fps"},
        {"640P", "", "960*640", "1500 kbps", "30 fps"},      {"SD 576P", "", "720*576", "1200 kbps", "25 fps"},
        {"SD 480P", "", "720*480", "1200 kbps", "30 fps"},   {"360P", "", "640*360", "800 kbps", "30 fps"},
        {"240P", "", "320*240", "400 kbps", "25 fps"},
    };
    return ladder;
}

// nextVideo() offers the sizes in this order, so moving an entry changes which sets end up in the
// text.
const std::vector<std::string>& allResolutions()
{
    static const std::vector<std::string> sizes = {
        "240*160",  "320*240",   "480*320",   "640*360",   "640*480",   "720*480",
        "720*576",  "960*540",   "960*640",   "1024*576",  "1280*720",  "1280*960",
        "1440*1080", "1920*1080", "2560*1440", "3840*2160", "4096*2160", "854*480",
    };
    return sizes;
}

// H263 bases draw on this list instead of the general one. The sizes of the mobile presets must be
// in it to count towards the same choices.
const std::vector<std::string> kH263Sizes = {"128*96", "176*144", "352*288", "704*576", "1408*1152"};

struct Bitrates {
    std::string def, lw, mi, hi, values;
};

// Bitrate choices of a video set from its picture area.
Bitrates videoBitrates(const std::string& resolution)
{
    int width = std::stoi(resolution.substr(0, resolution.find('*')));
    int height = std::stoi(resolution.substr(resolution.find('*') + 1));
    long area = static_cast<long>(width) * height;
    struct Step {
        long area;
        Bitrates rates;
    };
    // Must stay sorted by area, since the search stops at the first match. The last limit lies far
    // above any size used here and catches the rest.
    static const std::vector<Step> steps = {
        {40000, {"256 kbps", "128 kbps", "256 kbps", "384 kbps", "128 kbps;256 kbps;384 kbps;512 kbps;768 kbps;900 kbps;"}},
        {110000, {"512 kbps", "384 kbps", "512 kbps", "768 kbps", "256 kbps;384 kbps;512 kbps;768 kbps;1000 kbps;"}},
        {420000, {"1200 kbps", "800 kbps", "1200 kbps", "1600 kbps", "600 kbps;800 kbps;1200 kbps;1600 kbps;2000 kbps;"}},
        {1000000, {"2500 kbps", "1500 kbps", "2500 kbps", "3500 kbps", "1500 kbps;2000 kbps;2500 kbps;3500 kbps;4500 kbps;"}},
        {2100000, {"3000 kbps", "2000 kbps", "3000 kbps", "5000 kbps", "2000 kbps;3000 kbps;4000 kbps;5000 kbps;8000 kbps;"}},
        {4000000, {"8000 kbps", "6000 kbps", "8000 kbps", "10000 kbps", "6000 kbps;8000 kbps;10000 kbps;12000 kbps;"}},
        {1L << 40, {"15000 kbps", "10000 kbps", "15000 kbps", "20000 kbps", "10000 kbps;15000 kbps;20000 kbps;25000 kbps;"}},
    };
    for (const Step& step : steps) {
        if (area <= step.area) {
            return step.rates;
        }
    }
    return steps.back().rates;
}

struct AudioChoices {
    std::string bitrates;
    std::string sampleRates;
    std::string defaultRate;
    std::string defaultBitrate;
};

// Each bitrate list ends with ';'. audioFormat() depends on that when it splits the list, because
// its loop looks for a ';' after each entry.
AudioChoices audioChoices(const std::string& codec, const std::string& channel)
{
    // Some codec names carry a trailing space, such as "AC3 ", which is cut for the comparison but
    // kept in the text that is written.
    std::string trimmed = codec.substr(0, codec.find(' '));
    if (trimmed == "MAAC" || trimmed == "AAC") {
        return {"96 kbps;128 kbps;192 kbps;256 kbps;320 kbps;", "44100 Hz;48000 Hz", "44100 Hz", "128 kbps"};
    }
    if (trimmed == "AMRN") {
        return {"12 kbps;16 kbps;24 kbps;", "8000 Hz", "8000 Hz", "12 kbps"};
    }
    if (trimmed == "MP3" || trimmed == "MP2A" || trimmed == "fmp3") {
        return {"64 kbps;96 kbps;128 kbps;192 kbps;256 kbps;320 kbps;", "22050 Hz;44100 Hz", "44100 Hz", "128 kbps"};
    }
    if (trimmed == "AC3") {
        return {"128 kbps;192 kbps;256 kbps;384 kbps;448 kbps;", "44100 Hz;48000 Hz", "48000 Hz", "192 kbps"};
    }
    if (trimmed == "PCM" || trimmed == "APCM" || trimmed == "DPCM") {
        // Plain 16-bit rates: 48000 Hz times 16 bits is 768 kbps for one channel and 1536 kbps for
        // two. The default bitrate therefore belongs to the default rate of 48000 Hz.
        return {channel == "1" ? "705 kbps;768 kbps;" : "1411 kbps;1536 kbps;", "44100 Hz;48000 Hz", "48000 Hz",
                channel == "1" ? "768 kbps" : "1536 kbps"};
    }
    if (trimmed == "flac") {
        return {"1411 kbps;", "44100 Hz;48000 Hz", "44100 Hz", "1411 kbps"};
    }
    // WMA, Vorbis.
    return {"96 kbps;128 kbps;160 kbps;192 kbps;", "44100 Hz;48000 Hz", "44100 Hz", "128 kbps"};
}

// Codecs that take more than two channels.
bool hasSurround(const std::string& codec)
{
    // Compared without trimming, which is why AC3 is listed with and without its trailing space.
    static const std::set<std::string> surround = {"AAC", "MAAC", "AC3", "AC3 ", "VBIS", "flac", "PCM"};
    return surround.count(codec) != 0;
}

// Collects the categories and the encode bases side by side, then writes both as JSON. A preset
// refers to its base by index, so the order of calls in build() decides the ids, and bases may
// only be appended until fillSets() inserts the twin.
class Generator {
public:
    Json build();

private:
    int addBase(EncodeBase base);
    void videoCategory();
    void webCategory();
    void audioCategory();
    void devicesCategory();
    void videoFormat(const std::string& id, const std::string& name, int count, const std::string& format,
                     std::vector<std::string> videoCodecs, std::vector<std::string> audioCodecs, bool sameAsSource,
                     std::vector<VideoPreset> ladder = {}, const std::string& channel = "2");
    void audioFormat(const std::string& id, const std::string& name, int count, const std::string& format,
                     std::vector<std::string> codecs, bool sameAsSource, const std::string& channel = "2",
                     std::vector<std::string> presetBitrates = {});
    void fillSets();
    Json categoriesJson() const;
    Json encodeBasesJson() const;
    void checkCodecs() const;

    // The format functions add to the last category, so a category has to be pushed before they
    // are called.
    std::vector<Category> categories_;
    std::vector<EncodeBase> bases_;
};

// Returns the index that presets keep. The id is that index plus one in eight digits, so the first
// base becomes "0x00000001".
int Generator::addBase(EncodeBase base)
{
    base.denpendId = "0x" + hex(static_cast<int>(bases_.size()) + 1, 8);
    bases_.push_back(std::move(base));
    return static_cast<int>(bases_.size()) - 1;
}

Preset videoPresetOf(const std::string& cfgId, int base, const VideoPreset& video, const AudioPreset& audio)
{
    Preset preset;
    preset.cfgId = cfgId;
    preset.name = video.name;
    preset.base = base;
    preset.video = video;
    preset.audio = audio;
    return preset;
}

// Leaves the video and audio codecs empty, so fillSets() asks for no sets on its behalf and
// categoriesJson() writes no parameters.
Preset sameAsSourcePreset(const std::string& cfgId, int base)
{
    Preset preset;
    preset.cfgId = cfgId;
    preset.name = "Same as source";
    preset.base = base;
    preset.sameAsSource = true;
    return preset;
}

// Adds one format type with a single encode base shared by all its presets. `count` includes the
// "Same as source" preset, so MPEG with 8 presets uses that one plus all seven steps of the
// general ladder. Both codec lists need at least one entry, and the first of each is the one the
// presets use.
void Generator::videoFormat(const std::string& id, const std::string& name, int count, const std::string& format,
                            std::vector<std::string> videoCodecs, std::vector<std::string> audioCodecs,
                            bool sameAsSource, std::vector<VideoPreset> ladder, const std::string& channel)
{
    EncodeBase base;
    base.name = name + " Video";
    base.description = name;
    base.format = format;
    base.videoCodecs = videoCodecs;
    base.audioCodecs = audioCodecs;
    base.channels = {channel};
    if (ladder.empty()) {
        ladder = videoLadder();
    }
    // Custom ladders that name their codecs keep them, which lets one format mix codecs, as MXF
    // does.
    for (VideoPreset& step : ladder) {
        if (step.codec.empty()) {
            step.codec = videoCodecs.front();
        }
    }
    FormatType type{id, name, {}};
    // "0x" and three digits of the type id, followed by a five-digit number: "0x00300000" gives
    // "0x00300001", "0x00300002" and so on.
    std::string prefix = id.substr(0, 5);
    int number = 1;
    int index = addBase(base);
    if (sameAsSource) {
        type.presets.push_back(sameAsSourcePreset(prefix + hex(number++, 5), index));
    }
    AudioChoices choices = audioChoices(audioCodecs.front(), channel);
    for (size_t i = 0; type.presets.size() < static_cast<size_t>(count); ++i) {
        // at() throws when the count asks for more steps than the ladder has, so a wrong count
        // stops the build and writes no short list.
        const VideoPreset& step = ladder.at(i);
        AudioPreset audio{audioCodecs.front(), channel, choices.defaultRate, choices.defaultBitrate};
        type.presets.push_back(videoPresetOf(prefix + hex(number++, 5), index, step, audio));
    }
    categories_.back().formatTypes.push_back(type);
}

void Generator::videoCategory()
{
    categories_.push_back({"0x00000000", "Video", {}});

    // MP4 is numbered by hand: its presets 3 and 4 were retired.
    EncodeBase mp4;
    mp4.name = "MP4 Video";
    mp4.description = "MPEG-4 Video";
    mp4.format = ".mp4";
    mp4.videoCodecs = {"B264", "MP4V", "H264"};
    mp4.audioCodecs = {"MAAC", "AAC"};
    mp4.channels = {"2", "1"};
    // Set by hand, so fillSets() keeps it and does not take the first video preset, which would be
    // the 4K one.
    mp4.defaultVideo = {"B264", "640*480"};
    // This has to be the first base of all. fillSets() treats index 0 in a special way, and
    // encodeBasesJson() looks for id "0x00000001".
    int base = addBase(mp4);
    FormatType type{"0x00100000", "MP4", {}};
    type.presets.push_back(sameAsSourcePreset("0x00100001", base));
    type.presets.push_back(videoPresetOf("0x00100002", base, {"4K Video", "H264", "3840*2160", "15000 kbps", "30 fps"},
                                         {"AAC", "2", "44100 Hz", "256 kbps"}));
    const VideoPreset mp4Ladder[] = {
        {"HD 1080P", "B264", "1920*1080", "3000 kbps", "30 fps"}, {"HD 720P", "B264", "1280*720", "2500 kbps", "30 fps"},
        {"640P", "B264", "960*640", "1500 kbps", "30 fps"},      {"SD 576P", "B264", "720*576", "1200 kbps", "30 fps"},
        {"SD 480P", "B264", "720*480", "1200 kbps", "30 fps"},
    };
    // Numbering goes on at 5 to leave the two retired ids unused; the presets here run from
    // "0x00100005" to "0x00100009".
    int number = 5;
    for (const VideoPreset& step : mp4Ladder) {
        type.presets.push_back(
            videoPresetOf("0x00100" + hex(number++, 3), base, step, {"MAAC", "2", "44100 Hz", "128 kbps"}));
    }
    categories_.back().formatTypes.push_back(type);

    const std::vector<VideoPreset> vob = {{"DVD NTSC", "mp2v", "720*480", "6000 kbps", "30 fps"}};
    const std::vector<VideoPreset> vcd = {{"VCD PAL", "MP1V", "352*288", "1150 kbps", "25 fps"},
                                          {"VCD NTSC", "MP1V", "352*240", "1150 kbps", "30 fps"}};
    const std::vector<VideoPreset> mobile = {{"Mobile CIF", "H263", "352*288", "384 kbps", "15 fps"},
                                             {"Mobile QCIF", "H263", "176*144", "128 kbps", "15 fps"}};
    // These six steps match the count of the MXF call below. H100 is in that format's codec list
    // but in no preset, so it can enter the text only as an added set.
    const std::vector<VideoPreset> mxf = {
        {"XDCAM HD 1080P", "H50", "1920*1080", "50000 kbps", "25 fps"},
        {"XDCAM HD 720P", "H50", "1280*720", "35000 kbps", "25 fps"},
        {"HD 1080P", "MAVC", "1920*1080", "8000 kbps", "25 fps"},
        {"SD 576P", "MAVC", "720*576", "3000 kbps", "25 fps"},
        {"SD 480P", "MAVC", "720*480", "3000 kbps", "25 fps"},
        {"360P", "MAVC", "640*360", "1200 kbps", "25 fps"},
    };
    // The codecs are left empty, so M2TS fills in BDAV, the first codec of its list.
    const std::vector<VideoPreset> hd = {{"HD 1080P", "", "1920*1080", "8000 kbps", "30 fps"},
                                         {"HD 720P", "", "1280*720", "5000 kbps", "30 fps"}};

    // The order of these calls fixes the ids of the bases. A call put in between shifts the id of
    // each later base and the place where the twin goes.
    videoFormat("0x00200000", "HEVC MP4", 4, ".mp4", {"HEVC"}, {"AAC"}, true);
    videoFormat("0x00300000", "MOV", 5, ".mov", {"H264", "MP4V"}, {"AAC"}, true);
    videoFormat("0x00400000", "MKV", 5, ".mkv", {"H264", "MP4V"}, {"AAC", "AC3"}, true);
    videoFormat("0x00500000", "HEVC MKV", 4, ".mkv", {"HEVC"}, {"AAC"}, true);
    // The space in "MP3 " is part of the name that is written out. Lookups trim it.
    videoFormat("0x00600000", "AVI", 5, ".avi", {"Xvid", "DIVX", "MJPG"}, {"MP3 ", "AC3"}, true);
    videoFormat("0x00700000", "WMV", 4, ".wmv", {"WMV2", "WMV1"}, {"WMA9", "WMA8"}, true);
    videoFormat("0x00800000", "M4V", 4, ".m4v", {"H264", "MP4V"}, {"AAC"}, true);
    videoFormat("0x00900000", "XVID", 4, ".avi", {"Xvid"}, {"MP3"}, true);
    videoFormat("0x00A00000", "ASF", 4, ".asf", {"WMV3", "WMV2"}, {"WMA9"}, true);
    videoFormat("0x00C00000", "MPEG", 8, ".mpg", {"mp2v", "HMP2"}, {"MP2A", "AC3"}, true);
    videoFormat("0x00D00000", "VOB", 1, ".vob", {"mp2v"}, {"AC3"}, false, vob);
    videoFormat("0x00E00000", "WEBM", 4, ".webm", {"VP8"}, {"VBIS"}, true);
    videoFormat("0x01000000", "DIVX", 4, ".avi", {"DIVX"}, {"MP3"}, true);
    // One of the two presets is "Same as source", so this type and 3G2 take just the first mobile
    // step. Both are mono.
    videoFormat("0x01100000", "3GP", 2, ".3gp", {"H263"}, {"AAC"}, true, mobile, "1");
    videoFormat("0x01A00000", "3G2", 2, ".3g2", {"H263"}, {"AAC"}, true, mobile, "1");
    videoFormat("0x01200000", "MXF", 6, ".mxf", {"H50", "MAVC", "H100"}, {"PCM"}, false, mxf);
    videoFormat("0x01300000", "TS", 3, ".ts", {"H264", "mp2v"}, {"AAC", "AC3"}, true);
    videoFormat("0x01400000", "TRP", 3, ".trp", {"H264"}, {"AAC"}, true);
    videoFormat("0x01500000", "MPG", 2, ".mpg", {"MP1V"}, {"MP2A"}, false, vcd);
    videoFormat("0x01600000", "FLV", 5, ".flv", {"flv1", "H264"}, {"MP3"}, true);
    videoFormat("0x01700000", "F4V", 5, ".f4v", {"H264"}, {"AAC"}, true);
    videoFormat("0x01800000", "SWF", 5, ".swf", {"flv1"}, {"MP3"}, true);
    videoFormat("0x01900000", "M2TS", 2, ".m2ts", {"BDAV", "H264"}, {"AC3"}, false, hd);
}

void Generator::webCategory()
{
    categories_.push_back({"0x30000000", "Web", {}});
    struct Site {
        const char* id;
        const char* name;
        int count;
        const char* format;
    };
    // Each count is the number of ladder steps taken from the top: a count of 3 gives 1080P, 720P
    // and 640P.
    const Site sites[] = {
        {"0x31A00000", "YouTube", 5, ".mp4"},  {"0x31B00000", "Facebook", 4, ".mp4"},
        {"0x31C00000", "Vimeo", 5, ".mov"},    {"0x31D00000", "Instagram", 4, ".mp4"},
        {"0x31E00000", "Likee", 4, ".mp4"},    {"0x31F00000", "TikTok", 4, ".mp4"},
        {"0x32000000", "Amazon", 3, ".mp4"},   {"0x32100000", "eBay", 3, ".mp4"},
    };
    for (const Site& site : sites) {
        std::vector<VideoPreset> ladder;
        for (const VideoPreset& step : videoLadder()) {
            VideoPreset named = step;
            // Keeps what follows the last space of the step's name: "HD 1080P" becomes "YouTube
            // 1080P". For "640P" rfind() finds nothing, and npos plus one is zero, so the whole
            // name is kept.
            named.name = std::string(site.name) + " " + step.name.substr(step.name.rfind(' ') + 1);
            ladder.push_back(named);
        }
        videoFormat(site.id, site.name, site.count, site.format, {"H264"}, {"AAC"}, false, ladder);
    }
}

// Works like videoFormat() for a type without video: one base, presets on the first codec, and a
// count that includes "Same as source". Bitrates come from presetBitrates as far as it reaches and
// from the codec's own list after that.
void Generator::audioFormat(const std::string& id, const std::string& name, int count, const std::string& format,
                            std::vector<std::string> codecs, bool sameAsSource, const std::string& channel,
                            std::vector<std::string> presetBitrates)
{
    EncodeBase base;
    base.name = name + " Audio";
    base.description = name;
    base.format = format;
    base.audioCodecs = codecs;
    // The preset's channel count comes first because fillSets() takes the first as the default;
    // the other one is offered as a choice.
    base.channels = {channel, channel == "2" ? "1" : "2"};
    int index = addBase(base);
    FormatType type{id, name, {}};
    std::string prefix = id.substr(0, 5);
    int number = 1;
    if (sameAsSource) {
        type.presets.push_back(sameAsSourcePreset(prefix + hex(number++, 5), index));
    }
    AudioChoices choices = audioChoices(codecs.front(), channel);
    std::vector<std::string> rates;
    // Splits at each ';'. The list must end with one: with no ';' found, end + 1 would wrap to
    // zero and the loop would start over.
    for (size_t start = 0; start < choices.bitrates.size();) {
        size_t end = choices.bitrates.find(';', start);
        rates.push_back(choices.bitrates.substr(start, end - start));
        start = end + 1;
    }
    // Six names, so a type can have at most six presets besides "Same as source". WMA uses them
    // all.
    const char* const qualities[] = {"High Quality", "Medium Quality", "Low Quality", "Phone Quality",
                                     "Radio Quality", "Voice Quality"};
    for (int i = 0; type.presets.size() < static_cast<size_t>(count); ++i) {
        Preset preset;
        preset.cfgId = prefix + hex(number++, 5);
        // A type with a single real preset, such as WAV or FLAC, gets the lossless name.
        preset.name = count - (sameAsSource ? 1 : 0) == 1 ? "Lossless Quality" : qualities[i];
        preset.base = index;
        // Highest bitrate first, one step down per preset.
        std::string bitrate = static_cast<size_t>(i) < presetBitrates.size()
                                  ? presetBitrates[static_cast<size_t>(i)]
                                  : rates.at(rates.size() - 1 - std::min<size_t>(i, rates.size() - 1));
        // When the bitrates run out, the lowest one repeats: WMA has four rates for six presets,
        // which gives 192, 160, 128, 96, 96 and 96 kbps.
        preset.audio = {codecs.front(), channel, choices.defaultRate, bitrate};
        type.presets.push_back(preset);
    }
    categories_.back().formatTypes.push_back(type);
}

void Generator::audioCategory()
{
    categories_.push_back({"0x10000000", "Audio", {}});
    // Given by hand because stepping down the list would give 192 kbps for the third preset, not
    // 128.
    audioFormat("0x12200000", "MP3", 4, ".mp3", {"MP3"}, true, "2", {"320 kbps", "256 kbps", "128 kbps"});
    audioFormat("0x12300000", "WAV", 1, ".wav", {"PCM"}, false);
    audioFormat("0x12400000", "M4A", 4, ".m4a", {"MAAC"}, true);
    audioFormat("0x12500000", "WMA", 7, ".wma", {"WMA9", "WMA8"}, true);
    audioFormat("0x12600000", "AAC", 4, ".aac", {"AAC"}, true);
    audioFormat("0x12700000", "FLAC", 1, ".flac", {"flac"}, false);
    audioFormat("0x12800000", "AC3", 4, ".ac3", {"AC3 "}, true);
    audioFormat("0x12900000", "AIFF", 1, ".aiff", {"PCM"}, false);
    audioFormat("0x12A00000", "M4B", 4, ".m4b", {"MAAC"}, false);
    audioFormat("0x12B00000", "M4R", 4, ".m4r", {"MAAC"}, true);
    // FFmpeg writes no AU file from the engine's codecs and has no APE or
    // AMR writer at all; these three are never offered in the preset list,
    // and write the nearest container the engine can make.
    audioFormat("0x12C00000", "AU", 1, ".wav", {"PCM"}, false);
    audioFormat("0x12D00000", "APE", 1, ".flac", {"flac"}, false);
    audioFormat("0x12E00000", "MKA", 4, ".mka", {"MP3", "VBIS"}, false);
    audioFormat("0x12F00000", "OGG", 4, ".ogg", {"VBIS"}, true);
    // The one mono audio type. Its three presets use the three AMRN rates: 24, 16 and 12 kbps.
    audioFormat("0x13000000", "AMR", 3, ".m4a", {"AMRN"}, false, "1");
    audioFormat("0x13100000", "MP2", 3, ".mp2", {"MP2A"}, false);
}

void Generator::devicesCategory()
{
    categories_.push_back({"0x20000000", "Devices", {}});
    // Holds 42 names, as many as the count in the brand table. The position gives the preset id,
    // so the order is part of the output.
    std::vector<std::string> apple = {
        "iPhone 15 Pro", "iPhone 15", "iPhone 14 Pro", "iPhone 14", "iPhone 13 Pro", "iPhone 13", "iPhone 12 Pro",
        "iPhone 12", "iPhone 11 Pro", "iPhone 11", "iPhone XS", "iPhone XR", "iPhone X", "iPhone 8 Plus", "iPhone 8",
        "iPhone 7 Plus", "iPhone 7", "iPhone 6s Plus", "iPhone 6s", "iPhone SE", "iPhone 6", "iPhone 5s", "iPhone 5",
        "iPhone 4S", "iPhone 4", "iPad Pro", "iPad Air", "iPad mini", "iPad", "iPhone 3G", "Apple TV 4K",
        "Apple TV", "iPod touch 5", "iPhone 1-3GS", "iPod touch 4", "iPod classic 6", "iPod touch 1-3", "iPod nano",
        "iPod classic", "Apple Watch", "iPad 2", "MacBook",
    };
    // The five presets the list leaves out are fixed by their ids.
    std::swap(apple[0x10 - 1], apple[15]);
    std::swap(apple[0x22 - 1], apple[33]);
    std::swap(apple[0x25 - 1], apple[36]);
    std::swap(apple[0x26 - 1], apple[37]);
    std::swap(apple[0x27 - 1], apple[38]);
    struct Brand {
        const char* id;
        const char* name;
        int count;
        // May be shorter than the count or empty; the missing names are made up from the brand and
        // a running number.
        std::vector<std::string> models;
    };
    std::vector<Brand> brands = {
        {"0x23200000", "Apple", 42, apple},
        {"0x23300000", "Android", 4, {"Android Phone HD", "Android Phone", "Android Tablet HD", "Android Tablet"}},
        {"0x23400000", "Samsung", 20, {}},
        {"0x23500000", "Huawei", 19, {}},
        {"0x23600000", "HTC", 14, {}},
        {"0x23700000", "LG", 7, {}},
        {"0x23800000", "Google", 3, {"Pixel 8", "Pixel 7", "Pixel 6"}},
        {"0x23900000", "Sony", 4, {"Xperia 1", "Xperia 5", "Xperia 10", "Xperia Z"}},
        {"0x23A00000", "TV", 4, {"Samsung TV", "LG TV", "Sony TV", "Android TV"}},
        {"0x23B00000", "Games", 7, {"PS5", "PS4", "Xbox Series X", "Xbox One", "Nintendo Switch", "PSP", "PS Vita"}},
        {"0x23C00000", "Others", 46, {}},
    };
    // Presets walk through these sizes in turn, so the eighth device of a brand starts again at
    // 1920*1080.
    const std::vector<std::string> sizes = {"1920*1080", "1280*720", "960*540", "854*480", "640*360", "480*320",
                                            "320*240"};
    for (const Brand& brand : brands) {
        FormatType type{brand.id, brand.name, {}};
        std::string prefix = std::string(brand.id).substr(0, 5);
        bool others = std::string(brand.name) == "Others";
        // Index of the base in use. It is set in the first round, since i = 0 passes the test
        // below for each brand, and it is kept for the odd entries of "Others".
        int shared = -1;
        for (int i = 0; i < brand.count; ++i) {
            // Without a listed name, i = 0 gives "Samsung Model 1". "Others" counts in pairs: i =
            // 0 and i = 1 give "Others Device 1 HD" and "Others Device 1 SD".
            std::string model = i < static_cast<int>(brand.models.size())
                                    ? brand.models[static_cast<size_t>(i)]
                                    : std::string(brand.name) + " " + (others ? "Device " : "Model ") +
                                          std::to_string(others ? i / 2 + 1 : i + 1) +
                                          (others ? (i % 2 == 0 ? " HD" : " SD") : "");
            std::string resolution = sizes[static_cast<size_t>(i) % sizes.size()];
            // The older devices play MPEG-4 Part 2 only.
            std::string codec = i % 5 == 4 ? "MP4V" : "H264";
            // Two "Others" presets share one encode base.
            if (!others || i % 2 == 0) {
                // A shared base takes the name of the HD preset, the first of the pair. The 46
                // "Others" presets thus make 23 bases.
                EncodeBase base;
                base.name = model;
                base.description = std::string(brand.name) + " device";
                base.format = i % 7 == 6 ? ".m4v" : ".mp4";
                // Both codecs are listed, the preset's own first. That also covers a pair whose
                // presets differ: i = 8 uses H264 and i = 9 uses MP4V on the same base.
                base.videoCodecs = {codec, codec == "H264" ? "MP4V" : "H264"};
                base.audioCodecs = {"AAC"};
                base.channels = {"2"};
                shared = addBase(base);
            }
            // The default bitrate follows the size: for i = 4 that is 640*360, an area of 230400,
            // so 1200 kbps.
            Bitrates rates = videoBitrates(resolution);
            type.presets.push_back(videoPresetOf(prefix + hex(i + 1, 5), shared,
                                                 {model, codec, resolution, rates.def, "30 fps"},
                                                 {"AAC", "2", "44100 Hz", "128 kbps"}));
        }
        categories_.back().formatTypes.push_back(type);
    }
}

// Every encode base gets the sets its presets and defaults need, then more
// choices in turn until the table sizes are reached.
void Generator::fillSets()
{
    // Run in parallel with bases_ by index; whatever is inserted into one of the three lists must
    // go into the others at the same place.
    std::vector<std::vector<VideoSet>> videoNeeded(bases_.size());
    std::vector<std::vector<AudioSet>> audioNeeded(bases_.size());
    // Adds a pair once. Growing the sets relies on this too: a size that stays the same means that
    // the pair was there already.
    auto addVideo = [](std::vector<VideoSet>& sets, const VideoSet& set) {
        for (const VideoSet& have : sets) {
            if (have.codec == set.codec && have.resolution == set.resolution) {
                return;
            }
        }
        sets.push_back(set);
    };
    auto addAudio = [](std::vector<AudioSet>& sets, const AudioSet& set) {
        for (const AudioSet& have : sets) {
            if (have.codec == set.codec && have.channel == set.channel) {
                return;
            }
        }
        sets.push_back(set);
    };
    for (const Category& category : categories_) {
        for (const FormatType& type : category.formatTypes) {
            for (const Preset& preset : type.presets) {
                EncodeBase& base = bases_[static_cast<size_t>(preset.base)];
                if (!preset.video.codec.empty()) {
                    // The first preset with video sets the default, so later presets of the base
                    // cannot change it. Presets marked "Same as source" have no codec and are
                    // passed over.
                    if (base.defaultVideo.codec.empty()) {
                        base.defaultVideo = {preset.video.codec, preset.video.resolution};
                    }
                    addVideo(videoNeeded[static_cast<size_t>(preset.base)],
                             {preset.video.codec, preset.video.resolution});
                }
                if (!preset.audio.codec.empty()) {
                    addAudio(audioNeeded[static_cast<size_t>(preset.base)], {preset.audio.codec, preset.audio.channel});
                }
            }
        }
    }
    // The twin shares its dependency id with the base before it.
    size_t twinAt = kTwinDependId - 1;
    // Copied after the loop above, so the twin takes over the chosen default as well. It keeps the
    // id it was copied with, because it does not go through addBase().
    EncodeBase twin = bases_[twinAt];
    twin.name += " HD";
    twin.description = "Blue DVD";
    // Each base behind this place moves up by one, while the presets keep their old indexes.
    // categoriesJson() corrects for that.
    bases_.insert(bases_.begin() + static_cast<long>(twinAt) + 1, twin);
    videoNeeded.insert(videoNeeded.begin() + static_cast<long>(twinAt) + 1, videoNeeded[twinAt]);
    audioNeeded.insert(audioNeeded.begin() + static_cast<long>(twinAt) + 1, audioNeeded[twinAt]);
    // Catches a format or device that was added or removed without adjusting the count at the top.
    if (bases_.size() != kEncodeBaseCount) {
        throw std::runtime_error("encode bases: " + std::to_string(bases_.size()));
    }

    for (size_t i = 0; i < bases_.size(); ++i) {
        EncodeBase& base = bases_[i];
        if (!base.videoCodecs.empty()) {
            if (base.defaultVideo.codec.empty()) {
                // Serves a base that has video codecs but no preset with video parameters.
                base.defaultVideo = {base.videoCodecs.front(), "640*480"};
            }
            addVideo(videoNeeded[i], base.defaultVideo);
        }
        // The default pair is added to the needed sets as well, so the default written to the text
        // also appears among the sets.
        base.defaultAudio = {base.audioCodecs.front(), base.channels.front()};
        addAudio(audioNeeded[i], base.defaultAudio);
        // MP4 Video's smallest MPEG-4 set comes first.
        if (i == 0) {
            // Put in front without a duplicate check, which holds because no MP4 preset uses MP4V.
            // encodeBasesJson() changes the frame rate of this first set.
            videoNeeded[i].insert(videoNeeded[i].begin(), VideoSet{"MP4V", "240*160"});
        }
        base.videoSets = videoNeeded[i];
        base.audioSets = audioNeeded[i];
    }

    // Round by round, each base that still has a choice to offer gets one
    // more set, until the table sizes are reached.
    auto nextVideo = [&](EncodeBase& base) {
        const std::vector<std::string>& sizes = base.videoCodecs.front() == "H263" ? kH263Sizes : allResolutions();
        // Adds the first missing pair: all sizes of the first codec, then those of the next.
        // Returns false when each combination is present.
        for (const std::string& codec : base.videoCodecs) {
            for (const std::string& size : sizes) {
                size_t before = base.videoSets.size();
                addVideo(base.videoSets, {codec, size});
                if (base.videoSets.size() != before) {
                    return true;
                }
            }
        }
        return false;
    };
    auto nextAudio = [&](EncodeBase& base) {
        for (const std::string& codec : base.audioCodecs) {
            // Stereo comes first, then mono, and six channels only for codecs that can carry them.
            for (const char* channel : {"2", "1", "6"}) {
                if (std::string(channel) == "6" && !hasSurround(codec)) {
                    continue;
                }
                size_t before = base.audioSets.size();
                addAudio(base.audioSets, {codec, channel});
                if (base.audioSets.size() != before) {
                    return true;
                }
            }
        }
        return false;
    };
    // Three codecs with 18 sizes make 54 pairs, one more than wanted. Sets are added codec by
    // codec, so the one left out is H264 at 854*480, the last pair.
    while (bases_[0].videoSets.size() < kMp4VideoSetCount) {
        if (!nextVideo(bases_[0])) {
            throw std::runtime_error("MP4 Video has too few choices");
        }
    }
    // Raises the number of sets over all bases to `total`. `count` gives the sets of one base,
    // `next` tries to add one, and `first` is the first base that may grow. Bases before it still
    // count towards the total.
    auto grow = [&](auto count, int total, size_t first, auto next) {
        int have = 0;
        for (const EncodeBase& base : bases_) {
            have += static_cast<int>(count(base));
        }
        while (have < total) {
            bool grew = false;
            // One set per base and round spreads the additions evenly. The loop may stop in the
            // middle of a round, so earlier bases can end up with one more than later ones.
            for (size_t i = first; i < bases_.size() && have < total; ++i) {
                if (next(bases_[i])) {
                    ++have;
                    grew = true;
                }
            }
            // A round without growth means that each base has run out of choices; without this
            // test the loop would not end.
            if (!grew) {
                throw std::runtime_error("too few choices for the parameter sets");
            }
        }
        // Reached when the needed sets alone exceed the total, since the loop above never goes
        // past it.
        if (have != total) {
            throw std::runtime_error("the presets need more parameter sets than the table holds");
        }
    };
    // Starts at 1 to keep the size of MP4 Video fixed. The test for codecs comes first because
    // nextVideo() reads the front of the list, which an audio base does not have.
    grow([](const EncodeBase& base) { return base.videoSets.size(); }, kVideoSetCount, 1,
         [&](EncodeBase& base) { return !base.videoCodecs.empty() && nextVideo(base); });
    grow([](const EncodeBase& base) { return base.audioSets.size(); }, kAudioSetCount, 0, nextAudio);
    size_t videoTotal = 0;
    size_t audioTotal = 0;
    for (const EncodeBase& base : bases_) {
        videoTotal += base.videoSets.size();
        audioTotal += base.audioSets.size();
    }
    // Counts the finished lists once more, so a total that no longer fits stops the build before
    // anything is written.
    if (videoTotal != kVideoSetCount || audioTotal != kAudioSetCount) {
        throw std::runtime_error("set totals " + std::to_string(videoTotal) + " " + std::to_string(audioTotal));
    }
}

// A single element stays an object; several become an array.
Json elements(std::vector<Json> items)
{
    if (items.size() == 1) {
        return items.front();
    }
    return Json(std::move(items));
}

Json Generator::categoriesJson() const
{
    Json categories = Json::array();
    for (const Category& category : categories_) {
        Json formatTypes = Json::array();
        for (const FormatType& type : category.formatTypes) {
            std::vector<Json> items;
            for (const Preset& preset : type.presets) {
                Json item;
                item["-CfgId"] = preset.cfgId;
                item["-Name"] = preset.name;
                // Presets hold the index from before the twin was inserted at 156. Index 155 stays
                // in place, and 156 now lies at 157, so from 156 on one is added. Comparing with
                // the id works because it equals the index of the twin.
                item["-DenpendId"] = bases_[static_cast<size_t>(preset.base) +
                                            (preset.base >= kTwinDependId ? 1 : 0)]
                                         .denpendId;
                item["-SupportLossLess"] = "true";
                if (!preset.sameAsSource) {
                    if (!preset.video.codec.empty()) {
                        // nlohmann reads a braced list of pairs that each start with a string as
                        // an object, which is how these nested lists become JSON objects.
                        item["VideoParam"] = {{"-VideoCode", preset.video.codec},
                                              {"-Resolution", preset.video.resolution},
                                              {"-DefVideoBitrate", preset.video.bitrate},
                                              {"-DefFrameRate", preset.video.frameRate}};
                    }
                    item["AudioParam"] = {{"-AudioCode", preset.audio.codec},
                                          {"-Channel", preset.audio.channel},
                                          {"-DefSampleRate", preset.audio.sampleRate},
                                          {"-DefAudioBitrate", preset.audio.bitrate}};
                }
                items.push_back(item);
            }
            formatTypes.push_back({{"-FormatTypeId", type.id},
                                   {"-Name", type.name},
                                   {"-SupportLossLess", "true"},
                                   {"Item", elements(items)}});
        }
        categories.push_back(
            {{"-CategroyTypeId", category.id}, {"-Name", category.name}, {"FormatType", formatTypes}});
    }
    return categories;
}

std::string frameRatesOf(const EncodeBase& base, const std::string& codec)
{
    // Tested before the codec, so the container decides for MXF whichever codec the set has.
    if (base.format == ".mxf") {
        return kPalFrameRates;
    }
    if (codec == "mp2v" || codec == "HMP2" || codec == "MP1V") {
        return kMpegFrameRates;
    }
    return base.frameRates;
}

Json Generator::encodeBasesJson() const
{
    Json bases = Json::array();
    for (const EncodeBase& base : bases_) {
        Json entry;
        entry["-DenpendId"] = base.denpendId;
        entry["-Name"] = base.name;
        entry["-Description"] = base.description;
        entry["-Format"] = base.format;
        // Audio bases have no video sets, and the whole video entry is left out for them.
        if (!base.videoSets.empty()) {
            std::vector<Json> sets;
            for (const VideoSet& set : base.videoSets) {
                // Derived from the size alone, so these values can differ from the bitrate a
                // preset names for the same size.
                Bitrates rates = videoBitrates(set.resolution);
                std::string frameRates = frameRatesOf(base, set.codec);
                // All lists but the MXF one contain 30 fps, so 25 fps is the default for MXF sets
                // only.
                std::string defaultRate = frameRates.find("30 fps") != std::string::npos ? "30 fps" : "25 fps";
                sets.push_back({{"-DefVideoEncode", set.codec},
                                {"-Resolution", set.resolution},
                                {"-DefVideoBitrate", rates.def},
                                {"-DefFrameRate", defaultRate},
                                {"VideoBitrate", {{"-LW", rates.lw}, {"-MI", rates.mi}, {"-HI", rates.hi},
                                                  {"#text", rates.values}}},
                                {"FrameRate", frameRates}});
            }
            // Relies on addBase() having numbered MP4 Video first and on fillSets() having put the
            // MP4V 240*160 set in front.
            if (base.denpendId == "0x00000001") {
                // The smallest MPEG-4 set keeps its own frame rate.
                sets.front()["-DefFrameRate"] = "24 fps";
            }
            entry["VideoEncodeParam"] = {{"-DefVideoEncode", base.defaultVideo.codec},
                                         {"-DefResolution", base.defaultVideo.resolution},
                                         {"EncParam", elements(sets)}};
        }
        std::vector<Json> sets;
        for (const AudioSet& set : base.audioSets) {
            AudioChoices choices = audioChoices(set.codec, set.channel);
            // The value takes one of three shapes: an object with quality steps for stereo AAC, an
            // object with just the list for MAAC, and a plain string for the rest.
            Json bitrate = choices.bitrates;
            // Only the compressed stereo sets name their quality steps.
            if (set.channel == "2" && set.codec.rfind("AAC", 0) == 0) {
                bitrate = {{"-LW", "96 kbps"}, {"-MI", "128 kbps"}, {"-HI", "192 kbps"}, {"#text", choices.bitrates}};
            } else if (set.codec == "MAAC") {
                bitrate = {{"#text", choices.bitrates}};
            }
            sets.push_back({{"-DefAudioEncode", set.codec},
                            {"-Channel", set.channel},
                            {"-DefSampleRate", choices.defaultRate},
                            {"-DefAudioBitrate", choices.defaultBitrate},
                            {"AudioBitrate", bitrate},
                            {"SampleRate", choices.sampleRates}});
        }
        entry["AudioEncodeParam"] = {{"-DefAudioEncode", base.defaultAudio.codec},
                                     {"-DefChannel", base.defaultAudio.channel},
                                     {"EncParam", elements(sets)}};
        bases.push_back(entry);
    }
    return bases;
}

void Generator::checkCodecs() const
{
    // The codec tables are searched without the trailing space that some names carry.
    auto trimmed = [](const std::string& name) { return name.substr(0, name.find(' ')); };
    for (const EncodeBase& base : bases_) {
        for (const VideoSet& set : base.videoSets) {
            // A codec has to be in both tables. The check covers the sets, which include the
            // codecs of all presets and defaults, so it gives a result only after fillSets().
            if (!encode::videoSdkTable().count(trimmed(set.codec)) || !encode::videoTable().count(trimmed(set.codec))) {
                throw std::runtime_error("video codec not in the codec tables: " + set.codec);
            }
        }
        for (const AudioSet& set : base.audioSets) {
            if (!encode::audioSdkTable().count(trimmed(set.codec)) || !encode::audioTable().count(trimmed(set.codec))) {
                throw std::runtime_error("audio codec not in the codec tables: " + set.codec);
            }
        }
    }
}

// The order is fixed: the categories number the bases, fillSets() then inserts the twin and
// completes the sets, and the JSON is written from the finished lists. fillSets() may run just
// once, since each run inserts a twin.
Json Generator::build()
{
    videoCategory();
    webCategory();
    audioCategory();
    devicesCategory();
    fillSets();
    checkCodecs();
    return {{"MediaEncodeParamConfig",
             {{"CategroyTypeList", {{"CategroyType", categoriesJson()}}},
              {"EncBaseList", {{"EncodeBase", encodeBasesJson()}}}}}};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.json>\n", argv[0]);
        return 2;
    }
    try {
        // Built before the output file is opened, so a failed check leaves an existing file
        // untouched.
        Json text = Generator().build();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text.dump(1, '\t') << '\n';
        // Also catches a file that could not be opened, because a stream that failed to open stays
        // in the failed state. The exit status is 1 here and 2 for wrong arguments.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mediaparamgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
