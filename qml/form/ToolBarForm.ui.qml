import QtQuick 2.15
import "../widget"

// The bar across the top of the main page: the product's name and the
// window's buttons. The window manager's own title bar serves for close
// and minimise except on Windows; the more menu holds the general commands.
Item {
    id: toolBar
    height: 48

    property alias moreButton: moreButton
    property alias miniButton: miniButton
    property alias closeButton: closeButton
    property alias dragArea: dragArea
    readonly property bool ownWindowButtons: _root_window_.isWin32Platform

    MouseArea {
        id: dragArea
        anchors.fill: parent
        enabled: toolBar.ownWindowButtons
    }

    MTextView {
        id: titleView
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "b_20"
        textColor: appTheme.c2_1
        text: "Tarvio Veloment"
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        EIconButton {
            id: moreButton
            objectName: "moreButton"
            width: 32
            height: 32
            theme.groupName: "main_window_more"
            tips: qsTr("More")
        }
        EIconButton {
            id: miniButton
            width: 32
            height: 32
            visible: toolBar.ownWindowButtons
            theme.groupName: "main_window_mini"
            tips: qsTr("Minimize")
        }
        EIconButton {
            id: closeButton
            width: 32
            height: 32
            visible: toolBar.ownWindowButtons
            theme.groupName: "main_window_close"
            tips: qsTr("Close")
        }
    }
}
