import QtQuick 2.15
import QtQuick.Controls 2.15
import "../object"

// A picture button: the ButtonStyle gives its picture, size and background
// for normal, hovered and selected.
Rectangle {
    id: button

    property ButtonStyle style: ButtonStyle {}
    property bool select: false
    property string tips: ""
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: select ? style.activeColor : (hovered ? style.hoverColor : style.normalColor)
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.checkable: true
    Accessible.checked: select
    Accessible.onPressAction: if (enabled) button.clicked(null)

    Image {
        anchors.centerIn: parent
        width: button.style.imgSize.width
        height: button.style.imgSize.height
        sourceSize: button.style.imgSize
        source: (button.hovered || button.select) && String(button.style.hoverImgSource) !== ""
                ? button.style.hoverImgSource : button.style.imgSource
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
    }

    ToolTip.visible: tips !== "" && hovered
    ToolTip.text: tips
    ToolTip.delay: 500
}
