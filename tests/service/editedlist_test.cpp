/*
 * Stores finished edit exports and reads them back from the edited list. Each test describes an
 * output with a FinishedEdit, saves it and compares the listed row with that description and with
 * the file itself. Saving also takes a snapshot of the output, and an output that gives no picture
 * or can't be probed is still listed. As with conversions, an empty return text means the row was
 * stored.
 */
#include "service/app/services/editservice/editedlist.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "finishedworkfixture.h"

namespace {

using editservice::FinishedEdit;

class EditedListTest : public FinishedWorkTest {
protected:
    // Everything but the output path is fixed, so differences between rows come from the file
    // alone.
    FinishedEdit editOf(const std::string& outputPath) const
    {
        FinishedEdit edit;
        edit.Uuid = "uuid-edit";
        edit.TaskId = "task-e";
        edit.ProjectId = "project-1";
        edit.Format = "MP4";
        edit.FileDir = outputDir_;
        edit.OutputPath = outputPath;
        edit.EditingSetting = R"({"status":4})";
        return edit;
    }
};

TEST_F(EditedListTest, AnExportIsListedUnderTheNameItWasWrittenUnderWithASnapshot)
{
    std::string path = output("h264_aac_640x360_10s.mp4", "clip(1).mp4");
    ASSERT_EQ(editservice::SaveEditCompletedInfo(editOf(path)), "");

    std::vector<model::EditedList> rows = editservice::GetEditedInfoList();
    ASSERT_EQ(rows.size(), 1u);
    const model::EditedList& row = rows[0];
    EXPECT_EQ(row.Uuid, "uuid-edit");
    EXPECT_EQ(row.TaskId, "task-e");
    EXPECT_EQ(row.ProjectId, "project-1");
    EXPECT_EQ(row.Format, "MP4");
    EXPECT_EQ(row.FileDir, outputDir_);
    EXPECT_EQ(row.FileName, "clip(1).mp4");
    // The fixture's size is written out here because its name states it: 640x360 and 10 s.
    EXPECT_EQ(row.Resolution, "640*360");
    EXPECT_NEAR(row.Duration, 10000, 100);
    EXPECT_EQ(row.Size, static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(row.EditingSetting, R"({"status":4})");
    EXPECT_EQ(row.Updated, row.Created);
    // The snapshot is the output's own picture in its own size.
    nlohmann::json picture = lumettest::ffprobe(row.Thumbnail);
    ASSERT_FALSE(picture.is_null()) << row.Thumbnail;
    // The snapshot isn't scaled down to a preview size.
    EXPECT_EQ(picture["streams"][0]["width"], 640);
    EXPECT_EQ(picture["streams"][0]["height"], 360);

    std::optional<model::EditedList> byId = editservice::GetEditedInfoById(row.Id);
    ASSERT_TRUE(byId.has_value());
    EXPECT_EQ(byId->Thumbnail, row.Thumbnail);
}

TEST_F(EditedListTest, OutputsWithoutPictureOrProbeAreStillListed)
{
    // A sound file can be probed but has no picture, so it keeps its duration and gets size 0*0
    // and no snapshot. The missing file after it loses duration and size as well.
    ASSERT_EQ(editservice::SaveEditCompletedInfo(editOf(output("mp3_1s.mp3", "voice.mp3"))), "");
    ASSERT_EQ(editservice::SaveEditCompletedInfo(editOf(outputDir_ + "/gone.mp4")), "");
    std::vector<model::EditedList> rows = editservice::GetEditedInfoList();
    ASSERT_EQ(rows.size(), 2u);
    // The rows are expected in the order in which they were saved.
    EXPECT_EQ(rows[0].FileName, "voice.mp3");
    EXPECT_EQ(rows[0].Resolution, "0*0");
    EXPECT_NEAR(rows[0].Duration, 1000, 100);
    EXPECT_EQ(rows[0].Thumbnail, "");
    EXPECT_EQ(rows[1].FileName, "gone.mp4");
    EXPECT_EQ(rows[1].Resolution, "0*0");
    EXPECT_EQ(rows[1].Duration, 0);
    EXPECT_EQ(rows[1].Size, 0);
    EXPECT_EQ(rows[1].Thumbnail, "");
}

TEST_F(EditedListTest, TheEndHandlersCopyOfAnItemIsWhatGetsStored)
{
    handlemodel::EditInfo info;
    info.Uuid = "uuid-copy";
    info.TaskId = "task-copy";
    info.ProjectId = "project-copy";
    info.Status = 4;
    info.TargetFile.FileDir = outputDir_;
    info.TargetFile.FileName = "clip.mov";
    info.TargetFile.Format = "MOV";
    // The name written by the engine, clip(2).mov, differs from the requested clip.mov. The row
    // shows the written one and the stored JSON keeps the request. The content is really an mp4,
    // so the MOV in the row can only come from TargetFile.
    info.SdkDstConfig.FileName = output("h264_aac_2s.mp4", "clip(2).mov");
    ASSERT_EQ(editservice::SaveEditCompletedInfo(editservice::FinishedEditOf(info)), "");

    std::vector<model::EditedList> rows = editservice::GetEditedInfoList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Uuid, "uuid-copy");
    EXPECT_EQ(rows[0].TaskId, "task-copy");
    EXPECT_EQ(rows[0].ProjectId, "project-copy");
    EXPECT_EQ(rows[0].Format, "MOV");
    EXPECT_EQ(rows[0].FileDir, outputDir_);
    EXPECT_EQ(rows[0].FileName, "clip(2).mov");
    handlemodel::EditInfo stored;
    std::string error;
    // The settings column holds the whole item as JSON, so decoding it must give back the status
    // and target name.
    ASSERT_TRUE(global::decodeJson(rows[0].EditingSetting, stored, error)) << error;
    EXPECT_EQ(stored.Status, 4);
    EXPECT_EQ(stored.TargetFile.FileName, "clip.mov");
}

TEST_F(EditedListTest, WithoutADatabase)
{
    // Reads report a lost database as an empty list or an empty optional, and only the save
    // returns a text.
    loseTheDatabase();
    EXPECT_EQ(editservice::SaveEditCompletedInfo(editOf(outputDir_ + "/x.mp4")), "SaveEditCompletedInfo db error");
    EXPECT_TRUE(editservice::GetEditedInfoList().empty());
    EXPECT_FALSE(editservice::GetEditedInfoById(1).has_value());
}

}  // namespace
