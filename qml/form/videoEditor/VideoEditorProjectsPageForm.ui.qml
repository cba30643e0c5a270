import QtQuick 2.15
import "../../widget"

// "Recently Edited": the editor's projects, newest first, each with its
// picture, name and last edit; "Edit New File" starts a new one.
Item {
    id: projectsPage
    objectName: "videoEditorProjectsPage"

    property alias projectModel: projectModel
    property alias projectList: projectList
    property alias editNewFileButton: editNewFileButton
    property alias emptyText: emptyText

    signal openClicked(string projectId)
    signal renameRequested(string projectId, string newName)
    signal deleteClicked(string projectId)

    ListModel { id: projectModel }

    MTextView {
        id: heading
        x: 24
        y: 24
        theme.groupName: "a_7"
        text: qsTr("Recently Edited")
    }
    ELineGradientButton {
        id: editNewFileButton
        objectName: "editNewFileButton"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: heading.verticalCenter
        text: qsTr("Edit New File")
    }
    MTextView {
        id: emptyText
        anchors.centerIn: parent
        visible: projectModel.count === 0
        theme.groupName: "a_4"
        textColor: "#878DAA"
        text: qsTr("No projects yet")
    }

    ListView {
        id: projectList
        objectName: "projectList"
        anchors.fill: parent
        anchors.topMargin: 72
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        clip: true
        spacing: 8
        model: projectModel
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Recently Edited")
        delegate: Rectangle {
            id: row
            property bool renaming: false
            width: ListView.view.width
            height: 72
            radius: 8
            color: rowMouse.containsMouse ? "#F4F5FF" : "#FAFBFC"
            Accessible.role: Accessible.ListItem
            Accessible.name: model.name

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onDoubleClicked: projectsPage.openClicked(model.project_id)
            }
            MRoundImage {
                id: picture
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 54
                source: model.thumbnail ? "file://" + model.thumbnail : ""
                defaultSource: "qrc:/images/common/video_thumbnail.png"
            }
            MTextView {
                visible: !row.renaming
                anchors.left: picture.right
                anchors.leftMargin: 12
                y: 14
                width: parent.width - x - 120
                elide: Text.ElideMiddle
                theme.groupName: "a_5"
                text: model.name
            }
            ETextField {
                id: nameField
                visible: row.renaming
                anchors.left: picture.right
                anchors.leftMargin: 12
                y: 8
                width: 240
                text: model.name
                Accessible.name: qsTr("Project name")
                onConfirm: {
                    row.renaming = false
                    projectsPage.renameRequested(model.project_id, text)
                }
            }
            MTextView {
                anchors.left: picture.right
                anchors.leftMargin: 12
                y: 42
                theme.groupName: "a_1"
                textColor: "#878DAA"
                text: model.recent_edit_date > 0
                      ? Qt.formatDateTime(new Date(model.recent_edit_date * 1000), "yyyy-MM-dd hh:mm") : ""
            }
            Row {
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
                    theme.groupName: "delete_icon"
                    tips: qsTr("Delete")
                    onClicked: projectsPage.deleteClicked(model.project_id)
                }
                EButton {
                    theme.groupName: "a_button"
                    text: qsTr("Open")
                    onClicked: projectsPage.openClicked(model.project_id)
                }
            }
        }
    }
}
