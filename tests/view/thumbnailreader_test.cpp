/*
 * Checks the thumbnails and volume levels that ThumbnailReader takes from a clip at even steps
 * over a time span. A recorder connected to the reader's signals gathers the reports into runs,
 * and the tests queue two restarts at once to show that they are served in order. Picture files go
 * to a temporary folder, and the JSON reports are parsed and compared entry by entry. The recorder
 * is made after the reader and before the first restart, so it misses no report and is gone before
 * the reader is.
 */
#include <gtest/gtest.h>

#include "multimedia/view/thumbnailreader.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"

#include <QFileInfo>
#include <QImage>

#include <nlohmann/json.hpp>

#include <vector>

namespace {

using lumettest::fixture;
using lumettest::waitUntil;
using multimedia::ThumbnailReader;
using nlohmann::json;

// What one restart reports: a position, index and file for each thumbnail, then the JSON of them
// all, then the same entries as a list with the caller's userdata.
struct ThumbnailRun {
    std::vector<qlonglong> positions;
    std::vector<int> picIndexes;
    std::vector<QString> files;
    QString all;
    QList<QString> list;
    QString userdata;
};

// Collects the runs of one reader in order.
class ThumbnailRecorder : public QObject {
public:
    explicit ThumbnailRecorder(ThumbnailReader& reader)
    {
        // The recorder is the context object, so reports emitted on another thread are queued to
        // the test's thread and the vectors need no lock. They arrive only while waitUntil runs
        // the event loop.
        connect(&reader, &ThumbnailReader::pushNextThumbnail, this,
                [this](qlonglong pos, int, qlonglong, QString path, int, QString, int picIndex) {
                    current.positions.push_back(pos);
                    current.picIndexes.push_back(picIndex);
                    current.files.push_back(path);
                });
        connect(&reader, &ThumbnailReader::pushThumbnail, this,
                [this](QString all, qlonglong, qlonglong, int, QString) { current.all = all; });
        // Taken as the end of a run: it stores the collected reports and starts afresh. A signal
        // of the same run that came after it would be counted to the next one.
        connect(&reader, &ThumbnailReader::pushAllThumbnail, this,
                [this](QList<QString> list, qlonglong, qlonglong, int, QString userdata) {
                    current.list = list;
                    current.userdata = userdata;
                    runs.push_back(current);
                    current = ThumbnailRun();
                });
        connect(&reader, &ThumbnailReader::pushPcmInfo, this,
                [this](QString all, qlonglong, qlonglong, int, QString) { pcm.push_back(all); });
        // The volume tests count finished runs by this list, and the JSON of the same runs is kept
        // beside it in pcm.
        connect(&reader, &ThumbnailReader::pushPcmInfo2, this,
                [this](QList<int> levels, qlonglong, qlonglong, int, QString) { levelRuns.push_back(levels); });
    }

