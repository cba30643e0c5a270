#pragma once

#include "multimedia/readers/framereader.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace multimedia {

// Makes, on a worker of its own, the timeline strip of the editing screens:
// TYPE 0 writes small JPEG thumbnails of the video at evenly spaced
// positions, TYPE 1 measures the loudness of the sound over evenly spaced
// intervals. Positions follow the edit timeline's clips, or the file's own
// time. Runs queue one after another; `stop` ends the running one.
//
// Threads: the owner's thread calls the operations; the runs emit from the
// worker's thread. The stop flag is the only state both touch during a run:
// the source and the clips travel with each task. `clipsLock_` guards the
// clip list between the owner's calls.
class ThumbnailReader : public QObject {
    Q_OBJECT
public:
    enum TYPE { TYPE_THUMBNAIL = 0, TYPE_PCM = 1 };
    using TimeRange = videoedit::TimeRange;

    ThumbnailReader(TYPE type, std::string folder);
    ~ThumbnailReader() override;
    ThumbnailReader(const ThumbnailReader&) = delete;
    ThumbnailReader& operator=(const ThumbnailReader&) = delete;

    // Queues one run and returns at once; always 0.
    int restart(std::string source, int64_t start, int64_t end, int count, int factor, QString userdata,
                bool sourceTime);
    int restart(int64_t start, int64_t end, int count, int factor, QString userdata, bool sourceTime);
    // Ends the running run without its final signals and waits for the
    // queue; always 0.
    int stop();
    void updateTimeRanges(std::list<TimeRange> clips);

    // The file name a thumbnail of the source gets: the last segment of the
    // source read as a URL, fully decoded, "/" and NUL replaced by "_";
    // empty for "." and "..".
    static std::string thumbnailName(const std::string& source);

    struct Content;

signals:
    void pushNextThumbnail(qlonglong pos, int index, qlonglong timeoffset, QString filepath, int factor,
                           QString userdata, int picIndex);
    void pushAllThumbnail(QList<QString> datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushThumbnail(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfo(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfo2(QList<int> datalist, qlonglong start, qlonglong end, int factor, QString userdata);

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
