/*
 * Checks how a finished compression is stored and read back: which columns are copied from the
 * record, which are measured from the output file, and what comes back when the file or the
 * database is gone. Records reach the save function in two ways, built by hand in compressionOf()
 * or converted from a handler's CompressionInfo by FinishedCompressionOf(). A separate test looks
 * up format names by preset id.
 */
#include "service/app/services/compressionservice/compressioncompleted.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "finishedworkfixture.h"

namespace {

using compressionservice::FinishedCompression;

class CompressionCompletedTest : public FinishedWorkTest {
protected:
    // CompressionId is the same in each record and the task id varies, so two saves stand for two
    // runs of one compression.
    FinishedCompression compressionOf(const std::string& outputPath, const std::string& taskId) const
    {
        FinishedCompression compression;
        compression.CompressionId = "compression-1";
        compression.TaskId = taskId;
        compression.BitrateType = 2;
        compression.OutFormat = "MKV";
        compression.SourceThumbnail = "/thumbs/source.jpg";
        compression.FileDir = outputDir_;
        // No file name is set on the record, so the stored one has to be taken from the end of
        // this path.
        compression.OutputPath = outputPath;
        compression.CompressionSetting = R"({"compressionStatus":4})";
        return compression;
    }
};

TEST_F(CompressionCompletedTest, EachRunOfATaskLeavesARowWithItsOutputsProbe)
{
    std::string path = output("h264_2s.mkv", "clip(2).mkv");
    ASSERT_EQ(compressionservice::SaveCompressionCompletedInfo(compressionOf(path, "task-a")), "");
    // Nothing creates gone.mkv, yet the save must still report success and leave a row.
    ASSERT_EQ(compressionservice::SaveCompressionCompletedInfo(compressionOf(outputDir_ + "/gone.mkv", "task-b")), "");

    std::vector<model::CompressionCompleted> rows = compressionservice::GetCompressionCompletedList();
    ASSERT_EQ(rows.size(), 2u);
    // The list is expected to start with the row saved first.
    const model::CompressionCompleted& row = rows[0];
    nlohmann::json probe = lumettest::ffprobe(path);
    EXPECT_EQ(row.CompressionId, "compression-1");
    EXPECT_EQ(row.TaskId, "task-a");
    EXPECT_EQ(row.BitrateType, 2);
    EXPECT_EQ(row.Format, "MKV");
    // The duration is in milliseconds: a clip of 2 seconds gives about 2000, and the margin of 100
    // allows for a length that is not exact.
    EXPECT_NEAR(row.Duration, 2000, 100);
    // Width and height are joined by an asterisk, not an x. The comparison needs the video to be
    // the first stream of the sample.
    EXPECT_EQ(row.Resolution, std::to_string(probe["streams"][0]["width"].get<int>()) + "*" +
                                  std::to_string(probe["streams"][0]["height"].get<int>()));
    EXPECT_EQ(row.Size, static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(row.Thumbnail, "/thumbs/source.jpg");
    EXPECT_EQ(row.FileDir, outputDir_);
    EXPECT_EQ(row.FileName, "clip(2).mkv");
    EXPECT_EQ(row.CompressionSetting, R"({"compressionStatus":4})");
    EXPECT_EQ(row.IsDel, 0);
    // 19 characters is the length of a time such as 2000-01-01 00:00:00.
    EXPECT_EQ(row.Updated.size(), 19u);
    EXPECT_EQ(row.Updated, row.Created);

    // The same task again: a second row, its output unreadable.
    EXPECT_EQ(rows[1].CompressionId, "compression-1");
    EXPECT_EQ(rows[1].TaskId, "task-b");
    EXPECT_EQ(rows[1].Resolution, "0*0");
    EXPECT_EQ(rows[1].Size, 0);
    EXPECT_EQ(rows[1].Duration, 0);

    std::optional<model::CompressionCompleted> byId = compressionservice::GetCompressionCompletedById(rows[1].Id);
    ASSERT_TRUE(byId.has_value());
    EXPECT_EQ(byId->TaskId, "task-b");
    // The id one above the last row belongs to no row, and the answer is an empty optional. A
    // failed read answers differently, as the test without a database shows.
    EXPECT_FALSE(compressionservice::GetCompressionCompletedById(rows[1].Id + 1).has_value());
}

TEST_F(CompressionCompletedTest, TheEndHandlersCopyOfATaskIsWhatGetsStored)
{
    handlemodel::CompressionInfo info;
    info.CompressionId = "compression-copy";
    info.TaskId = "task-copy";
    info.CompressionStatus = 4;
    info.Configure.BitrateType = 1;
    info.SourceFile.Thumbnail = "/thumbs/source.jpg";
    info.TargetFile.FileDir = outputDir_;
    // This name differs from the one in SdkInfo.Dst, which tells the two sources apart: the
    // FileName column takes clip(3).mp4 from Dst, while the stored setting keeps clip.mp4.
    info.TargetFile.FileName = "clip.mp4";
    info.TargetFile.OutFormat = "MP4";
    info.SdkInfo.Dst = output("h264_aac_2s.mp4", "clip(3).mp4");
    ASSERT_EQ(compressionservice::SaveCompressionCompletedInfo(compressionservice::FinishedCompressionOf(info)), "");

    std::vector<model::CompressionCompleted> rows = compressionservice::GetCompressionCompletedList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].CompressionId, "compression-copy");
    EXPECT_EQ(rows[0].TaskId, "task-copy");
    EXPECT_EQ(rows[0].BitrateType, 1);
    EXPECT_EQ(rows[0].Format, "MP4");
    EXPECT_EQ(rows[0].Thumbnail, "/thumbs/source.jpg");
    EXPECT_EQ(rows[0].FileDir, outputDir_);
    EXPECT_EQ(rows[0].FileName, "clip(3).mp4");
    handlemodel::CompressionInfo stored;
    std::string error;
    // The setting column holds the task itself as JSON, so decoding it must give back the status
    // and the target name.
    ASSERT_TRUE(global::decodeJson(rows[0].CompressionSetting, stored, error)) << error;
    EXPECT_EQ(stored.CompressionStatus, 4);
    EXPECT_EQ(stored.TargetFile.FileName, "clip.mp4");
}

