import QtQuick 2.15
import "../utils/Enum.js" as ENUM

// The crop frame of the editor: moved by dragging inside it, resized by its
// eight handles (named by RESIZEABLE_RECTANGLE_CHANGE_DIRECTION), kept
// inside its parent and between its minimum and maximum size; with ratioL
// and ratioR both above 0 its width and height keep that ratio.
Rectangle {
    id: frame

    property real minWidth: 24
    property real minHeight: 24
    property real maxWidth: parent ? parent.width : 10000
    property real maxHeight: parent ? parent.height : 10000
    property real ratioL: 0
    property real ratioR: 0
    property int handleSize: 10
    readonly property bool locked: ratioL > 0 && ratioR > 0

    // direction: a RESIZEABLE_RECTANGLE_CHANGE_DIRECTION value, or "move".
    signal rectChanged(string direction)
    signal changeFinished()

    color: "transparent"
    border.width: 1
    border.color: "#FFFFFF"

    // Applies a new rectangle for a drag of the handle direction, fixed at the
    // opposite side, within the limits and the ratio.
    function resizeTo(direction, left, top, right, bottom) {
        var D = ENUM.RESIZEABLE_RECTANGLE_CHANGE_DIRECTION
        var boundW = parent ? parent.width : right
        var boundH = parent ? parent.height : bottom
        left = Math.max(0, left)
        top = Math.max(0, top)
        right = Math.min(boundW, right)
        bottom = Math.min(boundH, bottom)
        var fromRight = direction === D.LT || direction === D.LM || direction === D.LB
        var fromBottom = direction === D.LT || direction === D.MT || direction === D.RT
        var w = Math.max(minWidth, Math.min(maxWidth, right - left))
        var h = Math.max(minHeight, Math.min(maxHeight, bottom - top))
        if (locked) {
            var ratio = ratioL / ratioR
            if (direction === D.MT || direction === D.MB)
                w = h * ratio
            else if (direction === D.LM || direction === D.RM)
                h = w / ratio
            else if (w / h > ratio)
                w = h * ratio
            else
                h = w / ratio
            var room = Math.min((fromRight ? right : boundW - left), maxWidth)
            var roomH = Math.min((fromBottom ? bottom : boundH - top), maxHeight)
            if (w > room) { w = room; h = w / ratio }
            if (h > roomH) { h = roomH; w = h * ratio }
        }
        x = fromRight ? right - w : left
        y = fromBottom ? bottom - h : top
        width = w
        height = h
        rectChanged(direction)
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: frame.handleSize / 2
        cursorShape: Qt.SizeAllCursor
        drag.target: frame
        drag.minimumX: 0
        drag.minimumY: 0
        drag.maximumX: frame && frame.parent ? frame.parent.width - frame.width : 0
        drag.maximumY: frame && frame.parent ? frame.parent.height - frame.height : 0
        onPositionChanged: if (drag.active) frame.rectChanged("move")
        onReleased: frame.changeFinished()
    }

    Repeater {
        model: [
            { d: "LT", fx: 0, fy: 0, cursor: Qt.SizeFDiagCursor }, { d: "MT", fx: 0.5, fy: 0, cursor: Qt.SizeVerCursor },
            { d: "RT", fx: 1, fy: 0, cursor: Qt.SizeBDiagCursor }, { d: "LM", fx: 0, fy: 0.5, cursor: Qt.SizeHorCursor },
            { d: "RM", fx: 1, fy: 0.5, cursor: Qt.SizeHorCursor }, { d: "LB", fx: 0, fy: 1, cursor: Qt.SizeBDiagCursor },
            { d: "MB", fx: 0.5, fy: 1, cursor: Qt.SizeVerCursor }, { d: "RB", fx: 1, fy: 1, cursor: Qt.SizeFDiagCursor }
        ]
        delegate: Rectangle {
            readonly property string direction: ENUM.RESIZEABLE_RECTANGLE_CHANGE_DIRECTION[modelData.d]
            objectName: direction
            x: modelData.fx * frame.width - width / 2
            y: modelData.fy * frame.height - height / 2
            width: frame.handleSize
            height: frame.handleSize
            color: "#FFFFFF"
            border.width: 1
            border.color: "#7965FF"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: modelData.cursor
                preventStealing: true
                onPositionChanged: {
                    if (!pressed)
                        return
                    var p = mapToItem(frame.parent, mouse.x, mouse.y)
                    var left = frame.x, top = frame.y, right = frame.x + frame.width, bottom = frame.y + frame.height
                    if (modelData.fx === 0) left = p.x
                    if (modelData.fx === 1) right = p.x
                    if (modelData.fy === 0) top = p.y
                    if (modelData.fy === 1) bottom = p.y
                    frame.resizeTo(parent.direction, left, top, right, bottom)
                }
                onReleased: frame.changeFinished()
            }
        }
    }
}
