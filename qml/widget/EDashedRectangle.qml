import QtQuick 2.15

// A dashed rounded outline, the frame of the drop areas.
Canvas {
    id: canvas

    property color borderColor: "#BEC2D3"
    property real borderWidth: 1
    property real radius: 8
    property var dashPattern: [4, 4]

    onBorderColorChanged: requestPaint()
    onBorderWidthChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        var inset = borderWidth / 2
        var w = width - borderWidth
        var h = height - borderWidth
        var r = Math.min(radius, w / 2, h / 2)
        context.lineWidth = borderWidth
        context.strokeStyle = borderColor
        context.setLineDash(dashPattern)
        context.beginPath()
        context.roundedRect(inset, inset, w, h, r, r)
        context.stroke()
    }
}