    ThumbnailRun current;
    std::vector<ThumbnailRun> runs;
    std::vector<QString> pcm;
    std::vector<QList<int>> levelRuns;
};

TEST(ThumbnailReader, ThumbnailsStopAtTheEndOfTheClipAndRepeatTheLastPicture)
{
    const std::string folder = lumettest::makeTempDir("thumbs");
    const std::string clip = fixture("h264_aac_600hz_160x120_5s.mp4");
    ThumbnailReader reader(ThumbnailReader::TYPE_THUMBNAIL, folder);
    ThumbnailRecorder recorder(reader);
    // Two runs in a row: the second waits for the first.
    reader.restart(clip, 0, 10000, 5, 3, "first", true);
    reader.restart(clip, 0, 4000, 2, 3, "second", true);
    ASSERT_TRUE(waitUntil([&] { return recorder.runs.size() == 2; }, 20000));
    const ThumbnailRun& first = recorder.runs[0];
    EXPECT_EQ(first.userdata, "first");
    // The step is 10000 / 5 = 2000 ms. The clip lasts 5 s, so 0, 2000 and 4000 have pictures,
    // while 6000 and 8000 are past the end. Those two are reported as the last good position plus
    // their index: 4000 + 3 and 4000 + 4.
    EXPECT_EQ(first.positions, (std::vector<qlonglong>{0, 2000, 4000, 4003, 4004}));
    EXPECT_EQ(first.picIndexes, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 3; ++i) {
        // The name is that of the source, then an underscore and the position in ms.
        const QString expected =
            QString::fromStdString(folder + "/h264_aac_600hz_160x120_5s.mp4_" + std::to_string(i * 2000) + ".jpg");
        EXPECT_EQ(first.files[i], expected);
        QImage thumbnail(expected);
        EXPECT_EQ(thumbnail.size(), QSize(61, 46)) << i;
    }
    EXPECT_EQ(first.files[4], first.files[2]);
    json all = json::parse(first.all.toStdString());
    ASSERT_EQ(all.size(), 5u);
    // The repeated entry keeps the file and the time 4000 of the last real picture; only picindex
    // goes on counting.
    EXPECT_EQ(all[4], json({{"filepath", first.files[2].toStdString()},
                            {"index", 0},
                            {"picindex", 4},
                            {"timeoffset", 4000},
                            {"timestamp", 4000}}));
    ASSERT_EQ(first.list.size(), 5);
    // The JSON library sorts keys when it dumps, so the strings match only if the reader writes
    // compact, sorted JSON too.
    EXPECT_EQ(first.list[0].toStdString(), all[0].dump());
    EXPECT_EQ(recorder.runs[1].userdata, "second");
    // The step is 4000 / 2 = 2000 ms, and both positions lie inside the clip, so nothing is
    // repeated.
    EXPECT_EQ(recorder.runs[1].positions, (std::vector<qlonglong>{0, 2000}));
}

TEST(ThumbnailReader, ThumbnailsFollowTheClipsUnlessAskedForTheFilesTime)
{
    const std::string folder = lumettest::makeTempDir("thumbs");
    ThumbnailReader reader(ThumbnailReader::TYPE_THUMBNAIL, folder);
    ThumbnailRecorder recorder(reader);
    // Two clips of 1 s each, joined on the timeline: 0 to 1000 is the first and 1000 to 2000 the
    // second. The last argument of restart chooses between this timeline (false) and the file's
    // own time (true).
    reader.updateTimeRanges({{1000, 2000}, {3000, 4000}});
    reader.restart(fixture("h264_aac_600hz_160x120_5s.mp4"), 0, 2000, 2, 0, "", false);
    reader.restart(fixture("h264_aac_600hz_160x120_5s.mp4"), 0, 2000, 2, 0, "", true);
    ASSERT_TRUE(waitUntil([&] { return recorder.runs.size() == 2; }, 20000));
    // Position 1000 of the timeline is the start of the second clip; of the
    // file's own time, 1000 ms into its one clip.
    json clipped = json::parse(recorder.runs[0].all.toStdString());
    ASSERT_EQ(clipped.size(), 2u);
    EXPECT_EQ(clipped[1]["index"], 1);
    // The offset counts from the start of the clip, so it is 0 here, while the timestamp stays the
    // timeline's 1000.
    EXPECT_EQ(clipped[1]["timeoffset"], 0);
    EXPECT_EQ(clipped[1]["timestamp"], 1000);
    json own = json::parse(recorder.runs[1].all.toStdString());
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]["index"], 0);
    EXPECT_EQ(own[1]["timeoffset"], 1000);
}

TEST(ThumbnailReader, FileNamesAreOneDecodedSegment)
{
    struct Case {
        const char* source;
        const char* name;
    };
    // A "#" begins the fragment and cuts the name. An encoded slash is decoded and then replaced
    // by "_", so the name cannot reach into another folder, and "." and ".." give an empty name
    // for the same reason.
    for (const Case& c : {Case{"/clips/a.mp4", "a.mp4"}, Case{"/clips/a#b.mp4", "a"},
                          Case{"/clips/x%2F..%2Fy.mp4", "x_.._y.mp4"}, Case{"/clips/..", ""},
                          Case{"/clips/.", ""}, Case{"/clips/sp%20ace.mp4", "sp ace.mp4"}}) {
        EXPECT_EQ(ThumbnailReader::thumbnailName(c.source), c.name) << c.source;
    }
}

TEST(ThumbnailReader, VolumeLevelsAreMeansOfTheIntervalsPaddedToTheCount)
{
    ThumbnailReader reader(ThumbnailReader::TYPE_PCM, lumettest::makeTempDir("pcm"));
    ThumbnailRecorder recorder(reader);
    const std::string tone = fixture("tone_1000hz_44100_mono_5s.wav");
    // 1000 ms in 10 parts gives intervals of 100 ms; the next call has 9000 / 3 = 3000 ms.
    reader.restart(tone, 0, 1000, 10, 0, "", true);
    reader.restart(tone, 0, 9000, 3, 0, "", true);
    ASSERT_TRUE(waitUntil([&] { return recorder.levelRuns.size() == 2; }, 20000));
    // A sine of amplitude 1/8: mean |s| = 2/pi x 4096, over 40.
    const QList<int>& fine = recorder.levelRuns[0];
    ASSERT_EQ(fine.size(), 10);
    // 2 / pi x 4096 is about 2608, and over 40 about 65.2.
    for (int level : fine) EXPECT_NEAR(level, 65, 3);
    json entries = json::parse(recorder.pcm[0].toStdString());
    // Entry 3 starts at 3 x 100 = 300 ms and carries the same level as the plain list.
    EXPECT_EQ(entries[3], json({{"index", 0}, {"timeoffset", 300}, {"timestamp", 300}, {"volume", fine[3]}}));
    // 3 s intervals over a 5 s file: one whole interval, then zeros.
    const QList<int>& coarse = recorder.levelRuns[1];
    ASSERT_EQ(coarse.size(), 3);
    EXPECT_NEAR(coarse[0], 65, 3);
    // The third interval begins at 6 s, past the end of the file, yet the list still has the three
    // levels asked for.
    EXPECT_EQ(coarse[2], 0);
}

}  // namespace
