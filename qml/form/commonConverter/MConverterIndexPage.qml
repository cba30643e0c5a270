import QtQuick 2.15
import "../../convertBaseUI"
import "../../utils/LoggerUtils.js" as LoggerUtils
import "ConvertRows.js" as Rows
import "../../utils/CommonUtils.js" as CommonUtils

// The working tab: the add-files panel while the list is empty, the
// converting page (the tool's child) otherwise; files dropped anywhere on it
// are added.
Item {
    id: indexPage

    property MConverterCore core
    property string content
    property string describe
    property url animationSource
    default property alias convertingPage: convertingHolder.data

    readonly property bool empty: core.convertingModel.count === 0

    function acceptedUrls(urls) {
        var paths = []
        for (var i = 0; i < urls.length; ++i)
            paths.push(Rows.localPath(urls[i]))
        return CommonUtils.getValidationFileUrls(paths, core.formatList())
    }

    AddFilesPageForm {
        id: addFilesPanel
        anchors.fill: parent
        visible: indexPage.empty
        content: indexPage.content
        describe: indexPage.describe
        animationSource: indexPage.animationSource
        mouseArea.onClicked: {
            LoggerUtils.click_Choosefiles(indexPage.core.sourceName, { Source: "Choosefiles" })
            indexPage.core.requestFileDialog(false)
        }
        chooseButton.onClicked: {
            LoggerUtils.click_Choosefiles(indexPage.core.sourceName, { Source: "Choosefiles" })
            indexPage.core.requestFileDialog(false)
        }
    }

    Item {
        id: convertingHolder
        anchors.fill: parent
        visible: !indexPage.empty
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: {
            drag.accepted = drag.hasUrls && indexPage.acceptedUrls(drag.urls).length > 0
                    && !(indexPage.core.merging && globalProperty.isOnConverting)
        }
        onDropped: {
            LoggerUtils.click_Choosefiles(indexPage.core.sourceName, { Source: "Drag" })
            indexPage.core.handleAddFiles(drop.urls, 0, false)
        }
    }
}
