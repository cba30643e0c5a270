/*
 * Reduces frame sizes to a ratio and estimates output sizes from bitrates, without any shared
 * state.
 */
#include "service/app/common/mediamath.h"

namespace common {

namespace {

// Euclid's algorithm: 1920 and 1080 leave the remainders 840, 240, 120 and 0, so the result is
// 120.
int64_t greatestCommonDivisor(int64_t a, int64_t b)
{
    while (b != 0) {
        int64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

}  // namespace

std::string CaculAsepectRate(int64_t width, int64_t height)
{
    // Also keeps the divisor from being 0, which two zero sides would give.
    if (width == 0 || height == 0) {
        return "0";
    }
    int64_t divisor = greatestCommonDivisor(width, height);
    return std::to_string(width / divisor) + " : " + std::to_string(height / divisor);
}

double GetTargetSize(int fileType, int64_t durationMs, int64_t audioBitrate, int64_t videoBitrate)
{
    // Milliseconds × bytes per second is exact in 128 bits; one division by
    // 1000 at the end gives the nearest double of the decimal result.
    __int128 bytesPerSecond = 0;
    if (fileType == 1) {
        bytesPerSecond = audioBitrate / 8;
    } else if (fileType == 2) {
        bytesPerSecond = static_cast<__int128>(videoBitrate / 8) + audioBitrate / 8;
    } else {
        return 0;
    }
    __int128 thousandths = static_cast<__int128>(durationMs) * bytesPerSecond;
    __int128 whole = thousandths / 1000;
    __int128 fraction = thousandths % 1000;
    constexpr __int128 exactLimit = static_cast<__int128>(1) << 53;
    // Below 2^53 the product converts to double exactly, so only the division rounds: 1500 ms of
    // audio at 128000 bits per second is 1500 × 16000 = 24000000, giving 24000 bytes. Larger
    // products are split into whole and fraction first.
    if (thousandths < exactLimit && thousandths > -exactLimit) {
        return static_cast<double>(static_cast<int64_t>(thousandths)) / 1000.0;
    }
    return static_cast<double>(static_cast<long double>(whole) + static_cast<long double>(fraction) / 1000.0L);
}

int64_t estimateSizeByBitrate(int64_t bytesPerSecond, int64_t seconds)
{
    return bytesPerSecond * seconds;
}

}  // namespace common
