import QtQuick 2.15

// A colour choice: a swatch of the colour; a click asks for another.
Rectangle {
    id: swatch

    property string colorValue: "#FFFFFF"
    property string tips: ""
    signal clicked()

    width: 32
    height: 32
    radius: 6
    color: colorValue
    border.width: 1
    border.color: "#BEC2D3"
    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.onPressAction: swatch.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: swatch.clicked()
    }
}
