#pragma once

#include "multimedia/base/frame.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

#ifdef LUMET_VIEW_BUILD
class QImage;
#endif

namespace multimedia {

// An ordered list of picture effects run over one video frame held as an
// 8-bit BGR matrix. Each entry keeps its settings as a JSON text that is
// parsed again on every run, so a setting takes effect with the next frame.
// Effects never fail outward: a setting that cannot be read, or an OpenCV
// error (one diagnostic line), leaves the picture unchanged. Used by one
// thread at a time.
class ImageProcess {
public:
    enum FilterType : int {
        kRotate_ = 0,
        kReverse_ = 1,
        kBrightness_ = 2,
        kFilter_ = 3,
        kWhiteBalance_ = 4,
        kCrop_ = 5,
        kText_ = 6,
        kImage_ = 7,
        kPad_ = 8,
        kSharp_ = 9,
        kDenoise_ = 10,
        kEnhance_ = 11,
    };

    struct Item {
        bool enable = false;
        std::string key;
        FilterType type = kRotate_;
        std::string param;
        cv::Mat image;  // overlay picture of kText_ and kImage_ entries
    };

    ImageProcess();
    ~ImageProcess();
    ImageProcess(ImageProcess&&) noexcept;
    ImageProcess& operator=(ImageProcess&&) noexcept;
    ImageProcess(const ImageProcess&) = delete;
    ImageProcess& operator=(const ImageProcess&) = delete;

    // Appends an entry; its key is "key_" and its position.
    std::string addFilter(FilterType type, std::string param, bool enable);
    // Replaces settings and flag of the entries with that key; always 0.
    int modifyFilter(std::string key, std::string param, bool enable);
    void clearFilter();

    cv::Mat process(cv::Mat picture);

    // The overlay picture named by an overlay settings text: the first frame
    // of a GIF, else the still image as three-channel colour; empty when it
    // cannot be read.
    cv::Mat getImageFilterMat(std::string json);

    cv::Mat rotate(cv::Mat picture, std::string json);
    cv::Mat reverse(cv::Mat picture, std::string json);
    cv::Mat brightness(cv::Mat picture, std::string json);
    cv::Mat filter(cv::Mat picture, std::string json);
    cv::Mat WhiteBalcane_PRA(cv::Mat picture, std::string json);
    cv::Mat whiteBalcane_Gray(cv::Mat picture, std::string json);
    cv::Mat crop(cv::Mat picture, std::string json);
    cv::Mat pad(cv::Mat picture, std::string json);
    cv::Mat sharp(cv::Mat picture, std::string json);
    cv::Mat denoise(cv::Mat picture, std::string json);
    cv::Mat enhance(cv::Mat picture, std::string json);
    cv::Mat addImage(cv::Mat picture, std::string json, Item& item);
    cv::Mat addTextByImage(cv::Mat picture, std::string json, Item& item);
    // Stamps a caption at the centre. The view library builds its own
    // rendering of this one operation (LUMET_VIEW_BUILD).
    cv::Mat addText(cv::Mat picture, std::string json, Item& item);

    // BGR matrix of the frame, its width cut down to a multiple of 16 (the
    // columns beyond are dropped); empty when nothing is left to convert.
    static cv::Mat frame2cvMat(FramePtr frame);
    // A new YUV 4:2:0 frame without timestamps. Odd sizes lose their last
    // row or column, as 4:2:0 needs even sizes; null when nothing is left or
    // the frame cannot be allocated.
    static FramePtr cvMat2frame(cv::Mat picture);

#ifdef LUMET_VIEW_BUILD
    static QImage cvMat2QImage(const cv::Mat& picture);
    // The picture cvMat2QImage(frame2cvMat(frame)) gives, converted in one
    // pass into `image`: its buffer is written again when no other image
    // shares it and its size fits, else a new one is made. False, with
    // `image` null, when nothing is left to convert.
    static bool frame2QImage(const AVFrame& frame, QImage& image);
#endif

private:
    std::vector<Item> filters_;
    // The buffer of brightness()'s last result, kept for the next one.
    cv::Mat brightnessOut_;
};

}  // namespace multimedia
