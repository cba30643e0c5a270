/*
 * Checks ImageProcess on small synthetic pictures whose results can be computed by hand or with a
 * direct OpenCV call. Entries are added under a filter type with JSON settings, process runs the
 * enabled ones in list order, and some tests call a single step directly to see its buffers or
 * messages. Settings that are unreadable, incomplete or out of range are expected to leave the
 * picture as it was. The ImageOverlay tests write picture files to a temporary directory and load
 * or draw them, and the last tests convert between cv::Mat and YUV frames.
 */
#include "multimedia/videoedit/imageprocess.h"

#include "multimedia/base/frame.h"

#include "support/picturefile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using multimedia::FramePtr;
using multimedia::ImageProcess;

namespace {

// A picture whose every pixel differs: B = x, G = y, R = x + y (mod 256).
cv::Mat gradient(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // at takes the row first, so y comes before x.
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(x % 256, y % 256, (x + y) % 256);
        }
    }
    return picture;
}

// The colour is given in OpenCV's B, G, R order, as are the pixel values in the tests below.
cv::Mat uniform(int width, int height, cv::Vec3b colour)
{
    return cv::Mat(height, width, CV_8UC3, cv::Scalar(colour[0], colour[1], colour[2]));
}

bool same(const cv::Mat& a, const cv::Mat& b)
{
    // Size and type are compared first because cv::norm throws when they differ. A maximum
    // difference of 0 means that every channel of every pixel is equal.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

cv::Mat rotated(const cv::Mat& picture, int code)
{
    cv::Mat out;
    cv::rotate(picture, out, code);
    return out;
}

cv::Mat flipped(const cv::Mat& picture, int code)
{
    cv::Mat out;
    // Code 1 mirrors left to right, code 0 top to bottom.
    cv::flip(picture, out, code);
    return out;
}

// Runs one entry of the given type over a copy of the picture.
cv::Mat runOne(ImageProcess::FilterType type, const std::string& settings, const cv::Mat& picture)
{
    // A new object for each run keeps buffers and entries of earlier runs out of the result. The
    // clone protects the caller's picture, which often serves as the expected value too.
    ImageProcess process;
    process.addFilter(type, settings, true);
    return process.process(picture.clone());
}

}  // namespace

TEST(ImageProcess, KeysCountPositionsAndModifyReachesEveryEqualKey)
{
    ImageProcess process;
    // The key is the entry's position in the list, counted from 0, and is handed out for disabled
    // entries too.
    EXPECT_EQ(process.addFilter(ImageProcess::kRotate_, "", false), "key_0");
    EXPECT_EQ(process.addFilter(ImageProcess::kReverse_, "", false), "key_1");
    // A key that matches no entry changes nothing and gives 0.
    EXPECT_EQ(process.modifyFilter("key_9", "{}", true), 0);

    cv::Mat picture = gradient(32, 16);
    EXPECT_TRUE(same(process.process(picture.clone()), picture));
    // modifyFilter replaces the settings and the enabled flag together, so an entry added empty
    // and disabled can be switched on here and off again below. The rotate entry stays disabled
    // throughout.
    process.modifyFilter("key_1", R"({"reversal": 1})", true);
    EXPECT_TRUE(same(process.process(picture.clone()), flipped(picture, 1)));
    process.modifyFilter("key_1", R"({"reversal": 1})", false);
    EXPECT_TRUE(same(process.process(picture.clone()), picture));
}

TEST(ImageProcess, DisabledOrUnreadableEntriesLeaveThePictureAlone)
{
    cv::Mat picture = gradient(48, 32);
    struct Case {
        ImageProcess::FilterType type;
        std::string settings;
        bool enable;
    };
    // The first entry has valid settings and is merely disabled. The others are enabled but fail
    // on a number given as text, on text that isn't JSON, on a null value, or on one absent key:
    // saturation, height, scaling_mode, sharpness or file_path.
    const std::vector<Case> cases = {
        {ImageProcess::kRotate_, R"({"rotate": 90})", false},
        {ImageProcess::kRotate_, R"({"rotate": "90"})", true},
        {ImageProcess::kRotate_, "not json", true},
        {ImageProcess::kBrightness_, R"({"brightness": 10, "contrast": 0})", true},
        {ImageProcess::kCrop_, R"({"x": 0, "y": 0, "width": 16})", true},
        {ImageProcess::kPad_, R"({"pad_width": 64, "pad_height": 64})", true},
        {ImageProcess::kSharp_, "{}", true},
        {ImageProcess::kFilter_, R"({"filter": null})", true},
        {ImageProcess::kImage_, R"({"x": 0, "y": 0, "width": 8, "height": 8, "transparency": 100})", true},
    };
    for (const Case& c : cases) {
        ImageProcess process;
        process.addFilter(c.type, c.settings, c.enable);
        EXPECT_TRUE(same(process.process(picture.clone()), picture)) << c.settings;
    }
}

TEST(ImageProcess, StepsRunInListOrder)
{
    cv::Mat picture = gradient(64, 32);
    ImageProcess process;
    // The order shows in the size. Cropping first gives 32x16, then 16x32 after the turn. Turning
    // first would make the picture 32 wide, and a crop reaching column 16 + 32 = 48 would no
    // longer fit.
    process.addFilter(ImageProcess::kCrop_, R"({"x": 16, "y": 8, "width": 32, "height": 16})", true);
    process.addFilter(ImageProcess::kRotate_, R"({"rotate": 90})", true);
    cv::Mat expected = rotated(picture(cv::Rect(16, 8, 32, 16)).clone(), cv::ROTATE_90_CLOCKWISE);
    EXPECT_TRUE(same(process.process(picture.clone()), expected));
}

