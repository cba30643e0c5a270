import QtQuick 2.15
import QtQuick.Controls 2.15

// The players' slider: colours of the track before and after the handle
// and of the handle; with ghost the handle shows only while the slider is
// hovered or dragged; tips names it for tools and readers.
Slider {
    id: slider

    property string tips: ""
    property bool ghost: false
    property color beforeColor: "#7965FF"
    property color afterColor: "#4DFFFFFF"
    property color handleColor: "#FFFFFF"
    property int trackHeight: 4

    implicitWidth: 200
    implicitHeight: 16
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Slider
    Accessible.name: tips

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: slider.trackHeight
        radius: height / 2
        color: slider.afterColor
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: slider.beforeColor
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 12
        height: 12
        radius: 6
        color: slider.handleColor
        visible: !slider.ghost || slider.hovered || slider.pressed
    }

    ToolTip.visible: tips !== "" && hovered && !pressed
    ToolTip.text: tips
    ToolTip.delay: 500
}
