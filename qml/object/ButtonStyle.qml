import QtQuick 2.15

// How an ImageButton looks: its picture (and the one while hovered), the
// picture size and the background colours.
QtObject {
    property url imgSource: ""
    property url hoverImgSource: ""
    property size imgSize: Qt.size(20, 20)
    property color activeColor: "#F4F5FF"
    property color hoverColor: "#0D2E3B4F"
    property color normalColor: "transparent"
}