TEST(ImageProcess, RotateAndReverseFollowTheirTables)
{
    // Width and height differ, so a quarter turn also changes the size and can't be mistaken for a
    // half turn.
    cv::Mat picture = gradient(40, 24);
    struct Case {
        ImageProcess::FilterType type;
        std::string settings;
        cv::Mat expected;
    };
    // The angle loses its fraction, so 270.9 acts as 270, and angles outside the table do nothing.
    // Reversal 1 mirrors left to right, 2 top to bottom, and 3 does both, which equals half a
    // turn; true counts as 1, and 4 has no meaning.
    const std::vector<Case> cases = {
        {ImageProcess::kRotate_, R"({"rotate": 90})", rotated(picture, cv::ROTATE_90_CLOCKWISE)},
        {ImageProcess::kRotate_, R"({"rotate": 180})", rotated(picture, cv::ROTATE_180)},
        {ImageProcess::kRotate_, R"({"rotate": 270.9})", rotated(picture, cv::ROTATE_90_COUNTERCLOCKWISE)},
        {ImageProcess::kRotate_, R"({"rotate": 45})", picture},
        {ImageProcess::kRotate_, R"({"rotate": 0})", picture},
        {ImageProcess::kReverse_, R"({"reversal": 1})", flipped(picture, 1)},
        {ImageProcess::kReverse_, R"({"reversal": 2})", flipped(picture, 0)},
        {ImageProcess::kReverse_, R"({"reversal": 3})", rotated(picture, cv::ROTATE_180)},
        {ImageProcess::kReverse_, R"({"reversal": true})", flipped(picture, 1)},
        {ImageProcess::kReverse_, R"({"reversal": 0})", picture},
        {ImageProcess::kReverse_, R"({"reversal": 4})", picture},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(runOne(c.type, c.settings, picture), c.expected)) << c.settings;
    }
    // Clockwise: the top-left pixel ends at the top-right corner.
    cv::Mat turned = runOne(ImageProcess::kRotate_, R"({"rotate": 90})", picture);
    // cv::Size takes the width first: 40x24 becomes 24 wide and 40 high. The assertion also keeps
    // the pixel read below within bounds.
    ASSERT_EQ(turned.size(), cv::Size(24, 40));
    EXPECT_EQ(turned.at<cv::Vec3b>(0, 23), picture.at<cv::Vec3b>(0, 0));
}

TEST(ImageProcess, BrightnessContrastAndSaturation)
{
    cv::Mat picture(1, 3, CV_8UC3);
    picture.at<cv::Vec3b>(0, 0) = {0, 100, 250};
    picture.at<cv::Vec3b>(0, 1) = {10, 20, 30};
    picture.at<cv::Vec3b>(0, 2) = {200, 128, 5};

    cv::Mat brighter = runOne(ImageProcess::kBrightness_, R"({"brightness": 10, "contrast": 0, "saturation": 0})",
                              picture);
    // The offset is added to each channel and clipped to a byte: 250 + 10 stops at 255.
    EXPECT_EQ(brighter.at<cv::Vec3b>(0, 0), cv::Vec3b(10, 110, 255));
    EXPECT_EQ(brighter.at<cv::Vec3b>(0, 2), cv::Vec3b(210, 138, 15));

    cv::Mat doubled = runOne(ImageProcess::kBrightness_, R"({"brightness": 0, "contrast": 200, "saturation": 0})",
                             picture);
    // Contrast 200 multiplies by 2 from zero, not around a middle grey: 10, 20, 30 become 20, 40,
    // 60, and 250 is clipped to 255. At -200 the factor is 0 and the picture turns black.
    EXPECT_EQ(doubled.at<cv::Vec3b>(0, 1), cv::Vec3b(20, 40, 60));
    EXPECT_EQ(doubled.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 200, 255));

    cv::Mat zero = runOne(ImageProcess::kBrightness_, R"({"brightness": 0, "contrast": -200, "saturation": 0})",
                          picture);
    // countNonZero accepts one channel only, so the three channels are laid out as a single wide
    // one.
    EXPECT_EQ(cv::countNonZero(zero.reshape(1)), 0);

    // Saturation moves the HSV saturation by the offset.
    cv::Mat grey = uniform(4, 4, {100, 100, 100});
    cv::Mat saturated = runOne(ImageProcess::kBrightness_, R"({"brightness": 0, "contrast": 0, "saturation": 60})",
                               grey);
    cv::Mat hsv;
    cv::cvtColor(saturated, hsv, cv::COLOR_BGR2HSV);
    // Grey has saturation 0 and value 100, so an offset of 60 should give saturation 60 with the
    // value unchanged. The margins allow for rounding on the way through 8-bit HSV and back.
    EXPECT_NEAR(hsv.at<cv::Vec3b>(0, 0)[1], 60, 3);
    EXPECT_NEAR(hsv.at<cv::Vec3b>(0, 0)[2], 100, 1);
}

