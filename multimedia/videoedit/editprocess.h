#pragma once

#include "multimedia/base/frame.h"

#include <opencv2/core.hpp>

#include <memory>
#include <string>

namespace multimedia {

// The per-frame picture editor of one edit source: a fixed list of sixteen
// picture steps (crop, rotation, canvas, flip, enhancement, sharpening, white
// balance, brightness, colour map, three text and three picture watermarks)
// configured from the crop, effect and watermark documents. Every frame is
// converted to BGR (width cut down to a multiple of 16), run through the
// enabled steps and converted back to YUV 4:2:0. Used by one thread at a time.
class EditProcess {
public:
    EditProcess();
    ~EditProcess();
    EditProcess(EditProcess&& other) noexcept;
    EditProcess& operator=(EditProcess&& other) noexcept;
    EditProcess(const EditProcess&) = delete;
    EditProcess& operator=(const EditProcess&) = delete;

    // Each returns 0: a document that cannot be read leaves its steps
    // without effect.
    int setVideoEffect(std::string json);
    int setVideoCrop(std::string json);
    int setWatermark(std::string json);

    // The edited frame without timestamps; null when the frame cannot be
    // converted (nothing left of it, or no buffer).
    FramePtr processImage(FramePtr frame);
    cv::Mat processImage(cv::Mat picture);

    // Width of the frames processImage delivers for a source of that width
    // when no step changes the size.
    int getOutWidth(int width);

    int open();
    int close();

    class Content;

protected:
    // The number in the error line of an unreadable watermark document.
    explicit EditProcess(int watermarkErrorLine);

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
