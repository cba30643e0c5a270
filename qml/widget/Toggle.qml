import QtQuick 2.15
import QtQuick.Controls 2.15

// A switch: a pill that turns purple with its knob at the right when on.
CheckBox {
    id: toggle

    padding: 0
    spacing: 8
    opacity: enabled ? 1 : 0.3

    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        implicitWidth: 32
        implicitHeight: 18
        radius: 9
        color: toggle.checked ? "#7965FF" : "#DCDFEA"
        Rectangle {
            x: toggle.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: "#FFFFFF"
            Behavior on x { NumberAnimation { duration: 100 } }
        }
    }
    contentItem: MTextView {
        leftPadding: toggle.text !== "" ? toggle.indicator.width + toggle.spacing : toggle.indicator.width
        theme.groupName: "a_4"
        text: toggle.text
        Accessible.ignored: true
    }
}
