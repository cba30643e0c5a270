/*
 * Runs one set of checks against two editors, EditProcess and EditProcess2, which are expected to
 * behave alike apart from a line number in an error message. A test hands the editor a JSON
 * document through a setter, sends a small synthetic picture through edit() and probes pixels of
 * the result. edit() turns the BGR picture into a frame, calls processImage and turns the frame
 * back, so colours are mostly compared with a tolerance. Settings stay in the editor between
 * pictures, so an unedited reference has to be taken before the first setter call.
 */
#include "multimedia/videoedit/editprocess.h"
#include "multimedia/videoedit/editprocess2.h"
#include "multimedia/base/frame.h"
#include "multimedia/videoedit/imageprocess.h"

#include "support/picturefile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

using multimedia::EditProcess;
using multimedia::EditProcess2;
using multimedia::FramePtr;
using multimedia::ImageProcess;

namespace {

// Four 16x16 quadrants of distinct colours on a 32x32 picture, so that
// crops, turns and flips can be told apart after the YUV round trips.
const cv::Vec3b kTopLeft(255, 0, 0), kTopRight(0, 255, 0), kBottomLeft(0, 0, 255), kBottomRight(255, 255, 255);

// Colours are in OpenCV's BGR order, so (255, 0, 0) is blue. The side of 32 is a multiple of 16,
// so the editor's width cut leaves it whole, and probes at 8 or 24 fall mid-quadrant, away from
// the edges that chroma subsampling blurs.
cv::Mat quadrants()
{
    cv::Mat picture(32, 32, CV_8UC3);
    picture(cv::Rect(0, 0, 16, 16)).setTo(cv::Scalar(kTopLeft[0], kTopLeft[1], kTopLeft[2]));
    picture(cv::Rect(16, 0, 16, 16)).setTo(cv::Scalar(kTopRight[0], kTopRight[1], kTopRight[2]));
    picture(cv::Rect(0, 16, 16, 16)).setTo(cv::Scalar(kBottomLeft[0], kBottomLeft[1], kBottomLeft[2]));
    picture(cv::Rect(16, 16, 16, 16)).setTo(cv::Scalar(kBottomRight[0], kBottomRight[1], kBottomRight[2]));
    return picture;
}

// One channel that is off by more than the tolerance fails the pixel. The bytes are promoted to
// int before the subtraction, so 250 against 255 gives -5 and not a wrapped 251.
bool near(const cv::Vec3b& a, const cv::Vec3b& b, int tolerance = 12)
{
    for (int c = 0; c < 3; ++c) {
        if (std::abs(a[c] - b[c]) > tolerance) {
            return false;
        }
    }
    return true;
}

// Returns a copy of the pixel, so it can be used on the temporary picture that edit() returns; a
// reference into that picture would dangle once the temporary is gone.
cv::Vec3b pixelAt(const cv::Mat& picture, int row, int col)
{
    return picture.at<cv::Vec3b>(row, col);
}

// std::to_string takes the bytes as int, so a failure prints numbers; streaming the bytes directly
// would print characters.
std::string toText(const cv::Vec3b& v)
{
    return "(" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + ")";
}

// The ASSERT macros of gtest need a void function, so a null result is recorded with EXPECT and
// gives an empty picture.
template <class Editor>
cv::Mat edit(Editor& editor, const cv::Mat& picture)
{
    FramePtr frame = ImageProcess::cvMat2frame(picture);
    // An arbitrary stamp that must not survive the edit: the result is expected to carry
    // AV_NOPTS_VALUE.
    frame->pts = 1234;
    FramePtr out = editor.processImage(std::move(frame));
    EXPECT_TRUE(out);
    if (!out) {
        return {};
    }
    EXPECT_EQ(out->format, AV_PIX_FMT_YUV420P);
    EXPECT_EQ(out->pts, AV_NOPTS_VALUE);
    return ImageProcess::frame2cvMat(std::move(out));
}

template <class Editor>
class PictureEditor : public testing::Test {
public:
    // The expected error text names a line number that differs between the editors: 147 for
    // EditProcess, 146 for EditProcess2.
    static int errorLine() { return std::is_same_v<Editor, EditProcess> ? 147 : 146; }

    std::string writePicture(const cv::Mat& picture, const std::string& name)
    {
        std::string path = dir_ + "/" + name;
        EXPECT_TRUE(lumettest::writePng(path, picture));
        return path;
    }

