// The export's picture size rules and the engine documents of an edit item.

#include <gtest/gtest.h>

#include "service/app/controllers/edit/exportsize.h"
#include "service/app/services/editservice/edittaskparts.h"
#include "support/testsupport.h"

namespace {

using handlemodel::EditInfo;

// The source is 1920x1080 in each item. The target starts at 11x22, a size that none of the rules
// produces, so finding it afterwards means that the call left the target alone.
EditInfo videoItem(int64_t cropW, int64_t cropH, int64_t rotate, int64_t canvasW, int64_t canvasH, int64_t mode)
{
    EditInfo item;
    item.MediaInfo.Format = 2;
    item.MediaInfo.HasVideo = 1;
    item.MediaInfo.VideoInfo.Width = 1920;
    item.MediaInfo.VideoInfo.Height = 1080;
    item.Configure.CutOut.CropSrc.Width = cropW;
    item.Configure.CutOut.CropSrc.Height = cropH;
    item.Configure.CutOut.CropSrc.Rotate = rotate;
    item.Configure.CutOut.CropDst.BgW = canvasW;
    item.Configure.CutOut.CropDst.BgH = canvasH;
    item.Configure.CutOut.CropDst.ScalingMode = mode;
    item.TargetFile.Video.ResolutionWidth = 11;
    item.TargetFile.Video.ResolutionHeight = 22;
    return item;
}

TEST(EditExportSize, FollowsTheResolutionTheSourceAndTheCanvas)
{
    struct Case {
        const char* name;
        EditInfo item;
        const char* resolution;
        int64_t width;
        int64_t height;
    };
    EditInfo audio;
    audio.MediaInfo.Format = 1;
    // With no source width the canvas is ignored and the chosen 1280x720 is used as it is, whereas
    // a known source with a 0x0 canvas keeps its old target.
    EditInfo noSourceSize = videoItem(0, 0, 0, 0, 0, 1);
    noSourceSize.MediaInfo.VideoInfo.Width = 0;
    // A fixed resolution gives the shorter side and the canvas its shape: 480 on a 1280x720 canvas
    // is 480 * 1280 / 720 = 853. AUTO starts from the crop. Fit keeps the width of 1920 and gets
    // 1920 * 1920 / 1080 = 3413; fill keeps the height of 1080 and gets 1080 * 1080 / 1920 = 607.
    // Fractions are cut off. A turn of 90 or 270 swaps the crop's sides first, which here already
    // matches the canvas, so fit and fill agree.
    const Case cases[] = {
        {"same canvas", videoItem(1920, 1080, 0, 1920, 1080, 1), "1280*720", 1280, 720},
        {"wide canvas 480", videoItem(1920, 1080, 0, 1280, 720, 1), "720*480", 853, 480},
        {"portrait canvas", videoItem(1920, 1080, 0, 1080, 1920, 1), "1920*1080", 1080, 1920},
        {"square canvas", videoItem(1920, 1080, 0, 500, 500, 1), "720*480", 480, 480},
        {"unknown text", videoItem(1920, 1080, 0, 1920, 1080, 1), "100*100", 0, 0},
        {"auto fit", videoItem(1920, 1080, 0, 1080, 1920, 1), "AUTO", 1920, 3413},
        {"auto fill", videoItem(1920, 1080, 0, 1080, 1920, 2), "AUTO", 607, 1080},
        {"auto turned fit", videoItem(1920, 1080, 90, 1080, 1920, 1), "AUTO", 1080, 1920},
        {"auto turned fill", videoItem(1920, 1080, 270, 1080, 1920, 2), "AUTO", 1080, 1920},
        {"auto free mode keeps", videoItem(1920, 1080, 0, 1080, 1920, 4), "AUTO", 11, 22},
        {"auto mode 0 keeps", videoItem(1920, 1080, 0, 1080, 1920, 0), "AUTO", 11, 22},
        {"auto crop height 0 keeps", videoItem(1920, 0, 0, 1080, 1920, 1), "AUTO", 11, 22},
        {"auto canvas height 0 keeps", videoItem(1920, 1080, 0, 1080, 0, 1), "AUTO", 11, 22},
        {"auto canvas width 0 keeps", videoItem(1920, 1080, 0, 0, 1920, 1), "AUTO", 11, 22},
        {"fixed canvas 0x0 keeps", videoItem(1920, 1080, 0, 0, 0, 1), "1280*720", 11, 22},
        {"no source size", noSourceSize, "1280*720", 1280, 720},
        {"audio auto", audio, "AUTO", 1920, 1080},
        {"audio fixed", audio, "1280*720", 1280, 720},
    };
    // Taken by value, because the call writes the new size into the item and the table is const.
    for (Case c : cases) {
        controllers::edit::setTargetWidthAndTargetHeight(c.item, c.resolution);
        EXPECT_EQ(c.item.TargetFile.Video.ResolutionWidth, c.width) << c.name;
        EXPECT_EQ(c.item.TargetFile.Video.ResolutionHeight, c.height) << c.name;
    }
}

TEST(EditExportDocuments, SendOnlyWhatIsInUse)
{
    EditInfo item;
    item.Uuid = "u1";
    item.SourceFile.FileAbsolutePath = "/media/a.mp4";
    // The subtitle has a path but nothing selects it for use, so it must be missing from the
    // engine's document.
    item.Configure.Subtitles.Subtitles.push_back({});
    item.Configure.Subtitles.Subtitles.back().FilePath = "/x.srt";
    // Type 1 selects pictures, so the text entry added below is left out although it is present in
    // the item.
    item.Configure.AddWatermark.WatermarkType = 1;
    item.Configure.AddWatermark.Pictures.push_back({});
    item.Configure.AddWatermark.Texts.push_back({});
    item.Configure.CutOut.CropSrc.AspectRatio = 3;
    item.Configure.Speed = 2;
    ortam_sdk::edit::SrcConfig source = editservice::getEditSrcConfig(item);
    EXPECT_EQ(source.FileName, "/media/a.mp4");
    EXPECT_TRUE(source.Config.Subtitles.Subtitles.empty());
    EXPECT_EQ(source.Config.Subtitles.SubtitleUsed, "");
    EXPECT_EQ(source.Config.AddWatermark.Pictures.size(), 1u);
    EXPECT_TRUE(source.Config.AddWatermark.Texts.empty());
    EXPECT_FLOAT_EQ(source.Config.Speed, 2.0f);
    // Type 3 is passed on as 0, no watermark, and the picture goes with it.
    item.Configure.AddWatermark.WatermarkType = 3;
    EXPECT_EQ(editservice::getEditSrcConfig(item).Config.AddWatermark.WatermarkType, 0);
    EXPECT_TRUE(editservice::getEditSrcConfig(item).Config.AddWatermark.Pictures.empty());
}

TEST(EditExportDocuments, TheDestinationTakesTheFormatAndAFreeName)
{
    std::string folder = lumettest::makeTempDir("out");
    EditInfo item;
    item.TargetFile.FileDir = folder;
    // The extension disagrees with the format on purpose. The format wins, in lower case, so the
    // result is holiday.mp4.
    item.TargetFile.FileName = "holiday.mov";
    item.TargetFile.Format = "MP4";
    item.TargetFile.Quality = 2;
    item.TargetFile.Video.CodeType = 103;
    auto first = editservice::getEditDstConfig(item);
    // The result can be empty, so it is tested before it is dereferenced.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FileName, folder + "/holiday.mp4");
    EXPECT_EQ(first->BitrateMode, 3);
    EXPECT_EQ(first->AudioConfig.CodecType, 201);
    // The item sets no audio values, so these are defaults; 262144 is 256 * 1024.
    EXPECT_EQ(first->AudioConfig.Bitrate, 262144);
    lumettest::writeFile(folder + "/holiday.mp4", "x");
    // The first call only chose a name and created no file. Now that the name is taken, the same
    // item gets the next number.
    EXPECT_EQ(editservice::getEditDstConfig(item)->FileName, folder + "/holiday(1).mp4");
    // A name that leads out of the target folder gives an empty result instead of a configuration.
    item.TargetFile.FileName = "../escape.mov";
    EXPECT_FALSE(editservice::getEditDstConfig(item));
}

}  // namespace
