import QtQuick 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0

// A themed icon button ("main_window_close", "play_icon", …); its tool tip
// is its accessible name.
Rectangle {
    id: button

    property alias theme: iconTheme
    property string tips: ""
    // A picture of the caller's in place of the theme's.
    property url icon: ""
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)
    signal entered(var mouse)
    signal exit(var mouse)
    signal pressed(var mouse)

    implicitWidth: iconTheme.width
    implicitHeight: iconTheme.width
    radius: iconTheme.radius
    color: iconTheme.bgColor
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.onPressAction: if (enabled) button.clicked(null)

    TThemeBinder {
        id: iconTheme
        className: "EIconButton"
        groupName: "main_window_close"
        property url icon: ""
        property int width: 32
        property int iconSize: 20
        property int radius: 8
        property color bgColor: "transparent"
        property color hoverColor: "#2E3B4F"
        property real hoverOpacity: 0.05
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: iconTheme.hoverColor
        opacity: button.hovered && button.enabled ? iconTheme.hoverOpacity : 0
    }

    Image {
        anchors.centerIn: parent
        width: iconTheme.iconSize
        height: iconTheme.iconSize
        sourceSize: Qt.size(iconTheme.iconSize, iconTheme.iconSize)
        source: String(button.icon) !== "" ? button.icon : iconTheme.icon
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
        onEntered: button.entered(null)
        onExited: button.exit(null)
        onPressed: button.pressed(mouse)
    }

    ToolTip.visible: tips !== "" && hovered
    ToolTip.text: tips
    ToolTip.delay: 500
}