    // gtest builds a new fixture object for each test, so makeTempDir runs once per test and
    // editor type.
    std::string dir_ = lumettest::makeTempDir("editor");
};

using Editors = testing::Types<EditProcess, EditProcess2>;
// Instantiates the tests below once per editor type. Inside them TypeParam is the editor, and
// fixture members need this-> because the base class depends on a template parameter.
TYPED_TEST_SUITE(PictureEditor, Editors);

TYPED_TEST(PictureEditor, WithoutSettingsOnlyTheWidthIsCutToAMultipleOf16)
{
    TypeParam editor;
    cv::Mat picture(40, 50, CV_8UC3, cv::Scalar(40, 120, 200));
    cv::Mat out = edit(editor, picture);
    // 50 / 16 is 3, so 48 columns remain, while the even height of 40 stays. cv::Size takes the
    // width first, unlike the Mat constructor, which takes rows first.
    ASSERT_EQ(out.size(), cv::Size(48, 40));
    EXPECT_TRUE(near(out.at<cv::Vec3b>(20, 47), cv::Vec3b(40, 120, 200), 4));

    // An odd height cannot be 4:2:0: the last row goes, and nothing aborts.
    FramePtr odd = multimedia::makeFrame();
    odd->width = 318;
    odd->height = 181;
    // In 4:4:4 the chroma planes are as large as the luma plane, so one loop fills all three
    // alike. Format and size must be set before av_frame_get_buffer, which derives the plane sizes
    // from them.
    odd->format = AV_PIX_FMT_YUV444P;
    ASSERT_GE(av_frame_get_buffer(odd.get(), 0), 0);
    for (int plane = 0; plane < 3; ++plane) {
        for (int row = 0; row < 181; ++row) {
            // Rows lie linesize bytes apart, which can exceed 318 because of alignment padding.
            // Chroma 128 is neutral, so the picture is a flat grey.
            std::fill_n(odd->data[plane] + row * odd->linesize[plane], 318, plane == 0 ? 100 : 128);
        }
    }
    FramePtr edited = editor.processImage(std::move(odd));
    ASSERT_TRUE(edited);
    // 318 / 16 is 19, and 19 * 16 is 304.
    EXPECT_EQ(edited->width, 304);
    EXPECT_EQ(edited->height, 180);
}

TYPED_TEST(PictureEditor, OutWidthTable)
{
    TypeParam editor;
    // Rounds down to a multiple of 16 with no lower bound: 1918 gives 119 * 16 = 1904, and 15
    // gives 0.
    for (auto [width, expected] : std::vector<std::pair<int, int>>{{1920, 1920}, {1918, 1904}, {15, 0}, {16, 16}}) {
        EXPECT_EQ(editor.getOutWidth(width), expected) << width;
    }
}

TYPED_TEST(PictureEditor, CropTurnsCanvasAndFlipRunInThatOrder)
{
    TypeParam editor;
    // The top half, turned clockwise (16 wide, 32 high), fitted onto a 64x32
    // canvas keeping its aspect, then mirrored.
    EXPECT_EQ(editor.setVideoCrop(R"({"x": 0, "y": 0, "width": 32, "height": 16, "rotate": 90,
        "pad_width": 64, "pad_height": 32, "scaling_mode": 1, "reversal": 1})"),
              0);
    cv::Mat out = edit(editor, quadrants());
    // The canvas sets the size. The turned 16x32 picture already has the canvas height, so it
    // keeps its scale and fills 16 of the 64 columns: column 32 hits it, columns 4 and 60 hit the
    // bars.
    ASSERT_EQ(out.size(), cv::Size(64, 32));
    // After the turn the left column of the top half (blue) is on top, the
    // right one (green) below; the mirror keeps that order.
    EXPECT_TRUE(near(out.at<cv::Vec3b>(8, 32), kTopLeft)) << toText(out.at<cv::Vec3b>(8, 32));
    EXPECT_TRUE(near(out.at<cv::Vec3b>(24, 32), kTopRight)) << toText(out.at<cv::Vec3b>(24, 32));
    EXPECT_TRUE(near(out.at<cv::Vec3b>(16, 4), cv::Vec3b(0, 0, 0))) << "black bars";
    EXPECT_TRUE(near(out.at<cv::Vec3b>(16, 60), cv::Vec3b(0, 0, 0)));

    // A later document replaces the steps; the flip alone mirrors.
    editor.setVideoCrop(R"({"reversal": 1})");
    out = edit(editor, quadrants());
    // A size of 32x32 instead of 64x32 shows that the earlier canvas is gone along with the crop
    // and the turn.
    ASSERT_EQ(out.size(), cv::Size(32, 32));
    EXPECT_TRUE(near(out.at<cv::Vec3b>(8, 8), kTopRight));
}

