import QtQuick 2.15
import "../../widget"
import "../../utils/CommonUtils.js" as CommonUtils

// The edited files, newest first: picture, name, length and size, with
// play, rename, media information, open folder and delete.
Item {
    id: finishedPage
    objectName: "videoEditorFinishedPage"

    property alias finishedModel: finishedModel
    property alias finishedList: finishedList

    signal playClicked(int index)
    signal renameRequested(int index, string newName)
    signal deleteClicked(int index)
    signal mediaInfoClicked(int index)
    signal folderClicked(int index)

    ListModel { id: finishedModel }

    MTextView {
        anchors.centerIn: parent
        visible: finishedModel.count === 0
        theme.groupName: "a_4"
        textColor: "#878DAA"
        text: qsTr("No edited files yet")
    }

    ListView {
        id: finishedList
        objectName: "finishedList"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        clip: true
        spacing: 8
        model: finishedModel
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Finished")
        delegate: Rectangle {
            id: row
            property bool renaming: false
            width: ListView.view.width
            height: 88
            radius: 8
            color: "#FAFBFC"
            Accessible.role: Accessible.ListItem
            Accessible.name: model.file_name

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
                    onClicked: finishedPage.playClicked(index)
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
                    text: model.file_name
                }
                ETextField {
                    visible: row.renaming
                    width: Math.min(parent.width, 280)
                    text: model.file_name
                    Accessible.name: qsTr("File name")
                    onConfirm: {
                        row.renaming = false
                        finishedPage.renameRequested(index, text)
                    }
                }
                MTextView {
                    theme.groupName: "a_1"
                    textColor: "#878DAA"
                    text: CommonUtils.getDurationStr(model.duration) + "  " + CommonUtils.getMediaSizeStr(model.size)
                }
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                EIconButton {
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    onClicked: row.renaming = true
                }
                EIconButton {
                    theme.groupName: "tips_icon"
                    tips: qsTr("Media Info")
                    onClicked: finishedPage.mediaInfoClicked(index)
                }
                EIconButton {
                    theme.groupName: "folder_icon"
                    tips: qsTr("Open Folder")
                    onClicked: finishedPage.folderClicked(index)
                }
                EIconButton {
                    theme.groupName: "delete_icon"
                    tips: qsTr("Delete")
                    onClicked: finishedPage.deleteClicked(index)
                }
            }
        }
    }
}
