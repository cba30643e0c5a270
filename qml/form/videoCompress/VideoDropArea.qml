import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils

// Takes dropped files when at least one of them is a video; dragging is on
// while such files are held over it.
DropArea {
    id: dropArea

    property var core: null
    readonly property bool dragging: containsDrag && accepted
    property bool accepted: false

    function texts(urls) {
        var list = []
        for (var i = 0; i < urls.length; ++i)
            list.push(String(urls[i]))
        return list
    }

    function hasVideo(urls) {
        return CommonUtils.getValidationFileUrls(texts(urls), CommonUtils.formatLists.video).length > 0
    }

    onEntered: {
        accepted = drag.hasUrls && hasVideo(drag.urls)
        drag.accepted = accepted
    }
    onExited: accepted = false
    onDropped: {
        accepted = false
        if (!drop.hasUrls || !hasVideo(drop.urls) || !core)
            return
        drop.acceptProposedAction()
        core.handleFilePaths(texts(drop.urls), 0, false)
    }
}
