/*
 * Edits pictures by running them through a list of steps held by one ImageProcess, in the order
 * the steps were added. The constructor adds the steps disabled and keeps their keys; the setters
 * use those keys to hand a settings document to a step and enable it. A frame becomes a BGR
 * matrix, passes the steps and becomes a new frame. Settings stay in force from picture to picture
 * until the next setter call replaces them.
 */
#include "multimedia/videoedit/editprocess.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/videoedit/imageprocess.h"
#include "multimedia/videoedit/settingsjson.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace multimedia {

namespace {

const int kWatermarkErrorLine = 147;

}  // namespace

class EditProcess::Content {
public:
    explicit Content(int watermarkErrorLine) : watermarkErrorLine_(watermarkErrorLine) { init_cv(); }

    // Appends the sixteen disabled steps in the order every frame runs them.
    void init_cv()
    {
        // Adding order is running order. The crop comes first, so its rectangle counts in pixels
        // of the unrotated picture; padding follows rotation, so a turned picture is fitted by its
        // turned size.
        crop_key_ = image_process_.addFilter(ImageProcess::kCrop_, "", false);
        rotate_key_ = image_process_.addFilter(ImageProcess::kRotate_, "", false);
        pad_key_ = image_process_.addFilter(ImageProcess::kPad_, "", false);
        reverse_key_ = image_process_.addFilter(ImageProcess::kReverse_, "", false);
        denoise_key_ = image_process_.addFilter(ImageProcess::kDenoise_, "", false);
        enhance_key_ = image_process_.addFilter(ImageProcess::kEnhance_, "", false);
        sharp_key_ = image_process_.addFilter(ImageProcess::kSharp_, "", false);
        white_balance_key_ = image_process_.addFilter(ImageProcess::kWhiteBalance_, "", false);
        brightness_key_ = image_process_.addFilter(ImageProcess::kBrightness_, "", false);
        filter_key_ = image_process_.addFilter(ImageProcess::kFilter_, "", false);
        // Text and picture steps alternate, so where watermarks overlap, a later entry of the list
        // is drawn over an earlier one.
        for (int i = 0; i < 3; ++i) {
            text_keys_.push_back(image_process_.addFilter(ImageProcess::kText_, "", false));
            picture_keys_.push_back(image_process_.addFilter(ImageProcess::kImage_, "", false));
        }
    }

    void setWatermark(const std::string& json)
    {
        // Both groups are disabled before the new document is read, so going from texts to
        // pictures, or from three entries to one, leaves no old watermark behind.
        for (const std::string& key : picture_keys_) {
            image_process_.modifyFilter(key, "", false);
        }
        for (const std::string& key : text_keys_) {
            image_process_.modifyFilter(key, "", false);
        }
        if (!applyWatermarks(parseSettings(json))) {
            logFormat(LogLevel::Error, "editprocess", "%s - %d error\n", "setWatermark", watermarkErrorLine_);
        }
    }

    ImageProcess image_process_;
    // Keys returned by addFilter; modifyFilter finds a step by them.
    std::string crop_key_, rotate_key_, pad_key_, reverse_key_;
    std::string denoise_key_, enhance_key_, sharp_key_, white_balance_key_, brightness_key_, filter_key_;
    std::vector<std::string> text_keys_;
    std::vector<std::string> picture_keys_;

private:
    // False when the document cannot be read; entries handed on before the
    // failure keep their settings.
    bool applyWatermarks(const nlohmann::json& document)
    {
        if (!document.is_object()) {
            return false;
        }
        auto type = settingInt(document, "watermark_type");
        if (!type) {
            return false;
        }
        // The JSON library throws on a wrong type, for example when "text_attribute" is a number
        // and is indexed by name; that counts as an unreadable document.
        try {
            if (*type == 2) {
                return handOn(settingMember(document, "texts"), text_keys_, true);
            }
            if (*type == 1) {
                return handOn(settingMember(document, "pictures"), picture_keys_, false);
            }
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        // A type other than 1 or 2 is no error: the steps are already disabled, so such a document
        // just removes the watermarks.
        return true;
    }

    // Text watermarks carry their weight in text_attribute.font_transparency.
    bool handOn(const nlohmann::json& list, const std::vector<std::string>& keys, bool isText)
    {
        // Null counts as empty too, so a null list means no watermarks and not a failure.
        if (list.empty()) {
            return true;
        }
        if (!list.is_array()) {
            return false;
        }
        // There are three steps per kind, so of five entries the first three are used and the rest
        // ignored.
        const size_t count = std::min(list.size(), keys.size());
        for (size_t i = 0; i < count; ++i) {
            nlohmann::json entry = list[i];
            if (!entry.is_object()) {
                return false;
            }
            if (isText) {
                // The overlay step reads its weight from the top-level "transparency", so the
                // nested value is copied there. Indexing works on the local copy, which may gain
                // members.
                entry["transparency"] = entry["text_attribute"]["font_transparency"];
            }
            image_process_.modifyFilter(keys[i], entry.dump(), true);
        }
        return true;
    }

    int watermarkErrorLine_;
};

EditProcess::EditProcess() : EditProcess(kWatermarkErrorLine) {}

EditProcess::EditProcess(int watermarkErrorLine) : content_(std::make_unique<Content>(watermarkErrorLine)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Content.
EditProcess::~EditProcess() = default;
EditProcess::EditProcess(EditProcess&& other) noexcept = default;
EditProcess& EditProcess::operator=(EditProcess&& other) noexcept = default;

int EditProcess::setVideoEffect(std::string json)
{
    // The five steps get the same text and each picks out its own key. The order of this loop has
    // no influence on the order in which the steps run.
    for (const std::string* key : {&content_->enhance_key_, &content_->sharp_key_, &content_->brightness_key_,
                                   &content_->white_balance_key_, &content_->filter_key_}) {
        // The text replaces the step's previous one as a whole; nothing is merged from the earlier
        // document.
        content_->image_process_.modifyFilter(*key, json, true);
    }
    return 0;
}

int EditProcess::setVideoCrop(std::string json)
{
    for (const std::string* key :
         {&content_->pad_key_, &content_->crop_key_, &content_->rotate_key_, &content_->reverse_key_}) {
        content_->image_process_.modifyFilter(*key, json, true);
    }
    return 0;
}

int EditProcess::setWatermark(std::string json)
{
    content_->setWatermark(json);
    return 0;
}

FramePtr EditProcess::processImage(FramePtr frame)
{
    cv::Mat picture = ImageProcess::frame2cvMat(std::move(frame));
    // An empty matrix stands for a failed conversion and must not reach the steps.
    if (picture.empty()) {
        return nullptr;
    }
    return ImageProcess::cvMat2frame(content_->image_process_.process(std::move(picture)));
}

// Works on the matrix as it is: no conversion and no cut of the width to a multiple of 16.
cv::Mat EditProcess::processImage(cv::Mat picture)
{
    return content_->image_process_.process(std::move(picture));
}

int EditProcess::getOutWidth(int width)
{
    // Integer division drops the remainder: 1366 gives 85 * 16 = 1360. It must stay the same
    // arithmetic as in ImageProcess::frame2cvMat.
    return width / 16 * 16;
}

int EditProcess::open()
{
    content_->init_cv();
    return 0;
}

int EditProcess::close()
{
    content_->text_keys_.clear();
    content_->picture_keys_.clear();
    return 0;
}

}  // namespace multimedia
