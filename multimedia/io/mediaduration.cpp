/*
 * Finds durations in milliseconds, either by adding up the ADTS headers of AAC frames or from the
 * DURATION tag of the best video or audio stream; 0 means that none was found.
 */
#include "multimedia/io/mediaduration.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/io/fileinput.h"

#include <cstdio>
#include <cstring>

namespace multimedia {

int64_t getAACDuration(const std::string& path)
{
    static const int kSampleRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                         22050, 16000, 12000, 11025, 8000,  7350};
    FileInput input(path, {});
    int64_t total = 0;
    int64_t rate = 0;
    // An input that did not open is not at its end either; the null packet ends the loop then.
    while (!input.isAtEnd()) {
        PacketPtr packet = input.read();
        if (!packet) {
            break;
        }
        const uint8_t* data = packet->data;
        // Only a whole ADTS header counts: a short or foreign packet ends the scan.
        if (packet->size < 7 || data[0] != 0xFF || (data[1] & 0xF0) != 0xF0) {
            break;
        }
        // The low two bits of byte 6 hold the number of 1024-sample blocks less one: 0 gives 1024
        // samples, 3 gives 4096.
        total += (data[6] & 3) * 1024 + 1024;
        // 0x50 in byte 2 gives index 4, which is 44100 Hz; 13 to 15 have no rate in the table.
        int index = (data[2] >> 2) & 0xF;
        if (index > 12) {
            printDebug("aac duration error");
            break;
        }
        rate = kSampleRates[index];
    }
    if (total <= 0 || rate <= 0) {
        return 0;
    }
    // The last rate read applies to all samples: 430 frames of 1024 at 44100 Hz give 9984 ms,
    // rounded down.
    return total * 1000 / rate;
}

int64_t getMetadataDuration(const std::string& path, int kind)
{
    // Tested here as well, so that a wrong kind does not open the file.
    if (kind != 0 && kind != 1) {
        return 0;
    }
    return getMetadataDuration(FileInput(path, {}), kind);
}

int64_t getMetadataDuration(const FileInput& input, int kind)
{
    if (kind != 0 && kind != 1) {
        return 0;
    }
    if (!input.isOpened()) {
        return 0;
    }
    int64_t index = kind == 1 ? input.getBestAudioStream() : input.getBestVideoStream();
    if (index < 0) {
        return 0;
    }
    const AVStream* stream = input.getStream(static_cast<size_t>(index));
    if (!stream) {
        return 0;
    }
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(stream->metadata, "", entry, AV_DICT_IGNORE_SUFFIX)) != nullptr) {
        if (std::strcmp(entry->key, "DURATION") != 0) {
            continue;
        }
        const std::string value = entry->value;
        // The length test comes first because the others read up to value[8]; "00:01:02.000000000"
        // passes and gives 62000.
        if (value.size() < 10 || value[2] != ':' || value[5] != ':' || value[8] != '.') {
            return 0;
        }
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        double fraction = 0;
        if (std::sscanf(value.c_str(), "%d:%d:%d.%lf", &hours, &minutes, &seconds, &fraction) != 4) {
            return 0;
        }
        return (static_cast<int64_t>(hours) * 3600 + minutes * 60 + seconds) * 1000;
    }
    return 0;
}

}  // namespace multimedia
