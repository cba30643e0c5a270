#pragma once

#include "multimedia/base/frame.h"

#include <cstdint>
#include <functional>

namespace multimedia {

// The blank frames of one reader: stamped copies of one template, made at
// the first need and kept. When the template cannot be made, that is
// remembered, so a reader asks once and then ends instead of retrying.
class BlankFrames {
public:
    using Maker = std::function<FramePtr()>;

    // A copy of the template stamped `pts` (pts and pkt_dts); null when
    // there is no template or the copy fails.
    FramePtr copy(int64_t pts, const Maker& make);

    // Milliseconds between two blank frames: one audio template's length,
    // at least 1; 30 for a picture; 0 until the template exists.
    int64_t step() const;
    // The template could not be made.
    bool failed() const;

private:
    FramePtr template_;
    int64_t step_ = 0;
    bool failed_ = false;
};

// Silence in the format of `info`: `frameSize` samples of its layout and
// rate. Null when FFmpeg refuses the format.
FramePtr makeSilentFrame(const AudioInfo& info);

// A silent frame shaped like `sample` (its samples, layout and rate), run
// through a volume-0 and format chain to the reader's format `info`.
// Null when the chain yields nothing.
FramePtr makeSilentTemplate(FramePtr sample, const AudioInfo& info);

}  // namespace multimedia
