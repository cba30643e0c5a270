/*
 * Stores finished conversions and merges in the convert_completed table and reads them back. A
 * test puts a media file in the output folder, describes it with a FinishedConversion or
 * FinishedMerge, saves it, and compares the listed row with the description and with a separate
 * probe of the file. The save calls report through their return text: an empty string means
 * stored, anything else is the reason for the refusal. The database and the output folder come
 * from the shared FinishedWorkTest fixture, so a test may count on an empty table at its start.
 */
#include "service/app/services/convertservice/convertcompleted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "finishedworkfixture.h"

namespace {

using convertservice::FinishedConversion;
using convertservice::FinishedMerge;

class ConvertCompletedTest : public FinishedWorkTest {
protected:
    // The folder is the same for each conversion while the output path is the caller's, so a test
    // can tell which of the two a stored column was taken from.
    FinishedConversion conversionOf(const std::string& outputPath) const
    {
        FinishedConversion conversion;
        conversion.Uuid = "uuid-item";
        conversion.TaskId = "task-1";
        conversion.FileDir = outputDir_;
        conversion.OutputPath = outputPath;
        conversion.FileType = 2;
        conversion.TaskType = 1;
        conversion.Mode = 1;
        conversion.Format = "MP4";
        conversion.Thumbnail = "/thumbs/source.jpg";
        conversion.ConvertInfo = R"({"uuid":"uuid-item"})";
        return conversion;
    }

