#pragma once

#include "multimedia/videoedit/editprocess2.h"
#include "multimedia/videoedit/editpipeline.h"

#include <string>

namespace multimedia {

// The per-source pipeline of the conversion engine. Unedited video (no crop,
// effect, watermark or subtitle) passes through untouched. The crop document
// is flat: "width", "height", "x", "y", "rotate", "reversal" and
// "scaling_mode"; with "scaling_mode" 2 the output takes the crop size,
// otherwise the source size.
class FrameProcess2 : public EditPipeline<EditProcess2> {
public:
    FrameProcess2();
    FrameProcess2(Type type, std::string path);

    void setVideoCrop(std::string json);
    // Reads "inverse_telecine" (1 deinterlaces); the rest is the editor's.
    void setVideoEffect(std::string json);
    // An empty text changes nothing.
    void setWatermark(std::string json);
};

}  // namespace multimedia
