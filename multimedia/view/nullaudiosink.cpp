#include "multimedia/view/nullaudiosink.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace multimedia {

namespace {

constexpr int kTickMs = 10;
constexpr int kWavHeaderSize = 44;

// Writes the low byte first whatever the host's byte order, as WAV requires: 0x0102 in two bytes
// becomes 02 01.
void putLe(unsigned char* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void writeWavHeader(std::FILE* file, const QAudioFormat& format)
{
    unsigned char header[kWavHeaderSize] = {};
    int blockAlign = format.channelCount() * format.sampleSize() / 8;
    std::memcpy(header, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so a header of 44 bytes without sound gives
    // 36. `appendToCapture` overwrites this field and the data size later.
    putLe(header + 4, 36, 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    putLe(header + 16, 16, 4);
    putLe(header + 20, format.sampleType() == QAudioFormat::Float ? 3 : 1, 2);
    putLe(header + 22, static_cast<uint32_t>(format.channelCount()), 2);
    putLe(header + 24, static_cast<uint32_t>(format.sampleRate()), 4);
    putLe(header + 28, static_cast<uint32_t>(format.sampleRate() * blockAlign), 4);
    putLe(header + 32, static_cast<uint32_t>(blockAlign), 2);
    putLe(header + 34, static_cast<uint32_t>(format.sampleSize()), 2);
    std::memcpy(header + 36, "data", 4);
    std::fwrite(header, 1, sizeof(header), file);
}

// Appends to the capture file named by the environment, keeping its two
// size fields right after every write so a reader never sees a torn file.
void appendToCapture(const QAudioFormat& format, const QByteArray& bytes)
{
    const char* path = std::getenv("LUMET_AUDIO_SINK_CAPTURE");
    if (path == nullptr || *path == '\0' || bytes.isEmpty()) return;
    // One lock for the whole process, because several sinks may append to the same file.
    static std::mutex captureLock;
    std::lock_guard<std::mutex> guard(captureLock);
    // Opening with "r+b" keeps the sound captured so far; "w+b" would empty an existing file, so
    // it is only the second try.
    std::FILE* file = std::fopen(path, "r+b");
    if (file == nullptr) file = std::fopen(path, "w+b");
    if (file == nullptr) return;
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    // A new file, or one too short to hold a header, gets one now. The header describes the format
    // of this first write; later writes leave it alone.
    if (size < kWavHeaderSize) {
        std::fseek(file, 0, SEEK_SET);
        writeWavHeader(file, format);
        size = kWavHeaderSize;
    }
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file);
    // With 1764 bytes added to a bare header, the data size is 1764 and the RIFF size 1800.
    uint32_t dataSize = static_cast<uint32_t>(size - kWavHeaderSize + bytes.size());
    unsigned char field[4];
    putLe(field, dataSize + 36, 4);
    std::fseek(file, 4, SEEK_SET);
    std::fwrite(field, 1, 4, file);
    putLe(field, dataSize, 4);
    std::fseek(file, 40, SEEK_SET);
    std::fwrite(field, 1, 4, file);
    std::fclose(file);
}

// Qt's own output, behind the sink interface.
class QtAudioSink : public AudioSink {
public:
    QtAudioSink(const QAudioDeviceInfo& device, const QAudioFormat& format)
        : output_(std::make_unique<QAudioOutput>(device, format))
    {
    }
    ~QtAudioSink() override = default;
    void start(QIODevice* device) override { output_->start(device); }
    void stop() override { output_->stop(); }
    void suspend() override { output_->suspend(); }
    void resume() override { output_->resume(); }
    void setVolume(qreal volume) override { output_->setVolume(volume); }
    void setBufferSize(int bytes) override { output_->setBufferSize(bytes); }
    int bufferSize() const override { return output_->bufferSize(); }
    int bytesFree() const override { return output_->bytesFree(); }

private:
    std::unique_ptr<QAudioOutput> output_;
};

}  // namespace

bool useNullAudioSink()
{
    const char* sink = std::getenv("LUMET_AUDIO_SINK");
    // The setting wins even where a sound card exists; without a default device the silent sink is
    // used in any case.
    if (sink != nullptr && std::strcmp(sink, "null") == 0) return true;
    return QAudioDeviceInfo::defaultOutputDevice().isNull();
}

std::unique_ptr<AudioSink> makeAudioSink(const QAudioFormat& format)
{
    if (useNullAudioSink()) return std::make_unique<NullAudioSink>(format);
    return std::make_unique<QtAudioSink>(QAudioDeviceInfo::defaultOutputDevice(), format);
}

NullAudioSink::NullAudioSink(const QAudioFormat& format) : format_(format)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    // The ticks need a running event loop in the sink's thread; without one, the buffer moves only
    // when `pump` is called directly.
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { pump(true); });
}

