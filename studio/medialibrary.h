#pragma once

#include <QString>

// lumetstudio does not link the view library (and with it FFmpeg, OpenCV and
// the hundred and more libraries they bring): loading and relocating them
// took longer than everything else before the splash's first frame. The
// program loads it once the splash shows; the few functions of it that the
// program's own code calls go through here.
namespace MediaLibrary {

// Loads the view library once; false, with the reason, when it cannot be.
bool load(QString* error);

}  // namespace MediaLibrary
