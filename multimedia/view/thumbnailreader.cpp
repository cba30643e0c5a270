/*
 * Produces the pictures or volume levels of a time range on a worker and hands them out through
 * signals. restart() packs the request with a copy of the source and clips into a task, and the
 * reader's type selects the picture run or the volume run. Both runs open their own frame reader,
 * step through the range and emit their results as JSON and as a plain list. A shared stop flag is
 * polled in the loops and by the I/O interrupt check; a stopped run skips the closing signals.
 * stop() and the destructor raise the flag and then wait for the worker.
 */
#include "multimedia/view/thumbnailreader.h"

#include "multimedia/base/log.h"
#include "multimedia/base/worker.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/io/iointerrupt.h"

#include <QImage>
#include <QUrl>

#include <nlohmann/json.hpp>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <vector>

namespace multimedia {

namespace {

constexpr int kThumbnailHeight = 46;
// Pictures below this many pixels are sought exactly, larger ones with the fast seek: 1920x1080
// has 2073600 and is exact, 2560x1440 has 3686400 and is not.
constexpr int64_t kExactSeekPixels = 2850001;
// Longest interval, in milliseconds, whose volume is measured by counting samples; from 150 ms on,
// whole frames are averaged.
constexpr int64_t kFineIntervalMs = 149;

// A snapshot of one request, so that the worker does not read the source and clips that other
// threads may replace meanwhile.
struct Task {
    std::string source;
    std::list<videoedit::TimeRange> clips;
    int64_t start = 0;
    int64_t end = 0;
    int count = 0;
    int factor = 0;
    QString userdata;
    bool sourceTime = false;
};

// Clip index and offset inside that clip; both stay -1 when the position falls in no clip.
struct ClipPlace {
    int index = -1;
    int64_t offset = -1;
};

// The reader may hand out nothing for a turn before its end.
FramePtr nextFrame(FrameReader& reader)
{
    // Bounds the wait on a reader that yields nothing and reports no end. After 64 empty turns the
    // caller gets null, the same as at the end.
    constexpr int kEmptyTurns = 64;
    for (int turn = 0; turn < kEmptyTurns; ++turn) {
        if (FramePtr frame = reader.getNext()) return frame;
        if (reader.isAtEnd()) return nullptr;
    }
    return nullptr;
}

ClipPlace placeOf(FrameReader& reader, int64_t position)
{
    ClipPlace place;
    int index = -1;
    int64_t offset = -1;
    if (reader.timeRangeGetTimeRangeFromGlobalPts(position, &index, &offset) >= 0) place = {index, offset};
    return place;
}

}  // namespace

struct ThumbnailReader::Content {
    Content(TYPE readerType, std::string thumbnailFolder) : type(readerType), folder(std::move(thumbnailFolder)) {}

    // Gives `reader` a new reader for the task. The clips are applied unless the task asks for
    // source time, in which case the reader covers the source as it is.
    bool open(FrameReader& reader, const Task& task);
    // Both runs execute on the worker and emit the owner's signals from there.
    void thumbnailRun(ThumbnailReader& owner, const Task& task);
    void volumeRun(ThumbnailReader& owner, const Task& task);

