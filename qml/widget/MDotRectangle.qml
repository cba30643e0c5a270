import QtQuick 2.15

// A rectangle with a dotted outline.
Rectangle {
    id: rect

    property color borderColor: "#BEC2D3"
    property real borderWidth: 1

    color: "transparent"

    EDashedRectangle {
        anchors.fill: parent
        borderColor: rect.borderColor
        borderWidth: rect.borderWidth
        radius: rect.radius
        dashPattern: [1, 2]
    }
}