// Each result's buffer is written again by the next call only once the
// caller has let go of it.
TEST(ImageProcess, BrightnessReusesOnlyAResultNoOneHolds)
{
    ImageProcess process;
    const std::string settings = R"({"brightness": 20, "contrast": 0, "saturation": 0})";
    cv::Mat first = process.brightness(uniform(4, 4, {100, 100, 100}), settings);
    cv::Mat second = process.brightness(uniform(4, 4, {10, 10, 10}), settings);
    // first still refers to its buffer, so the second call has to write elsewhere; otherwise first
    // would turn from 120 into 30.
    EXPECT_NE(second.data, first.data);
    EXPECT_EQ(first.at<cv::Vec3b>(3, 3), cv::Vec3b(120, 120, 120));
    EXPECT_EQ(second.at<cv::Vec3b>(3, 3), cv::Vec3b(30, 30, 30));

    // Its own result handed back in is not written while it is read.
    cv::Mat again = process.brightness(second, settings);
    EXPECT_EQ(again.at<cv::Vec3b>(0, 0), cv::Vec3b(50, 50, 50));
    EXPECT_EQ(second.at<cv::Vec3b>(0, 0), cv::Vec3b(30, 30, 30));

    // Only the address is remembered. A cv::Mat copy here would count as a holder and prevent the
    // reuse being tested.
    const uchar* buffer = again.data;
    first.release();
    second.release();
    again.release();
    cv::Mat reused = process.brightness(uniform(4, 4, {0, 0, 0}), settings);
    EXPECT_EQ(reused.data, buffer);
    EXPECT_EQ(reused.at<cv::Vec3b>(1, 2), cv::Vec3b(20, 20, 20));
    // Another size gets a buffer of its own.
    EXPECT_EQ(process.brightness(uniform(6, 2, {1, 2, 3}), settings).at<cv::Vec3b>(1, 5), cv::Vec3b(21, 22, 23));
}

TEST(ImageProcess, ColourMapsOneToTwentyOnly)
{
    cv::Mat picture = gradient(64, 8);
    // Computes the expected picture with OpenCV directly, for comparison with the numbered filter.
    auto mapped = [&](cv::ColormapTypes map) {
        cv::Mat out;
        cv::applyColorMap(picture, out, map);
        return out;
    };
    // Filter n selects OpenCV's map n - 1: 1 is AUTUMN (0), 13 is PARULA (12) and 20 is
    // TWILIGHT_SHIFTED (19).
    EXPECT_TRUE(same(runOne(ImageProcess::kFilter_, R"({"filter": 1})", picture), mapped(cv::COLORMAP_AUTUMN)));
    EXPECT_TRUE(same(runOne(ImageProcess::kFilter_, R"({"filter": 13})", picture), mapped(cv::COLORMAP_PARULA)));
    cv::Mat last = runOne(ImageProcess::kFilter_, R"({"filter": 20})", picture);
    EXPECT_TRUE(same(last, mapped(cv::COLORMAP_TWILIGHT_SHIFTED)));
    // TURBO has the value 20 in OpenCV, so this catches the number being used without subtracting
    // 1.
    EXPECT_FALSE(same(last, mapped(cv::COLORMAP_TURBO)));
    for (const char* settings : {R"({"filter": 0})", R"({"filter": 21})", R"({"filter": -3})"}) {
        EXPECT_TRUE(same(runOne(ImageProcess::kFilter_, settings, picture), picture)) << settings;
    }
}

TEST(ImageProcess, WhiteBalanceScalesEachChannelToItsBrightestReference)
{
    // 40 pixels: four bright ones above the reference, 36 dark ones at B+G+R 30.
    cv::Mat picture(4, 10, CV_8UC3, cv::Scalar(10, 10, 10));
    // All four bright pixels have the same sum, 350, but two lean to green and two to blue. The
    // reference means then lie below the channel maxima and give a visible scale.
    picture.at<cv::Vec3b>(0, 0) = {100, 200, 50};
    picture.at<cv::Vec3b>(0, 1) = {100, 200, 50};
    picture.at<cv::Vec3b>(0, 2) = {200, 100, 50};
    picture.at<cv::Vec3b>(0, 3) = {200, 100, 50};
    EXPECT_TRUE(same(runOne(ImageProcess::kWhiteBalance_, R"({"white_balance": 0.5})", picture), picture))
        << "0.5 reads as 0: off";

    // w = 100: the brightest 15 % (6 pixels) reach down to the sum 30, so the
    // four bright pixels form the reference: means B 150, G 150, R 50 against
    // the maxima 200, 200, 50.
    cv::Mat balanced = runOne(ImageProcess::kWhiteBalance_, R"({"white_balance": 100})", picture);
    // Blue and green are scaled by 200 / 150 and red by 50 / 50. So 100 becomes 133, 200 would be
    // 267 and is clipped to 255, and the dark 10 becomes 13 while its red stays 10.
    EXPECT_EQ(balanced.at<cv::Vec3b>(0, 0), cv::Vec3b(133, 255, 50));
    EXPECT_EQ(balanced.at<cv::Vec3b>(0, 2), cv::Vec3b(255, 133, 50));
    EXPECT_EQ(balanced.at<cv::Vec3b>(3, 9), cv::Vec3b(13, 13, 10));

    // w = -100: the brightest 5 % (2 pixels) stop at the sum 350, and no
    // pixel lies strictly above it: nothing to scale by.
    EXPECT_TRUE(same(runOne(ImageProcess::kWhiteBalance_, R"({"white_balance": -100})", picture), picture));

    // With every sum at 0 no pixel lies above the threshold, so there is no reference mean to
    // divide by.
    cv::Mat black = uniform(8, 8, {0, 0, 0});
    EXPECT_TRUE(same(runOne(ImageProcess::kWhiteBalance_, R"({"white_balance": 50})", black), black));
}

