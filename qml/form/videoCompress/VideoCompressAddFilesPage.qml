import QtQuick 2.15
import "../../convertBaseUI"
import "../../utils/CommonUtils.js" as CommonUtils

// The empty compressing list: what to do, "Choose Files", and a frame that
// takes dropped videos.
AddFilesPageForm {
    id: addFilesPage
    objectName: "compressAddFilesPage"

    property var core: null
    property bool dragging: false

    signal chooseFiles()

    content: qsTr("Add or drag video files to start compression")
    describe: "(๑•́ ₃•̀๑)"
    animationSource: "qrc:/animations/video_compress.json"

    mouseArea.onClicked: chooseFiles()
    chooseButton.onClicked: chooseFiles()

    Rectangle {
        anchors.fill: parent
        visible: addFilesPage.dragging
        radius: 12
        color: "transparent"
        border.width: 2
        border.color: "#7965FF"
    }

    VideoDropArea {
        anchors.fill: parent
        core: addFilesPage.core
        onDraggingChanged: addFilesPage.dragging = dragging
    }
}
