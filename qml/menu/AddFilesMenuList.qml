import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

// A pop-up list of texts; choosing one closes it.
PopupWindow {
    id: menuList

    property var model: []
    property int rowHeight: 36

    signal clicked(string text)

    width: 160
    height: Math.max(1, list.count) * rowHeight + 8

    function popup(globalX, globalY) {
        popupAt(globalX, globalY)
    }

    onDismissed: hide()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: appTheme.c1_8
        border.color: appTheme.c1_6
    }
    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 4
        interactive: false
        model: menuList.model
        delegate: Rectangle {
            width: list.width
            height: menuList.rowHeight
            radius: 4
            color: rowMouse.containsMouse || rowMouse.pressed ? "#F4F7FE" : "transparent"
            Accessible.role: Accessible.MenuItem
            Accessible.name: modelData
            Accessible.onPressAction: choose()
            function choose() {
                menuList.hide()
                menuList.clicked(modelData)
            }
            MTextView {
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                textColor: appTheme.c1_2
                elide: Text.ElideRight
                text: modelData
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: parent.choose()
            }
        }
    }
}
