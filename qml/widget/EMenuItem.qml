import QtQuick 2.15
import QtQuick.Controls 2.15

// A row of EMenu or MMenu: an optional icon (menuSource) and the text; the
// menu's row width, height and highlight colour when it has them.
MenuItem {
    id: menuItem

    property url menuSource: ""

    readonly property var ownerMenu: menuItem.menu
    // The menu's row width, or wider for a longer text.
    implicitWidth: Math.max(ownerMenu && ownerMenu.menuItemWidth ? ownerMenu.menuItemWidth : 160,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: visible ? (ownerMenu && ownerMenu.menuItemHeight ? ownerMenu.menuItemHeight : 36) : 0
    leftPadding: 12
    rightPadding: 12
    opacity: enabled ? 1 : 0.3

    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    contentItem: Row {
        spacing: 8
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: String(menuItem.menuSource) !== ""
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: menuItem.menuSource
        }
        MTextView {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_4"
            textColor: "#2E3B4F"
            text: menuItem.text
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        implicitWidth: menuItem.implicitWidth
        implicitHeight: menuItem.implicitHeight
        radius: 4
        color: menuItem.highlighted
               ? (menuItem.ownerMenu && menuItem.ownerMenu.menuItemActiveBgColor !== undefined
                  ? menuItem.ownerMenu.menuItemActiveBgColor : "#F4F5FF")
               : "transparent"
    }
}
