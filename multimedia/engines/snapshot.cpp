#include "multimedia/engines/snapshot.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/fileoutput.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace multimedia {

namespace {

// Above this many pixels the first frame after the seek is taken: decoding
// on to the exact time costs too much for a picture that large.
constexpr int64_t kExactSeekMaxPixels = 1000000;

// The angle as the engines have always computed it (3.14, not pi).
float rotationRadians(int degrees)
{
    return static_cast<float>(degrees) * 3.14f / 180.0f;
}

int64_t frameTimeMs(const AVFrame& frame, AVRational timeBase)
{
    int64_t pts = frame.pts != AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) {
        return AV_NOPTS_VALUE;
    }
    return av_rescale_q(pts, timeBase, AVRational{1, 1000});
}

std::list<FilterInfo> pictureFilters(int rotation, int sourceWidth, int sourceHeight, int width, int height)
{
    std::list<FilterInfo> filters;
    if (rotation > 0) {
        // A quarter turn swaps the canvas; any other turn keeps it.
        const bool quarter = isVideoRotate(rotation);
        filters.push_back(VideoFilter::getRotateInfo("Rotate", rotationRadians(rotation),
                                                     static_cast<unsigned>(quarter ? sourceHeight : sourceWidth),
                                                     static_cast<unsigned>(quarter ? sourceWidth : sourceHeight), ""));
    }
    // JPEG pictures are full range: limited-range video would come out grey
    // and washed out.
    FilterInfo scale =
        VideoFilter::getScaleInfo("Scale", static_cast<unsigned>(width), static_cast<unsigned>(height), "");
    scale.options["out_range"] = "full";
    filters.push_back(std::move(scale));
    filters.push_back(VideoFilter::getFormatInfo("Format", AV_PIX_FMT_YUV420P, ""));
    return filters;
}

// The picture writer removes its destination first: a destination that is
// the source would destroy it.
bool isSameFile(const std::string& src, const std::string& dst)
{
    std::error_code error;
    return src == dst || std::filesystem::equivalent(src, dst, error);
}

}  // namespace

struct Snapshot::Content {
    FileInput input;

    // True when the frame time is not to be searched for in this file: cover
    // art of an audio file, or a name that says nothing of its container.
    bool isSkip(const std::string& path, AVCodecID codec) const;
    // The frame as a JPEG-coded picture at `dst`: 0, or kPictureNotWritten.
    int saveImage(FramePtr frame, const std::string& dst, int width, int height) const;
    // The first frame that the take-first rule or the time accepts, with the
    // description of the decoded pictures: kTaken, kEndBeforeFrame or
    // kPictureNotWritten (no decoder).
    int takeFrame(int64_t streamIndex, int64_t timeMs, bool takeFirst, FramePtr& taken, VideoInfo& decoded);
};

bool Snapshot::Content::isSkip(const std::string& path, AVCodecID) const
{
    return path.size() < 4 || getFileSuffix(path) == "swf" || path.find('.') == std::string::npos ||
           isAudioFile(path);
}

int Snapshot::Content::saveImage(FramePtr frame, const std::string& dst, int width, int height) const
{
    VideoInfo info;
    info.codecId = AV_CODEC_ID_MJPEG;
    info.pixelFormat = AV_PIX_FMT_NONE;
    info.width = width;
    info.height = height;
    Encoder encoder(
        info,
        [](AVCodecContext* context) {
            context->time_base = AVRational{25, 1};
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            return true;
        },
        {}, false);
    if (!encoder.isOpened()) {
        return kPictureNotWritten;
    }
    FileOutput output(dst, std::vector<AVCodecContext*>{encoder.getRawContext()}, nullptr, "");
    if (!output.isOpened()) {
        return kPictureNotWritten;
    }
    PacketList packets = encoder.encode(std::move(frame));
    packets.splice(packets.end(), encoder.reset());
    const bool encoded = !packets.empty();
    for (PacketPtr& packet : packets) {
        packet->stream_index = 0;
        output.write(std::move(packet));
    }
    output.close();
    encoder.close();
    return encoded && output.getWriteErrorCount() == 0 ? kTaken : kPictureNotWritten;
}

