/*
 * Constructs the shared picture editor with a different number for its watermark error line.
 */
#include "multimedia/videoedit/editprocess2.h"

namespace multimedia {

namespace {

const int kWatermarkErrorLine = 146;

}  // namespace

EditProcess2::EditProcess2() : EditProcess(kWatermarkErrorLine) {}

}  // namespace multimedia
