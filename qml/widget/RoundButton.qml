import QtQuick 2.15

// A pill button: "major" filled with the accent colour, "minor" white with a
// border.
Rectangle {
    id: button

    property string type: "major"
    property string text: ""
    readonly property real contentWidth: label.implicitWidth + 48
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: Math.max(contentWidth, 120)
    implicitHeight: 40
    radius: height / 2
    state: type + (hovered && enabled ? "_hover" : "_normal")
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked(null)

    states: [
        State {
            name: "major_normal"
            PropertyChanges { target: button; color: "#7965FF"; border.width: 0 }
            PropertyChanges { target: label; textColor: "#FFFFFF" }
        },
        State {
            name: "major_hover"
            PropertyChanges { target: button; color: "#654EFF"; border.width: 0 }
            PropertyChanges { target: label; textColor: "#FFFFFF" }
        },
        State {
            name: "minor_normal"
            PropertyChanges { target: button; color: "#FFFFFF"; border.width: 1; border.color: "#EBF1F5" }
            PropertyChanges { target: label; textColor: "#2E3B4F" }
        },
        State {
            name: "minor_hover"
            PropertyChanges { target: button; color: "#FFFFFF"; border.width: 1; border.color: "#E1E5ED" }
            PropertyChanges { target: label; textColor: "#2E3B4F" }
        }
    ]

    MTextView {
        id: label
        anchors.centerIn: parent
        theme.groupName: "a_5"
        text: button.text
        Accessible.ignored: true
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
    }
}
