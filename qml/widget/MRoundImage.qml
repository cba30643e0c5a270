import QtQuick 2.15
import QtGraphicalEffects 1.15
import Toou2D 1.0

// A picture inside rounded corners; defaultSource shows while the picture
// is missing, loading or broken.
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

    Accessible.ignored: true

    TThemeBinder {
        id: imageTheme
        className: "MRoundImage"
        groupName: "thumbnail"
        property color bgColor: "#EBF1F5"
    }

    MRoundRectangle {
        id: shape
        anchors.fill: parent
        radius: roundImage.radius
        radiusCorners: roundImage.radiusCorners
        color: roundImage.bgColor
    }

    Item {
        id: pictures
        anchors.fill: parent
        visible: false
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
            sourceSize: Qt.size(width, height)
            source: roundImage.source
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: pictures
        maskSource: shape
        cached: false
    }
}