TEST_F(CompressionCompletedTest, FormatTypeNameOfAPreset)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0x00100002", "MP4"},
        {"0x00100001", "MP4"},
        {"0x12200009", "MP3"},
        {"0x00100010", ""},  // a user preset has no format-type item
        {"0x99999999", ""},
        {"", ""},
        {"' OR '1'='1", ""},
    };
    // Two ids may share one name, as the MP4 pair does. Unknown ids, an empty id and text with SQL
    // quotes all give an empty name instead of an error.
    for (const auto& [cfgId, name] : cases) {
        EXPECT_EQ(compressionservice::GetFormatTypeNameByCfgId(cfgId), name) << cfgId;
    }
}

TEST_F(CompressionCompletedTest, WithoutADatabase)
{
    loseTheDatabase();
    // The output file does not exist here, but that alone would not fail a save, as the first test
    // shows. The error comes from the database.
    EXPECT_EQ(compressionservice::SaveCompressionCompletedInfo(compressionOf(outputDir_ + "/x.mkv", "task")),
              "SaveCompressionCompletedInfo db error");
    EXPECT_TRUE(compressionservice::GetCompressionCompletedList().empty());
    EXPECT_EQ(compressionservice::GetFormatTypeNameByCfgId("0x00100002"), "");
    // A failed read is a row with every field empty, not "no such row".
    std::optional<model::CompressionCompleted> failed = compressionservice::GetCompressionCompletedById(1);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->Id, 0);
    EXPECT_EQ(failed->CompressionId, "");
}

}  // namespace
