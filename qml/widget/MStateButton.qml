import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture button that can stay pressed (bold, italic, underline of the
// subtitle styles): checkedSource while checked, a light fill while hovered.
Rectangle {
    id: button

    property url normalSource: ""
    property url checkedSource: normalSource
    property bool checkable: true
    property bool checked: false
    property string tips: ""
    property int iconSize: 16
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: 28
    implicitHeight: 28
    radius: 4
    color: checked ? "#F4F5FF" : (hovered ? "#0D2E3B4F" : "transparent")
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: if (enabled) mouseArea.activate(null)

    Image {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        sourceSize: Qt.size(button.iconSize, button.iconSize)
        source: button.checked ? button.checkedSource : button.normalSource
    }
    MouseArea {
        id: mouseArea
        function activate(mouse) {
            if (button.checkable)
                button.checked = !button.checked
            button.clicked(mouse)
        }
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: activate(mouse)
    }

    ToolTip.visible: tips !== "" && hovered
    ToolTip.text: tips
    ToolTip.delay: 500
}
