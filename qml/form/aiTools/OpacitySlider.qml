import QtQuick 2.15
import "../../widget"

// An opacity in per cent: the handle's right edge over the track's width,
// rounded up; the handle starts in the middle.
Row {
    id: slider

    property string label: ""
    readonly property int trackWidth: 210
    readonly property int handleWidth: 20
    property real handleX: (trackWidth - handleWidth) / 2
    readonly property int value: Math.ceil((handleX + handleWidth) * 100 / trackWidth)

    function setValue(percent) {
        handleX = Math.max(0, Math.min(trackWidth - handleWidth, percent * trackWidth / 100 - handleWidth))
    }

    spacing: 8

    MTextView {
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_4"
        text: slider.label
        visible: text !== ""
    }
    Item {
        width: slider.trackWidth
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Slider
        Accessible.name: slider.label

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: "#DCDFEA"
        }
        Rectangle {
            id: handle
            x: slider.handleX
            width: slider.handleWidth
            height: 20
            radius: 10
            color: "#7965FF"
        }
        MouseArea {
            anchors.fill: parent
            function follow(mouseX) {
                slider.handleX = Math.max(0, Math.min(slider.trackWidth - slider.handleWidth,
                                                      mouseX - slider.handleWidth / 2))
            }
            onPressed: follow(mouse.x)
            onPositionChanged: if (pressed) follow(mouse.x)
        }
    }
    MTextView {
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_4"
        text: slider.value + "%"
    }
}
