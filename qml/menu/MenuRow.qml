import QtQuick 2.15
import "../widget"

// One row of the window menus: an optional icon and a text; hovered rows
// are tinted.
Rectangle {
    id: row

    property alias text: label.text
    property alias textColor: label.textColor
    property url icon
    property bool hasSubmenu: false

    signal clicked()
    signal hovered()

    height: 40
    color: mouse.containsMouse ? Qt.rgba(0x2E / 255, 0x3B / 255, 0x4F / 255, 0.05) : "transparent"
    radius: 4

    Accessible.role: Accessible.MenuItem
    Accessible.name: label.text
    Accessible.onPressAction: row.clicked()

    Image {
        id: iconView
        x: 12
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: row.icon != ""
        source: row.icon
        sourceSize: Qt.size(20, 20)
    }
    MTextView {
        id: label
        x: iconView.visible ? iconView.x + iconView.width + 8 : 16
        width: parent.width - x - (row.hasSubmenu ? 28 : 12)
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_4"
        textColor: appTheme.c1_2
        elide: Text.ElideRight
    }
    Image {
        x: parent.width - 24
        width: 16
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: row.hasSubmenu
        source: "qrc:/images/main_page/arrow.svg"
        sourceSize: Qt.size(16, 16)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: row.hovered()
        onClicked: row.clicked()
    }
}
