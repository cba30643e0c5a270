import QtQuick 2.15
import QtQuick.Controls 2.15

// The themed check box: a rounded square filled with the accent colour when
// ticked, the text beside it.
CheckBox {
    id: box

    property color checkedColor: "#7965FF"
    property color borderColor: "#BEC2D3"
    property string textGroup: "a_4"
    property color textColor: "#2E3B4F"

    spacing: 8
    padding: 0
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        x: box.leftPadding
        y: (box.height - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        color: box.checked ? box.checkedColor : "#FFFFFF"
        border.width: box.checked ? 0 : 1
        border.color: box.hovered ? box.checkedColor : box.borderColor
        Image {
            anchors.centerIn: parent
            visible: box.checked
            width: 12
            height: 12
            sourceSize: Qt.size(12, 12)
            source: "qrc:/images/common/check_icon.svg"
        }
    }
    contentItem: MTextView {
        leftPadding: box.indicator.width + box.spacing
        theme.groupName: box.textGroup
        textColor: box.textColor
        wrapMode: Text.Wrap
        text: box.text
        Accessible.ignored: true
    }
}
