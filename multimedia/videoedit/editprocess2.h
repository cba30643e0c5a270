#pragma once

#include "multimedia/videoedit/editprocess.h"

namespace multimedia {

// The picture editor of the conversion pipeline: the steps and behaviour of
// EditProcess; only the number in its watermark error line differs.
class EditProcess2 : public EditProcess {
public:
    EditProcess2();
};

}  // namespace multimedia
