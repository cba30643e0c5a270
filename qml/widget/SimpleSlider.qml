import QtQuick 2.15
import QtQuick.Controls 2.15

// A plain slider: a thin track filled with the accent colour up to the
// handle.
Slider {
    id: slider

    property color doneColor: "#7965FF"
    property color restColor: "#DCDFEA"
    property int trackHeight: 4

    implicitWidth: 200
    implicitHeight: 20
    padding: 0
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Slider

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: slider.trackHeight
        radius: height / 2
        color: slider.restColor
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: slider.doneColor
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 12
        height: 12
        radius: 6
        color: "#FFFFFF"
        border.width: 2
        border.color: slider.doneColor
    }
}