TEST(ImageProcess, ChannelCountMessageGoesToStandardOutput)
{
    cv::Mat single(4, 4, CV_8UC1, cv::Scalar(7));
    ImageProcess process;
    testing::internal::CaptureStdout();
    // Both steps are called directly on a one-channel picture. Each prints its line once and hands
    // the input back; the exact match below also rules out further output.
    cv::Mat balanced = process.WhiteBalcane_PRA(single, R"({"white_balance": 10})");
    cv::Mat enhanced = process.enhance(single, R"({"video_enhancement": 1})");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "The number of image channels is not 3.\nThe number of image channels is not 3.\n");
    EXPECT_TRUE(same(balanced, single));
    EXPECT_TRUE(same(enhanced, single));
}

TEST(ImageProcess, CropAcceptsRectanglesInsideThePictureOnly)
{
    cv::Mat picture = gradient(64, 32);
    // The rectangle touches both far edges, 16 + 48 = 64 and 2 + 30 = 32, and is still accepted.
    cv::Mat inside = runOne(ImageProcess::kCrop_, R"({"x": 16, "y": 2, "width": 48, "height": 30})", picture);
    EXPECT_TRUE(same(inside, picture(cv::Rect(16, 2, 48, 30))));
    // The first two go one past an edge, 17 + 48 = 65 and 3 + 30 = 33. Then come a negative start,
    // a zero width, and an x so large that x + width doesn't fit in a 32-bit int, so the bounds
    // check must not rely on such a sum.
    for (const char* settings : {
             R"({"x": 17, "y": 2, "width": 48, "height": 30})",
             R"({"x": 0, "y": 3, "width": 48, "height": 30})",
             R"({"x": -1, "y": 0, "width": 8, "height": 8})",
             R"({"x": 0, "y": 0, "width": 0, "height": 8})",
             R"({"x": 2147483647, "y": 0, "width": 8, "height": 8})",
         }) {
        EXPECT_TRUE(same(runOne(ImageProcess::kCrop_, settings, picture), picture)) << settings;
    }
}

TEST(ImageProcess, PadFitsThePictureOntoABlackCanvas)
{
    // A uniform colour stays the same under scaling, so the result can be compared exactly
    // whatever the interpolation.
    cv::Mat picture = uniform(400, 300, {50, 100, 150});
    struct Case {
        int mode;
        cv::Rect box;  // where the picture lands on the 1920x1080 canvas
    };
    // Keeping the proportions, 400x300 grows by the smaller of 1920 / 400 = 4.8 and 1080 / 300 =
    // 3.6, giving 1440x1080 with (1920 - 1440) / 2 = 240 black columns on either side. Modes 3 and
    // 4 leave no bars.
    const std::vector<Case> cases = {
        {3, cv::Rect(0, 0, 1920, 1080)},
        {4, cv::Rect(0, 0, 1920, 1080)},
        {5, cv::Rect(240, 0, 1440, 1080)},
        {1, cv::Rect(240, 0, 1440, 1080)},
        {2, cv::Rect(240, 0, 1440, 1080)},
    };
    for (const Case& c : cases) {
        std::string settings =
            R"({"pad_width": 1920, "pad_height": 1080, "scaling_mode": )" + std::to_string(c.mode) + "}";
        cv::Mat out = runOne(ImageProcess::kPad_, settings, picture);
        ASSERT_EQ(out.size(), cv::Size(1920, 1080)) << settings;
        cv::Mat expected(1080, 1920, CV_8UC3, cv::Scalar::all(0));
        expected(c.box).setTo(cv::Scalar(50, 100, 150));
        EXPECT_TRUE(same(out, expected)) << settings;
    }
    // At the corner but one column short of the canvas: that column is a bar.
    cv::Mat out = runOne(ImageProcess::kPad_, R"({"pad_width": 101, "pad_height": 50, "scaling_mode": 1})",
                         uniform(200, 100, {50, 100, 150}));
    // 200x100 is halved to 100x50. The one spare column can't be split, since 1 / 2 is 0 in
    // integers, so the picture starts at 0 and the bar is on the right.
    cv::Mat expected(50, 101, CV_8UC3, cv::Scalar::all(0));
    expected(cv::Rect(0, 0, 100, 50)).setTo(cv::Scalar(50, 100, 150));
    EXPECT_TRUE(same(out, expected));
}

