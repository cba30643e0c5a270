/*
 * Turns PCM bytes from caller threads into sound through a sink that runs on the shared audio
 * thread. A write appends to a pending array and posts a step to the host object; that step moves
 * the bytes into the device buffer which the sink was started on. Opening and closing run on the
 * same thread but block the caller, while pause and volume are posted. The presence of the sink
 * marks the output as open, so most calls return early without it. The free functions at the end
 * translate between FFmpeg's and Qt's descriptions of a PCM format.
 */
#include "multimedia/view/soundoutput.h"

#include "multimedia/view/audiobuffer.h"
#include "multimedia/view/audiosink.h"
#include "multimedia/view/nullaudiosink.h"
#include "multimedia/view/thread.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>

#include <mutex>
#include <thread>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

namespace multimedia {

namespace {

const char kTag[] = "[sound_output]";
// At 44100 Hz, 16-bit stereo (176400 bytes a second) this holds about 0.23 s of sound.
constexpr int kOutputBufferBytes = 40960;
// With the 20 ms sleep in closeStep, 50 polls limit the drain to about one second.
constexpr int kDrainPolls = 50;
// In bytes: the drain counts as done once fewer than this many are left in the sink's buffer.
constexpr int kDrainMargin = 500;

// Serves a sink still held when its Content is destroyed: the delete is posted to the thread the
// sink lives on. After closeStep there is nothing left for it to do.
struct DeferredDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace

struct SoundOutput::Content {
    std::unique_ptr<AudioSink, DeferredDelete> output;
    std::mutex deviceLock;  // guards `device`
    std::unique_ptr<AudioBuffer> device;
    QAudioFormat format;
    std::mutex pendingLock;  // guards `pending`
    QByteArray pending;
    std::unique_ptr<QObject> host;

    Content() : host(std::make_unique<QObject>()) { Thread::getInstance().moveToThread(host.get()); }

    ~Content()
    {
        // The host lives on the audio thread: the posted steps it may still
        // have queued are dropped before it goes.
        QCoreApplication::removePostedEvents(host.get());
    }

    // Runs on the host's thread. Several writes may queue several steps: the first takes all the
    // bytes and the later ones find an empty array. Bytes taken while there is no device are
    // dropped.
    void moveStep()
    {
        QByteArray bytes;
        {
            std::lock_guard<std::mutex> guard(pendingLock);
            bytes.swap(pending);
            std::lock_guard<std::mutex> deviceGuard(deviceLock);
            if (device) device->append(bytes.constData(), bytes.size());
        }
    }

