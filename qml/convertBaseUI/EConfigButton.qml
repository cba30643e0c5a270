import QtQuick 2.15
import "../widget"

// A text button with an icon, checkable unless its type is "button": its
// state is "active" while checked, else "normal".
Rectangle {
    id: button

    property string type: "check"
    property string text: ""
    property url icon: ""
    property url activeIcon: icon
    property bool checked: false
    property string tips: ""
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)
    signal pressed(var mouse)
    signal released(var mouse)

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: 8
    state: type !== "button" && checked ? "active" : "normal"
    color: hovered && enabled ? "#0D2E3B4F" : "transparent"
    border.width: 1
    border.color: "#EBF1F5"
    opacity: enabled ? 1 : 0.5

    Accessible.role: type === "button" ? Accessible.Button : Accessible.CheckBox
    Accessible.name: text !== "" ? text : tips
    Accessible.checkable: type !== "button"
    Accessible.checked: type !== "button" && checked
    Accessible.onPressAction: if (enabled) mouseArea.activate(null)
    // Unhandled, a screen reader's toggle flips `checked` alone, and what a
    // click does besides is left undone.
    Accessible.onToggleAction: if (enabled) mouseArea.activate(null)

    states: [
        State { name: "normal" },
        State {
            name: "active"
            PropertyChanges { target: button; color: "#F4F5FF"; border.color: "#D1D6FF" }
            PropertyChanges { target: label; textColor: "#7965FF" }
            PropertyChanges { target: picture; source: button.activeIcon }
        }
    ]

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Image {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            visible: String(button.icon) !== ""
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: button.icon
        }
        MTextView {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_4"
            text: button.text
            Accessible.ignored: true
        }
    }
    MouseArea {
        id: mouseArea
        function activate(mouse) {
            if (button.type !== "button")
                button.checked = !button.checked
            button.clicked(mouse)
        }
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: activate(mouse)
        onPressed: button.pressed(mouse)
        onReleased: button.released(mouse)
    }
}
