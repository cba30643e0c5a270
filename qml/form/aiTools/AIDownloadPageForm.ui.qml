import QtQuick 2.15
import "../../widget"

// A model being fetched: what the tool will do, a bar of the download's
// share, and after a failure the message and "Download Again".
Item {
    id: downloadPage

    property string text: ""
    property real downloadRate: 0
    property bool downloadError: false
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
        Rectangle {
            objectName: "downloadBar"
            width: 400
            height: 10
            radius: 5
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !downloadPage.downloadError
            color: "#DCDFEA"
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Download progress")

            Rectangle {
                height: parent.height
                radius: parent.radius
                width: parent.width * Math.max(0, Math.min(1, downloadPage.downloadRate))
                color: "#7965FF"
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
