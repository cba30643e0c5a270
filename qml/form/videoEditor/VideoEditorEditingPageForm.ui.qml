import QtQuick 2.15
import "../../widget"
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/Enum.js" as ENUM

// The open project's files: one row each with its picture, name, length
// and size, its state or export progress and its buttons; below them
// "Merge into one video", the output folder and "Export".
Item {
    id: editingPage
    objectName: "videoEditorEditingPage"

    property alias editingModel: editingModel
    property alias editingList: editingList
    property alias mergeCheckBox: mergeCheckBox
    property alias exportButton: exportButton
    property alias cancelAllButton: cancelAllButton
    property alias outputFolderButton: outputFolderButton
    property string outputFolder: ""
    property bool exporting: false

    signal editClicked(int index)
    signal playClicked(int index)
    signal renameRequested(int index, string newName)
    signal deleteClicked(int index)
    signal pauseClicked(int index)
    signal restoreClicked(int index)
    signal cancelClicked(int index)
    signal mediaInfoClicked(int index)
    signal exportSubtitlesClicked(int index)

    ListModel { id: editingModel }

    ListView {
        id: editingList
        objectName: "editingList"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 72
        clip: true
        spacing: 8
        model: editingModel
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Editing")
        delegate: Rectangle {
            id: row
            property bool renaming: false
            readonly property bool running: model.status === ENUM.VIDEO_EDITOR_STATUS.EXPORTING
                                             || model.status === ENUM.VIDEO_EDITOR_STATUS.PAUSE
            width: ListView.view.width
            height: 88
            radius: 8
            color: "#FAFBFC"
            Accessible.role: Accessible.ListItem
            Accessible.name: model.target_name

            MRoundImage {
                id: picture
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 128
                height: 72
                source: model.thumbnail ? "file://" + model.thumbnail : ""
                defaultSource: model.has_video ? "qrc:/images/common/video_thumbnail.png"
                                               : "qrc:/images/common/audio_thumbnail.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: editingPage.playClicked(index)
                }
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - actions.width - 24
                spacing: 6
                MTextView {
                    visible: !row.renaming
                    width: parent.width
                    elide: Text.ElideMiddle
                    theme.groupName: "a_5"
                    text: model.target_name
                }
                ETextField {
                    visible: row.renaming
                    width: Math.min(parent.width, 280)
                    text: model.target_name
                    Accessible.name: qsTr("File name")
                    onConfirm: {
                        row.renaming = false
                        editingPage.renameRequested(index, text)
                    }
                }
                MTextView {
                    theme.groupName: "a_1"
                    textColor: "#878DAA"
                    text: [CommonUtils.getDurationStr(model.duration), model.resolution,
                           CommonUtils.getMediaSizeStr(model.size)].filter(function (part) { return part }).join("  ")
                }
                Rectangle {
                    visible: row.running
                    width: parent.width
                    height: 4
                    radius: 2
                    color: "#EBF1F5"
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("Progress")
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(model.percent, 100)) / 100
                        height: parent.height
                        radius: 2
                        color: "#7965FF"
                    }
                }
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                EIconButton {
                    visible: !row.running
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    onClicked: row.renaming = true
                }
                EIconButton {
                    visible: !row.running
                    theme.groupName: "tips_icon"
                    tips: qsTr("Media Info")
                    onClicked: editingPage.mediaInfoClicked(index)
                }
                EIconButton {
                    visible: !row.running && model.has_video
                    theme.groupName: "folder_icon"
                    tips: qsTr("Export Subtitles")
                    onClicked: editingPage.exportSubtitlesClicked(index)
                }
                EIconButton {
                    visible: model.status === ENUM.VIDEO_EDITOR_STATUS.EXPORTING
                    theme.groupName: "pause_icon"
                    tips: qsTr("Pause")
                    onClicked: editingPage.pauseClicked(index)
                }
                EIconButton {
                    visible: model.status === ENUM.VIDEO_EDITOR_STATUS.PAUSE
                    theme.groupName: "play_icon"
                    tips: qsTr("Restore")
                    onClicked: editingPage.restoreClicked(index)
                }
                EButton {
                    visible: row.running || model.status === ENUM.VIDEO_EDITOR_STATUS.WAITING
                    theme.groupName: "a_button"
                    text: qsTr("Cancel")
                    onClicked: editingPage.cancelClicked(index)
                }
                EIconButton {
                    visible: !row.running
                    theme.groupName: "delete_icon"
                    tips: qsTr("Delete")
                    onClicked: editingPage.deleteClicked(index)
                }
                EButton {
                    visible: !row.running
                    theme.groupName: "a_button"
                    text: qsTr("Edit")
                    onClicked: editingPage.editClicked(index)
                }
            }
        }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 16
        ECheckBox {
            id: mergeCheckBox
            objectName: "mergeCheckBox"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !editingPage.exporting && editingModel.count > 1
            text: qsTr("Merge into one video")
        }
        EButton {
            id: outputFolderButton
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_button"
            text: editingPage.outputFolder
            tips: qsTr("Output folder")
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 8
        EButton {
            id: cancelAllButton
            objectName: "cancelAllButton"
            visible: editingPage.exporting
            theme.groupName: "a_button"
            text: qsTr("Cancel All")
        }
        ELineGradientButton {
            id: exportButton
            objectName: "editorExportButton"
            enabled: !editingPage.exporting && editingModel.count > 0
            text: qsTr("Export")
        }
    }
}
