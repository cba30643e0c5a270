/*
 * Holds a fixed list of DNxHD settings and picks one by frame size and bit rate with a linear
 * search. The list is filled and logged when the single instance is built. Callers pass neither
 * frame rate nor scan type; they read both from the set they get, so the order of the rows decides
 * which of several candidates wins. find wants an exact bit rate, and findBest falls back to the
 * size alone.
 */
#include "multimedia/codec/dnxhdparamstable.h"

#include "multimedia/base/log.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cstdint>
#include <cstdio>

namespace multimedia {

DNXHDParamsTable& DNXHDParamsTable::getInstance()
{
    static DNXHDParamsTable table;
    return table;
}

DNXHDParamsTable::DNXHDParamsTable()
{
    init();
}

void DNXHDParamsTable::init()
{
    // Converted to int because Item stores the format as a plain int, which keeps FFmpeg's headers
    // out of the class header.
    constexpr int kYuv422 = AV_PIX_FMT_YUV422P;
    // Repeated rows are kept as the list was given: searches take the first match.
    items_ = {
        {1920, 1080, 0, 175, kYuv422, 24000, 1001}, {1920, 1080, 0, 185, kYuv422, 25, 1},
        {1920, 1080, 0, 365, kYuv422, 50, 1},       {1920, 1080, 0, 440, kYuv422, 60000, 1001},
        {1920, 1080, 0, 115, kYuv422, 24000, 1001}, {1920, 1080, 0, 120, kYuv422, 25, 1},
        {1920, 1080, 0, 145, kYuv422, 30000, 1001}, {1920, 1080, 0, 240, kYuv422, 50, 1},
        {1920, 1080, 0, 290, kYuv422, 60000, 1001}, {1920, 1080, 0, 175, kYuv422, 24000, 1001},
        {1920, 1080, 0, 185, kYuv422, 25, 1},       {1920, 1080, 0, 220, kYuv422, 30000, 1001},
        {1920, 1080, 0, 365, kYuv422, 50, 1},       {1920, 1080, 0, 440, kYuv422, 60000, 1001},
        {1920, 1080, 1, 185, kYuv422, 25, 1},       {1920, 1080, 1, 220, kYuv422, 30000, 1001},
        {1920, 1080, 1, 120, kYuv422, 25, 1},       {1920, 1080, 1, 145, kYuv422, 30000, 1001},
        {1920, 1080, 1, 185, kYuv422, 25, 1},       {1920, 1080, 1, 220, kYuv422, 30000, 1001},
        {1440, 1080, 1, 120, kYuv422, 25, 1},       {1440, 1080, 1, 145, kYuv422, 30000, 1001},
        {1280, 720, 0, 90, kYuv422, 24000, 1001},   {1280, 720, 0, 90, kYuv422, 25, 1},
        {1280, 720, 0, 180, kYuv422, 50, 1},        {1280, 720, 0, 220, kYuv422, 60000, 1001},
        {1280, 720, 0, 90, kYuv422, 24000, 1001},   {1280, 720, 0, 90, kYuv422, 25, 1},
        {1280, 720, 0, 110, kYuv422, 30000, 1001},  {1280, 720, 0, 180, kYuv422, 50, 1},
        {1280, 720, 0, 220, kYuv422, 60000, 1001},  {1280, 720, 0, 60, kYuv422, 24000, 1001},
        {1280, 720, 0, 60, kYuv422, 25, 1},         {1280, 720, 0, 75, kYuv422, 30000, 1001},
        {1280, 720, 0, 120, kYuv422, 50, 1},        {1280, 720, 0, 145, kYuv422, 60000, 1001},
        {1920, 1080, 0, 36, kYuv422, 24000, 1001},  {1920, 1080, 0, 36, kYuv422, 25, 1},
        {1920, 1080, 0, 45, kYuv422, 30000, 1001},  {1920, 1080, 0, 75, kYuv422, 50, 1},
        {1920, 1080, 0, 90, kYuv422, 60000, 1001},  {1920, 1080, 0, 350, kYuv422, 24000, 1001},
        {1920, 1080, 0, 390, kYuv422, 25, 1},       {1920, 1080, 0, 440, kYuv422, 30000, 1001},
        {1920, 1080, 0, 730, kYuv422, 50, 1},       {1920, 1080, 0, 880, kYuv422, 60000, 1001},
        {960, 720, 0, 42, kYuv422, 0, 0},           {960, 720, 0, 60, kYuv422, 0, 0},
        {960, 720, 0, 75, kYuv422, 0, 0},           {960, 720, 0, 115, kYuv422, 0, 0},
        {1440, 1080, 0, 63, kYuv422, 0, 0},         {1440, 1080, 0, 84, kYuv422, 0, 0},
        {1440, 1080, 0, 100, kYuv422, 0, 0},        {1440, 1080, 0, 110, kYuv422, 0, 0},
        {1440, 1080, 1, 80, kYuv422, 0, 0},         {1440, 1080, 1, 90, kYuv422, 0, 0},
        {1440, 1080, 1, 100, kYuv422, 0, 0},        {1440, 1080, 1, 110, kYuv422, 0, 0},
    };
    for (const Item& item : items_) {
        logFormat(LogLevel::Debug, "dnxhdparamstable", "%d %d %d %d %d %d %d\n", item.width, item.height, item.interlaced,
                     item.bitRate, item.pixelFormat, item.frameRateDen, item.frameRateNum);
    }
}

int DNXHDParamsTable::find(int width, int height, int bitRate, Item* out) const
{
    for (const Item& item : items_) {
        if (item.width == width && item.height == height &&
            int64_t{item.bitRate} * 1000000 == bitRate) {
            // A null out is allowed and turns the call into a mere test of whether such a set
            // exists.
            if (out != nullptr) {
                *out = item;
            }
            return 0;
        }
    }
    return -1;
}

int DNXHDParamsTable::findBest(int width, int height, int bitRate, Item* out) const
{
    // An exact match has already filled out here.
    if (find(width, height, bitRate, out) == 0) {
        return 0;
    }
    // The fallback takes the first row of the size, not the one nearest in bit rate. For 1920x1080
    // at 100000000 no row matches, so the result is 175 Mbit/s at 24000/1001; for 960x720 it is 42
    // Mbit/s with no frame rate. A size that is not listed, such as 3840x2160, gives -1.
    for (const Item& item : items_) {
        if (item.width == width && item.height == height) {
            if (out != nullptr) {
                *out = item;
            }
            return 0;
        }
    }
    return -1;
}

}  // namespace multimedia