int Snapshot::Content::takeFrame(int64_t streamIndex, int64_t timeMs, bool takeFirst, FramePtr& taken,
                                 VideoInfo& decoded)
{
    Decoder decoder(input.getStream(static_cast<size_t>(streamIndex)), {}, {});
    if (!decoder.isOpened()) {
        return kPictureNotWritten;
    }
    const AVRational timeBase = decoder.getTimeBase();
    auto takeFrom = [&](FrameList frames) {
        for (FramePtr& frame : frames) {
            if (takeFirst || frameTimeMs(*frame, timeBase) >= timeMs) {
                decoded = getCodecVideoInfo(decoder.getRawContext());
                decoded.timeBase = timeBase;
                taken = std::move(frame);
                return true;
            }
        }
        return false;
    };
    while (true) {
        PacketPtr packet = input.read();
        if (!packet) {
            if (input.isAtEnd()) {
                // The decoder still holds the last frames of the file.
                return takeFrom(decoder.decodeEnd()) ? kTaken : kEndBeforeFrame;
            }
            continue;
        }
        if (packet->stream_index != streamIndex) {
            continue;
        }
        if (packet->pts == AV_NOPTS_VALUE || packet->pts < packet->dts) {
            packet->pts = packet->dts;
        }
        if (takeFrom(decoder.decode(std::move(packet)))) {
            return kTaken;
        }
    }
}

Snapshot::Snapshot() : content_(std::make_unique<Content>()) {}

Snapshot::~Snapshot() = default;

Snapshot::Snapshot(Snapshot&& other) noexcept = default;

Snapshot& Snapshot::operator=(Snapshot&& other) noexcept = default;

int Snapshot::capture(std::string src, std::string dst, long long timeMs, int width, int height, bool fast)
{
    if (src.empty() || dst.empty() || timeMs < 0 || width <= 0 || height <= 0 || isSameFile(src, dst)) {
        printError("[Snapshot]config error");
        return kBadArguments;
    }
    Content& content = *content_;
    content.input = FileInput(src, {});
    if (!content.input.isOpened()) {
        return kBadArguments;
    }
    const int64_t streamIndex = content.input.getBestVideoStream();
    if (streamIndex < 0) {
        return kNoVideo;
    }
    AVStream* stream = content.input.getStream(static_cast<size_t>(streamIndex));
    const int64_t tick = av_rescale_q(timeMs, AVRational{1, 1000}, stream->time_base);

    const bool skip = content.isSkip(src, stream->codecpar->codec_id);
    if (!skip && !content.input.seek(static_cast<size_t>(streamIndex), tick, AVSEEK_FLAG_BACKWARD)) {
        return kSeekFailed;
    }
    const int rotation = getStreamRotation(stream);
    const bool takeFirst = fast || static_cast<int64_t>(width) * height > kExactSeekMaxPixels || skip;

    FramePtr frame;
    VideoInfo decoded;
    const int result = content.takeFrame(streamIndex, timeMs, takeFirst, frame, decoded);
    if (result != kTaken) {
        return result;
    }
    VideoFilter filter(decoded, pictureFilters(rotation, decoded.width, decoded.height, width, height));
    if (!filter.isValid()) {
        return kPictureNotWritten;
    }
    std::list<FramePtr> pictures = filter.process2(std::move(frame));
    if (pictures.empty()) {
        return kPictureNotWritten;
    }
    FramePtr picture = std::move(pictures.front());
    picture->pict_type = AV_PICTURE_TYPE_NONE;
    return content.saveImage(std::move(picture), dst, width, height);
}

}  // namespace multimedia
