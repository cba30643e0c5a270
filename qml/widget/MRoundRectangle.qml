import QtQuick 2.15

// A rectangle whose corners are rounded only where radiusCorners says: a
// mask of Qt.AlignLeft/AlignRight and Qt.AlignTop/AlignBottom, all four by
// default. A square corner is a patch of the rectangle's own colour and
// border over the rounded one: give the border as borderWidth and
// borderColor, which the patches repeat.
Rectangle {
    id: rect

    property int radiusCorners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop | Qt.AlignBottom
    property real borderWidth: 0
    property color borderColor: "transparent"

    border.width: borderWidth
    border.color: borderColor

    function rounded(horizontal, vertical) {
        return (radiusCorners & horizontal) !== 0 && (radiusCorners & vertical) !== 0
    }

    Repeater {
        model: [
            { h: Qt.AlignLeft, v: Qt.AlignTop },
            { h: Qt.AlignRight, v: Qt.AlignTop },
            { h: Qt.AlignLeft, v: Qt.AlignBottom },
            { h: Qt.AlignRight, v: Qt.AlignBottom }
        ]
        delegate: Item {
            objectName: "squareCorner"
            readonly property bool atLeft: modelData.h === Qt.AlignLeft
            readonly property bool atTop: modelData.v === Qt.AlignTop
            visible: rect.radius > 0 && !rect.rounded(modelData.h, modelData.v)
            width: Math.min(rect.radius, rect.width / 2)
            height: Math.min(rect.radius, rect.height / 2)
            x: atLeft ? 0 : rect.width - width
            y: atTop ? 0 : rect.height - height
            Rectangle {
                anchors.fill: parent
                color: rect.color
            }
            Rectangle {
                visible: rect.borderWidth > 0
                x: 0
                y: parent.atTop ? 0 : parent.height - height
                width: parent.width
                height: rect.borderWidth
                color: rect.borderColor
            }
            Rectangle {
                visible: rect.borderWidth > 0
                x: parent.atLeft ? 0 : parent.width - width
                y: 0
                width: rect.borderWidth
                height: parent.height
                color: rect.borderColor
            }
        }
    }
}
