import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widget"

// The editor tool page: its title, the tabs "Editing" and "Finished", the
// add and delete buttons of an open project, and below them the projects,
// the open project's files (or the empty-list panel) or the edited files.
Item {
    id: tabPage
    objectName: "videoEditorTabPage"

    property int tabIndex: 0
    property bool projectOpen: false
    property bool listEmpty: true
    property alias tabbar: tabbar
    property alias addFilesButton: addFilesButton
    property alias addFolderButton: addFolderButton
    property alias deleteAllButton: deleteAllButton
    property alias backButton: backButton
    property alias projectsPage: projectsPage
    property alias addFilesPage: addFilesPage
    property alias editingPage: editingPage
    property alias finishedPage: finishedPage
    property alias mainPageLoader: mainPageLoader

    MTextView {
        id: title
        x: 24
        y: 20
        theme.groupName: "a_7"
        text: qsTr("Video Editor")
    }
    ETabbar {
        id: tabbar
        objectName: "videoEditorTabs"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: title.verticalCenter
        model: [qsTr("Editing"), qsTr("Finished")]
        currentIndex: tabPage.tabIndex
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: title.verticalCenter
        spacing: 8
        visible: tabPage.tabIndex === 0 && tabPage.projectOpen
        EButton {
            id: backButton
            objectName: "editorBackButton"
            theme.groupName: "a_button"
            text: qsTr("Back")
        }
        EButton {
            id: addFilesButton
            objectName: "editorAddFilesButton"
            theme.groupName: "a_button"
            text: qsTr("Add Files")
        }
        EButton {
            id: addFolderButton
            objectName: "editorAddFolderButton"
            theme.groupName: "a_button"
            text: qsTr("Add Folder")
        }
        EButton {
            id: deleteAllButton
            objectName: "editorDeleteAllButton"
            theme.groupName: "a_button"
            enabled: !tabPage.listEmpty
            text: qsTr("Delete All")
        }
    }

    StackLayout {
        anchors.fill: parent
        anchors.topMargin: 64
        currentIndex: tabPage.tabIndex === 1 ? 3 : (!tabPage.projectOpen ? 0 : (tabPage.listEmpty ? 1 : 2))

        VideoEditorProjectsPage { id: projectsPage }
        Item {
            VideoEditorAddFilesPage {
                id: addFilesPage
                anchors.fill: parent
                anchors.margins: 24
            }
        }
        VideoEditorEditingPage { id: editingPage }
        VideoEditorFinishedPage { id: finishedPage }
    }

    // The editor of one file, over the whole page while it is open.
    Loader {
        id: mainPageLoader
        anchors.fill: parent
        active: false
        z: 10
    }
}