    const TYPE type;
    const std::string folder;
    // 0 lets runs go on, anything else ends them. Atomic, because callers set it while the worker
    // polls it.
    std::atomic<int> stopFlag{0};
    // Guards `source` and `clips`.
    std::mutex clipsLock;
    std::string source;
    std::list<TimeRange> clips;
    Worker worker;
};

bool ThumbnailReader::Content::open(FrameReader& reader, const Task& task)
{
    reader = FrameReader(type == TYPE_THUMBNAIL ? FrameReader::kVideo : FrameReader::kAudio, task.source);
    if (!reader.isOpened()) return false;
    if (!task.sourceTime && !task.clips.empty()) reader.timeRangeUpdate(task.clips);
    return true;
}

void ThumbnailReader::Content::thumbnailRun(ThumbnailReader& owner, const Task& task)
{
    FrameReader reader;
    const std::string name = thumbnailName(task.source);
    // No signal is emitted when the source yields no usable file name or does not open.
    if (name.empty() || !open(reader, task)) return;
    VideoInfo target = reader.getVideoInfo();
    const bool exact = static_cast<int64_t>(target.width) * target.height < kExactSeekPixels;
    // BGRA byte order is how QImage's RGB32 lies in memory on a little-endian machine, so the
    // frame can be wrapped without a conversion.
    target.pixelFormat = AV_PIX_FMT_BGRA;
    VideoTranscoder transcoder(target);
    // Avoids a division by zero; the step is then the whole range.
    const int count = task.count == 0 ? 1 : task.count;
    // For 0..10000 and a count of 4 the step is 2500, and the pictures are taken at 0, 2500, 5000
    // and 7500.
    const int64_t step = (task.end - task.start) / count;
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "thumbnails of %s: %lld..%lld, %d\n", task.source.c_str(),
                          static_cast<long long>(task.start), static_cast<long long>(task.end), task.count);

    struct Entry {
        int64_t timestamp;
        ClipPlace place;
        QString path;
        int picIndex;
    };
    std::vector<Entry> entries;
    int64_t position = task.start;
    int made = 0;
    while (stopFlag == 0) {
        if (exact) {
            reader.seek(position);
        } else {
            reader.seekFast(position);
        }
        FramePtr frame = nextFrame(reader);
        // A source shorter than the range ends the loop early; the missing pictures are filled in
        // below.
        if (!frame) break;
        FramePtr picture = transcoder.transcode(std::move(frame));
        if (!picture) break;
        // Wrapped with the frame's own row stride: the padding at the end of
        // each row is no part of the picture.
        QImage image(picture->data[0], picture->width, picture->height, picture->linesize[0], QImage::Format_RGB32);
        // The image borrows the pixels of `picture`, which therefore has to live until the small
        // one is saved. The aspect ratio is kept: 1920x1080 becomes about 82x46.
        const QImage small = image.scaledToHeight(kThumbnailHeight, Qt::FastTransformation);
        const QString path = QString::fromStdString(folder + "/" + name + "_" + std::to_string(position) + ".jpg");
        small.save(path);
        const ClipPlace place = placeOf(reader, position);
        // Emitted after the save, so that a receiver finds the file already written.
        emit owner.pushNextThumbnail(position, place.index, place.offset, path, task.factor, task.userdata, made);
        entries.push_back({position, place, path, made});
        ++made;
        position += step;
        // With a count of 0 the first test does not match, and the end of the range stops the
        // loop: 0..1000 gives pictures at 0 and 1000.
        if (made == task.count || position > task.end) break;
    }
    // Pictures already announced one by one stay announced; just the closing lists are withheld.
    if (stopFlag != 0) return;
    // Fills up to the requested count with the last picture: 3 made of 5 means that numbers 3 and
    // 4 reuse the file of number 2. With no picture at all the lists go out empty.
    if (!entries.empty()) {
        const Entry last = entries.back();
        for (int k = made; k < task.count; ++k) {
            emit owner.pushNextThumbnail(last.timestamp + k, last.place.index, last.place.offset, last.path,
                                         task.factor, task.userdata, k);
            entries.push_back({last.timestamp, last.place, last.path, k});
        }
    }
    nlohmann::json array = nlohmann::json::array();
    QList<QString> list;
    for (const Entry& entry : entries) {
        nlohmann::json data = {{"filepath", entry.path.toStdString()},
                               {"index", entry.place.index},
                               {"picindex", entry.picIndex},
                               {"timeoffset", entry.place.offset},
                               {"timestamp", entry.timestamp}};
        // Dumped before the object is moved into the array on the next line.
        list.push_back(QString::fromStdString(data.dump()));
        array.push_back(std::move(data));
    }
    emit owner.pushThumbnail(QString::fromStdString(array.dump()), task.start, task.end, task.factor, task.userdata);
    emit owner.pushAllThumbnail(list, task.start, task.end, task.factor, task.userdata);
}

