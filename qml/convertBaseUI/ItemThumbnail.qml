import QtQuick 2.15
import "../widget"

// The picture of a list row: the file's thumbnail in rounded corners (the
// video or audio picture when it has none), a play mark while hovered.
Item {
    id: thumbnail

    property url source: ""
    property bool isVideo: true
    property alias radius: picture.radius
    property alias bgColor: picture.bgColor
    property bool playable: true
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: 80
    implicitHeight: 45

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Play")
    Accessible.onPressAction: if (playable) thumbnail.clicked(null)

    MRoundImage {
        id: picture
        anchors.fill: parent
        radius: 4
        source: thumbnail.source
        defaultSource: thumbnail.isVideo ? "qrc:/images/common/video_thumbnail.png"
                                         : "qrc:/images/common/audio_thumbnail.png"
    }
    Rectangle {
        anchors.fill: parent
        visible: thumbnail.playable && thumbnail.hovered
        radius: picture.radius
        color: "#662E3B4F"
        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: "qrc:/images/common/play_white.svg"
        }
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: thumbnail.playable
        onClicked: thumbnail.clicked(mouse)
    }
}
