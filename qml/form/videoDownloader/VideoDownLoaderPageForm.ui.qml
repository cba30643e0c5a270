import QtQuick 2.15
import "../../widget"

// The downloader tool: it downloads nothing itself, it shows the separate
// downloader product, centred in its 904 × 659 area, and a button to get it.
Item {
    id: downloaderPage
    objectName: "videoDownLoaderPage"

    property alias getNowButton: getNowButton

    Item {
        id: area
        anchors.centerIn: parent
        width: 904
        height: 659

        Image {
            anchors.fill: parent
            source: "qrc:/images/video_downloader/bg.png"
        }
        MTextView {
            objectName: "downloaderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            theme.groupName: "a_9"
            text: "Tarvio Quilmar"
        }
        MTextView {
            objectName: "downloaderLine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 134
            width: Math.min(implicitWidth, parent.width - 48)
            theme.groupName: "a_6"
            textColor: "#878DAA"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Best Video Downloader to Download Video & Audio from 1000+ Sites")
        }
        ELineGradientButton {
            id: getNowButton
            objectName: "getNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 188
            width: Math.max(implicitWidth, 160)
            height: 44
            radius: 22
            text: qsTr("Get Now")
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            width: 620
            height: 399
            source: "qrc:/images/video_downloader/plate.png"
        }
    }
}