    // A row written at a chosen time, straight into the table.
    void insertAt(const std::string& created, int64_t taskType) const
    {
        // Opened without the create flag, so the database file and its table must exist already; a
        // missing one throws and fails the test. The connection closes when the helper returns,
        // before the service reads the rows.
        SQLite::Database database(databasePath_, SQLite::OPEN_READWRITE);
        // The id is left to the database, which numbers the rows in the order of the calls. The
        // expected id lists rely on that.
        SQLite::Statement insert(database, "INSERT INTO convert_completed (task_type, created) VALUES (?, ?)");
        insert.bind(1, taskType);
        insert.bind(2, created);
        insert.exec();
    }
};

// Keeps the order of the rows, so one vector comparison checks both which rows came back and how
// they were sorted.
std::vector<int64_t> idsOf(const std::vector<model::ConvertCompleted>& rows)
{
    std::vector<int64_t> ids;
    for (const auto& row : rows) {
        ids.push_back(row.Id);
    }
    return ids;
}

TEST_F(ConvertCompletedTest, AFinishedConversionIsStoredUnderTheNameItWasWrittenUnderWithItsProbe)
{
    std::string path = output("h264_aac_2s.mp4", "clip(1).mp4");
    ASSERT_EQ(convertservice::SaveConvertCompletedInfo(conversionOf(path)), "");

    // Task type 0 switches the filter off; the row itself was saved with type 1.
    std::vector<model::ConvertCompleted> rows = convertservice::GetConvertCompletedList(0);
    ASSERT_EQ(rows.size(), 1u);
    const model::ConvertCompleted& row = rows[0];
    // The expected picture size is read from the file by ffprobe and not written down here, so the
    // fixture clip can be replaced without changing it. It needs the video to be stream 0.
    nlohmann::json probe = lumettest::ffprobe(path);
    EXPECT_EQ(row.FileName, "clip(1).mp4");
    EXPECT_EQ(row.FileDir, outputDir_);
    EXPECT_EQ(row.Uuid, "uuid-item");
    EXPECT_EQ(row.TaskId, "task-1");
    EXPECT_EQ((std::vector<int64_t>{row.FileType, row.TaskType, row.Mode}), (std::vector<int64_t>{2, 1, 1}));
    EXPECT_EQ(row.Format, "MP4");
    EXPECT_EQ(row.Size, static_cast<int64_t>(std::filesystem::file_size(path)));
    // Milliseconds. The clip is nominally 2 s long, and 100 ms of slack covers audio and video
    // streams that don't end at exactly the same moment.
    EXPECT_NEAR(row.Duration, 2000, 100);
    EXPECT_EQ(row.Resolution, std::to_string(probe["streams"][0]["width"].get<int>()) + "*" +
                                  std::to_string(probe["streams"][0]["height"].get<int>()));
    EXPECT_GT(row.VideoBitrate, 0);
    EXPECT_GT(row.AudioBitrate, 0);
    EXPECT_EQ(row.Thumbnail, "/thumbs/source.jpg");
    EXPECT_EQ(row.ConvertInfo, R"({"uuid":"uuid-item"})");
    // Fixed-width fields from year down to second make the text sort in time order.
    EXPECT_TRUE(std::regex_match(row.Created, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << row.Created;
    EXPECT_EQ(row.Updated, row.Created);

    std::optional<model::ConvertCompleted> byId = convertservice::GetConvertedInfoById(row.Id);
    ASSERT_TRUE(byId.has_value());
    EXPECT_EQ(byId->FileName, "clip(1).mp4");
    EXPECT_EQ(byId->ConvertInfo, row.ConvertInfo);
}

TEST_F(ConvertCompletedTest, AnOutputThatCannotBeProbedIsStoredWithZeros)
{
    // Nothing was written at this path, so there is nothing to probe. The save must still succeed:
    // the name is cut from the path alone, and the measured values fall back to zero.
    ASSERT_EQ(convertservice::SaveConvertCompletedInfo(conversionOf(outputDir_ + "/gone.mp4")), "");
    std::vector<model::ConvertCompleted> rows = convertservice::GetConvertCompletedList(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FileName, "gone.mp4");
    EXPECT_EQ(rows[0].Resolution, "0*0");
    EXPECT_EQ((std::vector<int64_t>{rows[0].Duration, rows[0].Size, rows[0].VideoBitrate, rows[0].AudioBitrate}),
              (std::vector<int64_t>{0, 0, 0, 0}));
}

TEST_F(ConvertCompletedTest, TheListIsNewestFirstWithTiesInWritingOrderAndFiltersByTaskType)
{
    insertAt("2026-01-01 10:00:00", 3);  // id 1
    insertAt("2026-01-01 10:00:01", 1);  // id 2
    insertAt("2026-01-01 10:00:00", 1);  // id 3
    insertAt("2026-01-01 09:59:59", 3);  // id 4
    insertAt("2026-01-01 10:00:00", 2);  // id 5
    // Id 2 is a second later than the rest and leads. Ids 1, 3 and 5 share 10:00:00 and keep their
    // writing order, and id 4, one second earlier, comes last.
    EXPECT_EQ(idsOf(convertservice::GetConvertCompletedList(0)), (std::vector<int64_t>{2, 1, 3, 5, 4}));
    // A negative type behaves like 0 and filters nothing, while an unused positive type such as 4
    // gives an empty list.
    EXPECT_EQ(idsOf(convertservice::GetConvertCompletedList(-1)), (std::vector<int64_t>{2, 1, 3, 5, 4}));
    EXPECT_EQ(idsOf(convertservice::GetConvertCompletedList(3)), (std::vector<int64_t>{1, 4}));
    EXPECT_EQ(idsOf(convertservice::GetConvertCompletedList(1)), (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(convertservice::GetConvertCompletedList(4).empty());
}

TEST_F(ConvertCompletedTest, AMergeIsStoredOnlyWhenItsOutputFileExists)
{
    FinishedMerge merge;
    merge.FirstUuid = "uuid-first";
    merge.FileType = 2;
    merge.TaskType = 4;
    merge.Mode = 0;
    merge.Format = "MP4";
    merge.SavePath = outputDir_;
    merge.MergeConfig = R"({"save_path":"x"})";

    merge.OutputPath = outputDir_ + "/clip_Merged.mp4";
    EXPECT_EQ(convertservice::SaveMergeCompletedInfo(merge), "all file merge failed");
    // A folder now has the output's name. The path exists but is no file, so the merge must still
    // be refused.
    std::filesystem::create_directory(merge.OutputPath);
    EXPECT_EQ(convertservice::SaveMergeCompletedInfo(merge), "all file merge failed");
    // Checked with the filter off, so a row left by either refused save would show up under
    // whatever type it had.
    EXPECT_TRUE(convertservice::GetConvertCompletedList(0).empty());

    merge.OutputPath = output("h264_aac_2s.mp4", "clip_Merged(1).mp4");
    ASSERT_EQ(convertservice::SaveMergeCompletedInfo(merge), "");
    std::vector<model::ConvertCompleted> rows = convertservice::GetConvertCompletedList(4);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Uuid, "uuid-first");
    EXPECT_EQ(rows[0].TaskId, "");
    EXPECT_EQ(rows[0].FileDir, outputDir_);
    EXPECT_EQ(rows[0].FileName, "clip_Merged(1).mp4");
    EXPECT_EQ(rows[0].ConvertInfo, R"({"save_path":"x"})");
    EXPECT_NEAR(rows[0].Duration, 2000, 100);
    // A fresh picture of the merged output, not a source's.
    ASSERT_NE(rows[0].Thumbnail, "");
    // parent_path() drops the trailing slash, which ThumbnailDir() has, so it is put back before
    // comparing.
    EXPECT_EQ(std::filesystem::path(rows[0].Thumbnail).parent_path().string() + "/", common::ThumbnailDir());
    EXPECT_FALSE(lumettest::ffprobe(rows[0].Thumbnail).is_null());
}

TEST_F(ConvertCompletedTest, TheEndHandlersCopyOfATaskOrAMergeIsWhatGetsStored)
{
    auto info = std::make_shared<handlemodel::ConvertInfo>();
    info->Uuid = "uuid-copy";
    info->TaskId = "task-copy";
    info->FileType = 1;
    info->TaskType = 3;
    info->Mode = 1;
    info->Status = 4;
    info->TargetFile.FileDir = outputDir_;
    // The requested name differs from the song(1).mp3 that the engine configuration holds below.
    // The row must show the latter, while the stored JSON keeps the requested one.
    info->TargetFile.FileName = "song.mp3";
    info->TargetFile.Format = "MP3";
    info->TargetFile.Thumbnail = "/thumbs/song.jpg";
    info->SdkDstConfig.FileName = output("mp3_1s.mp3", "song(1).mp3");
    ASSERT_EQ(convertservice::SaveConvertCompletedInfo(convertservice::FinishedConversionOf(*info)), "");

    // The merge has no type or format of its own here: uuid, file type, task type and format come
    // from the first item, the mode from the engine configuration. That gives 1, 3, 2 where the
    // item's own row has 1, 3, 1.
    handlemodel::ConvertMergeConfig merge;
    merge.FirstConvertInfo = info;
    // The file really lies in outputDir_, not in this folder, which shows that the row's folder
    // follows SavePath and not the output path.
    merge.SavePath = outputDir_ + "/merged";
    merge.SdkDstConfig.Mode = 2;
    merge.SdkDstConfig.FileName = output("h264_aac_2s.mp4", "song_Merged.mp4");
    ASSERT_EQ(convertservice::SaveMergeCompletedInfo(convertservice::FinishedMergeOf(merge)), "");

    std::vector<model::ConvertCompleted> rows = convertservice::GetConvertCompletedList(3);
    ASSERT_EQ(rows.size(), 2u);
    // The two saves may fall in the same second or in different ones, and newest-first order would
    // then differ. Sorting by id restores the writing order for the checks below.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    EXPECT_EQ(rows[0].Uuid, "uuid-copy");
    EXPECT_EQ(rows[0].TaskId, "task-copy");
    EXPECT_EQ(rows[0].FileDir, outputDir_);
    EXPECT_EQ(rows[0].FileName, "song(1).mp3");
    EXPECT_EQ((std::vector<int64_t>{rows[0].FileType, rows[0].TaskType, rows[0].Mode}),
              (std::vector<int64_t>{1, 3, 1}));
    EXPECT_EQ(rows[0].Format, "MP3");
    EXPECT_EQ(rows[0].Thumbnail, "/thumbs/song.jpg");
    handlemodel::ConvertInfo stored;
    std::string error;
    ASSERT_TRUE(global::decodeJson(rows[0].ConvertInfo, stored, error)) << error;
    EXPECT_EQ(stored.TargetFile.FileName, "song.mp3");
    EXPECT_EQ(stored.Status, 4);

    EXPECT_EQ(rows[1].Uuid, "uuid-copy");
    EXPECT_EQ(rows[1].TaskId, "");
    EXPECT_EQ(rows[1].FileDir, outputDir_ + "/merged");
    EXPECT_EQ(rows[1].FileName, "song_Merged.mp4");
    EXPECT_EQ((std::vector<int64_t>{rows[1].FileType, rows[1].TaskType, rows[1].Mode}),
              (std::vector<int64_t>{1, 3, 2}));
    // Taken from the first item, although the merged file is an mp4.
    EXPECT_EQ(rows[1].Format, "MP3");
    handlemodel::ConvertMergeConfig storedMerge;
    ASSERT_TRUE(global::decodeJson(rows[1].ConvertInfo, storedMerge, error)) << error;
    EXPECT_EQ(storedMerge.SavePath, outputDir_ + "/merged");
    ASSERT_TRUE(storedMerge.FirstConvertInfo);
    EXPECT_EQ(storedMerge.FirstConvertInfo->Uuid, "uuid-copy");
}

TEST_F(ConvertCompletedTest, WithoutADatabaseNothingIsStoredAndTheListIsEmpty)
{
    // Written before the database goes away, so the output is a real file and the merge below is
    // refused for the database, not for a missing output.
    std::string path = output("mp3_1s.mp3", "song.mp3");
    loseTheDatabase();
    EXPECT_EQ(convertservice::SaveConvertCompletedInfo(conversionOf(path)), "SaveConvertCompletedInfo db error");
    FinishedMerge merge;
    merge.OutputPath = path;
    EXPECT_EQ(convertservice::SaveMergeCompletedInfo(merge), "SaveMergeCompletedInfo db error");
    EXPECT_TRUE(convertservice::GetConvertCompletedList(0).empty());
    EXPECT_FALSE(convertservice::GetConvertedInfoById(1).has_value());
}

}  // namespace
