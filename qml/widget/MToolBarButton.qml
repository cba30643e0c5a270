import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture button of a tool bar: selectSource while selected or hovered,
// a light background while hovered, a tool tip.
MRoundRectangle {
    id: button

    property url source: ""
    property url selectSource: ""
    property bool isSelect: false
    property string tips: ""
    property int iconSize: 20
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)
    signal pressed(var mouse)
    signal entered()
    signal exited()

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    state: isSelect ? "select" : (hovered && enabled ? "hover" : "normal")
    opacity: enabled ? 1 : 0.5
    color: "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.checkable: true
    Accessible.checked: isSelect
    Accessible.onPressAction: if (enabled) button.clicked(null)

    states: [
        State { name: "normal" },
        State {
            name: "hover"
            PropertyChanges { target: button; color: "#0D2E3B4F" }
            PropertyChanges { target: picture; source: String(button.selectSource) !== "" ? button.selectSource : button.source }
        },
        State {
            name: "select"
            PropertyChanges { target: button; color: "#F4F5FF" }
            PropertyChanges { target: picture; source: String(button.selectSource) !== "" ? button.selectSource : button.source }
        }
    ]

    Image {
        id: picture
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        sourceSize: Qt.size(button.iconSize, button.iconSize)
        source: button.source
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
        onPressed: button.pressed(mouse)
        onEntered: button.entered()
        onExited: button.exited()
    }

    ToolTip.visible: tips !== "" && hovered
    ToolTip.text: tips
    ToolTip.delay: 500
}
