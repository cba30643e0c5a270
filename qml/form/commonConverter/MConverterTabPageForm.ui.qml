import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widget"

// A converter tool's page: its title, the working and finished tabs, "Delete
// All", "Add Files" and "Add Folder", and the tab pages, which the tool puts
// in as its children.
Item {
    id: tabPageForm
    width: 952
    height: 707

    property string title
    property var model: []
    default property alias pages: pageStack.data
    property alias tabbar: tabbar
    property alias pageStack: pageStack
    property alias deleteAllButton: deleteAllButton
    property alias addFilesButton: addFilesButton
    property alias addFolderButton: addFolderButton

    MTextView {
        id: titleText
        x: 24
        y: 20
        theme.groupName: "a_7"
        text: tabPageForm.title
    }

    ETabbar {
        id: tabbar
        objectName: "converterTabbar"
        x: 24
        y: 60
        model: tabPageForm.model
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: tabbar.verticalCenter
        spacing: 12

        EButton {
            id: deleteAllButton
            objectName: "deleteAllButton"
            theme.groupName: "i_button"
            text: qsTr("Delete All")
        }
        EButton {
            id: addFilesButton
            objectName: "addFilesButton"
            theme.groupName: "a_button"
            text: qsTr("Add Files")
        }
        EButton {
            id: addFolderButton
            objectName: "addFolderButton"
            theme.groupName: "h_button"
            text: qsTr("Add Folder")
        }
    }

    StackLayout {
        id: pageStack
        anchors.top: tabbar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 16
        currentIndex: tabbar.currentIndex
    }
}
