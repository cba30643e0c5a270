#include "multimedia/engines/avmerger.h"

#include "multimedia/base/callbackslot.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/avtranscoder2.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/engines/enginereports.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/sourcedataend.h"
#include "multimedia/io/fileoutput.h"
#include "multimedia/io/mediainfo.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <utility>

namespace multimedia {

namespace {

constexpr std::chrono::nanoseconds kProgressInterval{11'000'000};
// The audio bit rate a ".flac" merge is given when the first file tells none.
constexpr int32_t kDefaultFlacBitRate = 100000;

void reportMergerError(const std::string& message)
{
    printError("[avmerger]" + message);
}

}  // namespace

// Locking: `callbacks_` locks itself. The job members below it
// belong to the job: `start` writes them on the caller's thread once it has
// claimed the engine and before it posts the set-up; from then on only the
// steps on the Worker touch them. `flac_` is made with the Content and lives
// as long as it; its reports reach the adapters on its own Worker.
struct AVMerger::Content {
    // One output stream and the stream of the current file that feeds it.
    struct Record {
        bool used = false;        // the current file has this stream
        int32_t inIndex = -1;
        int32_t outIndex = -1;    // -1: the output has no such stream
        AVRational timeBase{0, 1};  // the output stream's packets arrive in this
        // The decoding time last written; the output starts at 0, where the
        // first file's first packet may stay.
        int64_t lastDts = -1;
    };

    struct Callbacks {
        StateCallback state = nullptr;
        NotifyCallback notify = nullptr;
        ErrorCallback error = nullptr;
        ProgressCallback progress = nullptr;
        int32_t userData = 0;
    };

    Content();
    ~Content();

    // --- caller's thread ---
    int start(Config config);
    int startFlac(const Config& config);
    int stop();

    // --- reports ---
    void cbState(int32_t state);
    void cbNotify(int32_t code);
    void cbError(int32_t errorNo);
    void cbProgress(int32_t index, float percent);

    // --- packet copy (the Worker) ---
    void setup();
    int startOutput();
    int loadNext();
    void proc();
    void updateProgress(const AVPacket& packet, AVRational timeBase);
    bool writePacket(PacketPtr packet, Record& record);
    int64_t fileLength() const;
    void closeMedia();
    void endMerge(bool finished);
    void endFailed();

    std::deque<std::string> sources_;
    std::string destination_;
    FileInput input_;
    FileOutput output_;
    Record video_;
    Record audio_;
    int64_t offset_ = 0;   // ms: where the current file begins on the output
    int64_t fileEnd_ = 0;  // ms: the end of the current file's packets read so far
    int32_t fileCount_ = 0;
    std::string format_;
    std::chrono::steady_clock::time_point lastProgress_;

    CallbackSlot<Callbacks> callbacks_;

