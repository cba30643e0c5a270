import QtQuick 2.15
import "../widget"

// The progress of adding files: which file is being read and how far the
// whole list is. "Cancel" asks the page to stop adding.
Dialog {
    id: progressDialog
    objectName: "addFileProgressDialog"

    property int total: 0
    property int currentIndex: 0
    property string currentFileName: ""
    property int percent: 0

    signal cancel()

    function init() {
        total = 0
        currentIndex = 0
        currentFileName = ""
        percent = 0
    }

    // data: {percent, total, currentIndex, fileInfo: {sourceInfo: {name}}}.
    function setData(data) {
        if (!data)
            return
        percent = Math.round(Number(data.percent) || 0)
        total = data.total || 0
        currentIndex = data.currentIndex || 0
        currentFileName = data.fileInfo && data.fileInfo.sourceInfo && data.fileInfo.sourceInfo.name
                          ? data.fileInfo.sourceInfo.name : ""
    }

    title: qsTr("Adding files")
    width: 440
    height: 184
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            MTextView {
                id: nameView
                objectName: "addingFileName"
                x: 24
                y: 32
                width: parent.width - 48
                theme.groupName: "a_4"
                elide: Text.ElideMiddle
                text: qsTr("Adding files: ") + progressDialog.currentFileName
            }
            Rectangle {
                id: bar
                objectName: "addFilesBar"
                x: 24
                y: nameView.y + nameView.height + 16
                width: parent.width - 48
                height: 8
                radius: 4
                color: "#EBF1F5"
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTr("Adding files")
                Accessible.description: progressDialog.percent + "%"
                Rectangle {
                    objectName: "addFilesBarFill"
                    width: parent.width * Math.max(0, Math.min(progressDialog.percent, 100)) / 100
                    height: parent.height
                    radius: parent.radius
                    color: "#7965FF"
                }
            }
            EButton {
                objectName: "addFilesCancel"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                theme.groupName: "c_button"
                text: qsTr("Cancel")
                onClicked: progressDialog.cancel()
            }
        }
    }
}