void ThumbnailReader::Content::volumeRun(ThumbnailReader& owner, const Task& task)
{
    FrameReader reader;
    if (!open(reader, task)) return;
    AudioInfo target = reader.getAudioInfo();
    // The sample rate stays that of the source, so samplesPerInterval holds for the converted
    // samples too.
    target.sampleFormat = AV_SAMPLE_FMT_S16;
    target.channelLayout = AV_CH_LAYOUT_MONO;
    AudioTranscoder transcoder(target);
    const int count = task.count == 0 ? 1 : task.count;
    const int64_t interval = (task.end - task.start) / count;
    // 100 ms at 44100 Hz are 4410 samples.
    const auto samplesPerInterval =
        static_cast<int64_t>(static_cast<double>(interval) * target.sampleRate / 1000.0);
    reader.seek(task.start);

    // Replaces the frame's channel layout with the default one for its channel count before
    // converting. The old layout is released first, as it may own memory; the frame then owns the
    // new one.
    auto mono = [&transcoder](FramePtr frame) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, frame->ch_layout.nb_channels);
        av_channel_layout_uninit(&frame->ch_layout);
        frame->ch_layout = layout;
        return transcoder.transcode2(std::move(frame));
    };
    // Widened to int before abs, since -32768 has no positive counterpart in 16 bits. Levels run
    // from 0 to 819.
    auto level = [](int16_t sample) { return std::abs(static_cast<int>(sample)) / 40; };

    std::vector<int> levels;
    // Long intervals are cut by frame timestamps: each frame gives one mean, and an interval's
    // level is the mean of those, whatever the frames' sizes.
    if (interval > kFineIntervalMs) {
        int64_t boundary = task.start + interval;
        std::vector<int64_t> means;
        while (stopFlag == 0) {
            FramePtr frame = nextFrame(reader);
            if (!frame) break;
            if (frame->pts < boundary) {
                FramePtr converted = mono(std::move(frame));
                if (converted && converted->nb_samples > 0) {
                    int64_t sum = 0;
                    const auto* samples = reinterpret_cast<const int16_t*>(converted->data[0]);
                    for (int i = 0; i < converted->nb_samples; ++i) sum += level(samples[i]);
                    means.push_back(sum / converted->nb_samples);
                }
                continue;
            }
            // Reached by a frame at or past the boundary. It closes the interval, and its own
            // samples are not measured. An interval without frames counts as silent.
            int64_t total = 0;
            for (int64_t mean : means) total += mean;
            levels.push_back(means.empty() ? 0 : static_cast<int>(total / static_cast<int64_t>(means.size())));
            means.clear();
            boundary += interval;
            if (static_cast<int>(levels.size()) == task.count || boundary > task.end) break;
        }
    } else {
        // Short intervals can be shorter than a frame, so samples are counted across frame
        // borders. With 441 samples an interval, a frame of 1024 closes two and carries 142 over.
        int64_t sum = 0;
        int64_t counted = 0;
        while (stopFlag == 0) {
            FramePtr frame = nextFrame(reader);
            if (!frame) break;
            if (static_cast<int>(levels.size()) == task.count || frame->pts > task.end) break;
            FramePtr converted = mono(std::move(frame));
            if (!converted) continue;
            const auto* samples = reinterpret_cast<const int16_t*>(converted->data[0]);
            for (int i = 0; i < converted->nb_samples; ++i) {
                sum += level(samples[i]);
                // Counting before the test keeps the division below from meeting a zero.
                if (++counted >= samplesPerInterval) {
                    levels.push_back(static_cast<int>(sum / counted));
                    sum = 0;
                    counted = 0;
                }
            }
        }
    }
    if (stopFlag != 0) return;
    // Makes the list as long as requested: missing levels become silence and surplus ones, which a
    // frame closing several intervals can add, are cut. A count of 0 or less gives an empty list.
    levels.resize(static_cast<size_t>(std::max(task.count, 0)), 0);
    nlohmann::json array = nlohmann::json::array();
    QList<int> bare;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Positions follow from the index, not from frame timestamps: start 2000 and interval 100
        // put level 3 at 2300.
        const int64_t position = task.start + static_cast<int64_t>(i) * interval;
        const ClipPlace place = placeOf(reader, position);
        array.push_back({{"index", place.index},
                         {"timeoffset", place.offset},
                         {"timestamp", position},
                         {"volume", levels[i]}});
        bare.push_back(levels[i]);
    }
    emit owner.pushPcmInfo(QString::fromStdString(array.dump()), task.start, task.end, task.factor, task.userdata);
    emit owner.pushPcmInfo2(bare, task.start, task.end, task.factor, task.userdata);
}

