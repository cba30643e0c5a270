import QtQuick 2.15

// A radio choice: a ring (filled while selected) and its text.
Rectangle {
    id: box

    property bool select: false
    property string text: ""
    property string textGroup: "a_4"
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 24)
    color: "transparent"
    state: select ? "select" : (hovered && enabled ? "hover" : "normal")
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: select
    Accessible.onPressAction: if (enabled) box.clicked(null)

    states: [
        State {
            name: "normal"
            PropertyChanges { target: ring; border.color: "#BEC2D3" }
        },
        State {
            name: "hover"
            PropertyChanges { target: ring; border.color: "#7965FF" }
        },
        State {
            name: "select"
            PropertyChanges { target: ring; border.color: "#7965FF" }
            PropertyChanges { target: dot; visible: true }
        }
    ]

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            id: ring
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            border.width: 1
            color: "#FFFFFF"
            Rectangle {
                id: dot
                anchors.centerIn: parent
                visible: false
                width: 8
                height: 8
                radius: 4
                color: "#7965FF"
            }
        }
        MTextView {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: box.textGroup
            text: box.text
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: box.enabled
        onClicked: box.clicked(mouse)
    }
}
