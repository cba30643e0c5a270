#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/videoedit/editpipeline.h"
#include "multimedia/videoedit/editprocess.h"

#include <string>

namespace multimedia {

// The per-source pipeline of the edit export engine. Every video frame
// passes the editor and the graph. The crop document is nested:
// "crop_src" {"x", "y", "width", "height", "rotate", "reversal"} is the
// cut-out in source pixels, "crop_dst" {"bg_w", "bg_h", "x", "y", "width",
// "height", "scaling_mode", ...} places it on a black background of
// bg_w x bg_h, which is the delivered picture size.
class FrameProcess : public EditPipeline<EditProcess> {
public:
    FrameProcess();
    FrameProcess(Type type, std::string path);

    void setVideoCrop(std::string json);
    // Reads "inverse_telecine" (1 deinterlaces); the whole text always
    // reaches the editor.
    void setVideoEffect(std::string json);
    void setWatermark(std::string json);

    // A silent frame in the delivered audio format; null for video.
    FramePtr getBlankFrame();
};

}  // namespace multimedia
