import QtQuick 2.15
import "../../widget"

// A model being fetched: what the tool will do, a bar of the download's
// share with its percent and sizes, and after a failure the message, its
// reason and "Download Again".
Item {
    id: downloadPage

    property string text: ""
    property real downloadRate: 0
    property string percentText: ""
    property string sizeText: ""
    property bool downloadError: false
    property string failureText: ""
    property alias againButton: againButton

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FAFBFC"
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 20

        MTextView {
            objectName: "downloadPageText"
            width: parent.width
            theme.groupName: "a_6"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: downloadPage.text
        }
        Column {
            width: 400
            spacing: 8
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !downloadPage.downloadError

            Rectangle {
                objectName: "downloadBar"
                width: parent.width
                height: 10
                radius: 5
                color: "#DCDFEA"
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTr("Download progress")
                Accessible.description: downloadPage.percentText

                Rectangle {
                    height: parent.height
                    radius: parent.radius
                    width: parent.width * Math.max(0, Math.min(1, downloadPage.downloadRate))
                    color: "#7965FF"
                }
            }
            Item {
                width: parent.width
                height: Math.max(sizeLabel.height, percentLabel.height)

                MTextView {
                    id: sizeLabel
                    objectName: "downloadSizeText"
                    anchors.left: parent.left
                    theme.groupName: "a_4"
                    textColor: "#7A7F99"
                    text: downloadPage.sizeText
                }
                MTextView {
                    id: percentLabel
                    objectName: "downloadPercentText"
                    anchors.right: parent.right
                    theme.groupName: "a_4"
                    textColor: "#7A7F99"
                    text: downloadPage.percentText
                }
            }
        }
        MTextView {
            objectName: "downloadErrorText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: downloadPage.downloadError
            theme.groupName: "a_4"
            textColor: "#FF264D"
            text: qsTr("Download failed, please try again")
        }
        MTextView {
            objectName: "downloadFailureText"
            width: parent.width
            visible: downloadPage.downloadError && text !== ""
            theme.groupName: "a_4"
            textColor: "#7A7F99"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: downloadPage.failureText
        }
        EButton {
            id: againButton
            objectName: "downloadAgainButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: downloadPage.downloadError
            theme.groupName: "a_button"
            text: qsTr("Download Again")
        }
    }
}
