// The frame snapshot through the C header only.
#include "multimedia/capi/cmediainterface.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds the two path texts together with the config whose raw pointers refer to them, so the paths
// live as long as the record passed to a snapshot call. A copy's config would still point into the
// original's strings, so each test uses its record in place. The tests hand such records to the
// fast and the accurate call and check the return code or probe the written picture.
struct SnapshotRecord {
    std::string src;
    std::string dst;
    CSnapshotConfig config{};

    SnapshotRecord(std::string source, std::string destination, int timeMs, int width, int height)
        : src(std::move(source)), dst(std::move(destination))
    {
        config.time_pos_ = timeMs;
        config.src_ = src.data();
        config.dst_ = dst.data();
        config.b_defaut_size_ = 1;
        config.width_ = width;
        config.height_ = height;
        config.file_type_ = 7;
    }
};

TEST(SnapshotExports, NullRecordOrTextIsRefused)
{
    EXPECT_EQ(Snapshot_fast(nullptr), -1);
    EXPECT_EQ(Snapshot_accurate(nullptr), -1);
    CSnapshotConfig empty{};
    // A size is given so that the null texts, not a zero size, are left as the reason for the
    // refusal.
    empty.width_ = 32;
    empty.height_ = 32;
    EXPECT_EQ(Snapshot_fast(&empty), -1);
    EXPECT_EQ(Snapshot_accurate(&empty), -1);
}

TEST(SnapshotExports, BothWriteAPictureOfTheRecordsSize)
{
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "accurate");
        // 1500 ms lies inside the 2-s clip, and each pass writes to its own folder.
        SnapshotRecord record(lumettest::fixture("h264_aac_2s.mp4"), lumettest::makeTempDir("shot") + "/frame.jpg",
                              1500, 96, 54);
        ASSERT_EQ(fast ? Snapshot_fast(&record.config) : Snapshot_accurate(&record.config), 0);
        nlohmann::json probe = lumettest::ffprobe(record.dst);
        ASSERT_FALSE(probe.is_null());
        ASSERT_EQ(probe["streams"].size(), 1u);
        EXPECT_EQ(probe["streams"][0]["codec_name"], "mjpeg");
        EXPECT_EQ(probe["streams"][0]["width"], 96);
        EXPECT_EQ(probe["streams"][0]["height"], 54);
    }
}

TEST(SnapshotExports, CaptureCodesPassThrough)
{
    const std::string folder = lumettest::makeTempDir("codes");
    // 60000 ms is far past the end of a 2-s clip.
    SnapshotRecord past(lumettest::fixture("h264_aac_2s.mp4"), folder + "/past.jpg", 60000, 32, 32);
    EXPECT_EQ(Snapshot_accurate(&past.config), -4);
    // A sound-only source has no picture to take, which has a code of its own.
    SnapshotRecord audio(lumettest::fixture("mono_44100_1s.wav"), folder + "/audio.jpg", 0, 32, 32);
    EXPECT_EQ(Snapshot_fast(&audio.config), -2);
    SnapshotRecord negative(lumettest::fixture("h264_aac_2s.mp4"), folder + "/negative.jpg", -1, 32, 32);
    EXPECT_EQ(Snapshot_fast(&negative.config), -1);
}

}  // namespace
