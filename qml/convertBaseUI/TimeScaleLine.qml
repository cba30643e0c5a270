import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils

// The time ruler over the editor's timeline: a tick every step, a longer one
// with its time every fifth; the step is the shortest of 1, 2, 5, 10, 30,
// 60… seconds that keeps the labelled ticks at least minLabelSpacing apart.
Item {
    id: ruler

    property real duration: 0
    property real minLabelSpacing: 80
    property color tickColor: "#BEC2D3"
    readonly property var steps: [100, 200, 500, 1000, 2000, 5000, 10000, 30000, 60000, 120000, 300000, 600000, 1800000, 3600000]
    readonly property real pixelsPerMs: duration > 0 ? width / duration : 0
    readonly property real step: {
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i] * 5 * pixelsPerMs >= minLabelSpacing)
                return steps[i]
        }
        return steps[steps.length - 1]
    }
    readonly property int tickCount: pixelsPerMs > 0 ? Math.floor(duration / step) + 1 : 0

    function xOfTime(ms) {
        return ms * pixelsPerMs
    }
    function timeOfX(x) {
        return pixelsPerMs > 0 ? Math.max(0, Math.min(duration, x / pixelsPerMs)) : 0
    }

    implicitHeight: 24
    Accessible.ignored: true

    Repeater {
        model: ruler.tickCount
        delegate: Rectangle {
            readonly property bool major: index % 5 === 0
            x: Math.round(ruler.xOfTime(index * ruler.step))
            y: ruler.height - height
            width: 1
            height: major ? 10 : 5
            color: ruler.tickColor
            MTextView {
                visible: parent.major
                x: 3
                y: -ruler.height + 10 + 2
                theme.groupName: "a_0"
                textColor: "#878DAA"
                text: CommonUtils.getDurationStr(index * ruler.step, ruler.step < 1000 ? 40 : undefined)
            }
        }
    }
}