TEST(ImageProcess, SharpAddsTheScaledLaplacian)
{
    cv::Mat square = uniform(16, 16, {100, 100, 100});
    // Flat areas have a Laplacian of 0, so only the border of the square can change.
    cv::rectangle(square, cv::Rect(4, 4, 8, 8), cv::Scalar(120, 120, 120), cv::FILLED);
    // Tall enough to be sharpened in several bands of rows, whose edges must
    // not show.
    cv::Mat noise(301, 37, CV_8UC3);
    cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(256));
    for (const cv::Mat& picture : {square, noise}) {
        // In these cases the scale is the setting divided by 80, except that 0 gives 0.1 instead
        // of switching the step off. The check that the output differs from the input depends on
        // that.
        for (auto [settings, scale] : std::vector<std::pair<std::string, double>>{
                 {R"({"sharpness": 0})", 0.1}, {R"({"sharpness": -80})", -1.0}, {R"({"sharpness": 40})", 0.5}}) {
            cv::Mat laplacian, expected;
            // An 8-bit Laplacian clips negative values to 0, so adding it can only brighten. Just
            // outside a side of the square it is 120 + 3 * 100 - 4 * 100 = 20, which scale 0.5
            // turns into 10 and the pixel into 110. At scale -1 that pixel stays, and the one just
            // inside rises from 120 to 140.
            cv::Laplacian(picture, laplacian, CV_8U, 1, scale, 0, cv::BORDER_DEFAULT);
            cv::add(picture, laplacian, expected);
            cv::Mat out = runOne(ImageProcess::kSharp_, settings, picture);
            EXPECT_TRUE(same(out, expected)) << settings << " on " << picture.cols << "x" << picture.rows;
            EXPECT_FALSE(same(out, picture)) << settings;
        }
    }
}

TEST(ImageProcess, DenoiseSmoothsNoiseAndEnhanceEqualises)
{
    // Grey noise: the luminance strength is the one the setting controls.
    cv::Mat grain(32, 32, CV_8UC1), noisy;
    cv::randn(grain, cv::Scalar(128), cv::Scalar(20));
    // Three equal channels make the noise pure luminance, with no colour noise.
    cv::merge(std::vector<cv::Mat>{grain, grain, grain}, noisy);
    cv::Mat cleaned = runOne(ImageProcess::kDenoise_, R"({"noise": 300})", noisy);
    cv::Scalar noisyDev, cleanedDev, mean;
    // As one channel, the whole picture yields a single deviation, found at index 0.
    cv::meanStdDev(noisy.reshape(1), mean, noisyDev);
    cv::meanStdDev(cleaned.reshape(1), mean, cleanedDev);
    EXPECT_LT(cleanedDev[0], noisyDev[0] / 2);

    cv::Mat dull = gradient(64, 64);
    cv::Mat narrow;
    dull.convertTo(narrow, -1, 0.25, 100);  // values squeezed into 100..164
    EXPECT_TRUE(same(runOne(ImageProcess::kEnhance_, R"({"video_enhancement": 0})", narrow), narrow));
    cv::Mat enhanced = runOne(ImageProcess::kEnhance_, R"({"video_enhancement": 1})", narrow);
    double low, high;
    cv::minMaxLoc(enhanced.reshape(1), &low, &high);
    // Equalising has to stretch the narrow range to both ends of a byte.
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 255);
}

