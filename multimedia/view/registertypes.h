#pragma once

namespace multimedia {

// Registers the view library's QML types under the module "Multimedia" 1.0:
// VideoItem, MediaTools, VideoItem2, SrtTool, FileDownloader, EditVideoItem
// and EditViewItem. The
// application calls it once, before it loads its QML.
void registerQmlTypes();

}  // namespace multimedia
