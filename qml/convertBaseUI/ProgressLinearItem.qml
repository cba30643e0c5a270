import QtQuick 2.15

// A row of a working list: white, a light shade while hovered, and its
// background filled from the left up to percent. finish() plays the end:
// the fill runs to the right edge and fades.
Rectangle {
    id: row

    property real percent: 0
    property bool showProgress: true
    property color progressStart: "#F4F5FF"
    property color progressEnd: "#E4E0FF"
    property alias itemMouse: itemMouse
    readonly property bool hovered: itemMouse.containsMouse
    readonly property real fillFraction: Math.max(0, Math.min(percent, 100)) / 100
    readonly property bool finishing: finishAnimation.running
    property real finishWidth: 0

    function finish() {
        finishWidth = width * fillFraction
        finishAnimation.restart()
    }

    implicitHeight: 80
    color: "#FFFFFF"
    state: hovered ? "hover" : "normal"

    states: [
        State { name: "normal" },
        State {
            name: "hover"
            PropertyChanges { target: shade; opacity: 0.03 }
        }
    ]

    Rectangle {
        id: fill
        width: row.finishing ? row.finishWidth : row.width * row.fillFraction
        height: parent.height
        radius: row.radius
        visible: row.showProgress && (row.fillFraction > 0 || row.finishing)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: row.progressStart }
            GradientStop { position: 1; color: row.progressEnd }
        }
    }
    Rectangle {
        id: shade
        anchors.fill: parent
        radius: row.radius
        color: "#2E3B4F"
        opacity: 0
    }
    MouseArea {
        id: itemMouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    SequentialAnimation {
        id: finishAnimation
        NumberAnimation { target: row; property: "finishWidth"; to: row.width; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: fill; property: "opacity"; to: 0; duration: 300 }
        PropertyAction { target: fill; property: "opacity"; value: 1 }
    }
}
