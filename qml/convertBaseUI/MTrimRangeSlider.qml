import QtQuick 2.15
import QtQuick.Controls 2.15

// The part of a clip to keep: two handles over the timeline from 0 to
// duration (ms), the kept part framed in the accent colour.
RangeSlider {
    id: slider

    property real duration: 0
    readonly property real startTime: first.value
    readonly property real endTime: second.value

    from: 0
    to: Math.max(duration, 1)
    first.value: 0
    second.value: to
    stepSize: 40
    snapMode: RangeSlider.SnapAlways
    implicitWidth: 400
    implicitHeight: 48
    padding: 0

    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Trim")

    background: Item {
        Rectangle {
            x: slider.first.visualPosition * parent.width
            width: (slider.second.visualPosition - slider.first.visualPosition) * parent.width
            height: parent.height
            color: "#1A7965FF"
            border.width: 2
            border.color: "#7965FF"
            radius: 4
        }
    }
    first.handle: Rectangle {
        x: slider.first.visualPosition * (slider.availableWidth - width)
        width: 10
        height: slider.height
        radius: 3
        color: slider.first.pressed ? "#654EFF" : "#7965FF"
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Start")
    }
    second.handle: Rectangle {
        x: slider.second.visualPosition * (slider.availableWidth - width)
        width: 10
        height: slider.height
        radius: 3
        color: slider.second.pressed ? "#654EFF" : "#7965FF"
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("End")
    }
}