    // Runs on the host's thread. A second call finds no output and returns.
    void closeStep(bool now)
    {
        if (!output) return;
        if (!now) {
            // The size is read back from the sink instead of taken from the constant. If it
            // reports 40960, the loop ends when more than 40460 bytes are free.
            int size = output->bufferSize();
            for (int poll = 0; poll < kDrainPolls; ++poll) {
                output->pump(true);
                if (output->bytesFree() > size - kDrainMargin) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        // The sink was started on a raw pointer to the device, so it has to stop before the device
        // is destroyed.
        output->stop();
        {
            std::lock_guard<std::mutex> guard(deviceLock);
            device.reset();
        }
        // Already on the sink's own thread: deleted now, not posted, so that
        // a process ending right after the close does not leave it behind.
        delete output.release();
    }
};

// Has a host but no sink: isFinished() is true, and write() queues bytes without posting a step.
SoundOutput::SoundOutput() : content_(std::make_unique<Content>()) {}

SoundOutput::SoundOutput(AudioInfo info, bool) : SoundOutput(getAudioFormat(info)) {}

// Returns after the sink has been started on the audio thread.
SoundOutput::SoundOutput(QAudioFormat format) : content_(std::make_unique<Content>())
{
    content_->format = format;
    open();
}

SoundOutput::~SoundOutput()
{
    // content_ is null after a move out of this object. Otherwise the destructor lets the buffered
    // sound drain, which can hold the caller for about a second.
    if (content_) close(false);
}

SoundOutput::SoundOutput(SoundOutput&& other) noexcept : content_(std::move(other.content_)) {}

SoundOutput& SoundOutput::operator=(SoundOutput&& other) noexcept
{
    if (this != &other) {
        content_ = std::move(other.content_);
        // The source gets a fresh, unopened content, whereas the move constructor leaves it with
        // none. The null checks in the other methods cover that second case.
        other.content_ = std::make_unique<Content>();
    }
    return *this;
}

// The lambda may use the raw content pointer because runBlocking returns only after it has run.
void SoundOutput::open()
{
    Content* content = content_.get();
    runBlocking(content->host.get(), [content] {
        std::unique_ptr<AudioSink> sink = makeAudioSink(content->format);
        // Changes the owner's deleter from the plain one to DeferredDelete.
        content->output.reset(sink.release());
        content->output->setBufferSize(kOutputBufferBytes);
        auto device = std::make_unique<AudioBuffer>();
        AudioBuffer* raw = device.get();
        {
            std::lock_guard<std::mutex> guard(content->deviceLock);
            content->device = std::move(device);
        }
        // Comes last: the buffer size is set and the device published before the sink begins to
        // read.
        content->output->start(raw);
    });
}

void SoundOutput::write(FramePtr frame)
{
    if (!content_) {
        printError(std::string(kTag) + "invalid instance.");
        return;
    }
    if (!frame) {
        printError(std::string(kTag) + "invalid frame.");
        return;
    }
    // Alignment 1 means no padding is counted: 1024 samples of 16-bit stereo give 4096 bytes. A
    // negative result is an FFmpeg error code.
    int size = av_samples_get_buffer_size(nullptr, frame->ch_layout.nb_channels, frame->nb_samples,
                                          static_cast<AVSampleFormat>(frame->format), 1);
    if (size < 0) {
        printError(std::string(kTag) + getFFmpegError(size));
        return;
    }
    // Just the first plane is passed on, so the frame has to be interleaved.
    write(reinterpret_cast<const char*>(frame->data[0]), size);
}

void SoundOutput::write(const char* data, qint64 count)
{
    if (!content_) {
        printError(std::string(kTag) + "invalid instance.");
        return;
    }
    Content* content = content_.get();
    std::lock_guard<std::mutex> guard(content->pendingLock);
    content->pending.append(data, static_cast<int>(count));
    // Posted steps run in order, so a close from another thread comes after the bytes written
    // before it have been moved.
    if (content->output) QMetaObject::invokeMethod(content->host.get(), [content] { content->moveStep(); });
}

void SoundOutput::pause(bool pause)
{
    if (!content_ || !content_->output) return;
    Content* content = content_.get();
    QMetaObject::invokeMethod(content->host.get(), [content, pause] {
        // Checked again here, because a close may have run between the post and this step.
        if (!content->output) return;
        if (pause) {
            content->output->suspend();
        } else {
            content->output->resume();
        }
    });
}

void SoundOutput::setVolume(float volume)
{
    if (!content_ || !content_->output) return;
    Content* content = content_.get();
    QMetaObject::invokeMethod(content->host.get(), [content, volume] {
        if (content->output) content->output->setVolume(volume);
    });
}

// Works on the caller's thread under the device lock, without waiting for steps queued on the
// audio thread.
void SoundOutput::reset(bool)
{
    if (!content_) return;
    std::lock_guard<std::mutex> guard(content_->deviceLock);
    if (content_->device) content_->device->clearBuffer();
}

void SoundOutput::close(bool now)
{
    if (!content_ || !content_->output) return;
    Content* content = content_.get();
    runBlocking(content->host.get(), [content, now] { content->closeStep(now); });
}

// Tells whether a sink exists, not whether the sound has run out: true before opening, after
// close() and after a move out.
bool SoundOutput::isFinished() const { return !content_ || !content_->output; }

// Returns the device's own count, without the bytes still pending, or -1 when there is no open
// device.
qint64 SoundOutput::bufferSize() const
{
    if (!content_ || !content_->output) return -1;
    std::lock_guard<std::mutex> guard(content_->deviceLock);
    return content_->device ? content_->device->bufferSize() : -1;
}

QAudioFormat SoundOutput::getFormat(QAudioFormat format)
{
    // The sample rate and channel count stay as requested; the sample layout is forced.
    if (useNullAudioSink()) {
        // The null sink takes any 16-bit signed little-endian layout.
        format.setSampleSize(16);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        format.setCodec("audio/pcm");
        return format;
    }
    QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    return device.isFormatSupported(format) ? format : device.nearestFormat(format);
}

QAudioFormat getAudioFormat(AudioInfo info)
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setSampleRate(info.sampleRate);
    // The layout is built just to count the channels of the mask, then released.
    AVChannelLayout layout = channelLayoutFromMask(info.channelLayout);
    format.setChannelCount(layout.nb_channels);
    av_channel_layout_uninit(&layout);
    format.setSampleSize(8 * av_get_bytes_per_sample(info.sampleFormat));
    format.setByteOrder(QAudioFormat::LittleEndian);
    switch (info.sampleFormat) {
    case AV_SAMPLE_FMT_U8:
        format.setSampleType(QAudioFormat::UnSignedInt);
        break;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S64:
        format.setSampleType(QAudioFormat::SignedInt);
        break;
    case AV_SAMPLE_FMT_FLT:
        format.setSampleType(QAudioFormat::Float);
        break;
    // Planar formats end here too: the sample size is set, but the type stays unknown.
    default:
        multimedia::logText(multimedia::LogLevel::Error, "view", "[get_audio_format]invalid sample format.\n");
        break;
    }
    return format;
}

// The reverse of getAudioFormat. Qt gives a channel count and no layout, so FFmpeg's default
// layout for that count is used.
AudioInfo getAudioInfo(QAudioFormat format)
{
    AudioInfo info;
    info.sampleRate = format.sampleRate();
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, format.channelCount());
    info.channelLayout = channelLayoutMask(layout);
    av_channel_layout_uninit(&layout);
    info.frameSize = 0;
    int bits = format.sampleSize();
    switch (format.sampleType()) {
    case QAudioFormat::Float:
        if (bits == 32) info.sampleFormat = AV_SAMPLE_FMT_FLT;
        break;
    case QAudioFormat::UnSignedInt:
        if (bits == 8) info.sampleFormat = AV_SAMPLE_FMT_U8;
        break;
    case QAudioFormat::SignedInt:
        // A size that matches no line, such as 24 bits, leaves sampleFormat as AudioInfo
        // initialised it; the switch below then decides.
        if (bits == 16) info.sampleFormat = AV_SAMPLE_FMT_S16;
        if (bits == 32) info.sampleFormat = AV_SAMPLE_FMT_S32;
        if (bits == 64) info.sampleFormat = AV_SAMPLE_FMT_S64;
        break;
    default:
        break;
    }
    switch (info.sampleFormat) {
    case AV_SAMPLE_FMT_U8:
        info.codecId = AV_CODEC_ID_PCM_U8;
        break;
    case AV_SAMPLE_FMT_S16:
        info.codecId = AV_CODEC_ID_PCM_S16LE;
        break;
    case AV_SAMPLE_FMT_S32:
        info.codecId = AV_CODEC_ID_PCM_S32LE;
        break;
    case AV_SAMPLE_FMT_S64:
        info.codecId = AV_CODEC_ID_PCM_S64LE;
        break;
    case AV_SAMPLE_FMT_FLT:
        info.codecId = AV_CODEC_ID_PCM_F32LE;
        break;
    default:
        multimedia::logText(multimedia::LogLevel::Error, "view", "[get_audio_info]invalid sample type.\n");
        info.codecId = AV_CODEC_ID_NONE;
        info.sampleFormat = AV_SAMPLE_FMT_NONE;
        break;
    }
    return info;
}

}  // namespace multimedia
