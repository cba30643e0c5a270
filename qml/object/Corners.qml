import QtQuick 2.15

// The four corner radii of a RoundShape.
QtObject {
    property real leftTop: 0
    property real rightTop: 0
    property real leftBottom: 0
    property real rightBottom: 0
}
