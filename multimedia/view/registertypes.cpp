/*
 * Makes the C++ classes creatable in QML documents that import Multimedia 1.0. registerQmlTypes
 * must run before such a document is loaded, or its import fails.
 */
#include "multimedia/view/registertypes.h"

#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/view/editviewitem.h"
#include "multimedia/view/filedownloader.h"
#include "multimedia/view/mediatools.h"
#include "multimedia/view/srttool.h"
#include "multimedia/view/videoplayeritem.h"
#include "multimedia/view/videoplayeritem2.h"

#include <QtQml>

namespace multimedia {

void registerQmlTypes()
{
    const char* module = "Multimedia";
    // The quoted names are what QML documents write, and several differ from the class name, so
    // renaming a string breaks those documents.
    qmlRegisterType<VideoPlayerItem>(module, 1, 0, "VideoItem");
    qmlRegisterType<MediaTools>(module, 1, 0, "MediaTools");
    qmlRegisterType<VideoPlayerItem2>(module, 1, 0, "VideoItem2");
    qmlRegisterType<SrtTool>(module, 1, 0, "SrtTool");
    qmlRegisterType<FileDownloader>(module, 1, 0, "FileDownloader");
    qmlRegisterType<EditVideoPlayerItem>(module, 1, 0, "EditVideoItem");
    qmlRegisterType<EditViewItem>(module, 1, 0, "EditViewItem");
}

}  // namespace multimedia
