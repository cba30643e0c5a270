import QtQuick 2.15
import QtQuick.Shapes 1.15
import "../object"

// A rectangle with a radius of its own at each corner.
Shape {
    id: shape

    property Corners corners: Corners {}
    property color color: "#FFFFFF"
    property color borderColor: "transparent"
    property real borderWidth: 0

    readonly property real lt: Math.min(corners.leftTop, width / 2, height / 2)
    readonly property real rt: Math.min(corners.rightTop, width / 2, height / 2)
    readonly property real lb: Math.min(corners.leftBottom, width / 2, height / 2)
    readonly property real rb: Math.min(corners.rightBottom, width / 2, height / 2)

    ShapePath {
        fillColor: shape.color
        strokeColor: shape.borderWidth > 0 ? shape.borderColor : "transparent"
        strokeWidth: shape.borderWidth > 0 ? shape.borderWidth : -1
        startX: shape.lt
        startY: 0
        PathLine { x: shape.width - shape.rt; y: 0 }
        PathArc { x: shape.width; y: shape.rt; radiusX: shape.rt; radiusY: shape.rt }
        PathLine { x: shape.width; y: shape.height - shape.rb }
        PathArc { x: shape.width - shape.rb; y: shape.height; radiusX: shape.rb; radiusY: shape.rb }
        PathLine { x: shape.lb; y: shape.height }
        PathArc { x: 0; y: shape.height - shape.lb; radiusX: shape.lb; radiusY: shape.lb }
        PathLine { x: 0; y: shape.lt }
        PathArc { x: shape.lt; y: 0; radiusX: shape.lt; radiusY: shape.lt }
    }
}
