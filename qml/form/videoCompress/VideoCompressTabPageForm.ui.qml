import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widget"

// The compressor's page: its title, the "Compressing" and "Finished" tabs,
// "Delete All", "Add Files" and "Add Folder"; under them the add page or the
// compressing list, and the finished list.
Item {
    id: tabPageForm
    objectName: "videoCompressTabPage"
    width: 952
    height: 707

    property alias tabbar: tabbar
    property alias deleteAllButton: deleteAllButton
    property alias addFilesButton: addFilesButton
    property alias addFolderButton: addFolderButton
    property alias workingStack: workingStack
    property alias addFilesPage: addFilesPage
    property alias compressingPage: compressingPage
    property alias compressedPage: compressedPage

    MTextView {
        x: 24
        y: 20
        theme.groupName: "a_7"
        text: qsTr("Video Compress")
    }

    ETabbar {
        id: tabbar
        objectName: "compressTabbar"
        x: 24
        y: 60
        model: [qsTr("Compressing"), qsTr("Finished")]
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
        id: tabStack
        anchors.top: tabbar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 16
        currentIndex: tabbar.currentIndex

        StackLayout {
            id: workingStack
            VideoCompressAddFilesPage {
                id: addFilesPage
            }
            VideoCompressingPage {
                id: compressingPage
            }
        }
        VideoCompressedPage {
            id: compressedPage
        }
    }
}
