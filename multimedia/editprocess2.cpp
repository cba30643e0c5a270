/*
 * Runs a picture editor by passing each call on to the one EditProcess held behind content_, so
 * that the settings made first and the pictures processed later meet in the same object.
 */
#include "multimedia/editprocess2.h"

namespace multimedia {

namespace {

const int kWatermarkErrorLine = 146;

}  // namespace

class EditProcess2::Content {
public:
    explicit Content(EditProcess shared) : editor(std::move(shared)) {}

    EditProcess editor;
};

EditProcess2::EditProcess2() : content_(std::make_unique<Content>(EditProcess(kWatermarkErrorLine))) {}
EditProcess2::~EditProcess2() = default;
// A move takes the Content along, settings included, and leaves the source with a null content_.
// The source may then only be destroyed or assigned to, since the other methods dereference it.
EditProcess2::EditProcess2(EditProcess2&& other) noexcept = default;
EditProcess2& EditProcess2::operator=(EditProcess2&& other) noexcept = default;

int EditProcess2::setVideoEffect(std::string json)
{
    return content_->editor.setVideoEffect(std::move(json));
}

int EditProcess2::setVideoCrop(std::string json)
{
    return content_->editor.setVideoCrop(std::move(json));
}

int EditProcess2::setWatermark(std::string json)
{
    return content_->editor.setWatermark(std::move(json));
}

FramePtr EditProcess2::processImage(FramePtr frame)
{
    return content_->editor.processImage(std::move(frame));
}

cv::Mat EditProcess2::processImage(cv::Mat picture)
{
    return content_->editor.processImage(std::move(picture));
}

int EditProcess2::getOutWidth(int width)
{
    return content_->editor.getOutWidth(width);
}

int EditProcess2::open()
{
    return content_->editor.open();
}

int EditProcess2::close()
{
    return content_->editor.close();
}

}  // namespace multimedia
