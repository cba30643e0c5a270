import QtQuick 2.15
import QtQuick.Shapes 1.15
import Toou2D 1.0

// A picture inside rounded corners; defaultSource shows while the picture
// is missing, loading or broken. The corners are painted over in bgColor,
// the colour of what the picture sits on, so that a list of a thousand rows
// needs no offscreen layer per picture.
Item {
    id: roundImage

    property alias theme: imageTheme
    property alias groupName: imageTheme.groupName
    property url source: ""
    property url defaultSource: ""
    property real radius: 8
    property int radiusCorners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop | Qt.AlignBottom
    property int fillMode: Image.PreserveAspectCrop
    property color bgColor: imageTheme.bgColor
    readonly property int status: picture.status
    readonly property bool showsDefault: picture.status !== Image.Ready

    function cornerRadius(horizontal, vertical) {
        return (radiusCorners & horizontal) && (radiusCorners & vertical) ? Math.min(radius, width / 2, height / 2) : 0
    }

    Accessible.ignored: true

    TThemeBinder {
        id: imageTheme
        className: "MRoundImage"
        groupName: "thumbnail"
        property color bgColor: "#FFFFFF"
        property color fillColor: "#EBF1F5"
    }

    Rectangle {
        anchors.fill: parent
        radius: roundImage.radius
        color: imageTheme.fillColor
    }
    Image {
        anchors.fill: parent
        visible: roundImage.showsDefault
        fillMode: roundImage.fillMode
        sourceSize: Qt.size(width, height)
        source: roundImage.showsDefault ? roundImage.defaultSource : ""
    }
    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        fillMode: roundImage.fillMode
        clip: fillMode === Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: roundImage.source
    }

    // The frame minus the rounded rectangle.
    Shape {
        id: corners
        anchors.fill: parent
        visible: roundImage.radius > 0
        readonly property real lt: roundImage.cornerRadius(Qt.AlignLeft, Qt.AlignTop)
        readonly property real rt: roundImage.cornerRadius(Qt.AlignRight, Qt.AlignTop)
        readonly property real lb: roundImage.cornerRadius(Qt.AlignLeft, Qt.AlignBottom)
        readonly property real rb: roundImage.cornerRadius(Qt.AlignRight, Qt.AlignBottom)
        ShapePath {
            fillColor: roundImage.bgColor
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            startX: 0
            startY: 0
            PathLine { x: roundImage.width; y: 0 }
            PathLine { x: roundImage.width; y: roundImage.height }
            PathLine { x: 0; y: roundImage.height }
            PathLine { x: 0; y: 0 }
            PathMove { x: corners.lt; y: 0 }
            PathLine { x: roundImage.width - corners.rt; y: 0 }
            PathArc { x: roundImage.width; y: corners.rt; radiusX: corners.rt; radiusY: corners.rt }
            PathLine { x: roundImage.width; y: roundImage.height - corners.rb }
            PathArc { x: roundImage.width - corners.rb; y: roundImage.height; radiusX: corners.rb; radiusY: corners.rb }
            PathLine { x: corners.lb; y: roundImage.height }
            PathArc { x: 0; y: roundImage.height - corners.lb; radiusX: corners.lb; radiusY: corners.lb }
            PathLine { x: 0; y: corners.lt }
            PathArc { x: corners.lt; y: 0; radiusX: corners.lt; radiusY: corners.lt }
        }
    }
}