    // The ".flac" path; destroyed before the lifecycle, which its reports end.
    std::unique_ptr<AVTranscoder2> flac_;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- ".flac" adapters

namespace {

// The inner transcoder's reports, with the merger's Content as user data.
void callbackState(int state, void* userData)
{
    auto* content = static_cast<AVMerger::Content*>(userData);
    if (content == nullptr) {
        return;
    }
    if (state == kEngineStopped) {
        content->lifecycle.endJob([content] { content->cbState(kEngineStopped); });
        return;
    }
    if (state == kEngineRunning) {
        // False after an early stop; the inner job has that stop too.
        content->lifecycle.beginRunning();
    }
    content->cbState(state);
}

void callbackNotify(int code, void* userData)
{
    if (auto* content = static_cast<AVMerger::Content*>(userData)) {
        content->cbNotify(code);
    }
}

void callbackError(int errorNo, char*, void* userData)
{
    if (auto* content = static_cast<AVMerger::Content*>(userData)) {
        content->cbError(errorNo);
    }
}

void callbackProgress(float, void*) {}

void callbackSingleProgress(int index, float percent, void* userData)
{
    if (auto* content = static_cast<AVMerger::Content*>(userData)) {
        content->cbProgress(index, percent);
    }
}

}  // namespace

// ---------------------------------------------------------------- caller's thread

AVMerger::Content::Content() : flac_(std::make_unique<AVTranscoder2>())
{
    flac_->setCallback(&callbackState, &callbackNotify, &callbackError, &callbackProgress, &callbackSingleProgress,
                       this);
}

AVMerger::Content::~Content()
{
    // Its destructor stops its job and waits for the final report, which
    // ends this engine's job.
    flac_.reset();
    lifecycle.shutdown();
}

int AVMerger::Content::start(Config config)
{
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    if (config.sources.empty() || config.destination.empty()) {
        reportMergerError("config error");
        lifecycle.release();
        return -1;
    }
    // The output replaces any file at its path: it must not be a source.
    for (const std::string& source : config.sources) {
        if (isSameFile(source, config.destination)) {
            reportMergerError("dst is one of the srcs: " + config.destination);
            lifecycle.release();
            return -1;
        }
    }
    if (getFileSuffix(config.destination) == "flac") {
        return startFlac(config);
    }
    sources_.assign(std::make_move_iterator(config.sources.begin()), std::make_move_iterator(config.sources.end()));
    destination_ = std::move(config.destination);
    lastProgress_ = std::chrono::steady_clock::now();
    lifecycle.post([this] { setup(); });
    return 0;
}

int AVMerger::Content::startFlac(const Config& config)
{
    MediaInfo probe(config.sources.front());
    const MediaInfoDetail first = probe.isValid() ? probe.getInfo() : MediaInfoDetail{};

    AVTranscoder2::Config inner;
    inner.sourceList = config.sources;
    inner.destination = config.destination;
    inner.hasVideo = false;
    inner.hasAudio = true;
    inner.mode = 0;
    AudioMediaInfo audio;
    audio.codecId = AV_CODEC_ID_FLAC;
    audio.channels = first.audio.channels;
    audio.sampleRate = first.audio.sampleRate;
    audio.bitRate = first.audio.bitRate != 0 ? first.audio.bitRate : kDefaultFlacBitRate;

    const SettingsFault fault = flac_->start(std::move(inner), VideoMediaInfo{}, audio);
    if (fault != SettingsFault::None) {
        // Nothing was queued, so no report would ever end this job.
        reportMergerError(std::string("the flac merge can not be set up: ") + settingsFaultName(fault));
        lifecycle.release();
        return -1;
    }
    // A stop that came before the inner job was claimed reached nothing.
    if (lifecycle.stopRequested()) {
        flac_->stop();
    }
    return 0;
}

int AVMerger::Content::stop()
{
    if (lifecycle.requestStop(false)) {
        // Idle unless this job is a ".flac" merge.
        flac_->stop();
    }
    return 0;
}

// ---------------------------------------------------------------- reports

void AVMerger::Content::cbState(int32_t state)
{
    const Callbacks cb = callbacks_.get();
    reportEngineState(kAVMergerLines, cb.state, state, kSubStateNone, cb.userData);
}

void AVMerger::Content::cbNotify(int32_t code)
{
    const Callbacks cb = callbacks_.get();
    callIfSet(cb.notify, code, cb.userData);
}

void AVMerger::Content::cbError(int32_t errorNo)
{
    const Callbacks cb = callbacks_.get();
    reportEngineError(kAVMergerLines, cb.error, errorNo, cb.userData);
}

void AVMerger::Content::cbProgress(int32_t index, float percent)
{
    const Callbacks cb = callbacks_.get();
    callIfSet(cb.progress, index, percent, cb.userData);
}

// ---------------------------------------------------------------- packet copy

void AVMerger::Content::setup()
{
    offset_ = 0;
    fileCount_ = 0;
    video_ = Record{};
    audio_ = Record{};
    format_.clear();
    if (startOutput() != 0 || loadNext() != 0) {
        endFailed();
        return;
    }
    if (!lifecycle.beginRunning()) {
        endMerge(false);
        return;
    }
    lifecycle.post([this] { proc(); });
    cbState(kEngineRunning);
}

int AVMerger::Content::startOutput()
{
    if (sources_.empty()) {
        return -1;
    }
    // The files whose streams describe the output, open until it is made.
    struct Taken {
        size_t input;
        int32_t stream;
    };
    std::vector<FileInput> inputs;
    std::vector<Taken> taken;
    for (const std::string& path : sources_) {
        FileInput input(path, {});
        if (!input.isOpened()) {
            continue;
        }
        const size_t before = taken.size();
        for (auto [record, best] : {std::pair{&video_, input.getBestVideoStream()},
                                    std::pair{&audio_, input.getBestAudioStream()}}) {
            if (record->outIndex < 0 && best >= 0) {
                record->outIndex = static_cast<int32_t>(taken.size());
                record->timeBase = input.getStream(static_cast<size_t>(best))->time_base;
                taken.push_back(Taken{inputs.size(), static_cast<int32_t>(best)});
            }
        }
        if (taken.size() != before) {
            inputs.push_back(std::move(input));
        }
        if (taken.size() == 2) {
            break;
        }
    }
    if (taken.empty()) {
        reportMergerError("no file has a stream to merge.");
        return -2;
    }
    initFormatConfigure(destination_, format_);
    output_ = FileOutput(
        destination_, taken.size(),
        [&](AVStream* out) {
            const Taken& from = taken[static_cast<size_t>(out->index)];
            return copyStreamParameters(inputs[from.input].getStream(static_cast<size_t>(from.stream)), out);
        },
        format_);
    if (!output_.isOpened()) {
        reportMergerError("the output could not be opened: " + destination_);
        return -3;
    }
    return 0;
}

int AVMerger::Content::loadNext()
{
    // A stream index of an earlier file would pick another stream of this one.
    for (Record* record : {&video_, &audio_}) {
        record->used = false;
        record->inIndex = -1;
    }
    if (sources_.empty()) {
        return -1;
    }
    const std::string path = std::move(sources_.front());
    sources_.pop_front();
    input_ = FileInput(path, {});
    fileEnd_ = 0;
    for (auto [record, best] : {std::pair{&video_, input_.getBestVideoStream()},
                                std::pair{&audio_, input_.getBestAudioStream()}}) {
        if (best >= 0 && record->outIndex >= 0) {
            record->used = true;
            record->inIndex = static_cast<int32_t>(best);
        }
    }
    if (!video_.used && !audio_.used) {
        reportMergerError("can not merge " + path);
        return -2;
    }
    ++fileCount_;
    return 0;
}

void AVMerger::Content::proc()
{
    while (true) {
        if (lifecycle.nextStep() == EngineLifecycle::Step::Stop) {
            offset_ += fileLength();
            endMerge(false);
            return;
        }
        PacketPtr packet = input_.read();
        if (!packet) {
            break;
        }
        Record* record = nullptr;
        if (video_.used && packet->stream_index == video_.inIndex) {
            record = &video_;
        } else if (audio_.used && packet->stream_index == audio_.inIndex) {
            record = &audio_;
        } else {
            continue;
        }
        updateProgress(*packet, input_.getStream(static_cast<size_t>(packet->stream_index))->time_base);
        if (!writePacket(std::move(packet), *record)) {
            endFailed();
            return;
        }
    }
    // The next file would begin where this one declares its end, after a
    // gap where its lost data was.
    if (const std::optional<int64_t> dataEnd = shortDataEndMs(input_)) {
        reportMergerError(shortDataEndText(input_.getFile(), *dataEnd));
        endFailed();
        return;
    }
    cbProgress(fileCount_, 100.0f);
    offset_ += fileLength();
    if (sources_.empty()) {
        endMerge(true);
        return;
    }
    if (loadNext() != 0) {
        endFailed();
        return;
    }
    lifecycle.post([this] { proc(); });
}

void AVMerger::Content::updateProgress(const AVPacket& packet, AVRational timeBase)
{
    const int64_t pts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (pts == AV_NOPTS_VALUE) {
        return;
    }
    const int64_t ms = av_rescale_q(pts, timeBase, kMillisecondTimeBase);
    fileEnd_ = std::max(fileEnd_, av_rescale_q(pts + packet.duration, timeBase, kMillisecondTimeBase));
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ < kProgressInterval) {
        return;
    }
    lastProgress_ = now;
    const int64_t duration = containerDurationMs(input_);
    const int64_t percent = duration <= 0 ? 0 : std::max<int64_t>(0, ms * 100 / duration);
    cbProgress(fileCount_, static_cast<float>(percent));
}

// Shifts the packet to its place on the output timeline, keeps each output
// stream's decoding times rising (a muxer refuses any other), and writes it.
// False when the output refused it.
bool AVMerger::Content::writePacket(PacketPtr packet, Record& record)
{
    const AVRational timeBase = input_.getStream(static_cast<size_t>(packet->stream_index))->time_base;
    if (packet->dts == AV_NOPTS_VALUE) {
        packet->dts = packet->pts;
    }
    if (packet->pts == AV_NOPTS_VALUE || packet->pts < packet->dts) {
        packet->pts = packet->dts;
    }
    if (packet->dts != AV_NOPTS_VALUE) {
        const int64_t shift = av_rescale_q(offset_, kMillisecondTimeBase, timeBase);
        packet->pts += shift;
        packet->dts += shift;
        // A later file whose time base differs from the one the output stream
        // was described with is brought to it.
        av_packet_rescale_ts(packet.get(), timeBase, record.timeBase);
    } else {
        packet->dts = record.lastDts;
        packet->pts = record.lastDts;
    }
    if (packet->dts <= record.lastDts) {
        packet->dts = record.lastDts + 1;
        packet->pts = std::max(packet->pts, packet->dts);
    }
    record.lastDts = packet->dts;
    packet->stream_index = record.outIndex;
    output_.write(std::move(packet));
    return output_.getWriteErrorCount() == 0;
}

// Where the next file begins: the container's duration, or where the file's
// packets ended when the container gives none.
int64_t AVMerger::Content::fileLength() const
{
    const int64_t duration = containerDurationMs(input_);
    return duration > 0 ? duration : fileEnd_;
}

void AVMerger::Content::closeMedia()
{
    output_.close();
    input_.close();
    sources_.clear();
}

void AVMerger::Content::endMerge(bool finished)
{
    if (!finished) {
        // A stopped merge's part never takes the output's name.
        output_.discard();
    }
    closeMedia();
    if (finished && output_.getWriteErrorCount() != 0) {
        // The trailer, or packets it flushed, were refused.
        endFailed();
        return;
    }
    lifecycle.endJob([this, finished] {
        cbState(kEngineStopped);
        cbNotify(finished ? 1 : 0);
    });
}

void AVMerger::Content::endFailed()
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (lifecycle.stopRequested()) {
        endMerge(false);
        return;
    }
    // A merge that stopped part of the way is not the file asked for, and
    // its copied packets may not even read back: nothing is left.
    output_.close();
    output_.discard();
    closeMedia();
    lifecycle.endJob([this] {
        cbError(kErrFileOpen);
        cbState(kEngineStopped);
    });
}

// ---------------------------------------------------------------- handle

AVMerger::AVMerger() : content_(std::make_unique<Content>()) {}

AVMerger::~AVMerger() = default;

AVMerger::AVMerger(AVMerger&& other) noexcept = default;

AVMerger& AVMerger::operator=(AVMerger&& other) noexcept = default;

void AVMerger::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error, ProgressCallback progress,
                           int userData)
{
    content_->callbacks_.set(Content::Callbacks{state, notify, error, progress, userData});
}

int AVMerger::start(Config config)
{
    return content_->start(std::move(config));
}

int AVMerger::stop()
{
    return content_->stop();
}

}  // namespace multimedia