TEST(ImageProcess, OpenCvErrorsEndInOneLineAndLeaveThePicture)
{
    // Three channels get past the channel count check, but the 16-bit depth makes OpenCV throw.
    // The step has to catch that and return its input.
    cv::Mat deep(8, 8, CV_16UC3, cv::Scalar::all(300));
    ImageProcess process;
    testing::internal::CaptureStderr();
    cv::Mat out = process.enhance(deep, R"({"video_enhancement": 1})");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(same(out, deep));
    // rfind with start 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(err.rfind("<multimedia>[image_process]enhance ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// Base for tests that draw or load picture files. overlay writes a PNG into the test's directory
// and returns settings naming it, and run sends such settings through a one-entry list over a copy
// of the frame.
class ImageOverlay : public testing::Test {
protected:
    // Writes an overlay picture and returns the settings text naming it.
    std::string overlay(const cv::Mat& picture, int x, int y, int width, int height, double transparency,
                        const std::string& name = "overlay.png")
    {
        // Calls with the same name overwrite the file, so earlier settings then refer to the newer
        // picture. Tests that need several different pictures pass their own names.
        std::string path = dir_ + "/" + name;
        EXPECT_TRUE(lumettest::writePng(path, picture));
        nlohmann::json settings = {{"x", x},         {"y", y}, {"width", width}, {"height", height},
                                   {"transparency", transparency}, {"file_path", path}};
        return settings.dump();
    }

    cv::Mat run(const std::string& settings, const cv::Mat& frame, ImageProcess::FilterType type = ImageProcess::kImage_)
    {
        ImageProcess process;
        // The entry starts empty and disabled and receives its settings through modifyFilter, so
        // the overlay has to be picked up on a change as well, not only when the entry is added.
        std::string key = process.addFilter(type, "", false);
        process.modifyFilter(key, settings, true);
        return process.process(frame.clone());
    }

    // Googletest builds a new fixture object for each test, so makeTempDir is called once per
    // test.
    std::string dir_ = lumettest::makeTempDir("overlay");
};

TEST_F(ImageOverlay, CrossingTheRightEdgeMovesToTheLeftEdge)
{
    cv::Mat frame = uniform(1920, 1080, {100, 100, 100});
    // 1800 + 300 = 2100 passes the width of 1920, so x becomes 0 and the overlay, stretched from
    // 30 to 300 columns, covers columns 0 to 299. Column 1850, inside the requested place, keeps
    // the background.
    cv::Mat out = run(overlay(uniform(30, 20, {200, 50, 10}), 1800, 40, 300, 20, 100), frame);
    EXPECT_EQ(out.at<cv::Vec3b>(40, 0), cv::Vec3b(200, 50, 10));
    EXPECT_EQ(out.at<cv::Vec3b>(40, 299), cv::Vec3b(200, 50, 10));
    EXPECT_EQ(out.at<cv::Vec3b>(40, 300), cv::Vec3b(100, 100, 100));
    EXPECT_EQ(out.at<cv::Vec3b>(40, 1850), cv::Vec3b(100, 100, 100));
}

TEST_F(ImageOverlay, TransparencyWeighsAndBlackChannelsNeverShow)
{
    cv::Mat frame = uniform(64, 64, {100, 101, 10});
    // At 50 the result is the mean of both pictures: blue (200 + 100) / 2 = 150 and green (50 +
    // 101) / 2 = 75.5, rounded to 76. The overlay covers 8 to 23 in both directions, so (30, 30)
    // lies outside.
    cv::Mat half = run(overlay(uniform(8, 8, {200, 50, 0}), 8, 8, 16, 16, 50), frame);
    // Rounded means where the overlay's channel is non-zero; red is kept.
    EXPECT_EQ(half.at<cv::Vec3b>(10, 10), cv::Vec3b(150, 76, 10));
    EXPECT_EQ(half.at<cv::Vec3b>(30, 30), cv::Vec3b(100, 101, 10));

    cv::Mat black = run(overlay(uniform(8, 8, {0, 0, 0}), 0, 0, 64, 64, 100, "black.png"), frame);
    EXPECT_TRUE(same(black, frame));

    // The rule works per channel: at 100 the red is replaced by 255, while blue and green, zero in
    // the overlay, keep the frame's values.
    cv::Mat red = run(overlay(uniform(8, 8, {0, 0, 255}), 0, 0, 8, 8, 100, "red.png"), frame);
    EXPECT_EQ(red.at<cv::Vec3b>(0, 0), cv::Vec3b(100, 101, 255));

    // Text watermarks arrive as pictures and draw the same way.
    cv::Mat text = run(overlay(uniform(8, 8, {200, 50, 0}), 8, 8, 16, 16, 50, "text.png"), frame,
                       ImageProcess::kText_);
    EXPECT_TRUE(same(text, half));
}

TEST_F(ImageOverlay, OutOfRangePlacementsAndMissingPicturesChangeNothing)
{
    cv::Mat frame = uniform(64, 32, {100, 100, 100});
    cv::Mat white = uniform(4, 4, {255, 255, 255});
    // An x of -1 or 65, a width of 65 on a 64-column frame, and a zero height are refused
    // outright, unlike a start inside the frame whose far side crosses the right edge, which is
    // moved.
    for (const std::string& settings : {
             overlay(white, -1, 0, 8, 8, 100),
             overlay(white, 65, 0, 8, 8, 100),
             overlay(white, 0, 0, 65, 8, 100),
             overlay(white, 0, 0, 8, 0, 100),
             std::string(R"({"x": 0, "y": 0, "width": 8, "height": 8, "transparency": 100, "file_path": "/nonexistent.png"})"),
         }) {
        EXPECT_TRUE(same(run(settings, frame), frame)) << settings;
    }
}

TEST_F(ImageOverlay, AnUpperCaseGifSuffixIsReadAsAGifAndOnlyItsFirstFrameDraws)
{
    // The fixture's first frame is red, its second green.
    std::string path = dir_ + "/mark.GIF";
    // Copies the fixture under an upper-case suffix, so recognising the type by name can't depend
    // on case.
    lumettest::writeFile(path, lumettest::readFile(lumettest::fixture("red_then_green_16x16.gif")));
    nlohmann::json settings = {{"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}, {"transparency", 100},
                               {"file_path", path}};
    ImageProcess process;
    cv::Mat picture = process.getImageFilterMat(settings.dump());
    ASSERT_EQ(picture.size(), cv::Size(16, 16));
    cv::Vec3b first = picture.at<cv::Vec3b>(8, 8);
    // Channel 2 is red and channel 1 green, so these limits tell the first frame from the second
    // without demanding exact colours.
    EXPECT_GT(first[2], 200);
    EXPECT_LT(first[1], 40);

    // (8, 8) is inside the 16x16 overlay and (24, 24) outside, where the black background has to
    // remain.
    cv::Mat out = run(settings.dump(), uniform(32, 32, {0, 0, 0}));
    EXPECT_GT(out.at<cv::Vec3b>(8, 8)[2], 200);
    EXPECT_LT(out.at<cv::Vec3b>(8, 8)[1], 40);
    EXPECT_EQ(out.at<cv::Vec3b>(24, 24), cv::Vec3b(0, 0, 0));

    settings["file_path"] = dir_ + "/missing.gif";
    EXPECT_TRUE(process.getImageFilterMat(settings.dump()).empty());
    // The path is made valid again first, so the empty result can only come from the missing key.
    settings.erase("height");
    settings["file_path"] = path;
    EXPECT_TRUE(process.getImageFilterMat(settings.dump()).empty()) << "all four placement keys are needed";
}

// Overlay settings naming a picture file, placed at the origin.
std::string pictureSettings(const std::string& path)
{
    // The 8x8 placement has to be present but doesn't size what getImageFilterMat returns: the
    // tests below expect the file's own dimensions.
    return nlohmann::json{{"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}, {"transparency", 100}, {"file_path", path}}
        .dump();
}

TEST_F(ImageOverlay, StillPicturesLoadWholeAndExactWhateverTheirName)
{
    // Odd sizes keep every column; alpha is dropped, the colour under it kept.
    cv::Mat withAlpha(5, 3, CV_8UC4, cv::Scalar(10, 20, 30, 0));
    withAlpha.at<cv::Vec4b>(4, 2) = cv::Vec4b(200, 100, 50, 255);
    cv::Mat withoutAlpha;
    // This conversion drops the alpha channel without blending, so pixels with alpha 0 keep their
    // colour 10, 20, 30 in the expected picture.
    cv::cvtColor(withAlpha, withoutAlpha, cv::COLOR_BGRA2BGR);
    struct Case {
        std::string name;
        cv::Mat written;
        cv::Mat expected;
    };
    // The names cover an upper-case suffix, a PNG with a .jpg suffix, and a %d, which an image
    // sequence reader would take for a frame number rather than as part of the name.
    const std::vector<Case> cases = {
        {"gradient_17x5.png", gradient(17, 5), gradient(17, 5)},
        {"UPPER.PNG", gradient(17, 5), gradient(17, 5)},
        {"png_named.jpg", gradient(17, 5), gradient(17, 5)},
        {"100%d.png", gradient(17, 5), gradient(17, 5)},
        {"alpha.png", withAlpha, withoutAlpha},
    };
    ImageProcess process;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_ + "/" + c.name;
        ASSERT_TRUE(lumettest::writePng(path, c.written));
        cv::Mat picture = process.getImageFilterMat(pictureSettings(path));
        ASSERT_EQ(picture.type(), CV_8UC3);
        EXPECT_TRUE(same(picture, c.expected));
    }
}

TEST_F(ImageOverlay, NarrowGifsKeepTheirWidth)
{
    ImageProcess process;
    cv::Mat picture = process.getImageFilterMat(pictureSettings(lumettest::fixture("red_10x6.gif")));
    // A width of 10 has to survive here, although frame2cvMat drops columns past a multiple of 16
    // and gives an empty picture below 16. Pixel (5, 9) is the last of the last row.
    ASSERT_EQ(picture.size(), cv::Size(10, 6));
    EXPECT_GT(picture.at<cv::Vec3b>(5, 9)[2], 200);
    EXPECT_LT(picture.at<cv::Vec3b>(5, 9)[1], 40);
}

// The fixture with an EXIF block carrying `orientation` after its start marker.
std::string jpegWithOrientation(int orientation)
{
    const std::string jpeg = lumettest::readFile(lumettest::fixture("left_blue_right_orange_32x16.jpg"));
    // The lengths 20 and 8 are passed explicitly because the literals contain zero bytes, at which
    // a plain C string would end; they have to follow any change to the bytes. The literal is
    // split before Exif because the E would otherwise be read as part of the hex escape. The
    // orientation has to fit in one byte.
    std::string exif = std::string("\xFF\xE1\x00\x22" "Exif\0\0" "II\x2A\0\x08\0\0\0" "\x01\0", 20) +
                       std::string("\x12\x01\x03\0\x01\0\0\0", 8) + static_cast<char>(orientation) +
                       std::string(7, '\0');
    return jpeg.substr(0, 2) + exif + jpeg.substr(2);
}

TEST_F(ImageOverlay, JpegsKeepTheirColoursAndAreTurnedUprightByTheirOrientation)
{
    const cv::Vec3b blue(192, 128, 48);
    const cv::Vec3b orange(48, 128, 192);
    // JPEG coding is lossy, so each channel may be off by up to 6.
    auto near = [](cv::Vec3b a, cv::Vec3b b) {
        return std::abs(a[0] - b[0]) <= 6 && std::abs(a[1] - b[1]) <= 6 && std::abs(a[2] - b[2]) <= 6;
    };
    struct Case {
        int orientation;
        cv::Size size;
        cv::Point blueAt;  // a pixel well inside the blue half
        cv::Point orangeAt;
    };
    // Quarter turns swap the size to 16x32. The probes at 4 and 27 mirror each other over 32
    // pixels (31 - 4 = 27) and stay clear of the boundary in the middle. cv::Point takes x first,
    // so {8, 27} is column 8, row 27.
    const std::vector<Case> cases = {
        {1, {32, 16}, {4, 8}, {27, 8}},   // as stored: blue on the left
        {3, {32, 16}, {27, 8}, {4, 8}},   // half a turn
        {6, {16, 32}, {8, 4}, {8, 27}},   // a quarter clockwise: left goes up
        {8, {16, 32}, {8, 27}, {8, 4}},   // a quarter anticlockwise: left goes down
        {2, {32, 16}, {27, 8}, {4, 8}},   // mirrored
    };
    ImageProcess process;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const std::string path = dir_ + "/photo.jpg";
        // Every round rewrites the same path and uses the same ImageProcess, so a picture
        // remembered by its path would fail from the second case on.
        lumettest::writeFile(path, jpegWithOrientation(c.orientation));
        cv::Mat picture = process.getImageFilterMat(pictureSettings(path));
        ASSERT_EQ(picture.size(), c.size);
        EXPECT_TRUE(near(picture.at<cv::Vec3b>(c.blueAt), blue)) << picture.at<cv::Vec3b>(c.blueAt);
        EXPECT_TRUE(near(picture.at<cv::Vec3b>(c.orangeAt), orange)) << picture.at<cv::Vec3b>(c.orangeAt);
    }
}

TEST_F(ImageOverlay, MissingOrUnreadablePicturesGiveNothing)
{
    ImageProcess process;
    // A missing file: the reader's one line, as a missing GIF always gave.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(process.getImageFilterMat(pictureSettings(dir_ + "/missing.png")).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[file_input]No such file or directory\n");

    const std::string text = dir_ + "/text.png";
    lumettest::writeFile(text, "not a picture\n");
    const std::string empty = dir_ + "/empty.gif";
    lumettest::writeFile(empty, "");
    // A text file, an empty file and a directory may fail at different stages, so only the common
    // prefix of the message is required.
    for (const std::string& path : {text, empty, dir_}) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        cv::Mat picture = process.getImageFilterMat(pictureSettings(path));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(picture.empty());
        EXPECT_NE(err.find("<multimedia>"), std::string::npos) << err;
    }
    // A file that opens but holds no picture says so, naming it.
    testing::internal::CaptureStderr();
    process.getImageFilterMat(pictureSettings(text));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("<multimedia>[image_process]no picture in " + text + "\n"),
              std::string::npos);
}

