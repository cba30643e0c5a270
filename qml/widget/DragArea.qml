import QtQuick 2.15
import QtQuick.Window 2.15

// Dragging it with the left button moves the window root (the window it is
// in, unless told another).
Rectangle {
    id: dragArea

    property var root: Window.window
    property point pressPoint: Qt.point(0, 0)
    readonly property bool dragging: mouseArea.pressed

    color: "transparent"

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: dragArea.pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            if (!pressed || !dragArea.root)
                return
            dragArea.root.x += mouse.x - dragArea.pressPoint.x
            dragArea.root.y += mouse.y - dragArea.pressPoint.y
        }
    }
}
