// Included once by each offscreen QML test runner with the kits and the
// program's resources.
#pragma once

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends, and the software scene graph its textures of pictures (from the
// pixmap cache) with the test window that the runner never deletes; nothing
// else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQuickImage::updatePaintNode\n";
}

// Deep stacks, so that the suppressions above meet the Qt frames they name.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
