import QtQuick 2.15

// A text action ("Open Folder", "Retry"): no frame, underlined on hover;
// type "major" in the accent colour, "minor" grey, "danger" red.
Item {
    id: button

    property string type: "major"
    property string text: ""
    property string textGroup: "a_4"
    readonly property real contentWidth: label.implicitWidth
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: contentWidth
    implicitHeight: label.implicitHeight
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked(null)

    MTextView {
        id: label
        anchors.centerIn: parent
        theme.groupName: button.textGroup
        textColor: button.type === "danger" ? "#FF264D" : (button.type === "minor" ? "#878DAA" : "#7965FF")
        font.underline: button.hovered && button.enabled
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
