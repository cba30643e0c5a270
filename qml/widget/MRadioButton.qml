import QtQuick 2.15
import QtQuick.Controls 2.15

// The editor screens' radio button, in the look of RadioBox.
RadioButton {
    id: radio

    padding: 0
    spacing: 8
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    indicator: Rectangle {
        x: radio.leftPadding
        y: (radio.height - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: radio.checked || radio.hovered ? "#7965FF" : "#BEC2D3"
        Rectangle {
            anchors.centerIn: parent
            visible: radio.checked
            width: 8
            height: 8
            radius: 4
            color: "#7965FF"
        }
    }
    contentItem: MTextView {
        leftPadding: radio.indicator.width + radio.spacing
        theme.groupName: "a_1"
        text: radio.text
        Accessible.ignored: true
    }
}