TEST(ImageProcessFrames, Frame2cvMatDropsColumnsPastAMultipleOf16)
{
    cv::Mat picture = gradient(1918, 8);
    FramePtr frame = ImageProcess::cvMat2frame(picture);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 1918);
    cv::Mat back = ImageProcess::frame2cvMat(std::move(frame));
    // 1918 = 119 * 16 + 14, so 119 * 16 = 1904 columns remain. The frame itself still had all
    // 1918; the loss happens on the way back.
    ASSERT_EQ(back.size(), cv::Size(1904, 8));
    EXPECT_EQ(back.type(), CV_8UC3);

    FramePtr narrow = ImageProcess::cvMat2frame(gradient(14, 8));
    ASSERT_TRUE(narrow);
    // 14 columns round down to 0, which gives an empty picture, as a null frame does.
    EXPECT_TRUE(ImageProcess::frame2cvMat(std::move(narrow)).empty());
    EXPECT_TRUE(ImageProcess::frame2cvMat(nullptr).empty());
}

TEST(ImageProcessFrames, Cvmat2frameGivesAPlainYuv420Frame)
{
    struct Case {
        cv::Size size;
        cv::Size expected;
    };
    // YUV 4:2:0 stores chroma at half size in both directions, so odd sizes are rounded down to
    // even: 33x17 becomes 32x16. A width of 1 becomes 0, and an expected width of 0 stands for no
    // frame at all.
    for (const Case& c : std::vector<Case>{{{1280, 720}, {1280, 720}},
                                           {{318, 181}, {318, 180}},
                                           {{33, 17}, {32, 16}},
                                           {{1, 9}, {0, 0}}}) {
        FramePtr frame = ImageProcess::cvMat2frame(uniform(c.size.width, c.size.height, {0, 0, 255}));
        if (c.expected.width == 0) {
            EXPECT_FALSE(frame);
            continue;
        }
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width, c.expected.width);
        EXPECT_EQ(frame->height, c.expected.height);
        EXPECT_EQ(frame->format, AV_PIX_FMT_YUV420P);
        EXPECT_EQ(frame->pts, AV_NOPTS_VALUE);
        // Pure red in BT.601 studio range: Y 82, V 240.
        EXPECT_NEAR(frame->data[0][0], 82, 1);
        // Reads the first pixel of the last V row, so a conversion that stopped early would show.
        // Rows are linesize bytes apart, which may be more than the chroma width.
        EXPECT_NEAR(frame->data[2][frame->linesize[2] * (frame->height / 2 - 1)], 240, 1);
    }
    // An empty picture or one without three channels gives no frame.
    EXPECT_FALSE(ImageProcess::cvMat2frame(cv::Mat()));
    EXPECT_FALSE(ImageProcess::cvMat2frame(cv::Mat(4, 4, CV_8UC1, cv::Scalar(1))));
}

TEST(ImageProcessFrames, RoundTripKeepsThePicture)
{
    // The width is a multiple of 16 and both sides are even, so neither conversion trims anything
    // and the sizes can be equal.
    cv::Mat picture = uniform(64, 32, {30, 160, 220});
    cv::rectangle(picture, cv::Rect(16, 8, 16, 16), cv::Scalar(200, 40, 90), cv::FILLED);
    cv::Mat back = ImageProcess::frame2cvMat(ImageProcess::cvMat2frame(picture));
    ASSERT_EQ(back.size(), picture.size());
    cv::Mat diff;
    // Only areas 2 pixels or more from an edge are compared, because the halved chroma mixes the
    // colours along the rectangle's border.
    cv::absdiff(back(cv::Rect(2, 2, 12, 12)), picture(cv::Rect(2, 2, 12, 12)), diff);
    EXPECT_LE(cv::norm(diff, cv::NORM_INF), 6);
    cv::absdiff(back(cv::Rect(18, 10, 12, 12)), picture(cv::Rect(18, 10, 12, 12)), diff);
    EXPECT_LE(cv::norm(diff, cv::NORM_INF), 6);
}