TYPED_TEST(PictureEditor, NestedCropDocumentsAreNotLookedInto)
{
    TypeParam editor;
    editor.setVideoCrop(R"({"crop_src": {"x": 16, "y": 0, "width": 16, "height": 16, "rotate": 90, "reversal": 1},
        "crop_dst": {"scaling_mode": 3}, "pad_width": 64, "pad_height": 64})");
    cv::Mat out = edit(editor, quadrants());
    // Had crop_src been applied, the green quadrant would show at (8, 8). The pad sizes do stand
    // at the top level, but without a scaling_mode beside them they do not change the size either.
    ASSERT_EQ(out.size(), cv::Size(32, 32));
    EXPECT_TRUE(near(out.at<cv::Vec3b>(8, 8), kTopLeft));
}

TYPED_TEST(PictureEditor, EffectsWithEveryKeyZeroStillSharpen)
{
    TypeParam editor;
    // The quadrant edges matter here: sharpening a flat picture would leave nothing to measure.
    cv::Mat picture = quadrants();
    cv::Mat plain = edit(editor, picture);
    editor.setVideoEffect(R"({"brightness": 0, "contrast": 0, "saturation": 0, "white_balance": 0,
        "sharpness": 0, "video_enhancement": 0, "filter": 0})");
    cv::Mat zero = edit(editor, picture);
    EXPECT_GT(cv::norm(zero, plain, cv::NORM_INF), 0);
    // The denoise step is never enabled: "noise" changes nothing.
    editor.setVideoEffect(R"({"brightness": 0, "contrast": 0, "saturation": 0, "white_balance": 0,
        "sharpness": 0, "video_enhancement": 0, "filter": 0, "noise": 100})");
    // A maximum difference of 0 means that the two pictures are identical in every byte.
    EXPECT_EQ(cv::norm(edit(editor, picture), zero, cv::NORM_INF), 0);

    // Brightness is an offset on the pixel value, 100 + 40 = 140. The flat picture has no edges,
    // so sharpening cannot disturb the reading.
    editor.setVideoEffect(R"({"brightness": 40, "contrast": 0, "saturation": 0, "sharpness": 0})");
    cv::Mat brighter = edit(editor, cv::Mat(32, 32, CV_8UC3, cv::Scalar(100, 100, 100)));
    EXPECT_TRUE(near(brighter.at<cv::Vec3b>(16, 16), cv::Vec3b(140, 140, 140), 4))
        << toText(brighter.at<cv::Vec3b>(16, 16));
}

TYPED_TEST(PictureEditor, WatermarkTypeChoosesTheListAndTheFirstThreeDraw)
{
    const std::string red = this->writePicture(cv::Mat(8, 8, CV_8UC3, cv::Scalar(0, 0, 255)), "red.png");
    // Builds a 16x16 entry at the given column. The 8x8 red file has to be scaled up to fill it.
    auto picture = [&](int x) {
        return nlohmann::json{{"x", x}, {"y", 0}, {"width", 16}, {"height", 16}, {"transparency", 100},
                              {"file_path", red}};
    };
    nlohmann::json pictures = nlohmann::json::array({picture(0), picture(16), picture(32), picture(48)});
    cv::Mat black(16, 64, CV_8UC3, cv::Scalar::all(0));

    TypeParam editor;
    editor.setWatermark(nlohmann::json{{"watermark_type", 1}, {"pictures", pictures}}.dump());
    cv::Mat out = edit(editor, black);
    // The columns are the centres of the first three squares, and channel 2 is red in BGR.
    for (int x : {8, 24, 40}) {
        EXPECT_GT(out.at<cv::Vec3b>(8, x)[2], 200) << x;
    }
    EXPECT_LT(out.at<cv::Vec3b>(8, 56)[2], 30) << "the fourth picture is not drawn";

    editor.setWatermark(
        nlohmann::json{{"watermark_type", 2}, {"pictures", pictures}, {"texts", nlohmann::json::array()}}.dump());
    EXPECT_LT(pixelAt(edit(editor, black), 8, 8)[2], 30) << "type 2 ignores the pictures";

    // The inner braces make a JSON array with one entry, now at the place the fourth picture had
    // before.
    editor.setWatermark(nlohmann::json{{"watermark_type", 1}, {"pictures", {picture(48)}}}.dump());
    out = edit(editor, black);
    EXPECT_LT(out.at<cv::Vec3b>(8, 8)[2], 30) << "a new set replaces the old one";
    EXPECT_GT(out.at<cv::Vec3b>(8, 56)[2], 200);

    editor.setWatermark(nlohmann::json{{"watermark_type", 0}, {"pictures", pictures}}.dump());
    EXPECT_LT(pixelAt(edit(editor, black), 8, 56)[2], 30) << "type 0 removes all";
}

