import QtQuick 2.15

// A dot that flies from one point through a second to a third, shrinking
// and fading as it goes.
Rectangle {
    id: dot

    property var callback: null

    width: 20
    height: 20
    radius: 10
    color: "#7B68FF"
    visible: flight.running

    // p1, p2 and p3 are [x, y]; the curve passes through p2 halfway.
    function startParabola(p1, p2, p3, c) {
        flight.stop()
        callback = c
        path.startX = p1[0] - width / 2
        path.startY = p1[1] - height / 2
        curve.x = p3[0] - width / 2
        curve.y = p3[1] - height / 2
        curve.controlX = 2 * p2[0] - (p1[0] + p3[0]) / 2 - width / 2
        curve.controlY = 2 * p2[1] - (p1[1] + p3[1]) / 2 - height / 2
        flight.start()
    }

    ParallelAnimation {
        id: flight
        PathAnimation {
            target: dot
            duration: 1000
            easing.type: Easing.OutQuad
            orientation: PathAnimation.TopFirst
            orientationEntryDuration: 200
            orientationExitDuration: 200
            path: Path {
                id: path
                PathQuad { id: curve }
            }
        }
        NumberAnimation { target: dot; property: "scale"; from: 1; to: 0.2; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: dot; property: "opacity"; from: 1; to: 0.2; duration: 1000; easing.type: Easing.OutQuad }
        onStopped: {
            var c = dot.callback
            dot.callback = null
            if (c)
                c()
        }
    }
}
