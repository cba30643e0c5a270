/*
 * Reads a wave file chunk by chunk until it has the samples. After the RIFF header, read() needs a
 * format chunk before the data chunk, since the channel count sets the frame size; other chunks
 * are skipped. Success is returned only from the data chunk, and leaving the loop any other way
 * ends in the "no audio data" error.
 */
#include "common/wavefile.h"

#include <cstring>
#include <fstream>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t readLe32(const unsigned char* bytes)
{
    // The top byte is widened to unsigned before the shift, as a value from 0x80 up would reach
    // the sign bit of an int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

uint16_t readLe16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

bool WaveFile::read(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "can not open " + path;
        return false;
    }
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = path + " is not a wave file";
        return false;
    }
    bool haveFormat = false;
    unsigned char chunk[8];
    while (file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        uint32_t size = readLe32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < sizeof format || !file.read(reinterpret_cast<char*>(format), sizeof format)) {
                break;
            }
            uint16_t tag = readLe16(format);
            channels_ = readLe16(format + 2);
            sampleRate_ = static_cast<int>(readLe32(format + 4));
            uint16_t bits = readLe16(format + 14);
            if ((tag != kFormatPcm && tag != kFormatExtensible) || bits != 16 || channels_ < 1) {
                error = path + " is not 16-bit PCM";
                return false;
            }
            haveFormat = true;
            // Skips what is left of a longer format chunk, plus the pad byte after an odd size: 18
            // skips 2 more bytes.
            file.seekg(size - sizeof format + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                break;
            }
            // A writer that could not seek back leaves the size open.
            std::vector<char> bytes;
            if (size == 0 || size == 0xFFFFFFFF) {
                bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            } else {
                bytes.resize(size);
                file.read(bytes.data(), size);
                // A file that ends early gives fewer bytes than its header promised; only those
                // really read are kept.
                bytes.resize(static_cast<size_t>(file.gcount()));
            }
            size_t frameBytes = 2 * static_cast<size_t>(channels_);
            // Drops an incomplete last frame: 10 bytes of stereo make 2 frames of 4 bytes, so 4
            // samples.
            samples_.resize(bytes.size() / frameBytes * channels_);
            for (size_t i = 0; i < samples_.size(); ++i) {
                samples_[i] = static_cast<int16_t>(readLe16(reinterpret_cast<unsigned char*>(&bytes[2 * i])));
            }
            return true;
        } else {
            // Chunks start at even offsets, so a size of 5 moves on by 6.
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = path + " holds no audio data";
    return false;
}
