import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import "../widget"

// The compressor's context menu: rows with an optional icon, dimmed when
// disabled, on a rounded card with a soft shadow.
Menu {
    id: compressMenu

    property real finalWidth: 160

    width: finalWidth
    padding: 4

    delegate: MenuItem {
        id: menuItem
        width: compressMenu.finalWidth - 2 * compressMenu.padding
        height: 36
        opacity: enabled ? 1 : 0.3
        Accessible.name: text
        contentItem: Row {
            leftPadding: 8
            spacing: 8
            Image {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: menuItem.icon.source != ""
                source: menuItem.icon.source
                sourceSize: Qt.size(16, 16)
            }
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                textColor: "#2E3B4F"
                text: menuItem.text
            }
        }
        background: Rectangle {
            radius: 4
            color: menuItem.highlighted ? "#F4F7FE" : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: compressMenu.finalWidth
        radius: 8
        color: "#FFFFFF"
        border.color: "#F4F5F6"
        layer.enabled: true
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            samples: 16
            color: Qt.rgba(0x2E / 255, 0x3B / 255, 0x4F / 255, 0.12)
        }
    }
}
