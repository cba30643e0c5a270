#pragma once

#include "multimedia/editprocess.h"

#include <memory>
#include <string>

namespace multimedia {

// The picture editor of the conversion pipeline: the same steps and
// behaviour as EditProcess, which it runs; only its watermark error line
// differs.
class EditProcess2 {
public:
    EditProcess2();
    ~EditProcess2();
    EditProcess2(EditProcess2&& other) noexcept;
    EditProcess2& operator=(EditProcess2&& other) noexcept;
    EditProcess2(const EditProcess2&) = delete;
    EditProcess2& operator=(const EditProcess2&) = delete;

    int setVideoEffect(std::string json);
    int setVideoCrop(std::string json);
    int setWatermark(std::string json);
    FramePtr processImage(FramePtr frame);
    cv::Mat processImage(cv::Mat picture);
    int getOutWidth(int width);
    int open();
    int close();

    class Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
