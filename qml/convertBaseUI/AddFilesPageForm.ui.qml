import QtQuick 2.15
import QtQuick.Window 2.15
import LottieCompat 1.0
import "../widget"

// The panel of an empty list: a dashed frame, a picture or an animation, what
// to do (content), a line under it (describe) and "Choose Files". The page
// handles a click anywhere on it (mouseArea) and on the button. The
// animation plays a few rounds each time the window becomes the active one
// and then rests: an empty list is how every start looks, and a window left
// alone draws nothing.
Item {
    id: addFilesPage

    property string content: ""
    property string describe: ""
    property url imageSource: ""
    property url animationSource: ""
    property string buttonText: qsTr("Choose Files")
    property alias mouseArea: mouseArea
    property alias chooseButton: chooseButton
    property alias animation: animation
    readonly property bool hovered: mouseArea.containsMouse || chooseButton.hovered

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: addFilesPage.hovered ? "#F4F5FF" : "#FAFBFC"
    }
    EDashedRectangle {
        anchors.fill: parent
        radius: 12
        borderColor: addFilesPage.hovered ? "#7965FF" : "#BEC2D3"
    }
    MouseArea {
        id: mouseArea
        objectName: "addFilesArea"
        anchors.fill: parent
        hoverEnabled: true
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: addFilesPage.animationSource == "" && addFilesPage.imageSource != ""
            source: addFilesPage.imageSource
        }
        LottieAnimation {
            id: animation
            anchors.horizontalCenter: parent.horizontalCenter
            visible: addFilesPage.animationSource != ""
            width: 240
            height: 180
            source: addFilesPage.animationSource
            loops: 3
            autoPlay: false
            running: Window.active
        }
        MTextView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            theme.groupName: "a_6"
            horizontalAlignment: Text.AlignHCenter
            text: addFilesPage.content
        }
        MTextView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            theme.groupName: "a_4"
            textColor: "#878DAA"
            horizontalAlignment: Text.AlignHCenter
            text: addFilesPage.describe
        }
        EButton {
            id: chooseButton
            objectName: "chooseFilesButton"
            anchors.horizontalCenter: parent.horizontalCenter
            theme.groupName: "a_button"
            text: addFilesPage.buttonText
        }
    }
}
