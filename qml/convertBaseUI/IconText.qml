import QtQuick 2.15
import "../widget"

// A small icon with a text beside it: one fact of a list row (duration,
// size, resolution).
Row {
    id: iconText

    property url source: ""
    property string text: ""
    property string textTheme: "a_1"
    property color textColor: "#878DAA"
    property int iconSize: 16
    property alias elide: label.elide
    property real maxTextWidth: -1

    spacing: 4

    Image {
        anchors.verticalCenter: parent.verticalCenter
        visible: String(iconText.source) !== ""
        width: iconText.iconSize
        height: iconText.iconSize
        sourceSize: Qt.size(iconText.iconSize, iconText.iconSize)
        source: iconText.source
    }
    MTextView {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: iconText.maxTextWidth >= 0 ? Math.min(implicitWidth, iconText.maxTextWidth) : implicitWidth
        theme.groupName: iconText.textTheme
        textColor: iconText.textColor
        elide: Text.ElideRight
        text: iconText.text
    }
}
