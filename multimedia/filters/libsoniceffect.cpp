/*
 * Stretches interleaved 16-bit audio through a sonic stream, with a byte queue on each side of it.
 * Input gathers in pending_ until it fills whole chunks, and what sonic gives back gathers in
 * backlog_ until process can return a block of the wanted length. initSnoic has to come first:
 * without a stream, process and flush return nothing. At the end of the sound flush empties both
 * queues.
 */
#include "multimedia/filters/libsoniceffect.h"

#include "multimedia/base/frame.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <sonic.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace multimedia {

namespace {

// Sonic's own chunk: 2048 16-bit values, cut to whole sample frames.
const int kChunkValues = 2048;

}  // namespace

LibSonicEffect::LibSonicEffect() : stream_(nullptr, [](sonicStreamStruct* s) { sonicDestroyStream(s); }) {}

LibSonicEffect::~LibSonicEffect() = default;

void LibSonicEffect::initSnoic(float speed, AudioInfo info)
{
    AVChannelLayout layout = channelLayoutFromMask(info.channelLayout);
    // At least one channel, since the chunk and frame sizes below divide by this count.
    channels_ = std::max(1, layout.nb_channels);
    av_channel_layout_uninit(&layout);
    // Two channels give 1024 frames, 4096 bytes; six give 341 frames, 4092 bytes, because 2048
    // does not divide by 6.
    chunkSize_ = std::max(1, kChunkValues / channels_) * channels_ * 2;

    stream_.reset(sonicCreateStream(info.sampleRate, channels_));
    if (!stream_) {
        return;
    }
    sonicSetSpeed(stream_.get(), speed);
    // Pitch, rate and volume at 1 are neutral, so the speed set above is the only change.
    sonicSetPitch(stream_.get(), 1.0f);
    sonicSetRate(stream_.get(), 1.0f);
    sonicSetVolume(stream_.get(), 1.0f);
    sonicSetChordPitch(stream_.get(), 1);
    sonicSetQuality(stream_.get(), 1);
}

void LibSonicEffect::clearSnoic()
{
    stream_.reset();
}

bool LibSonicEffect::hasStream() const
{
    return stream_ != nullptr;
}

std::vector<uint8_t> LibSonicEffect::process(std::vector<uint8_t> bytes)
{
    if (bytes.empty() || !stream_) {
        return {};
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());

    const size_t frameBytes = static_cast<size_t>(channels_) * 2;
    const int chunkFrames = chunkSize_ / static_cast<int>(frameBytes);
    const auto chunkBytes = static_cast<size_t>(chunkSize_);
    const size_t chunks = pending_.size() / chunkBytes;
    // One buffer serves both directions: sonic copies the input on writing, so the same space can
    // then take its output.
    std::vector<short> samples(chunkBytes / 2);
    for (size_t i = 0; i < chunks; ++i) {
        std::memcpy(samples.data(), pending_.data() + i * chunkBytes, chunkBytes);
        sonicWriteShortToStream(stream_.get(), samples.data(), chunkFrames);
        int read = 0;
        // One chunk may yield no output or several reads' worth, so reading goes on until sonic
        // has none ready.
        while ((read = sonicReadShortFromStream(stream_.get(), samples.data(), chunkFrames)) > 0) {
            const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
            backlog_.insert(backlog_.end(), data, data + static_cast<size_t>(read) * frameBytes);
        }
    }
    // Only whole chunks were fed. Of 5000 stereo bytes 4096 go and 904 wait for the next call.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(chunks * chunkBytes));

    // Below speed 1 the input lasts longer once stretched; handing back only
    // its own length would let the backlog, and the delay, grow without end.
    const size_t inFrames = bytes.size() / frameBytes;
    const float speed = sonicGetSpeed(stream_.get());
    size_t targetFrames = inFrames;
    if (speed > 0.0f && speed < 1.0f) {
        // At speed 0.5, 1024 frames in ask for 2048 out.
        targetFrames = static_cast<size_t>(std::ceil(static_cast<double>(inFrames) / speed));
    }
    const size_t target = targetFrames * frameBytes;
    // An exact match waits too. At speed 2, 1024 frames in give only about 512 out, so several
    // such calls pass before a block is returned.
    if (backlog_.size() <= target) {
        return {};
    }
    std::vector<uint8_t> result(backlog_.begin(), backlog_.begin() + static_cast<std::ptrdiff_t>(target));
    backlog_.erase(backlog_.begin(), backlog_.begin() + static_cast<std::ptrdiff_t>(target));
    return result;
}

std::vector<uint8_t> LibSonicEffect::flush()
{
    if (!stream_) {
        return {};
    }
    const size_t frameBytes = static_cast<size_t>(channels_) * 2;
    // Rounds down, so trailing bytes short of a sample frame are dropped.
    const size_t frames = pending_.size() / frameBytes;
    // Never smaller than a normal chunk, so the reads below have room even when no input was
    // pending.
    std::vector<short> samples(std::max(frames * static_cast<size_t>(channels_), static_cast<size_t>(kChunkValues)));
    if (frames > 0) {
        std::memcpy(samples.data(), pending_.data(), frames * frameBytes);
        sonicWriteShortToStream(stream_.get(), samples.data(), static_cast<int>(frames));
    }
    pending_.clear();
    // Makes sonic work off the samples it still holds; without this the end of the sound would be
    // missing.
    sonicFlushStream(stream_.get());
    const int chunkFrames = static_cast<int>(samples.size() / static_cast<size_t>(channels_));
    int read = 0;
    while ((read = sonicReadShortFromStream(stream_.get(), samples.data(), chunkFrames)) > 0) {
        const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
        backlog_.insert(backlog_.end(), data, data + static_cast<size_t>(read) * frameBytes);
    }
    std::vector<uint8_t> held;
    held.swap(backlog_);
    return held;
}

}  // namespace multimedia
