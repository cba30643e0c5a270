/*
 * Keeps a small table of what some codecs and the "flv" container accept, tests a job's settings
 * against it and supplies replacement settings. The constructor fills four lists through init and
 * the queries only read them, so an index from a find method stays valid. A support test asks the
 * codec's item first and the container's second, and a missing item counts as a pass. The default
 * lookups run the other way round: a known container's default wins, and the codec's item is tried
 * only when the container has none.
 */
#include "multimedia/codec/mediaparametertable.h"

#include <algorithm>
#include <string>

namespace multimedia {

namespace {

template <typename T, typename V>
bool allows(const std::vector<T>& allowed, V value)
{
    // The empty test comes first because a search of an empty list finds nothing and would refuse
    // every value.
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

VideoMediaInfo videoDefault(AVCodecID codec, int width, int height)
{
    VideoMediaInfo info;
    info.codecId = codec;
    info.width = width;
    info.height = height;
    info.bitRate = 500000;
    // The rate is held twice, as a float that isSupport compares and as a fraction, so both must
    // change together: 25.0 and 25/1.
    info.frameRate = 25.0f;
    info.frameRateFraction = AVRational{25, 1};
    return info;
}

AudioMediaInfo audioDefault(AVCodecID codec)
{
    AudioMediaInfo info;
    info.codecId = codec;
    info.channels = 2;
    info.sampleRate = 44100;
    info.bitRate = 128000;
    return info;
}

// Linear search where the first match wins, so a second item for the same codec or container name
// would never be reached.
template <typename Item, typename Key, typename Match>
int indexOf(const std::vector<Item>& items, const Key& key, Match match)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (match(items[i], key)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The defaults of the container at `formatIndex`, else those of the codec
// that `findCodec` finds: 0 with `out` filled, -1 with `out` untouched.
template <typename Format, typename Item, typename Info, typename FindCodec>
int lookUpDefault(const std::vector<Format>& formats, int formatIndex, const std::vector<Item>& items,
                  FindCodec findCodec, Info* out)
{
    // findCodec runs only when the container has no item, so the caller's input is not read for a
    // known container.
    if (formatIndex >= 0) {
        *out = formats[formatIndex].limits.defaultInfo;
        return 0;
    }
    int codecIndex = findCodec();
    if (codecIndex < 0) {
        return -1;
    }
    *out = items[codecIndex].defaultInfo;
    return 0;
}

}  // namespace

// Sizes match as a pair: H.263 takes 352x288 but refuses 288x352. A list left empty skips its own
// check, so an item with nothing filled in accepts every setting.
bool MediaParameterTable::VideoParamterItem::isSupport(const VideoMediaInfo* info) const
{
    if (!sizes.empty()) {
        bool found = std::any_of(sizes.begin(), sizes.end(), [info](const Size& size) {
            return size.width == info->width && size.height == info->height;
        });
        if (!found) {
            return false;
        }
    }
    if (!sizeRanges.empty()) {
        const SizeRange& range = sizeRanges.front();
        // Both ends are inclusive: with the HEVC range a width of 8000 passes and 8001 is refused.
        if (info->width < range.minWidth || info->width > range.maxWidth ||
            info->height < range.minHeight || info->height > range.maxHeight) {
            return false;
        }
    }
    // The listed rates are whole numbers compared exactly with the float, so a listed 30 admits
    // 30.0 and refuses 29.97.
    bool rateAllowed = frameRates.empty() ||
        std::any_of(frameRates.begin(), frameRates.end(),
                    [info](int rate) { return info->frameRate == static_cast<float>(rate); });
    return rateAllowed && allows(bitRates, info->bitRate);
}

bool MediaParameterTable::AudioParamterItem::isSupport(const AudioMediaInfo* info) const
{
    return allows(channels, info->channels) && allows(sampleRates, info->sampleRate) &&
        allows(bitRates, info->bitRate);
}

bool MediaParameterTable::VideoFormatItem::isSupport(const VideoMediaInfo* info) const
{
    // The codec is checked against the container's own list; the codec field inside limits stays
    // unset and plays no part here.
    return limits.isSupport(info) && allows(codecs, info->codecId);
}

bool MediaParameterTable::AudioFormatItem::isSupport(const AudioMediaInfo* info) const
{
    return limits.isSupport(info) && allows(codecs, info->codecId);
}

MediaParameterTable& MediaParameterTable::getInstance()
{
    // A function-local static is built on the first call, and the language makes other threads
    // wait until init has finished.
    static MediaParameterTable table;
    return table;
}

MediaParameterTable::MediaParameterTable()
{
    init();
}

// Each default has to pass its own item's limits, or a refused job would be offered settings that
// are refused again. HEVC's 100x100 lies inside its range, and H.263's 176x144 is one of its
// sizes.
void MediaParameterTable::init()
{
    VideoParamterItem hevc;
    hevc.codec = AV_CODEC_ID_HEVC;
    // Filled by position: minimum and maximum width, then minimum and maximum height.
    hevc.sizeRanges = {{64, 8000, 64, 8000}};
    hevc.defaultInfo = videoDefault(AV_CODEC_ID_HEVC, 100, 100);
    videoItems_.push_back(hevc);

    VideoParamterItem h263;
    h263.codec = AV_CODEC_ID_H263;
    // Keep these in ascending width, because getNearestVideo stops at the first one wider than the
    // request.
    h263.sizes = {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
    h263.defaultInfo = videoDefault(AV_CODEC_ID_H263, 176, 144);
    videoItems_.push_back(h263);

    const std::pair<AVCodecID, std::vector<int>> audioRates[] = {
        {AV_CODEC_ID_MP3, {44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000}},
        {AV_CODEC_ID_AAC,
         {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350}},
        {AV_CODEC_ID_AC3, {48000, 44100, 32000}},
    };
    // Only sample rates are limited here, so any channel count and bit rate pass. The 44100 of
    // audioDefault appears in all three lists and must stay there.
    for (const auto& [codec, rates] : audioRates) {
        AudioParamterItem item;
        item.codec = codec;
        item.sampleRates = rates;
        item.defaultInfo = audioDefault(codec);
        audioItems_.push_back(item);
    }

    VideoFormatItem flvVideo;
    flvVideo.name = "flv";
    flvVideo.codecs = {AV_CODEC_ID_FLV1,    AV_CODEC_ID_H263, AV_CODEC_ID_MPEG4,
                       AV_CODEC_ID_FLASHSV, AV_CODEC_ID_FLASHSV2, AV_CODEC_ID_VP6F,
                       AV_CODEC_ID_VP6,     AV_CODEC_ID_VP6A, AV_CODEC_ID_H264};
    // The default codec has to be one of the codecs listed above, since isSupport checks that list
    // too.
    flvVideo.limits.defaultInfo = videoDefault(AV_CODEC_ID_FLV1, 540, 960);
    videoFormats_.push_back(flvVideo);

    AudioFormatItem flvAudio;
    flvAudio.name = "flv";
    flvAudio.codecs = {AV_CODEC_ID_MP3,        AV_CODEC_ID_PCM_U8,    AV_CODEC_ID_PCM_S16BE,
                       AV_CODEC_ID_PCM_S16LE,  AV_CODEC_ID_ADPCM_SWF, AV_CODEC_ID_AAC,
                       AV_CODEC_ID_NELLYMOSER, AV_CODEC_ID_PCM_MULAW, AV_CODEC_ID_PCM_ALAW,
                       AV_CODEC_ID_SPEEX};
    // Narrower than the codec items: AAC at 48000 passes its own item but is refused in "flv",
    // because both tests must succeed.
    flvAudio.limits.sampleRates = {44100, 22050, 11025};
    flvAudio.limits.defaultInfo = audioDefault(AV_CODEC_ID_MP3);
    audioFormats_.push_back(flvAudio);
}

int MediaParameterTable::findVideoParamterItemIndex(AVCodecID codec) const
{
    return indexOf(videoItems_, codec, [](const VideoParamterItem& item, AVCodecID c) { return item.codec == c; });
}

int MediaParameterTable::findAudioParamterItemIndex(AVCodecID codec) const
{
    return indexOf(audioItems_, codec, [](const AudioParamterItem& item, AVCodecID c) { return item.codec == c; });
}

int MediaParameterTable::findVideoFormatItemIndex(const std::string& format) const
{
    return indexOf(videoFormats_, format,
                   [](const VideoFormatItem& item, const std::string& name) { return item.name == name; });
}

int MediaParameterTable::findAudioFormatItemIndex(const std::string& format) const
{
    return indexOf(audioFormats_, format,
                   [](const AudioFormatItem& item, const std::string& name) { return item.name == name; });
}

bool MediaParameterTable::isVideoSupport(const std::string& format, const VideoMediaInfo* info) const
{
    // Both tests must pass. HEVC at 1280x720 meets its codec item yet fails for "flv", whose list
    // lacks it; H.264 has no codec item, so there the container alone decides.
    int codecIndex = findVideoParamterItemIndex(info->codecId);
    if (codecIndex >= 0 && !videoItems_[codecIndex].isSupport(info)) {
        return false;
    }
    int formatIndex = findVideoFormatItemIndex(format);
    return formatIndex < 0 || videoFormats_[formatIndex].isSupport(info);
}

bool MediaParameterTable::isAudioSupport(const std::string& format, const AudioMediaInfo* info) const
{
    int codecIndex = findAudioParamterItemIndex(info->codecId);
    if (codecIndex >= 0 && !audioItems_[codecIndex].isSupport(info)) {
        return false;
    }
    int formatIndex = findAudioFormatItemIndex(format);
    return formatIndex < 0 || audioFormats_[formatIndex].isSupport(info);
}

int MediaParameterTable::getNearestVideo(const std::string& format, const VideoMediaInfo* in,
                                         VideoMediaInfo* out) const
{
    int formatIndex = findVideoFormatItemIndex(format);
    if (formatIndex >= 0) {
        *out = videoFormats_[formatIndex].limits.defaultInfo;
        return 0;
    }
    int codecIndex = findVideoParamterItemIndex(in->codecId);
    if (codecIndex < 0) {
        return -1;
    }
    const VideoParamterItem& item = videoItems_[codecIndex];
    // Compares widths only and wants a strictly wider entry: a request 200 wide gets 352x288, and
    // one 176 wide gets that too. Bit rate, frame rate and the other fields come from the codec's
    // default.
    for (const Size& size : item.sizes) {
        if (size.width > in->width) {
            *out = item.defaultInfo;
            out->width = size.width;
            out->height = size.height;
            return 0;
        }
    }
    *out = item.defaultInfo;
    // Reached when no listed size is wider, or when the codec lists none; without a range the
    // default size stands.
    if (!item.sizeRanges.empty()) {
        // Clamped both ways, so the answer is one the codec accepts.
        const SizeRange& range = item.sizeRanges.front();
        // Each side is clamped on its own, so the aspect ratio can change: 9000x4000 becomes
        // 8000x4000. std::clamp needs each minimum to be no greater than its maximum.
        out->width = std::clamp(in->width, range.minWidth, range.maxWidth);
        out->height = std::clamp(in->height, range.minHeight, range.maxHeight);
    }
    return 0;
}

int MediaParameterTable::getDefaultVideo(const std::string& format, const VideoMediaInfo* in,
                                         VideoMediaInfo* out) const
{
    // The requested size and rates have no influence here; the input supplies only its codec id,
    // and only when the container is unknown.
    return lookUpDefault(videoFormats_, findVideoFormatItemIndex(format), videoItems_,
                         [&] { return findVideoParamterItemIndex(in->codecId); }, out);
}

int MediaParameterTable::getDefaultAudio(const std::string& format, const AudioMediaInfo* in,
                                         AudioMediaInfo* out) const
{
    return lookUpDefault(audioFormats_, findAudioFormatItemIndex(format), audioItems_,
                         [&] { return findAudioParamterItemIndex(in->codecId); }, out);
}

}  // namespace multimedia