ThumbnailReader::ThumbnailReader(TYPE type, std::string folder)
    : content_(std::make_unique<Content>(type, std::move(folder)))
{
    // The signals are emitted on the worker, and Qt can queue these list types to a receiver on
    // another thread only once they are registered.
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
}

ThumbnailReader::~ThumbnailReader()
{
    // The flag goes up first so that the wait is short. The wait is needed because tasks use this
    // object and its content.
    content_->stopFlag = 1;
    content_->worker.wait();
}

int ThumbnailReader::restart(std::string source, int64_t start, int64_t end, int count, int factor, QString userdata,
                             bool sourceTime)
{
    Content& c = *content_;
    // Lifts an earlier stop; without this the new task would return at once.
    c.stopFlag = 0;
    // Without a folder nothing is queued and the source is not remembered, for a volume reader
    // too.
    if (c.folder.empty()) return 0;
    Task task;
    {
        std::lock_guard<std::mutex> guard(c.clipsLock);
        c.source = std::move(source);
        task.source = c.source;
        task.clips = c.clips;
    }
    task.start = start;
    task.end = end;
    task.count = count;
    task.factor = factor;
    task.userdata = std::move(userdata);
    task.sourceTime = sourceTime;
    c.worker.invoke(std::packaged_task<void()>([this, task = std::move(task)] {
        // The task may have waited in the queue while stop() was called.
        if (content_->stopFlag != 0) return;
        // A stop need not wait for a silent server's timeout.
        IoInterrupt::Scope giveUp(
            std::make_shared<const IoInterrupt::Check>([this] { return content_->stopFlag != 0; }));
        if (content_->type == TYPE_THUMBNAIL) {
            content_->thumbnailRun(*this, task);
        } else {
            content_->volumeRun(*this, task);
        }
    }));
    return 0;
}

// Repeats the request for the source remembered by the other overload. The lock is released before
// that call, which takes the same non-recursive mutex.
int ThumbnailReader::restart(int64_t start, int64_t end, int count, int factor, QString userdata, bool sourceTime)
{
    std::string source;
    {
        std::lock_guard<std::mutex> guard(content_->clipsLock);
        source = content_->source;
    }
    return restart(std::move(source), start, end, count, factor, std::move(userdata), sourceTime);
}

int ThumbnailReader::stop()
{
    content_->stopFlag = 1;
    // Waiting here lets the old run see the flag before a following restart() clears it.
    content_->worker.wait();
    return 0;
}

// Takes effect with the next restart(); a task already queued keeps its own copy of the clips.
void ThumbnailReader::updateTimeRanges(std::list<TimeRange> clips)
{
    std::lock_guard<std::mutex> guard(content_->clipsLock);
    content_->clips = std::move(clips);
}

// Builds the file name part from the last path section of the source URL; a query is no part of
// it. The result is empty when the path ends in a slash, and thumbnailRun then makes nothing.
std::string ThumbnailReader::thumbnailName(const std::string& source)
{
    // Split before decoding: an encoded "/" stays inside the name.
    const QString path = QUrl(QString::fromStdString(source)).path(QUrl::FullyEncoded);
    QString name = QUrl::fromPercentEncoding(path.section(QChar('/'), -1).toUtf8());
    // Decoding can bring back a slash or a NUL, which a file name cannot hold: "x%2Fy.mp4" becomes
    // "x_y.mp4".
    name.replace(QChar('/'), QChar('_'));
    name.replace(QChar(QChar::Null), QChar('_'));
    if (name == "." || name == "..") return {};
    return name.toStdString();
}

}  // namespace multimedia