NullAudioSink::~NullAudioSink() = default;

bool NullAudioSink::isS16(const QAudioFormat& format)
{
    return format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt &&
           format.byteOrder() == QAudioFormat::LittleEndian;
}

void NullAudioSink::start(QIODevice* device)
{
    device_ = device;
    held_.clear();
    running_ = true;
    clock_.start();
    playedBytes_ = 0;
    // Filled before the first tick, so that tick finds sound to play instead of an underrun.
    refill();
    timer_.start();
}

void NullAudioSink::stop()
{
    // Sound that became due since the last tick is still played and captured; the rest of the
    // buffer is dropped.
    if (running_) play();
    running_ = false;
    timer_.stop();
    device_ = nullptr;
    held_.clear();
}

void NullAudioSink::suspend()
{
    if (!running_) return;
    // Settles what is due up to this moment. The buffer and the device stay, so `resume` continues
    // with the next byte.
    play();
    running_ = false;
    timer_.stop();
}

void NullAudioSink::resume()
{
    if (running_ || device_ == nullptr) return;
    running_ = true;
    // Restarting the clock keeps the suspended time from falling due all at once.
    clock_.start();
    playedBytes_ = 0;
    timer_.start();
}

void NullAudioSink::pump(bool refill)
{
    if (!running_) return;
    play();
    if (refill) this->refill();
}

// Plays what the clock says is due. Time that finds the buffer empty passes
// as silence, as on a card that underruns, and is not captured.
void NullAudioSink::play()
{
    int frameBytes = format_.bytesPerFrame();
    // The duration is in microseconds, so this is the byte count of one second.
    qint64 byteRate = format_.bytesForDuration(1000000);
    if (frameBytes <= 0 || byteRate <= 0) return;
    // Rounded down to whole sample frames. At 44100 Hz, 16-bit stereo, 10 ms make 1764 bytes,
    // which is 441 frames of 4 bytes.
    qint64 due = clock_.nsecsElapsed() * byteRate / 1000000000 / frameBytes * frameBytes - playedBytes_;
    if (due <= 0) return;
    // Counts all that was due, even when the buffer holds less; otherwise the missed time would be
    // made up later by playing faster.
    playedBytes_ += due;
    int count = static_cast<int>(std::min<qint64>(due, held_.size())) / frameBytes * frameBytes;
    if (count == 0) return;
    QByteArray played = held_.left(count);
    held_.remove(0, count);
    if (isS16(format_) && volume_ != 1.0) {
        auto* samples = reinterpret_cast<int16_t*>(played.data());
        for (int i = 0; i < count / 2; ++i) samples[i] = static_cast<int16_t>(samples[i] * volume_);
    }
    appendToCapture(format_, played);
}

void NullAudioSink::refill()
{
    if (device_ == nullptr) return;
    char chunk[4096];
    while (held_.size() < bufferSize_) {
        qint64 want = std::min<qint64>(sizeof(chunk), bufferSize_ - held_.size());
        qint64 got = device_->read(chunk, want);
        // A device with nothing to give ends the round; the next tick asks again.
        if (got <= 0) break;
        held_.append(chunk, static_cast<int>(got));
    }
}

}  // namespace multimedia
