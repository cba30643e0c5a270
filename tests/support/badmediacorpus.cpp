#include "support/badmediacorpus.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>

namespace lumettest {

namespace {

// A header field: found after `marker` (its last match, past the names a
// file type box lists), `offset` bytes past its end, `size` bytes wide.
struct Field {
    const char* name;
    std::string marker;
    size_t offset;
    int size;
    bool bigEndian;
    std::vector<uint64_t> values;
};

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

const std::vector<uint64_t> kRates = {0, 1, 7, 23, 24, 2147483647, 1000000000, 4294967295u};
const std::vector<uint64_t> kCounts16 = {0, 255, 65535};
const std::vector<uint64_t> kSizes32 = {0, 1, 65535, 2147483647, 4294967295u};
const std::vector<uint64_t> kSizes16 = {0, 1, 65535};

// The extreme fields of each seed's container.
std::vector<Field> fieldsOf(const std::string& suffix)
{
    if (suffix == "wav") {
        return {{"channels", "fmt ", 6, 2, false, kCounts16},
                {"sample rate", "fmt ", 8, 4, false, kRates},
                {"block align", "fmt ", 16, 2, false, kCounts16},
                {"data size", "data", 0, 4, false, {0, 1, 4294967295u}}};
    }
    if (suffix == "png") {
        return {{"width", "IHDR", 0, 4, true, kSizes32}, {"height", "IHDR", 4, 4, true, kSizes32}};
    }
    if (suffix == "gif") {
        return {{"screen width", "GIF89a", 0, 2, false, kSizes16},
                {"screen height", "GIF89a", 2, 2, false, kSizes16},
                {"frame width", bytes({0x2C, 0, 0, 0, 0}), 0, 2, false, kSizes16}};
    }
    if (suffix == "mp4") {
        return {{"movie time scale", "mvhd", 12, 4, true, kSizes32},
                {"movie duration", "mvhd", 16, 4, true, kSizes32},
                {"media time scale", "mdhd", 12, 4, true, kSizes32},
                {"media duration", "mdhd", 16, 4, true, kSizes32},
                {"picture width", "avc1", 24, 2, true, kSizes16},
                {"picture height", "avc1", 26, 2, true, kSizes16},
                {"channels", "mp4a", 16, 2, true, kCounts16},
                {"sample rate", "mp4a", 24, 4, true, kSizes32}};
    }
    if (suffix == "avi") {
        return {{"frame period", "avih", 4, 4, false, kSizes32},
                {"width", "avih", 36, 4, false, kSizes32},
                {"height", "avih", 40, 4, false, kSizes32},
                {"stream scale", "strh", 24, 4, false, kSizes32},
                {"stream rate", "strh", 28, 4, false, kSizes32},
                {"audio channels", bytes({'s', 't', 'r', 'f', 0x10, 0, 0, 0}), 2, 2, false, kCounts16},
                {"audio rate", bytes({'s', 't', 'r', 'f', 0x10, 0, 0, 0}), 4, 4, false, kRates}};
    }
    if (suffix == "mkv") {
        // EBML elements with their one-byte size.
        return {{"time scale", bytes({0x2A, 0xD7, 0xB1, 0x83}), 0, 3, true, {0, 1, 0xFFFFFF}},
                {"width", bytes({0xB0, 0x81}), 0, 1, true, {0, 1, 255}},
                {"channels", bytes({0x9F, 0x81}), 0, 1, true, {0, 255}},
                // A double: 0, 1, 2147483647, 1e9, infinity.
                {"sample rate", bytes({0xB5, 0x88}), 0, 8, true,
                 {0, 0x3FF0000000000000u, 0x41DFFFFFFFC00000u, 0x41CDCD6500000000u, 0x7FF0000000000000u}}};
    }
    if (suffix == "flac") {
        // The rate's high 16 bits and the channel bits of STREAMINFO.
        return {{"sample rate", "fLaC", 14, 2, true, {0, 1, 0xFFFF}},
                {"channels and rate", "fLaC", 16, 1, true, {0x00, 0x0E, 0xFF}}};
    }
    return {};
}


// Header-field cases per seed; with the flips and cuts about 17 files a seed.
constexpr size_t kFieldCases = 8;

std::string suffixOf(const std::string& path)
{
    return path.substr(path.rfind('.') + 1);
}

void writeField(std::string& data, size_t at, int size, bool bigEndian, uint64_t value)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        data[at + static_cast<size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
    }
}

// The damaged copies of one seed, written into `folder`.
std::vector<Damaged> damage(const std::string& seedPath, const std::string& folder, std::mt19937& random)
{
    const std::string seed = readFile(seedPath);
    const std::string suffix = suffixOf(seedPath);
    const std::string stem = std::filesystem::path(seedPath).stem().string();
    std::vector<Damaged> made;
    auto add = [&](const std::string& data, const std::string& what) {
        const std::string path = folder + "/" + stem + "-" + std::to_string(made.size()) + "." + suffix;
        writeFile(path, data);
        // A corpus that was never written would pass every route unseen.
        EXPECT_EQ(readFile(path), data) << path;
        made.push_back({path, what});
    };
    for (int flips : {1, 3, 9, 27, 81}) {
        std::string data = seed;
        for (int i = 0; i < flips; ++i) {
            data[random() % data.size()] ^= static_cast<char>(1 + random() % 255);
        }
        add(data, std::to_string(flips) + " bytes flipped");
    }
    for (size_t length : {size_t{12}, seed.size() / 3, seed.size() * 2 / 3, seed.size() - 1 - random() % 16}) {
        add(seed.substr(0, length), "cut to " + std::to_string(length) + " bytes");
    }
    // At most kFieldCases of the (field, value) pairs, spread over all.
    std::vector<Damaged> fields;
    for (const Field& field : fieldsOf(suffix)) {
        const size_t found = seed.rfind(field.marker);
        const size_t at = found + field.marker.size() + field.offset;
        if (found == std::string::npos || at + static_cast<size_t>(field.size) > seed.size()) {
            ADD_FAILURE() << "no " << field.name << " in " << seedPath;
            continue;
        }
        for (uint64_t value : field.values) {
            std::string data = seed;
            writeField(data, at, field.size, field.bigEndian, value);
            fields.push_back({data, std::string(field.name) + " = " + std::to_string(value)});
        }
    }
    const size_t step = (fields.size() + kFieldCases - 1) / kFieldCases;
    for (size_t i = 0; i < fields.size(); i += std::max<size_t>(step, 1)) {
        add(fields[i].path, fields[i].what);
    }
    return made;
}

}  // namespace

const std::vector<std::string>& badMediaSeeds()
{
    static const std::vector<std::string> seeds = {
        "seed_h264_aac_64x48.mp4", "seed_mjpeg_pcm_64x48.avi",  "seed_mpeg4_mp3_64x48.mkv",
        "seed_mpeg2_mp2_64x48.mpg", "seed_pcm_8k_0.3s.wav",     "seed_flac_8k_0.3s.flac",
        "seed_adts_8k_0.3s.aac",   "seed_16x16_4frames.gif",    "seed_16x16.png",
        "seed_h264_raw_5frames_64x48.h264",
    };
    return seeds;
}

std::vector<Damaged> makeBadMediaCorpus(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    std::mt19937 random(15);
    std::vector<Damaged> files;
    for (const std::string& seed : badMediaSeeds()) {
        for (Damaged& file : damage(fixture(seed), folder, random)) {
            files.push_back(std::move(file));
        }
    }
    return files;
}

}  // namespace lumettest