TYPED_TEST(PictureEditor, TextWatermarksTakeTheirWeightFromTheFontTransparency)
{
    const std::string white = this->writePicture(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(255)), "text.png");
    // The two weights contradict each other on purpose: with transparency 0 and font_transparency
    // 100, a white square can only come from the font's value.
    nlohmann::json text = {{"x", 0},          {"y", 0},          {"width", 16},
                           {"height", 16},    {"file_path", white}, {"transparency", 0},
                           {"text_attribute", {{"font_transparency", 100}, {"font_word", "hi"}}}};
    TypeParam editor;
    editor.setWatermark(nlohmann::json{{"watermark_type", 2}, {"texts", {text}}}.dump());
    cv::Mat out = edit(editor, cv::Mat(16, 32, CV_8UC3, cv::Scalar::all(0)));
    EXPECT_GT(out.at<cv::Vec3b>(8, 8)[0], 240);
    // Column 24 lies outside the 16 pixel wide entry and has to stay black.
    EXPECT_LT(out.at<cv::Vec3b>(8, 24)[0], 20);

    // Without a font transparency the weight reads as null: nothing is drawn.
    text.erase("text_attribute");
    editor.setWatermark(nlohmann::json{{"watermark_type", 2}, {"texts", {text}}}.dump());
    EXPECT_LT(pixelAt(edit(editor, cv::Mat(16, 32, CV_8UC3, cv::Scalar::all(0))), 8, 8)[0], 20);
}

TYPED_TEST(PictureEditor, UnreadableWatermarksRemoveAllAndSayWhichLine)
{
    const std::string red = this->writePicture(cv::Mat(8, 8, CV_8UC3, cv::Scalar(0, 0, 255)), "red.png");
    const std::string good = nlohmann::json{{"watermark_type", 1},
                                            {"pictures", {{{"x", 0}, {"y", 0}, {"width", 16}, {"height", 16},
                                                           {"transparency", 100}, {"file_path", red}}}}}
                                 .dump();
    // For EditProcess this reads "setWatermark - 147 error" and a newline.
    const std::string expectedLine = "setWatermark - " + std::to_string(this->errorLine()) + " error\n";
    cv::Mat black(16, 16, CV_8UC3, cv::Scalar::all(0));
    for (const std::string& bad : {std::string("{not json"), std::string(R"([1, 2])"),
                                   std::string(R"({"watermark_type": "1"})"),
                                   std::string(R"({"watermark_type": 1, "pictures": 5})"),
                                   std::string(R"({"watermark_type": 2, "texts": [3]})")}) {
        // A new editor that first draws the good watermark, so that its absence afterwards proves
        // the bad document removed it.
        TypeParam editor;
        editor.setWatermark(good);
        ASSERT_GT(pixelAt(edit(editor, black), 8, 8)[2], 200);
        // Capturing starts after the good document, so the exact comparison sees just the output
        // of the bad one. The call still returns 0, so stderr is where the failure shows.
        testing::internal::CaptureStderr();
        EXPECT_EQ(editor.setWatermark(bad), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expectedLine) << bad;
        EXPECT_LT(pixelAt(edit(editor, black), 8, 8)[2], 30) << bad;
    }
    // An empty list draws nothing and is no error.
    TypeParam editor;
    testing::internal::CaptureStderr();
    // An empty object counts as an empty list here, whereas the number 5 above is an error.
    editor.setWatermark(R"({"watermark_type": 1, "pictures": {}})");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TYPED_TEST(PictureEditor, CloseLeavesLaterWatermarksWithoutEntries)
{
    const std::string red = this->writePicture(cv::Mat(8, 8, CV_8UC3, cv::Scalar(0, 0, 255)), "red.png");
    TypeParam editor;
    // Closing comes before the watermark is set. The editor still has to deliver pictures
    // afterwards, since edit() expects a frame.
    EXPECT_EQ(editor.close(), 0);
    editor.setWatermark(nlohmann::json{{"watermark_type", 1},
                                       {"pictures", {{{"x", 0}, {"y", 0}, {"width", 16}, {"height", 16},
                                                      {"transparency", 100}, {"file_path", red}}}}}
                            .dump());
    EXPECT_LT(pixelAt(edit(editor, cv::Mat(16, 16, CV_8UC3, cv::Scalar::all(0))), 8, 8)[2], 30);
}

}  // namespace
